#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/PointerEvent.h"

namespace engine {
class InputSystem;
}

namespace castle {

// Timed key and pointer events read from a text file, fed to the input system as the run reaches them.
class InputTimeline {
public:
    // One event of the file.
    struct Entry {
        double time = 0;
        int line = 0;
        bool isKey = true;
        engine::KeyCode key = engine::KeyCode::None;
        bool down = false;
        engine::PointerEvent pointer;  // position with the origin top-left, as written
    };

    // The key a timeline names: an engine key name or a common alias ("Enter"), any letter case.
    static std::optional<engine::KeyCode> KeyFromName(std::string_view name);
    // The key names a timeline accepts, wrapped for the help text.
    static std::string KeyNamesHelp();

    // Reads the whole text (a leading UTF-8 byte order mark is skipped); false with "line N: ..." in
    // `error` at the first bad line, quoting at most 80 printable characters of it.
    bool Parse(const std::string& text, std::string& error);
    // Reads a file; false when it cannot be read (a folder, missing, unreadable) or a line is bad.
    bool Load(const std::string& path, std::string& error);

    // Queues every event due by `now` (seconds) that has not been queued yet; screen height flips y.
    void Feed(double now, engine::InputSystem& input, int screenHeight);
    const std::vector<Entry>& entries() const { return entries_; }
    bool finished() const { return next_ >= entries_.size(); }

private:
    std::vector<Entry> entries_;
    size_t next_ = 0;
};

}  // namespace castle
