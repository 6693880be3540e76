#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace content {

// Name of the title label at the top of the HUD.
inline constexpr const char* kTitleLabelName = "Title";
// Name of the row the modules' manual-ability buttons are made in, and of each such button.
inline constexpr const char* kAbilityRowName = "Abilities";
inline constexpr const char* kManualButtonName = "Ability";
// Name of the template of the artifacts' buttons.
inline constexpr const char* kArtifactButtonName = "Artifact";
// Name of the lose panel's object.
inline constexpr const char* kLosePanelName = "Lose Panel";

// The screen overlay of a run, in the given (current) engine: the title, the key help, the health
// and boost bars in the HUD registry, the floating joystick over the left of the screen, and the
// lose panel with its restart button (hidden until the castle falls).
void BuildHud(engine::Engine& engine);

}  // namespace content
