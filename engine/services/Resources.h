#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Data objects by resource path: "Quests/quest_1" is <root>/Quests/quest_1.json.
// Paths are relative to the root; "..", absolute paths and an unset root are refused with an error.
// Typed loads build an object once per path with the loader its type registered and hand out the same
// shared object until UnloadAll. Main thread only.
class Resources {
public:
    // One JSON file of a folder: its resource path (no extension) and its contents.
    struct Entry {
        std::string path;
        nlohmann::json data;
    };

    // Sets the folder resource paths are read from.
    static void SetRoot(std::filesystem::path root);
    // The folder resource paths are read from (empty until set).
    static const std::filesystem::path& Root();

    // The parsed file at the path, or nothing (with an error naming it) when missing, unreadable or malformed.
    static std::optional<nlohmann::json> LoadJson(std::string_view path);
    // Every readable .json file directly in the folder, sorted by name; a missing folder logs an error.
    static std::vector<Entry> LoadAllJson(std::string_view folder);

    // Teaches Load<T> to build T from a file; the factory returns T or std::shared_ptr<T> and may throw.
    template <typename T, typename Factory>
    // The name is moved into the registry; tidy misreads the template as copying it.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    static void RegisterType(std::string className, Factory factory) {
        RegisterLoader(typeid(T), std::move(className),
                       [factory = std::move(factory)](const nlohmann::json& json) -> std::shared_ptr<void> {
                           using Result = std::invoke_result_t<const Factory&, const nlohmann::json&>;
                           if constexpr (std::is_convertible_v<Result, std::shared_ptr<T>>)
                               return std::shared_ptr<T>(factory(json));
                           else
                               return std::make_shared<T>(factory(json));
                       });
    }
    // Teaches Load<T> to build T with its from_json.
    template <typename T>
    static void RegisterType(std::string className) {
        RegisterType<T>(std::move(className), [](const nlohmann::json& json) { return json.get<T>(); });
    }

    // The shared T at the path: a registered object, else a built one, else one made from its file.
    // Null (with an error naming the path) when there is none or it is of another type.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadObject(path, typeid(T)));
    }
    // The T that a member of a data object names by its resource path, for use inside a loader; null when the
    // member is absent or null, or (with an error naming the file being built, the member and the path) when
    // there is no such T. A member that is not a text throws a JsonUtility::MemberError.
    template <typename T>
    static std::shared_ptr<T> LoadReference(const nlohmann::json& object, std::string_view member) {
        return std::static_pointer_cast<T>(LoadReferenceObject(object, member, typeid(T)));
    }
    // Every T directly in the folder (files and registered objects), sorted by name.
    template <typename T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (const std::string& path : ListFolder(folder))
            if (auto object = Load<T>(path)) out.push_back(std::move(object));
        return out;
    }

    // Provides an object made in code under a path (null removes it); it is dropped by UnloadAll.
    template <typename T>
    static void Register(std::string_view path, std::shared_ptr<T> object) {
        RegisterObject(path, typeid(T), std::static_pointer_cast<void>(std::move(object)));
    }
    // Provides a maker of an object under a path; it survives UnloadAll and runs again on the next load.
    template <typename T>
    static void RegisterBuilder(std::string_view path, std::function<std::shared_ptr<T>()> builder) {
        RegisterObjectBuilder(path, typeid(T),
                              [builder = std::move(builder)]() -> std::shared_ptr<void> { return builder(); });
    }

    // True when a T is registered, loaded or has a builder under the path: a load would find it
    // without reading a file. Asks quietly (no error when there is none).
    template <typename T>
    static bool Provides(std::string_view path) {
        return ProvidesObject(path, typeid(T));
    }

    // Forgets every loaded and registered object (type loaders and builders stay), so the next load is fresh.
    static void UnloadAll();
    // UnloadAll, and also forgets loaders, builders and the root.
    static void Reset();

private:
    using Loader = std::function<std::shared_ptr<void>(const nlohmann::json&)>;
    using Builder = std::function<std::shared_ptr<void>()>;

    static void RegisterLoader(std::type_index type, std::string className, Loader loader);
    static void RegisterObject(std::string_view path, std::type_index type, std::shared_ptr<void> object);
    static void RegisterObjectBuilder(std::string_view path, std::type_index type, Builder builder);
    static std::shared_ptr<void> LoadObject(std::string_view path, std::type_index type);
    static std::shared_ptr<void> LoadReferenceObject(const nlohmann::json& object, std::string_view member,
                                                     std::type_index type);
    static std::vector<std::string> ListFolder(std::string_view folder);
    static bool ProvidesObject(std::string_view path, std::type_index type);
};

}  // namespace engine
