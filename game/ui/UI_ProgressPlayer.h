#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ProgressManager;

// The experience bar: the fill toward the next level, the level, the amount over the requirement
// and the percentage.
class UI_ProgressPlayer : public engine::Behaviour {
public:
    // The error logged when the scene has no experience manager.
    static constexpr const char* kNoManager = "ProgressManager не найден в сцене!";

    engine::Ref<engine::Image> progressBarFill;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> percentageText;
    std::string amountSeparator = " / ";

    // Reads the manager and writes the bar; the value is not used.
    void UpdateUI(int value);
    // The percentage label's number: the fraction in hundredths, halves to the even neighbour.
    static int Percent(float fraction);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<ProgressManager> manager;
};

}  // namespace game
