#pragma once
#include <string>

#include "engine/core/Prefab.h"
#include "game/core/ScriptableData.h"

namespace game {

// Catalogue record of a captain kind: its one captain template and the text the screens show.
class CaptainDataBase : public ScriptableData {
public:
    // The captain template.
    engine::Prefab captainBase;

    ~CaptainDataBase() override = 0;

    // The captain template, read-only.
    const engine::Prefab& CaptainBase() const { return captainBase; }

    // What the captain does, for the screens.
    virtual std::string AbilityDescription() const;
};

inline CaptainDataBase::~CaptainDataBase() = default;

}  // namespace game
