#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/core/pool/PoolableType.h"
#include "game/core/pool/PooledBehaviour.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

// The pooled ground circle of the mortar's ability, one marker renderer per level. Switched off, it
// goes back to its pool.
class AttackZone : public PooledBehaviour<PoolableType::AttackZone> {
public:
    // The circle marker, by level.
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderer_pointer_lv;
    // Marker material.
    std::shared_ptr<engine::Material> sharedMaterial_pointer;
    // Marker colour.
    engine::Color _InnerColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Marker properties.
    engine::MaterialPropertyBlock propertyBlock;

    // Places the circle of level lv at a point and shows it.
    void Set(const engine::Vector3& position, int lv);

    // Prepares the markers and switches the circle off.
    void OnCreate() override;

    // Counts the showings, so a holder can tell its own showing from a later one after a reuse.
    uint32_t Showing() const { return showing; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Prepare();

    bool prepared = false;
    uint32_t showing = 0;
};

}  // namespace game
