/*
 * Appends one JSON object per call or event to a log file, stamped with time and frame. Call and
 * Event differ in the key that holds the name; both go through Write, which does nothing while the
 * file is not open.
 */
#include "engine/services/ServiceLog.h"

#include <cmath>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

// A failure to make the folder is ignored here, because opening the file then fails and gives the
// one warning.
ServiceLog::ServiceLog(const std::filesystem::path& file) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    out_.open(file, std::ios::app);
    if (!out_.is_open()) Debug::LogWarning("Services: cannot write " + file.string() + "; calls are not recorded");
}

void ServiceLog::Call(const char* service, const std::string& name, const nlohmann::ordered_json& fields) {
    Write(service, "call", name, fields);
}

void ServiceLog::Event(const char* service, const std::string& name, const nlohmann::ordered_json& fields) {
    Write(service, "event", name, fields);
}

// Fields follow the fixed members, and a field named like one of them, such as "time", overwrites
// its value.
void ServiceLog::Write(const char* service, const char* what, const std::string& name,
                       const nlohmann::ordered_json& fields) {
    if (!out_.is_open()) return;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    // Milliseconds are enough to read the order and spacing of events.
    line["time"] = std::round(double(Time::realtimeSinceStartup()) * 1000.0) / 1000.0;
    line["frame"] = Time::frameCount();
    line["service"] = service;
    line[what] = name;
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    // A bad byte in a name must not cost the line.
    out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out_.flush();
}

}  // namespace engine
