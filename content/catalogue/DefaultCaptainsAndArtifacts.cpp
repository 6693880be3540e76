/*
 * Creates the two captain records and three artifact records and appends them to the catalogue. A
 * captain record holds a template that, when built, adds the captain component, links it back to
 * the record and gives it a small figure. Artifacts have no template: they are plain data, and
 * each gets its own bonus after the shared fields are filled.
 */
#include "content/catalogue/DefaultCaptainsAndArtifacts.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/castle/artifact/ArtifactDate_Catalyst.h"
#include "game/castle/artifact/ArtifactDate_FoodForTeam.h"
#include "game/castle/artifact/ArtifactDate_ShepherdsStaff.h"
#include "game/castle/captain/NormalCaptainData.h"
#include "game/castle/captain/PirateCaptain.h"
#include "game/castle/captain/PirateCaptainData.h"
#include "game/castle/captain/TobrekCaptain.h"
#include "game/core/AllCastleFeatures.h"

namespace content {

namespace {

// A small figure standing on the captain mount: a capsule body with a hat on top.
engine::GameObject* AddModel(engine::GameObject& root, const std::string& name, const engine::Color& body,
                             const engine::Color& hat) {
    // Raised by 0.5 so that the capsule, 2 tall before it is scaled to half height, stands with
    // its feet at the root's origin.
    engine::GameObject* model = root.AddChild("Model");
    model->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.5f, 0.0f));
    model->transform()->SetLocalScale(engine::Vector3(0.4f, 0.5f, 0.4f));
    model->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::Capsule),
                                              engine::Material::Create(name, body));
    // The hat is a child of the scaled body, so the body's scale applies to it as well: 1.3
    // becomes 0.52 wide, and 1.05 becomes 0.525 above the body's centre, just over its top.
    engine::GameObject* top = model->AddChild("Hat");
    top->transform()->SetLocalPosition(engine::Vector3(0.0f, 1.05f, 0.0f));
    top->transform()->SetLocalScale(engine::Vector3(1.3f, 0.25f, 1.3f));
    top->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::Cylinder),
                                            engine::Material::Create(name + " hat", hat));
    return model;
}

// Record must be the type that the captain's date field accepts. The lock gives null once the
// record is gone, so build the template while the catalogue or another owner still holds it.
template <typename Captain, typename Record>
void BuildCaptain(engine::GameObject& root, const std::weak_ptr<Record>& record, const engine::Color& body,
                  const engine::Color& hat) {
    auto* captain = root.AddComponent<Captain>();
    // The template reads its record through a weak handle: the record owns its template.
    captain->date = record.lock();
    captain->model = engine::Ref<engine::GameObject>(AddModel(root, root.name, body, hat));
}

std::shared_ptr<game::NormalCaptainData> NormalCaptain() {
    auto record = std::make_shared<game::NormalCaptainData>();
    record->typeModule = game::TypeModule::Captain;
    record->location = game::Location::Captain;
    record->name = "TobrekCaptain";
    record->nameData = "Тобрек";
    record->description = "Надёжный капитан без особых умений";
    record->icon = "captain_tobrek";
    record->cost = game::CurrencyCost(0, 0, 0);
    // Capturing the shared pointer instead would form a ring, from record to template to lambda
    // and back, and the record would never be freed.
    const std::weak_ptr<game::NormalCaptainData> weak = record;
    record->captainBase = engine::Prefab("TobrekCaptain", [weak](engine::GameObject& root) {
        BuildCaptain<game::TobrekCaptain>(root, weak, {0.35f, 0.45f, 0.8f, 1.0f}, {0.2f, 0.2f, 0.25f, 1.0f});
    });
    return record;
}

// Follows the same steps as the plain captain but needs its own record type, and costs 500 gold
// where the plain one is free.
std::shared_ptr<game::PirateCaptainData> PirateCaptain() {
    auto record = std::make_shared<game::PirateCaptainData>();
    record->typeModule = game::TypeModule::Captain;
    record->location = game::Location::Captain;
    record->name = "PirateCaptain";
    record->nameData = "Пират";
    record->description = "Любит пушки, и пушки любят его";
    record->icon = "captain_pirate";
    record->cost = game::CurrencyCost(500, 0, 0);
    const std::weak_ptr<game::PirateCaptainData> weak = record;
    record->captainBase = engine::Prefab("PirateCaptain", [weak](engine::GameObject& root) {
        BuildCaptain<game::PirateCaptain>(root, weak, {0.75f, 0.15f, 0.15f, 1.0f}, {0.05f, 0.05f, 0.05f, 1.0f});
    });
    return record;
}

// Returns the concrete record type so the caller can still set the bonus that only this artifact
// has. Unlike the captains, it sets no location or module type, so those are left as the record
// type has them.
template <typename Record>
std::shared_ptr<Record> Artifact(const char* asset, const char* name, const char* description, const char* icon,
                                 int gold) {
    auto record = std::make_shared<Record>();
    record->name = asset;
    record->nameData = name;
    record->description = description;
    record->icon = icon;
    record->cost = game::CurrencyCost(gold, 0, 0);
    return record;
}

}  // namespace

// Appends without looking for existing entries, so a second call would list everything twice.
void AddDefaultCaptainsAndArtifacts(game::AllCastleFeatures& catalogue) {
    catalogue.captain_AllData.push_back(NormalCaptain());
    catalogue.captain_AllData.push_back(PirateCaptain());

    auto catalyst = Artifact<game::ArtifactDate_Catalyst>("Catalyst", "Катализатор", "Замок едет быстрее",
                                                          "artifact_catalyst", 300);
    catalyst->extraSpeedBoosting = 0.1f;
    auto staff = Artifact<game::ArtifactDate_ShepherdsStaff>("ShepherdsStaff", "Посох пастуха",
                                                             "Золото за съеденных овец", "artifact_staff", 300);
    staff->extraGold = 1;
    auto food = Artifact<game::ArtifactDate_FoodForTeam>("FoodForTeam", "Еда для команды",
                                                         "Команда перезаряжается быстрее", "artifact_food", 300);
    // Negative because it shortens the cooldown: the crew reloads faster.
    food->extraCooldown = -0.1f;
    catalogue.artifact_AllData.push_back(catalyst);
    catalogue.artifact_AllData.push_back(staff);
    catalogue.artifact_AllData.push_back(food);
}

}  // namespace content
