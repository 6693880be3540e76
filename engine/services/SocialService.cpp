/*
 * Looks the social service up among the current engine's systems.
 */
#include "engine/services/SocialService.h"

#include "engine/core/Engine.h"

namespace engine {

SocialService* SocialService::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<SocialService>() : nullptr;
}

}  // namespace engine
