#include "game/castle/core/Input.h"

#include "engine/core/GameObject.h"

namespace game {

void Input::Initialize(engine::GameObject* body) { castleBody = body; }
void Input::Update() {}

}  // namespace game
