#include "engine/services/EventAnalytics.h"

#include "engine/core/Engine.h"

namespace engine {

EventAnalytics* EventAnalytics::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<EventAnalytics>() : nullptr;
}

}  // namespace engine
