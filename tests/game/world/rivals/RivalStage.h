#pragma once
// The smallest game the rivals hunt in: the item system on a small catalogue with four rival
// types on the game's own templates and two kinds of fish, a game manager that is not started (only the test drives the
// rivals), the rivals' services pointing at the fish the test places, and a contest panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "support/PlacedFish.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/ItemWorld.h"
#include "game/diver/DiverWorld.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/world/rivals/NPCController.h"
#include "game/world/rivals/NPCShooting.h"
#include "game/world/rivals/RivalServices.h"
#include "game/world/rivals/Tournament.h"
#include "game/world/rivals/TournamentItemUI.h"
#include "game/world/rivals/scene/RivalPrefabs.h"

namespace rivals_test {

inline constexpr const char* kRowPrefab = "Test/TournamentRow";

class RivalStage : public ::testing::Test {
 protected:
  void SetUp() override {
    RivalServices::Reset();
    RivalPrefabs::RegisterPrefabs();
    Resources::RegisterPrefab(kRowPrefab, [](GameObject& root) {
      auto* row = root.AddComponent<TournamentItemUI>();
      row->name = GameObject::Create("Name", root.transform())->AddComponent<Text>();
      row->fill = GameObject::Create("Fill", root.transform())->AddComponent<Image>();
      row->fish = GameObject::Create("Fish", root.transform())->AddComponent<RectTransform>();
      row->fish->gameObject()->AddComponent<Image>();
    });
    GameObject::Create("Localization")->AddComponent<LocalizationManager>()->SetLocale(SystemLanguage::English);
    GameObject* managerObject = GameObject::Create("GameManager");
    gm = managerObject->AddComponent<GameManager>();
    gm->SetEnabled(false);
    items.Start(false, false);
    AddRecords();
    items.LoadLevel();
    te.Step();
    RivalServices& s = RivalServices::Current();
    s.fishes = [this] {
      std::vector<PassportPtr> out;
      for (const Ref<PlacedFish>& f : fish)
        if (f) out.push_back(f->passport);
      return out;
    };
    s.crosshairFish = [this] { return crosshair; };
    s.diverPerson = [this] { return items.es->person; };

    GameObject* t = GameObject::Create("Tournament");
    tournament = t->AddComponent<Tournament>();
    gm->tournament = tournament;
    tournament->content = GameObject::Create("Panel");
    tournament->content->SetActive(false);
    tournament->statsParent = GameObject::Create("Rows", tournament->content->transform())->transform();
    tournament->tournamentItempref = Resources::LoadPrefab(kRowPrefab);
    tournament->roundTime = GameObject::Create("Clock", tournament->content->transform())->AddComponent<Text>();
    for (int i = 0; i < 4; ++i) {
      Transform* seat = GameObject::Create("Seat" + std::to_string(i))->transform();
      seat->SetPosition(Vector3(static_cast<float>(i), 56, 0));
      tournament->boat_places.emplace_back(seat);
    }
  }
  void TearDown() override { RivalServices::Reset(); }

  /// Four rival types with their template, and fish records whose weight and experience the
  /// standings read.
  void AddRecords() {
    auto& res = items.loader->eqRes;
    int rating = 10;
    for (EquipmentType type : {EquipmentType::NPCdiver, EquipmentType::NPCdiver2, EquipmentType::NPCdiver3,
                               EquipmentType::NPCdiver4}) {
      PassportPtr p = items.record(type);
      if (!p) {
        p = std::make_shared<EquipmentPassport>();
        p->equipmentCategory = EquipmentCategory::NPC;
        p->equipmentType = type;
        res.push_back(p);
      }
      p->prefabPath = "NPC/" + std::string(ToString(type));
      p->eqSer.capacity = 100;
      p->eqSer.playerRating = static_cast<float>(rating++);
    }
    PassportPtr carp = items.record(EquipmentType::Carp);
    carp->SetParam(EquipmentParams::fishWeight, 2);
    carp->SetParam(EquipmentParams::experience, 3);
  }

  /// A fish of the lake at a point: an item in the level's container and its object.
  PlacedFish* AddFish(Vector3 at) {
    GameObject* node = items.loader->CreateEquipment(*items.record(EquipmentType::Carp), false,
                                                     items.es->scene->virtualGO->transform(), true);
    GameObject* body = GameObject::Create("Carp" + std::to_string(fish.size()));
    body->transform()->SetPosition(at);
    auto* f = body->AddComponent<PlacedFish>();
    f->passport = ItemWorld::ItemOf(node);
    f->passport->gO = body;
    fish.emplace_back(f);
    return f;
  }

  /// A rival of the first type at a point, looking along +Z, created as the contest creates it.
  NPCController* AddRival(Vector3 at, EquipmentType type = EquipmentType::NPCdiver) {
    GameObject* node = items.loader->CreateEquipmentByType(type, true, nullptr, true);
    PassportPtr record = ItemWorld::ItemOf(node);
    auto* rival = record->gO->GetComponent<NPCController>();
    rival->transform()->SetPosition(at);
    gm->npcControllers.emplace_back(rival);
    rival->Init(record);
    return rival;
  }

  /// Runs the dive off the boat to its end (at most 2 + 1 + 2 + 1 s and a frame).
  void FinishDive(NPCController* rival) {
    ASSERT_TRUE(te.StepUntil([&] { return rival->npcStatus != NPCStatus::Idle; }, 300));
  }

  TestEngine te;
  ItemWorld items;
  GameManager* gm = nullptr;
  Tournament* tournament = nullptr;
  std::vector<Ref<PlacedFish>> fish;
  IFishTarget* crosshair = nullptr;
};

}  // namespace rivals_test
