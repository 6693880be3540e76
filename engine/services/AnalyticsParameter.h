#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// One named parameter of an analytics event: a text, a double or an integer.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, int64_t> value;
};

}  // namespace engine
