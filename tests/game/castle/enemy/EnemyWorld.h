#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/castle/entity/CastleEnemy.h"
#include "game/castle/entity/EntityWorld.h"
#include "game/core/castledate/UpgradeData_Basic.h"
#include "game/core/progression/ProgressManager.h"
#include "game/units/UnitWorld.h"

namespace enemytest {

using engine::Vector3;

// The flat navmesh floor and player castle of the unit tests, pickup pools and experience, and
// enemy castles made by hand: a still chassis (tests move it by its transform and read the input
// it was handed) with the castle's entity and, for the kinds that steer by one, a path agent.
struct EnemyWorld : unittest::UnitWorld {
    game::ProgressManager* progress = nullptr;

    explicit EnemyWorld(bool kinematicCastle = true) : UnitWorld(true, kinematicCastle) {
        progress = world.Create("Progress")->AddComponent<game::ProgressManager>();
        AddPools({{game::PoolableType::Gold, entitytest::EntityWorld::PickupPrefab(game::PoolableType::Gold), 4, 20}});
    }

    template <typename Kind>
    struct Made {
        Kind* castle = nullptr;
        unittest::StillChassis* chassis = nullptr;
        game::CastleEnemy* entity = nullptr;
        engine::PathAgent* agent = nullptr;
    };

    // A castle of the kind with its chassis at a place facing world forward; setup runs before its
    // first frame, which this steps.
    template <typename Kind>
    Made<Kind> Enemy(const Vector3& at, bool withAgent, const std::function<void(Made<Kind>&)>& setup = {}) {
        Made<Kind> m;
        engine::GameObject* root = world.Create("Enemy");
        root->SetActive(false);
        m.castle = root->AddComponent<Kind>();
        engine::GameObject* c = world.Create("Enemy Chassis", root->transform());
        c->transform()->SetPosition(at);
        m.chassis = c->AddComponent<unittest::StillChassis>();
        auto* body = c->AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        m.chassis->castleRigidbody = body;
        m.entity = c->AddComponent<game::CastleEnemy>();
        auto* box = c->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        m.entity->_collider = box;
        m.chassis->basicEntity = m.entity;
        m.castle->currentChassis = m.chassis;
        m.castle->basicEntity = m.entity;
        if (withAgent) {
            engine::GameObject* a = world.Create("Agent", root->transform());
            a->transform()->SetPosition(at);
            m.agent = a->AddComponent<engine::PathAgent>();
            m.agent->maxSpeed = 6.0f;
            m.agent->endReachedDistance = 0.5f;
            a->AddComponent<engine::DestinationSetter>();
        }
        if (setup) setup(m);
        root->SetActive(true);
        world.Frame();
        return m;
    }

    // The entity wired to its castle the way an assembly wires it, with lives from a basic record.
    template <typename Kind>
    void Wire(Made<Kind>& m, float lives) {
        auto record = std::make_shared<game::UpgradeData_Basic>();
        record->lives = lives;
        m.castle->upgradeData_Basic = record;
        m.castle->healthSystem.Init(record);
        m.entity->Init(record, 1);
        m.entity->OnDamageTaken.Add(m.castle, &game::CastleBase::Damage);
        m.entity->OnDeath.Add(m.castle, &game::CastleBase::OnDeath);
        m.entity->OnEat.AddListener(m.castle, &game::CastleBase::OnEat);
    }

    int Experience() const { return progress->CurrentProgress().currentAmount; }
};

}  // namespace enemytest
