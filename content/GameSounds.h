#pragma once
#include <memory>

namespace engine {
class AudioClip;
}  // namespace engine

namespace content {

// The generated music and effect sounds of the default game.
struct GameSounds {
    // Looping menu track.
    std::shared_ptr<engine::AudioClip> menu;
    // Looping calm game track.
    std::shared_ptr<engine::AudioClip> calm;
    // Looping lose track.
    std::shared_ptr<engine::AudioClip> lose;
    // The castle falls.
    std::shared_ptr<engine::AudioClip> death;
    // A level change or an upgrade.
    std::shared_ptr<engine::AudioClip> update;
    // A hit on the castle.
    std::shared_ptr<engine::AudioClip> hit;
    // The chassis engine's hum, looped.
    std::shared_ptr<engine::AudioClip> engineHum;
    // A spider leg's foot coming down.
    std::shared_ptr<engine::AudioClip> step;
};

// Makes the sounds once per process; later calls share them.
const GameSounds& Sounds();

}  // namespace content
