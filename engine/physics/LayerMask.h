#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A set of the 32 object layers as a bit mask, with the project's table of layer names.
struct LayerMask {
    // Bit n set means layer n is in the set.
    int value = 0;

    LayerMask() = default;
    // A mask from its bits, so masks and ints mix freely.
    LayerMask(int mask) : value(mask) {}
    // The bits, for the queries.
    operator int() const { return value; }

    // Mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Mask of the named layers from a list.
    static int GetMask(const std::vector<std::string>& names);
    // Mask of the named layers given as separate arguments.
    template <typename... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // Layer index of a name, or -1.
    static int NameToLayer(std::string_view name);
    // Name of a layer, or "" when unnamed or out of range.
    static std::string LayerToName(int layer);
    // Names a layer (content's start-up does this). The table is project configuration and stays
    // across test worlds; builtin names are 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
    // 4 "Water" and 5 "UI".
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
