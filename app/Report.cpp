/*
 * Gathers a run's facts, the log's counts and the game's own section into one JSON object, which a
 * separate step writes to disk, so the report can be built without touching a file.
 */
#include "app/Report.h"

#include <fstream>

#include "content/GameReport.h"
#include "engine/core/Debug.h"

namespace castle {

nlohmann::json BuildReport(engine::Engine& engine, const RunFacts& facts) {
    nlohmann::json r;
    r["mode"] = facts.mode;
    r["scene"] = facts.scene;
    r["frames"] = facts.frames;
    r["seconds"] = facts.seconds;
    r["seed"] = facts.seed;
    r["errors"] = engine::Debug::Count(engine::LogType::Error);
    r["warnings"] = engine::Debug::Count(engine::LogType::Warning);
    r["errorMessages"] = facts.errorMessages;
    r["warningMessages"] = facts.warningMessages;
    r["frameTime"] = facts.frameTimes;
    r["game"] = content::GameReport(engine);
    return r;
}

bool WriteReport(const std::string& path, const nlohmann::json& report, std::string& error) {
    // Truncation drops an earlier report at the same path, even a longer one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // A stray byte in a logged text must not cost the whole report.
    if (out) out << report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // A failed open skips the write above and is caught here too.
    if (!out) {
        error = "cannot write the report '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace castle
