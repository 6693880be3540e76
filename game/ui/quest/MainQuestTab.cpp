/*
 * Fills one tab from an objective when Init is called; the done mark is set either way, so the
 * template's own state does not matter.
 */
#include "game/ui/quest/MainQuestTab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/quest/ObjectiveProgressData.h"

namespace game {

void MainQuestTab::Init(const ObjectiveProgressData& data) {
    if (engine::Image* image = icon.Get()) image->sprite = data.iconQuest;
    if (engine::Image* mark = status.Get()) mark->gameObject()->SetActive(data.IsDone());
    gameObject()->SetActive(true);
}

}  // namespace game
