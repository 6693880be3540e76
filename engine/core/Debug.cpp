/*
 * Repairs a log line to valid UTF-8, counts it by level, then keeps it in memory and prints it to
 * stderr as the two switches say. The level shortcuts funnel into Write, and the queries and
 * switches work on the one LogState behind State(). Counting depends on neither switch, so Count
 * still works with capture and echo off.
 */
#include "engine/core/Debug.h"

#include <array>
#include <cstdio>

#include "engine/core/Utf8.h"

namespace engine {

namespace {
struct LogState {
    bool capturing = false;
    bool echo = true;
    std::vector<LogEntry> captured;
    // Texts of cleared lines, reused by the next ones so a captured frame's log allocates nothing.
    std::vector<std::string> spare;
    std::array<int, 3> counts{};

    void Clear() {
        // Moving a text out lets spare take over its buffer; once spare is full, the remaining
        // texts are freed by the clear below.
        for (LogEntry& e : captured) {
            if (spare.size() >= kMaxSpare) break;
            spare.push_back(std::move(e.message));
        }
        captured.clear();
    }
    void Keep(LogType type, std::string_view message) {
        std::string text;
        if (!spare.empty()) {
            text = std::move(spare.back());
            spare.pop_back();
        }
        // assign overwrites the old text and reuses its capacity when the new one fits.
        text.assign(message);
        captured.push_back({type, std::move(text)});
    }
    static constexpr size_t kMaxSpare = 256;
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::Write(LogType type, std::string_view message) {
    // Saved keys and data files can hold any bytes; what is logged (and reported) stays valid text.
    std::string repaired;
    if (!Utf8::IsValid(message)) {
        repaired = Utf8::MakeValid(message);
        // The view now points into repaired, which is why that string is declared outside this
        // block.
        message = repaired;
    }
    auto& s = State();
    ++s.counts[static_cast<size_t>(type)];
    if (s.capturing) s.Keep(type, message);
    if (s.echo) {
        static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
        std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(type)], int(message.size()), message.data());
    }
}

void Debug::BeginCapture() {
    State().capturing = true;
    State().Clear();
}
// Lines kept so far stay readable until the next clear or BeginCapture.
void Debug::EndCapture() { State().capturing = false; }
const std::vector<LogEntry>& Debug::Captured() { return State().captured; }
void Debug::ClearCaptured() { State().Clear(); }
int Debug::Count(LogType type) { return State().counts[static_cast<size_t>(type)]; }
void Debug::ResetCounts() { State().counts = {}; }
void Debug::SetEcho(bool echo) { State().echo = echo; }

bool Debug::HasCaptured(LogType type, std::string_view needle) {
    for (const auto& e : State().captured)
        if (e.type == type && e.message.find(needle) != std::string::npos) return true;
    return false;
}

}  // namespace engine
