/*
 * Resolves resource paths to shared objects, keeping registrations, cached objects and marks of
 * loads in progress in one process-wide state. A typed load normalizes the path, then tries the
 * cache, a builder, and last the JSON file, which goes to the loader registered for the type; a
 * success is cached under the normalized path. Loaders may start further loads through
 * LoadReferenceObject, and the marks catch cycles and let errors name the object that made the
 * reference. File loads need SetRoot first.
 */
#include "engine/services/Resources.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/services/JsonUtility.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// How to build a type from JSON, with the name that stands for it in messages.
struct TypeInfo {
    std::string className;
    std::function<std::shared_ptr<void>(const nlohmann::json&)> loader;
};

// The type is kept beside the pointer because std::shared_ptr<void> has lost it; LoadObject
// compares it before the header casts back to T.
struct CachedObject {
    std::type_index type;
    std::shared_ptr<void> object;
};

// The type is stated at registration, so a mismatch is reported without running the builder.
struct BuilderEntry {
    std::type_index type;
    std::function<std::shared_ptr<void>()> builder;
};

// Keys of objects, builders and loading are normalized paths; std::less<> lets them be searched
// with a string_view without making a string.
struct State {
    fs::path root;
    std::map<std::type_index, TypeInfo> types;
    std::map<std::string, CachedObject, std::less<>> objects;
    std::map<std::string, BuilderEntry, std::less<>> builders;
    std::set<std::string, std::less<>> loading;
    // What is being built, innermost last ("data/UpgradeManagerSO.json"), for errors of the references it makes.
    std::vector<std::string> building;
    // Set by LoadReferenceObject for the one load it starts: who named the path.
    std::string referrer;
};

// Built on first use, so registrations made while other static objects are being constructed find
// it ready.
State& S() {
    static State state;
    return state;
}

// Prefers the name given to RegisterType, then the demangled C++ name, then the raw type name when
// demangling fails. The demangled text comes from malloc, so it is copied into name before it is
// freed.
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
// The message with who referred to the path, when a data object did.
std::string Referred(std::string message, std::string_view referredBy) {
    if (!referredBy.empty()) message += Format(" (referred to by {0})", referredBy);
    return message;
}

// Turns a path into the one spelling used as a key: "Quests//./quest_1" and "Quests\quest_1" both
// become "Quests/quest_1". Without this one object could be cached under two keys. allowEmpty is
// for folders, where an empty result means the root itself.
std::optional<std::string> Normalize(std::string_view path, bool allowEmpty, std::string_view referredBy = {}) {
    // A colon in second place counts as a drive letter, so "C:data" is refused as well as "/data".
    const bool absolute =
        (!path.empty() && (path.front() == '/' || path.front() == '\\')) || (path.size() >= 2 && path[1] == ':');
    if (absolute) {
        Debug::LogError(Referred(
            Format("Resources: refusing \"{0}\": resource paths are relative to the data root", path), referredBy));
        return std::nullopt;
    }
    std::string out;
    size_t start = 0;
    // The <= gives the part after the last separator its round: for "a/b" the round at 2 finds no
    // separator, takes "b" up to 3 and sets start to 4, which ends the loop.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        // Refused even where the result would stay inside the root, as in "a/../b"; nothing is
        // resolved here.
        if (part == "..") {
            Debug::LogError(
                Referred(Format("Resources: refusing \"{0}\": \"..\" would leave the data root", path), referredBy));
            return std::nullopt;
        }
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        start = end + 1;
    }
    if (out.empty() && !allowEmpty) {
        Debug::LogError(Referred(Format("Resources: empty resource path \"{0}\"", path), referredBy));
        return std::nullopt;
    }
    return out;
}

// With an empty root, files would be looked up from the working directory, so file loads ask this
// first. The path serves the message alone.
bool HasRoot(std::string_view path, std::string_view referredBy = {}) {
    if (!S().root.empty()) return true;
    Debug::LogError(Referred(Format("Resources: no data root set; cannot load \"{0}\"", path), referredBy));
    return false;
}

// The empty folder is the root; without the test its children would become "/name" and miss the
// stored keys.
std::string Join(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

// The counterpart of Join: "Quests/quest_1" gives "Quests", and "quest_1" gives the empty root
// folder.
std::string ParentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Expects a normalized path and a set root. Failures are logged here, so callers just pass on the
// empty result.
std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string_view referredBy = {}) {
    const fs::path file = S().root / (path + ".json");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Debug::LogError(Referred(Format("Resources: no data object \"{0}\" ({1})", path, file.string()), referredBy));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        Debug::LogError(Referred(Format("Resources: cannot read {0}", file.string()), referredBy));
        return std::nullopt;
    }
    // Parse errors carry a byte position; a number beyond double range is an out_of_range error instead.
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        Debug::LogError(Format("Resources: malformed JSON in {0} at byte {1}: {2}", file.string(), e.byte, e.what()));
    } catch (const std::exception& e) {
        Debug::LogError(Format("Resources: malformed JSON in {0}: {1}", file.string(), e.what()));
    }
    return std::nullopt;
}

// Names (no extension) of the .json files directly in the folder, sorted; nothing when it is not a folder.
std::optional<std::vector<std::string>> JsonFilesIn(const std::string& folder) {
    const fs::path dir = S().root / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    std::vector<std::string> names;
    // A read error ends the listing with the names gathered so far. The type check has its own
    // error code, so one entry that cannot be examined is skipped without stopping the loop.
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

void ReportWrongType(const std::string& path, std::type_index held, std::type_index wanted,
                     std::string_view referredBy) {
    Debug::LogError(
        Referred(Format("Resources: \"{0}\" is a {1}, not a {2}", path, TypeName(held), TypeName(wanted)), referredBy));
}

// Marks a path as being built, so an object whose loader loads itself again fails instead of recursing forever,
// and so the references it makes can say who made them.
class LoadingMark {
public:
    // The caller has checked that the path is not marked yet, so the destructor's erase removes
    // this object's own mark. Marks are scoped locals and end in reverse order, which keeps
    // building a proper stack.
    LoadingMark(std::string path, std::string description) : path_(std::move(path)) {
        S().loading.insert(path_);
        S().building.push_back(std::move(description));
    }
    ~LoadingMark() {
        S().loading.erase(path_);
        S().building.pop_back();
    }
    // A copy would undo the same mark twice.
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;

private:
    std::string path_;
};

}  // namespace

void Resources::SetRoot(std::filesystem::path root) { S().root = std::move(root); }

const std::filesystem::path& Resources::Root() { return S().root; }

// Reads the file anew on each call and neither looks in the object cache nor fills it.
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
        // A file that cannot be read or parsed has been logged by ReadJsonFile and is left out;
        // the others still load.
        if (auto json = ReadJsonFile(path)) out.push_back({std::move(path), std::move(*json)});
    }
    return out;
}

// Registering a type again replaces its loader; objects already cached stay as they are.
void Resources::RegisterLoader(std::type_index type, std::string className, Loader loader) {
    S().types.insert_or_assign(type, TypeInfo{std::move(className), std::move(loader)});
}

// Replaces a cached object under the same path; holders of the old one keep it through their
// shared pointers. After a null removes the entry, a load falls back to a builder or file under
// that path.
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
    // A cached object would win over the new builder in LoadObject, so it has to go.
    S().objects.erase(*normalized);
    S().builders.insert_or_assign(*normalized, BuilderEntry{type, std::move(builder)});
}

// A path belongs to one type at a time: a cached object or a builder of another type ends the load
// with an error instead of falling through to the next source. Failed loads are not cached, so the
// next call tries again.
std::shared_ptr<void> Resources::LoadObject(std::string_view path, std::type_index type) {
    State& s = S();
    // Only this load is the one the referrer asked for; loads it starts name their own referrers.
    const std::string referredBy = std::exchange(s.referrer, {});
    const auto fail = [&](const std::string& message) -> std::shared_ptr<void> {
        Debug::LogError(Referred(message, referredBy));
        return nullptr;
    };
    const auto normalized = Normalize(path, false, referredBy);
    if (!normalized) return nullptr;
    const std::string& key = *normalized;

    if (const auto it = s.objects.find(key); it != s.objects.end()) {
        if (it->second.type == type) return it->second.object;
        ReportWrongType(key, it->second.type, type, referredBy);
        return nullptr;
    }
    // While "a" is being built and its loader loads "b", whose loader loads "a", the second
    // request for "a" ends here with null.
    if (s.loading.count(key))
        return fail(Format("Resources: \"{0}\" refers back to itself while it is being loaded", key));

    std::shared_ptr<void> made;
    if (const auto b = s.builders.find(key); b != s.builders.end()) {
        if (b->second.type != type) {
            ReportWrongType(key, b->second.type, type, referredBy);
            return nullptr;
        }
        // A copy, because the builder may register another builder for this path and so destroy
        // the stored function while it runs.
        const auto builder = b->second.builder;
        LoadingMark mark(key, Format("the built object \"{0}\"", key));
        try {
            made = builder();
        } catch (const std::exception& e) {
            return fail(Format("Resources: building \"{0}\" failed: {1}", key, e.what()));
        }
    } else {
        const auto t = s.types.find(type);
        if (t == s.types.end())
            return fail(
                Format("Resources: there is no {1} \"{0}\": nothing is registered under that path, and a {1} "
                       "is never read from a file",
                       key, TypeName(type)));
        // Copied as well, since a loader may register its own type again while it runs.
        const TypeInfo info = t->second;
        if (!HasRoot(key, referredBy)) return nullptr;
        const auto json = ReadJsonFile(key, referredBy);
        if (!json) return nullptr;
        // The file name goes into the mark and becomes the referrer text of the loads this loader
        // starts.
        const std::string file = (s.root / (key + ".json")).string();
        LoadingMark mark(key, file);
        try {
            made = info.loader(*json);
        } catch (const std::exception& e) {
            return fail(Format("Resources: cannot build {0} from {1}: {2}", info.className, file, e.what()));
        }
    }
    // A builder or loader may return null without throwing; that counts as a failure too.
    if (!made) return fail(Format("Resources: \"{0}\" gave no {1}", key, TypeName(type)));
    // Takes the place of whatever the builder or loader itself registered under this key.
    s.objects.insert_or_assign(key, CachedObject{type, made});
    return made;
}

// For {"next": "Quests/quest_2"} read while data/Quests/quest_1.json is being built, an error
// about the target ends with: referred to by member "next" of data/Quests/quest_1.json.
std::shared_ptr<void> Resources::LoadReferenceObject(const nlohmann::json& object, std::string_view member,
                                                     std::type_index type) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(member);
    if (it == object.end() || it->is_null()) return nullptr;
    if (!it->is_string()) throw JsonUtility::MemberError(std::string(member), "not a resource path (a text)");
    State& s = S();
    s.referrer = Format("member \"{0}\" of {1}", member, s.building.empty() ? "a data object" : s.building.back());
    auto loaded = LoadObject(it->get_ref<const std::string&>(), type);
    s.referrer.clear();
    return loaded;
}

// Follows the lookup order of LoadObject: a cached object decides by itself, even when its type is
// wrong and a builder under the path has the right one.
bool Resources::ProvidesObject(std::string_view path, std::type_index type) {
    const State& s = S();
    if (const auto it = s.objects.find(path); it != s.objects.end()) return it->second.type == type;
    if (const auto b = s.builders.find(path); b != s.builders.end()) return b->second.type == type;
    return false;
}

// The set lists a path once when it is both registered and a file, and sorts the result. Direct
// children count and deeper ones do not: for "Quests", "Quests/quest_1" is in and
// "Quests/old/quest_1" is out.
std::vector<std::string> Resources::ListFolder(std::string_view folder) {
    const auto normalized = Normalize(folder, true);
    if (!normalized) return {};
    std::set<std::string> paths;
    const State& s = S();
    for (const auto& [path, object] : s.objects)
        if (ParentOf(path) == *normalized) paths.insert(path);
    for (const auto& [path, builder] : s.builders)
        if (ParentOf(path) == *normalized) paths.insert(path);
    // Without a root the registered paths alone are listed, which is no error while there are
    // some.
    const auto names = s.root.empty() ? std::nullopt : JsonFilesIn(*normalized);
    if (names)
        for (const std::string& name : *names) paths.insert(Join(*normalized, name));
    // A missing folder is an error just when nothing is registered in it either. HasRoot logs an
    // unset root itself, so a single message appears.
    if (!names && paths.empty()) {
        if (HasRoot(folder)) ReportMissingFolder(*normalized);
        return {};
    }
    return {paths.begin(), paths.end()};
}

// Objects still held by callers live on, while a later load makes a new one, so two instances for
// one path can exist.
void Resources::UnloadAll() { S().objects.clear(); }

// The loading and building marks are left alone, as LoadingMark removes them itself.
void Resources::Reset() {
    State& s = S();
    s.objects.clear();
    s.builders.clear();
    s.types.clear();
    s.root.clear();
}

}  // namespace engine
