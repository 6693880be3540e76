#include "app/InputTimeline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/input/InputSystem.h"

namespace castle {

namespace {

bool Number(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

bool WholeNumber(const std::string& s, int& out) {
    double d = 0;
    if (!Number(s, d) || d != std::floor(d) || std::abs(d) > 1e6) return false;
    out = int(d);
    return true;
}

}  // namespace

bool InputTimeline::Parse(const std::string& text, std::string& error) {
    entries_.clear();
    next_ = 0;
    std::istringstream lines(text);
    std::string raw;
    for (int number = 1; std::getline(lines, raw); ++number) {
        const std::string content = raw.substr(0, raw.find('#'));
        std::istringstream words(content);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        const auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why + " ('" + raw + "')";
            entries_.clear();
            return false;
        };
        Entry e;
        e.line = number;
        if (!Number(w[0], e.time) || e.time < 0) return fail("the time must be a number of seconds, 0 or more");
        if (w.size() < 2) return fail("missing the event kind (key or pointer)");
        if (w[1] == "key") {
            if (w.size() != 4) return fail("a key event is: TIME key NAME down|up");
            const auto key = engine::KeyCodeFromName(w[2]);
            if (!key) return fail("unknown key '" + w[2] + "'");
            if (w[3] != "down" && w[3] != "up") return fail("a key goes 'down' or 'up', not '" + w[3] + "'");
            e.isKey = true;
            e.key = *key;
            e.down = w[3] == "down";
        } else if (w[1] == "pointer") {
            if (w.size() != 6) return fail("a pointer event is: TIME pointer ID down|move|up X Y");
            int id = 0;
            if (!WholeNumber(w[2], id) || id < -3) return fail("a pointer id is a finger 0.. or a mouse button -1..-3");
            double x = 0, y = 0;
            if (!Number(w[4], x) || !Number(w[5], y)) return fail("pointer coordinates must be numbers");
            e.isKey = false;
            e.pointer.id = id;
            if (w[3] == "down")
                e.pointer.phase = engine::PointerPhase::Down;
            else if (w[3] == "move")
                e.pointer.phase = engine::PointerPhase::Move;
            else if (w[3] == "up")
                e.pointer.phase = engine::PointerPhase::Up;
            else
                return fail("a pointer goes 'down', 'move' or 'up', not '" + w[3] + "'");
            e.pointer.position = engine::Vector2(float(x), float(y));
        } else {
            return fail("unknown event kind '" + w[1] + "' (key or pointer)");
        }
        entries_.push_back(e);
    }
    // Lines may come in any order; equal times keep the file's order.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    return true;
}

bool InputTimeline::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the input timeline '" + path + "'";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

void InputTimeline::Feed(double now, engine::InputSystem& input, int screenHeight) {
    // The small slack keeps an event written at a frame's start time in that frame.
    while (next_ < entries_.size() && entries_[next_].time <= now + 1e-9) {
        const Entry& e = entries_[next_++];
        if (e.isKey) {
            input.QueueKey(e.key, e.down);
        } else {
            engine::PointerEvent p = e.pointer;
            p.position.y = float(screenHeight) - p.position.y;
            input.QueuePointer(p);
        }
    }
}

}  // namespace castle
