#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Severity of a log line: the engine's three levels.
enum class LogType { Log = 0, Warning = 1, Error = 2 };

// One captured log line (UTF-8; bytes that were not valid UTF-8 are replaced by U+FFFD).
struct LogEntry {
    LogType type;
    std::string message;
};

// The engine log. Lines go to stderr unless muted, and to the capture buffer when capturing.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Starts (or restarts) keeping every line in memory; tests read them back.
    static void BeginCapture();
    static void EndCapture();
    static const std::vector<LogEntry>& Captured();
    static void ClearCaptured();
    // Number of lines of a level since the program (or the last ResetCounts) started.
    static int Count(LogType type);
    static void ResetCounts();
    // Stops echoing to stderr (tests keep their output readable).
    static void SetEcho(bool echo);
    // True when a captured line of the given level contains the text.
    static bool HasCaptured(LogType type, std::string_view needle);
};

}  // namespace engine
