#pragma once
#include <functional>

namespace engine {

// Registry of the game's static singletons, so every engine (and every test) starts clean.
class Statics {
public:
    // Registers a reset; returns true so it can initialise a static at load time.
    static bool Register(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace engine

// Registers the reset of a static pointer member: ENGINE_STATIC_RESET(GameCicle::Instance).
#define ENGINE_STATIC_CONCAT2(a, b) a##b
#define ENGINE_STATIC_CONCAT(a, b) ENGINE_STATIC_CONCAT2(a, b)
#define ENGINE_STATIC_RESET(expr)                                          \
    static const bool ENGINE_STATIC_CONCAT(engineStaticReset_, __LINE__) = \
        ::engine::Statics::Register([] { (expr) = {}; })
