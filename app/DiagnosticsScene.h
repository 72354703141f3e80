#pragma once
// The debug tools reach the diver, the world and the item tree, which are built above the shell;
// so this wiring is compiled only where the whole game is assembled, and the tools themselves
// stand on the shell alone.
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/diver/DiverInputs.h"
#include "game/diver/DiverWorld.h"
#include "game/diver/FP_Input.h"
#include "game/diver/PlayerController.h"
#include "game/diver/Shooting.h"
#include "game/diver/TouchInput.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/diagnostics/DebugAddEquipment.h"
#include "game/shell/diagnostics/DebugPerfomance.h"
#include "game/shell/diagnostics/DiagnosticsHooks.h"
#include "game/shell/diagnostics/InputDebugLogger.h"
#include "game/world/Level.h"
#include "game/world/TerrainRearranger.h"
#include "game/world/rivals/Tournament.h"

namespace DiagnosticsScene {

/// Connects the tools to the game's systems of this run.
inline void WireHooks(GameManager* gm) {
  DiagnosticsHooks& h = Diagnostics();
  h = {};
  // Captured as handles: a later run in the same process may outlive this manager.
  const Ref<GameManager> game = gm;
  h.diverInputs = [gm = game]() -> std::optional<std::pair<Vector2, Vector2>> {
    DiverInputs* in = gm->_input.get();
    if (!in) return std::nullopt;
    return std::pair{in->move, in->look};
  };
  if (auto* kit = FindObjectOfType<TouchKitInputAdapter>(true)) {
    h.touchKitAxes = [kit = Ref<TouchKitInputAdapter>(kit)] {
      if (!kit) throw std::runtime_error("the touch kit is gone");
      return Vector4(Input::GetAxis(kit->moveHorizontalAxis), Input::GetAxis(kit->moveVerticalAxis),
                     Input::GetAxis(kit->lookHorizontalAxis), Input::GetAxis(kit->lookVerticalAxis));
    };
  }
  if (auto* fp = FindObjectOfType<FP_Input>(true)) {
    h.fpInput = [fp = Ref<FP_Input>(fp)] {
      if (!fp) throw std::runtime_error("the first-person reader is gone");
      return std::pair{fp->MoveInput(), fp->LookInput()};
    };
  }
  h.deleteRivals = [gm = game] {
    if (gm->tournament) gm->tournament->DeleteFishers();
  };
  h.createRivals = [gm = game] {
    if (gm->tournament) gm->tournament->CreateFishers();
  };
  h.setDiverEnabled = [gm = game](bool enabled) {
    if (gm->playerController) gm->playerController->SetEnabled(enabled);
    if (gm->Shooting) gm->Shooting->SetEnabled(enabled);
  };
  h.currentTile = [gm = game]() -> GameObject* {
    return gm->TerrainRearranger ? gm->TerrainRearranger->currentTerrain.get() : nullptr;
  };
  h.grantItem = [](EquipmentType type) {
    EquipmentSystem* es = EquipmentSystem::Instance();
    if (!es || !es->equipmentControllerExt || !es->loaderEquipment || !es->pocket) return false;
    const PassportPtr record = es->equipmentControllerExt->GetEquipmentByType(type);
    if (!record) return false;
    // The amount goes on the copy before the item is announced, so the save that follows the
    // announcement already holds it.
    EquipmentPassport granted = record->Clone();
    granted.eqSer.amount = 1;
    GameObject* pocketNode = es->pocket->virtualGO.get();
    return es->loaderEquipment->CreateEquipment(granted, true, pocketNode ? pocketNode->transform() : nullptr, true) !=
           nullptr;
  };
  h.reloadParams = [] { DiverWorldEvents::ReloadParams.Invoke(); };
  h.itemObjectsRoot = []() -> GameObject* {
    EquipmentSystem* es = EquipmentSystem::Instance();
    return es && es->loaderEquipment ? es->loaderEquipment->goContainer.get() : nullptr;
  };
}

/// Places the input logger and the two panels, a column of buttons at the screen's left edge.
inline void Place(GameManager* gm) {
  WireHooks(gm);
  GameObject* tools = GameObject::Create("DebugTools");
  tools->AddComponent<InputDebugLogger>();
  auto* perf = tools->AddComponent<DebugPerfomance>();
  auto* grants = tools->AddComponent<DebugAddEquipment>();
  grants->_equipmentType = EquipmentType::Speargun2;
  if (gm->Level) perf->water = gm->Level->watersGO;
  perf->effects = GameObject::Find("Bubbles");

  UiNode canvas = UiBuilder::Canvas("DebugCanvas", 100);
  UiNode column = UiBuilder::Panel(canvas, "DebugButtons");
  column.Anchor({0, 0}, {0, 1}).Pivot({0, 0.5f}).Size(220, 0).Pos(10, 0).Vertical(4, RectOffset{}, TextAnchor::MiddleLeft);
  auto add = [&column](const char* label, std::function<void()> click) {
    return UiBuilder::Button(column, std::string("Debug ") + label, label, 22, std::move(click)).Element(220, 40);
  };
  add("Fish", [perf] { perf->DisableFish(); });
  add("Rivals", [perf] { perf->DisableFishers(); });
  add("Trees", [perf] { perf->DisableTrees(); });
  perf->materialBtn = add("Material", [perf] { perf->ChangeMaterials(); }).text();
  add("Diver", [perf] { perf->DisablePlayer(); });
  add("Tiles", [perf] { perf->DisableTerrains(); });
  add("Effects", [perf] { perf->DisableEffects(); });
  add("Water", [perf] { perf->DisableWater(); });
  add("Reset x6", [perf] { perf->ResetData(); });
  add("Speargun", [grants] { grants->AddEquipment(); });
  add("Exp +200", [grants] { grants->AddExperience(); });
  add("Gold 100", [grants] { grants->AddGold(); });
  add("Gems 100", [grants] { grants->AddGems(); });
  add("Oxygen 20", [grants] { grants->SetOxygenLevel(); });
  add("Shop", [grants] { grants->ShowEquipView(); });
}

}  // namespace DiagnosticsScene
