#include "engine/services/Resources.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

struct TypeInfo {
    std::string className;
    std::function<std::shared_ptr<void>(const nlohmann::json&)> loader;
};

struct CachedObject {
    std::type_index type;
    std::shared_ptr<void> object;
};

struct BuilderEntry {
    std::type_index type;
    std::function<std::shared_ptr<void>()> builder;
};

struct State {
    fs::path root;
    std::map<std::type_index, TypeInfo> types;
    std::map<std::string, CachedObject, std::less<>> objects;
    std::map<std::string, BuilderEntry, std::less<>> builders;
    std::set<std::string, std::less<>> loading;
};

State& S() {
    static State state;
    return state;
}

std::string TypeName(std::type_index type) {
    const auto& types = S().types;
    if (const auto it = types.find(type); it != types.end()) return it->second.className;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

// "/"-separated with empty and "." parts dropped; nothing (with an error) when the path would leave the root.
std::optional<std::string> Normalize(std::string_view path, bool allowEmpty) {
    const bool absolute =
        (!path.empty() && (path.front() == '/' || path.front() == '\\')) || (path.size() >= 2 && path[1] == ':');
    if (absolute) {
        Debug::LogError(Format("Resources: refusing \"{0}\": resource paths are relative to the data root", path));
        return std::nullopt;
    }
    std::string out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            Debug::LogError(Format("Resources: refusing \"{0}\": \"..\" would leave the data root", path));
            return std::nullopt;
        }
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        start = end + 1;
    }
    if (out.empty() && !allowEmpty) {
        Debug::LogError(Format("Resources: empty resource path \"{0}\"", path));
        return std::nullopt;
    }
    return out;
}

bool HasRoot(std::string_view path) {
    if (!S().root.empty()) return true;
    Debug::LogError(Format("Resources: no data root set; cannot load \"{0}\"", path));
    return false;
}

std::string Join(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

std::string ParentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::optional<nlohmann::json> ReadJsonFile(const std::string& path) {
    const fs::path file = S().root / (path + ".json");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Debug::LogError(Format("Resources: no data object \"{0}\" ({1})", path, file.string()));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        Debug::LogError(Format("Resources: cannot read {0}", file.string()));
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        Debug::LogError(Format("Resources: malformed JSON in {0} at byte {1}: {2}", file.string(), e.byte, e.what()));
    }
    return std::nullopt;
}

// Names (no extension) of the .json files directly in the folder, sorted; nothing when it is not a folder.
std::optional<std::vector<std::string>> JsonFilesIn(const std::string& folder) {
    const fs::path dir = S().root / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    std::vector<std::string> names;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && it->path().extension() == ".json")
            names.push_back(it->path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void ReportMissingFolder(std::string_view folder) {
    Debug::LogError(Format("Resources: no folder \"{0}\" ({1})", folder, (S().root / std::string(folder)).string()));
}

void ReportWrongType(const std::string& path, std::type_index held, std::type_index wanted) {
    Debug::LogError(Format("Resources: \"{0}\" is a {1}, not a {2}", path, TypeName(held), TypeName(wanted)));
}

// Marks a path as being built, so an object whose loader loads itself again fails instead of recursing forever.
class LoadingMark {
public:
    explicit LoadingMark(std::string path) : path_(std::move(path)) { S().loading.insert(path_); }
    ~LoadingMark() { S().loading.erase(path_); }
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;

private:
    std::string path_;
};

}  // namespace

void Resources::SetRoot(std::filesystem::path root) { S().root = std::move(root); }

const std::filesystem::path& Resources::Root() { return S().root; }

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    const auto normalized = Normalize(path, false);
    if (!normalized || !HasRoot(path)) return std::nullopt;
    return ReadJsonFile(*normalized);
}

std::vector<Resources::Entry> Resources::LoadAllJson(std::string_view folder) {
    const auto normalized = Normalize(folder, true);
    if (!normalized || !HasRoot(folder)) return {};
    const auto names = JsonFilesIn(*normalized);
    if (!names) {
        ReportMissingFolder(*normalized);
        return {};
    }
    std::vector<Entry> out;
    for (const std::string& name : *names) {
        std::string path = Join(*normalized, name);
        if (auto json = ReadJsonFile(path)) out.push_back({std::move(path), std::move(*json)});
    }
    return out;
}

void Resources::RegisterLoader(std::type_index type, std::string className, Loader loader) {
    S().types.insert_or_assign(type, TypeInfo{std::move(className), std::move(loader)});
}

void Resources::RegisterObject(std::string_view path, std::type_index type, std::shared_ptr<void> object) {
    const auto normalized = Normalize(path, false);
    if (!normalized) return;
    if (object)
        S().objects.insert_or_assign(*normalized, CachedObject{type, std::move(object)});
    else
        S().objects.erase(*normalized);
}

void Resources::RegisterObjectBuilder(std::string_view path, std::type_index type, Builder builder) {
    const auto normalized = Normalize(path, false);
    if (!normalized) return;
    S().objects.erase(*normalized);
    S().builders.insert_or_assign(*normalized, BuilderEntry{type, std::move(builder)});
}

std::shared_ptr<void> Resources::LoadObject(std::string_view path, std::type_index type) {
    const auto normalized = Normalize(path, false);
    if (!normalized) return nullptr;
    const std::string& key = *normalized;
    State& s = S();

    if (const auto it = s.objects.find(key); it != s.objects.end()) {
        if (it->second.type == type) return it->second.object;
        ReportWrongType(key, it->second.type, type);
        return nullptr;
    }
    if (s.loading.count(key)) {
        Debug::LogError(Format("Resources: \"{0}\" refers back to itself while it is being loaded", key));
        return nullptr;
    }

    std::shared_ptr<void> made;
    if (const auto b = s.builders.find(key); b != s.builders.end()) {
        if (b->second.type != type) {
            ReportWrongType(key, b->second.type, type);
            return nullptr;
        }
        const auto builder = b->second.builder;
        LoadingMark mark(key);
        try {
            made = builder();
        } catch (const std::exception& e) {
            Debug::LogError(Format("Resources: building \"{0}\" failed: {1}", key, e.what()));
            return nullptr;
        }
    } else {
        const auto t = s.types.find(type);
        if (t == s.types.end()) {
            Debug::LogError(
                Format("Resources: cannot load \"{0}\": no loader registered for {1}", key, TypeName(type)));
            return nullptr;
        }
        const TypeInfo info = t->second;
        if (!HasRoot(key)) return nullptr;
        const auto json = ReadJsonFile(key);
        if (!json) return nullptr;
        LoadingMark mark(key);
        try {
            made = info.loader(*json);
        } catch (const std::exception& e) {
            Debug::LogError(Format("Resources: cannot build {0} from {1}: {2}", info.className,
                                   (s.root / (key + ".json")).string(), e.what()));
            return nullptr;
        }
    }
    if (!made) {
        Debug::LogError(Format("Resources: \"{0}\" gave no {1}", key, TypeName(type)));
        return nullptr;
    }
    s.objects.insert_or_assign(key, CachedObject{type, made});
    return made;
}

std::vector<std::string> Resources::ListFolder(std::string_view folder) {
    const auto normalized = Normalize(folder, true);
    if (!normalized) return {};
    std::set<std::string> paths;
    const State& s = S();
    for (const auto& [path, object] : s.objects)
        if (ParentOf(path) == *normalized) paths.insert(path);
    for (const auto& [path, builder] : s.builders)
        if (ParentOf(path) == *normalized) paths.insert(path);
    const auto names = s.root.empty() ? std::nullopt : JsonFilesIn(*normalized);
    if (names)
        for (const std::string& name : *names) paths.insert(Join(*normalized, name));
    if (!names && paths.empty()) {
        if (HasRoot(folder)) ReportMissingFolder(*normalized);
        return {};
    }
    return {paths.begin(), paths.end()};
}

void Resources::UnloadAll() { S().objects.clear(); }

void Resources::Reset() {
    State& s = S();
    s.objects.clear();
    s.builders.clear();
    s.types.clear();
    s.root.clear();
}

}  // namespace engine
