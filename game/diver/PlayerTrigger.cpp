/*
 * Puts trigger boxes on the diver's bones and keeps track of the items within reach.
 * PlayersAreaComponent builds the boxes once from a table. PlayerTrigger keeps a list that
 * contacts add to and remove from, and after a container or rival comes or goes it writes the
 * nearest one into the controller's equipTrigger. That choice is made on contacts, not as the
 * diver moves, and contacts before Init are ignored.
 */
#include "game/diver/PlayerTrigger.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentData.h"
#include "game/diver/ClothesController.h"
#include "game/diver/DiverInputs.h"
#include "game/diver/DiverTexts.h"
#include "game/diver/PlayerController.h"
#include "game/shell/bootstrap/GameManager.h"

namespace {
// One row of the zone table; the member pointer lets a single loop store each bone's object in its
// own named field.
struct Zone {
  HumanBodyBones bone;
  Ref<GameObject> PlayersAreaComponent::*field;
  Vector3 centre, size;
};

bool IsContainerOrRival(EquipmentType type) {
  return EquipmentData::Contains(EquipmentCategory::Containers, type) || EquipmentData::Contains(EquipmentCategory::NPC, type);
}

// Returns an item only if its record is set, so callers can use eq->equipment without a further
// test.
Equipment* ItemOf(Collider* other) {
  if (!other) return nullptr;
  Equipment* eq = other->gameObject()->GetComponent<Equipment>();
  return eq && eq->equipment ? eq : nullptr;
}
}  // namespace

void PlayersAreaComponent::Init(Animator* animator) {
  // A head that is already set marks the zones as built, so a second call does not stack more
  // colliders on the bones.
  if (head || !animator) return;
  _clothesController = GetComponent<ClothesController>();
  const Vector3 leg{0, 0.26f, 0}, legSize{0.14f, 0.5f, 0.14f};
  const Vector3 upperArm{0, 0.06f, 0}, upperArmSize{0.1f, 0.25f, 0.1f};
  const Vector3 lowerArm{0, 0.09f, -0.02f}, lowerArmSize{0.1f, 0.27f, 0.1f};
  const Zone zones[] = {
      {HumanBodyBones::Head, &PlayersAreaComponent::head, {0, 0.05f, 0.05f}, {0.18f, 0.23f, 0.22f}},
      {HumanBodyBones::Chest, &PlayersAreaComponent::chest, {0, 0.055f, 0.01f}, {0.33f, 0.62f, 0.15f}},
      {HumanBodyBones::RightUpperLeg, &PlayersAreaComponent::rightUpperLeg, leg, legSize},
      {HumanBodyBones::RightLowerLeg, &PlayersAreaComponent::rightLowerLeg, leg, legSize},
      {HumanBodyBones::LeftUpperLeg, &PlayersAreaComponent::leftUpperLeg, leg, legSize},
      {HumanBodyBones::LeftLowerLeg, &PlayersAreaComponent::leftLowerLeg, leg, legSize},
      {HumanBodyBones::LeftUpperArm, &PlayersAreaComponent::leftUpperArm, upperArm, upperArmSize},
      {HumanBodyBones::RightUpperArm, &PlayersAreaComponent::rightUpperArm, upperArm, upperArmSize},
      {HumanBodyBones::LeftLowerArm, &PlayersAreaComponent::leftLowerArm, lowerArm, lowerArmSize},
      {HumanBodyBones::RightLowerArm, &PlayersAreaComponent::rightLowerArm, lowerArm, lowerArmSize},
  };
  for (const Zone& z : zones) {
    Transform* bone = animator->GetBoneTransform(z.bone);
    // A skeleton without this bone leaves the matching field null, so users of the zones must test
    // for it.
    if (!bone) continue;
    auto* box = bone->gameObject()->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter(z.centre);
    box->SetSize(z.size);
    bone->gameObject()->SetTag("PlayerTarget");
    this->*z.field = bone->gameObject();
  }
  if (Transform* hand = animator->GetBoneTransform(HumanBodyBones::RightHand)) rightHand = hand->gameObject();
  // Both entries are added even when their transform is null. The second needs two levels of
  // parents above the hips.
  area.clear();
  area.push_back({PlayerAreaType::RightHand, rightHand ? rightHand->transform() : nullptr});
  Transform* hips = animator->GetBoneTransform(HumanBodyBones::Hips);
  Transform* hipsGrand = hips && hips->parent() ? hips->parent()->parent() : nullptr;
  area.push_back({PlayerAreaType::Player, hipsGrand});
}

void PlayersAreaComponent::TurnOnPersonModel(bool enable) {
  if (_clothesController) _clothesController->TurnOnPersonModel(enable);
}

void PlayerTrigger::Init(PlayerController* controller) {
  _playerController = controller;
  isInit = true;
  triggerObj.clear();
}

void PlayerTrigger::OnTriggerEnter(Collider* other) {
  if (!isInit) return;
  // Forwarded before any filtering, so listeners also hear of colliders that are not items.
  onTriggerEnter(other);
  Equipment* eq = ItemOf(other);
  if (!eq) return;
  GameObject* go = other->gameObject();
  // An object can report more than one contact, but it is listed once.
  if (std::any_of(triggerObj.begin(), triggerObj.end(), [go](const Ref<GameObject>& r) { return r.get() == go; })) return;
  const auto& item = eq->equipment;
  const bool container = IsContainerOrRival(item->equipmentType);
  // Ordinary items count only when broken: one with health 5 is passed over, one with 0 is listed.
  // Containers and rivals are listed at any health.
  if (item->eqSer.healthAmount > 0 && !container) return;
  triggerObj.push_back(go);
  onContainerTrigger(true);
  if (container) ChooseNearest();
}

void PlayerTrigger::OnTriggerExit(Collider* other) {
  if (!isInit) return;
  onTriggerExit(other);
  Equipment* eq = ItemOf(other);
  if (!eq) return;
  // False goes out before ChooseNearest, so that its true for a newly chosen container comes last
  // and stands.
  onContainerTrigger(false);
  GameObject* go = other->gameObject();
  auto it = std::find_if(triggerObj.begin(), triggerObj.end(), [go](const Ref<GameObject>& r) { return r.get() == go; });
  if (it == triggerObj.end()) return;
  triggerObj.erase(it);
  if (IsContainerOrRival(eq->equipment->equipmentType)) ChooseNearest();
}

void PlayerTrigger::ChooseNearest() {
  // An object destroyed while in reach leaves an empty reference behind, and the loop below
  // dereferences every entry.
  std::erase_if(triggerObj, [](const Ref<GameObject>& r) { return !r; });
  if (!_playerController) return;
  const PassportPtr before = _playerController->equipTrigger;
  PassportPtr best;
  // Anything 1000 units away or more is not chosen, and at equal distance the earlier entry stays.
  // With no candidate equipTrigger becomes null.
  float bestDistance = 1000;
  for (const auto& obj : triggerObj) {
    Equipment* eq = obj->GetComponent<Equipment>();
    if (!eq || !eq->equipment || !IsContainerOrRival(eq->equipment->equipmentType)) continue;
    const float d = Vector3::Distance(obj->transform()->position(), _playerController->transform()->position());
    if (d < bestDistance) bestDistance = d, best = eq->equipment;
  }
  _playerController->equipTrigger = best;
  if (best && best != before) onContainerTrigger(true);
}

// Records the destination and shows the tip. Without a game manager _input keeps its earlier
// value.
void PlayerGotoBoat::GotoBoat(Transform* boat) {
  target = boat;
  if (GameManager* gm = GameManager::Instance()) _input = gm->_input;
  isMoving = true;
  DiverShell::MiddleTip(DiverTexts::kGotoBoat);
}
