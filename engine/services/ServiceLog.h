#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The local services' record of every call and event: one JSON object per line, appended and flushed
// at once so a killed program keeps what it said. Without a file it writes nothing.
class ServiceLog {
public:
    ServiceLog() = default;
    // Appends to the file (created with its folder when missing); warns once when it cannot.
    explicit ServiceLog(const std::filesystem::path& file);

    // One line: {"time", "frame", "service", "call" or "event", then the fields}.
    void Call(const char* service, const std::string& name,
              const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());
    void Event(const char* service, const std::string& name,
               const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

    bool isOpen() const { return out_.is_open(); }

private:
    void Write(const char* service, const char* what, const std::string& name, const nlohmann::ordered_json& fields);

    std::ofstream out_;
};

}  // namespace engine
