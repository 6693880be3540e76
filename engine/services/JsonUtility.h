#pragma once
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// JSON text for saved records. Members keep the order they were written in; pretty output indents
// by 4 spaces; text is written as UTF-8 (invalid bytes become U+FFFD instead of failing).
// Plain records provide to_json(nlohmann::ordered_json&, const T&) and from_json(const nlohmann::ordered_json&, T&);
// from_json can use Read so a member missing from the text keeps the record's default and a wrong one
// is reported by its name.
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
    // Thrown by Read: the member path ("quest.objectives") and what was wrong with it.
    class MemberError : public std::runtime_error {
    public:
        MemberError(std::string path, const std::string& problem)
            : std::runtime_error("member \"" + path + "\": " + problem), path_(std::move(path)), problem_(problem) {}
        const std::string& path() const { return path_; }
        const std::string& problem() const { return problem_; }

    private:
        std::string path_;
        std::string problem_;
    };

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
    // Copies a member into a field when the object has it; otherwise the field keeps its value. A member of
    // the wrong kind, a fraction for a whole number or a number the field cannot hold throws a MemberError.
    template <typename Json, typename T>
    static void Read(const Json& object, std::string_view member, T& field) {
        if (!object.is_object()) return;
        const auto it = object.find(member);
        if (it == object.end()) return;
        try {
            ReadValue(*it, field);
        } catch (const MemberError& inner) {
            throw MemberError(std::string(member) + (inner.path().front() == '[' ? "" : ".") + inner.path(),
                              inner.problem());
        } catch (const std::exception& e) {
            throw MemberError(std::string(member), e.what());
        }
    }
    // The value as T, with the checks Read makes.
    template <typename Json, typename T>
    static void ReadValue(const Json& value, T& field) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) throw std::invalid_argument("not true or false");
            field = value.template get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            if (!value.is_number()) throw std::invalid_argument("not a number");
            const double d = value.template get<double>();
            if (!value.is_number_integer() && d != std::trunc(d)) throw std::invalid_argument("not a whole number");
            if (value.is_number_unsigned()
                    ? value.template get<std::uint64_t>() > std::uint64_t(std::numeric_limits<T>::max())
                    : !(d >= double(std::numeric_limits<T>::min()) && d <= double(std::numeric_limits<T>::max())))
                throw std::out_of_range("out of range");
            field = value.is_number_integer() ? value.template get<T>() : static_cast<T>(d);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!value.is_number()) throw std::invalid_argument("not a number");
            const double d = value.template get<double>();
            if (!std::isfinite(static_cast<T>(d))) throw std::out_of_range("out of range");
            field = static_cast<T>(d);
        } else if constexpr (IsList<T>::value) {
            if (!value.is_array()) throw std::invalid_argument("not a list");
            T items;
            items.reserve(value.size());
            for (std::size_t i = 0; i < value.size(); ++i) {
                // Appended piece by piece: "[" + std::to_string(i) trips GCC 12's false -Wrestrict at -O2.
                std::string at(1, '[');
                at += std::to_string(i);
                at += ']';
                typename T::value_type item{};
                try {
                    ReadValue(value[i], item);
                } catch (const MemberError& inner) {
                    throw MemberError(at + "." + inner.path(), inner.problem());
                } catch (const std::exception& e) {
                    throw MemberError(at, e.what());
                }
                items.push_back(std::move(item));
            }
            field = std::move(items);
        } else {
            value.get_to(field);
        }
    }

private:
    template <typename T>
    struct IsList : std::false_type {};
    template <typename U, typename A>
    struct IsList<std::vector<U, A>> : std::true_type {};

    static void ReportReadError(std::string_view source, const std::type_info& type, const std::exception& error);
};

}  // namespace engine
