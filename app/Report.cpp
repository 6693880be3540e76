#include "app/Report.h"

#include <fstream>

#include "content/GameReport.h"
#include "engine/core/Debug.h"

namespace castle {

namespace {
constexpr size_t kMessagesKept = 20;
}  // namespace

nlohmann::json BuildReport(engine::Engine& engine, const RunFacts& facts) {
    nlohmann::json r;
    r["mode"] = facts.mode;
    r["frames"] = facts.frames;
    r["seconds"] = facts.seconds;
    r["seed"] = facts.seed;
    r["errors"] = engine::Debug::Count(engine::LogType::Error);
    r["warnings"] = engine::Debug::Count(engine::LogType::Warning);
    nlohmann::json errors = nlohmann::json::array(), warnings = nlohmann::json::array();
    for (const engine::LogEntry& e : engine::Debug::Captured()) {
        if (e.type == engine::LogType::Error && errors.size() < kMessagesKept) errors.push_back(e.message);
        if (e.type == engine::LogType::Warning && warnings.size() < kMessagesKept) warnings.push_back(e.message);
    }
    r["errorMessages"] = errors;
    r["warningMessages"] = warnings;
    r["game"] = content::GameReport(engine);
    return r;
}

bool WriteReport(const std::string& path, const nlohmann::json& report, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << report.dump(2) << '\n';
    if (!out) {
        error = "cannot write the report '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace castle
