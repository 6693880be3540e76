#include "engine/services/JsonUtility.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace engine {

namespace {

std::string SourceName(std::string_view source) { return source.empty() ? std::string("text") : std::string(source); }

}  // namespace

std::string JsonUtility::ToJson(const nlohmann::ordered_json& value, bool prettyPrint) {
    return value.dump(prettyPrint ? 4 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<nlohmann::ordered_json> JsonUtility::FromJson(std::string_view text, std::string_view source) {
    // Parse errors carry a byte position; a number beyond double range is an out_of_range error instead.
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::parse_error& e) {
        Debug::LogError(
            Format("JsonUtility: malformed JSON in {0} at byte {1}: {2}", SourceName(source), e.byte, e.what()));
    } catch (const std::exception& e) {
        Debug::LogError(Format("JsonUtility: malformed JSON in {0}: {1}", SourceName(source), e.what()));
    }
    return std::nullopt;
}

void JsonUtility::ReportReadError(std::string_view source, const std::type_info& type, const std::exception& error) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const std::string typeName = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    Debug::LogError(Format("JsonUtility: cannot read a {0} from {1}: {2}", typeName, SourceName(source), error.what()));
}

}  // namespace engine
