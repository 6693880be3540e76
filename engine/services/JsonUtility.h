#pragma once
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json.hpp>

namespace engine {

// JSON text for saved records. Members keep the order they were written in; pretty output indents
// by 4 spaces; text is written as UTF-8 (invalid bytes become U+FFFD instead of failing).
// Plain records provide to_json(nlohmann::ordered_json&, const T&) and from_json(const nlohmann::ordered_json&, T&);
// from_json can use Read so a member missing from the text keeps the record's default.
class JsonUtility {
public:
    // The JSON text of a value, compact or pretty.
    static std::string ToJson(const nlohmann::ordered_json& value, bool prettyPrint = false);
    // The parsed text; nothing (with an error naming the source and the byte position) when malformed.
    static std::optional<nlohmann::ordered_json> FromJson(std::string_view text, std::string_view source = {});

    // The JSON text of a record through its to_json.
    template <typename T>
    static std::string ToJson(const T& value, bool prettyPrint = false) {
        return ToJson(nlohmann::ordered_json(value), prettyPrint);
    }
    // A record read from text through its from_json; nothing (with an error) when the text or a member is wrong.
    template <typename T>
    static std::optional<T> FromJson(std::string_view text, std::string_view source = {}) {
        T value{};
        if (!FromJsonOverwrite(text, value, source)) return std::nullopt;
        return value;
    }
    // Reads text over an existing record; false (with an error, the record possibly part-filled) on failure.
    template <typename T>
    static bool FromJsonOverwrite(std::string_view text, T& target, std::string_view source = {}) {
        const auto json = FromJson(text, source);
        if (!json) return false;
        try {
            json->get_to(target);
            return true;
        } catch (const std::exception& e) {
            ReportReadError(source, typeid(T), e);
            return false;
        }
    }
    // Copies a member into a field when the object has it; otherwise the field keeps its value.
    template <typename T>
    static void Read(const nlohmann::ordered_json& object, std::string_view member, T& field) {
        if (!object.is_object()) return;
        const auto it = object.find(member);
        if (it != object.end()) it->get_to(field);
    }

private:
    static void ReportReadError(std::string_view source, const std::type_info& type, const std::exception& error);
};

}  // namespace engine
