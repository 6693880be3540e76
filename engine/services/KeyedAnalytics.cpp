#include "engine/services/KeyedAnalytics.h"

#include "engine/core/Engine.h"

namespace engine {

KeyedAnalytics* KeyedAnalytics::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<KeyedAnalytics>() : nullptr;
}

}  // namespace engine
