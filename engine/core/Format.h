#pragma once
#include <charconv>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

namespace detail {
// Whole numbers other than characters and bool: written without a stream, the way a stream writes them.
template <typename T>
inline constexpr bool kPlainInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, signed char> &&
    !std::is_same_v<T, unsigned char> && !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> &&
    !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

// Appends one argument as text: strings as they are, bool as True/False, anything else as a stream
// writes it.
template <typename T>
void AppendText(std::string& out, const void* value) {
    const T& v = *static_cast<const T*>(value);
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        out += std::string_view(v);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += v ? "True" : "False";
    } else if constexpr (kPlainInteger<T>) {
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
    } else {
        std::ostringstream text;
        text << v;
        out += text.str();
    }
}
}  // namespace detail

// Composite formatting with numbered holes ("{0} Gold"), as the game's texts are written, appended
// to `out`. A hole without a matching argument is kept as written; "{{" and "}}" are literal braces.
// Strings and whole numbers are written without allocating beyond `out`'s own storage.
template <typename... Args>
void FormatTo(std::string& out, std::string_view pattern, const Args&... args) {
    using Append = void (*)(std::string&, const void*);
    const void* const values[] = {static_cast<const void*>(&args)..., nullptr};
    const Append appenders[] = {&detail::AppendText<Args>..., nullptr};
    constexpr size_t count = sizeof...(Args);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            const size_t close = pattern.find('}', i);
            if (close != std::string_view::npos) {
                size_t index = 0;
                bool digits = close > i + 1;
                for (size_t k = i + 1; k < close; ++k) {
                    if (pattern[k] < '0' || pattern[k] > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + size_t(pattern[k] - '0');
                }
                if (digits && index < count) {
                    appenders[index](out, values[index]);
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
}

// The same into a new string.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    FormatTo(out, pattern, args...);
    return out;
}

}  // namespace engine
