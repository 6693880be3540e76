#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {
class BasicEntity;
}  // namespace game

namespace content {

// Name of the object that draws every small instanced lives bar.
inline constexpr const char* kHealthBarsName = "Health Bars";

// The instanced lives bars of the field's entities: green, yellow and red over damaged units.
void BuildHealthBars(engine::Engine& engine);

// Gives a bigger entity its own lives bar with a damage trail, `height` above the root, `width`
// wide; such an entity has no instanced bar.
void AddOwnLivesBar(engine::GameObject& root, game::BasicEntity& entity, float height, float width);

}  // namespace content
