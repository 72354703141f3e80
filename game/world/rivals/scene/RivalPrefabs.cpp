/*
 * Builds the rivals' models in code and connects the contest to the rest of the game. The
 * templates are registered first, as functions that fill an empty root object; a rival's template
 * then loads the gun and arm-rig templates by name. The body is a skeleton of named bones with
 * simple shapes hung on them, dressed in the diver's own gear models. Setting up the contest also
 * fills the service entries through which the lake and the diver reach the rivals, and the rivals
 * reach the diver. Those entries outlive the setup call, so they hold references that they test at
 * each use.
 */
#include "game/world/rivals/scene/RivalPrefabs.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/catalogue/EquipmentData.h"
#include "game/diver/DiverWorld.h"
#include "game/diver/PlayerController.h"
#include "game/diver/Shooting.h"
#include "game/diver/scene/DiverAnimation.h"
#include "game/diver/scene/DiverModels.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/world/WorldServices.h"
#include "game/world/rivals/NPCController.h"
#include "game/world/rivals/NPCShooting.h"
#include "game/world/rivals/RivalServices.h"
#include "game/world/rivals/Tournament.h"

namespace RivalPrefabs {
namespace {

struct Shapes {
  std::shared_ptr<Mesh> capsule = Mesh::CreateCapsule(0.5f, 2.0f, 10);
  std::shared_ptr<Mesh> sphere = Mesh::CreateSphere(0.5f, 12, 8);
  std::shared_ptr<Mesh> box = Mesh::CreateBox();
};
// The meshes are made on the first call, not at program start, and are then shared by every body
// part and gun built here.
const Shapes& S() {
  static const Shapes s;
  return s;
}
const Color kSkin{0.93f, 0.76f, 0.62f, 1};

// The object is named after its bone, and BuildRivalBody later finds it by that name to tell the
// animator about it.
GameObject* Bone(Transform* parent, HumanBodyBones bone, Vector3 local) {
  GameObject* o = GameObject::Create(std::string(HumanBoneName(bone)), parent);
  o->transform()->SetLocalPosition(local);
  return o;
}

// The rival's position in the catalogue's NPC list, which decides his outfit. A type that isn't
// listed gets 0 and so looks like the first rival.
int Ordinal(EquipmentType rival) {
  for (const auto& [category, list] : EquipmentData::Categories())
    if (category == EquipmentCategory::NPC)
      for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == rival) return static_cast<int>(i);
  return 0;
}

template <std::size_t N>
EquipmentType Pick(const EquipmentType (&list)[N], int i) {
  // The index wraps round the list: 7 in a list of 6 picks entry 1. It must not be negative, which
  // holds for the values Ordinal gives.
  return list[static_cast<std::size_t>(i) % N];
}

/// The rival's swim clips: seated on the boat, the head-first jump, the swim, and a short
/// recoil of the shooting arm when the harpoon leaves.
std::shared_ptr<AnimatorController> RivalAnimatorController() {
  auto c = std::make_shared<AnimatorController>("Rival");
  c->AddParameter("StartTrigger", AnimatorControllerParameterType::Trigger);
  c->AddParameter("ShouldDive", AnimatorControllerParameterType::Bool);
  auto& layer = c->baseLayer();
  layer.AddState("Seated", 2.0f, true);
  layer.AddState("Stand", 0.6f, false);
  layer.AddState("Dive", 1.0f, false);
  layer.AddState("Swim", 2.0f, true);
  // The two waits are under the rival's control: he sits until StartTrigger and stands until
  // ShouldDive. The dive then runs to its end and passes into the swim without a further signal.
  layer.AddTransition("Seated", "Stand").When("StartTrigger").Duration(0.1f);
  layer.AddTransition("Stand", "Dive").When("ShouldDive").Duration(0.1f);
  layer.AddTransition("Dive", "Swim").ExitTime(1).Duration(0.3f);
  return c;
}

// The clip names match the state names of the controller above. Neighbouring clips are made to
// join: Seated holds the hips 0.4 lower, and Stand starts there and rises to 0, where Dive begins.
// The first and last keys of Swim are equal, so the stroke repeats without a jump. The list is
// static because each body keeps a pointer to it.
const std::vector<PoseClip>& RivalClips() {
  static const std::vector<PoseClip> clips{
      {"Seated", {{"Hips", {{0, {0, -0.4f, 0}, {0, 0, 0}}, {1, {0, -0.4f, 0}, {0, 0, 0}}}}}},
      {"Stand", {{"Hips", {{0, {0, -0.4f, 0}, {0, 0, 0}}, {1, {0, 0, 0}, {0, 0, 0}}}}}},
      {"Dive",
       {{"Hips", {{0, {0, 0, 0}, {0, 0, 0}}, {0.4f, {0, 0.4f, 0.3f}, {40, 0, 0}}, {1, {0, -0.6f, 1.0f}, {90, 0, 0}}}}}},
      {"Swim",
       {{"Hips", {{0, {0, 0, 0}, {80, 0, 0}}, {0.5f, {0, 0.05f, 0}, {80, 0, 3}}, {1, {0, 0, 0}, {80, 0, 0}}}},
        {"LeftUpperLeg", {{0, {0, 0, 0}, {15, 0, 0}}, {0.5f, {0, 0, 0}, {-15, 0, 0}}, {1, {0, 0, 0}, {15, 0, 0}}}},
        {"RightUpperLeg", {{0, {0, 0, 0}, {-15, 0, 0}}, {0.5f, {0, 0, 0}, {15, 0, 0}}, {1, {0, 0, 0}, {-15, 0, 0}}}}}},
  };
  return clips;
}

}  // namespace

RivalLook LookOf(EquipmentType rivalType) {
  static const EquipmentType suits[] = {EquipmentType::WetSuit2, EquipmentType::WetSuit3, EquipmentType::WetSuit4,
                                        EquipmentType::WetSuit5, EquipmentType::WetSuit6, EquipmentType::WetSuit7,
                                        EquipmentType::WetSuit8, EquipmentType::WetSuit9, EquipmentType::WetSuit1};
  static const EquipmentType masks[] = {EquipmentType::Mask3, EquipmentType::Mask5, EquipmentType::Mask7,
                                        EquipmentType::Mask9, EquipmentType::Mask11, EquipmentType::Mask13};
  static const EquipmentType fins[] = {EquipmentType::Fins2, EquipmentType::Fins3, EquipmentType::Fins4,
                                       EquipmentType::Fins5, EquipmentType::Fins6};
  static const EquipmentType tanks[] = {EquipmentType::Aqualung2, EquipmentType::Aqualung4, EquipmentType::Aqualung6,
                                        EquipmentType::Aqualung8};
  const int i = Ordinal(rivalType);
  // The lists have 9, 6, 5 and 4 entries, so a full outfit repeats only after 180 rivals. The
  // sixth rival, index 5, gets WetSuit7, Mask13, Fins3 (6 wraps to 1) and Aqualung4 (5 wraps to
  // 1).
  return {Pick(suits, i), Pick(masks, i), Pick(fins, i + 1), Pick(tanks, i)};
}

void BuildRivalBody(GameObject& root, EquipmentType rivalType) {
  const RivalLook look = LookOf(rivalType);
  const Color suit = DiverModels::TintOf(ToString(look.suit));
  // The limbs take the suit's colour at 80 percent, so that they stand out against the torso.
  const Color limbs(suit.r * 0.8f, suit.g * 0.8f, suit.b * 0.8f, 1);
  auto* animator = root.AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(RivalAnimatorController());

  // The skeleton, upright, feet at the root; every bone carries its own shape.
  Transform* hips = Bone(root.transform(), HumanBodyBones::Hips, {0, 0.95f, 0})->transform();
  // Offsets are relative to the parent bone and add up: hips at 0.95, spine at 1.10, chest at 1.35
  // and head at 1.67 above the feet.
  Transform* spine = Bone(hips, HumanBodyBones::Spine, {0, 0.15f, 0})->transform();
  Transform* chest = Bone(spine, HumanBodyBones::Chest, {0, 0.25f, 0})->transform();
  Transform* head = Bone(chest, HumanBodyBones::Head, {0, 0.32f, 0})->transform();
  DiverModels::Part(spine, "Torso", S().capsule, suit, {0, 0.1f, 0}, {}, {0.36f, 0.3f, 0.22f});
  DiverModels::Part(spine, "Stripe", S().box, Color::white, {0, 0.15f, 0.115f}, {}, {0.3f, 0.04f, 0.01f});
  DiverModels::Part(head, "Skull", S().sphere, kSkin, {0, 0, 0}, {}, {0.22f, 0.25f, 0.23f});
  // One pass builds the left leg and arm and the other the right; `side` mirrors the x offsets.
  // The knee comes to 0.45 and the hand to 0.98 above the feet.
  for (float side : {-1.0f, 1.0f}) {
    const bool right = side > 0;
    Transform* upperLeg =
        Bone(hips, right ? HumanBodyBones::RightUpperLeg : HumanBodyBones::LeftUpperLeg, {0.1f * side, -0.05f, 0})->transform();
    DiverModels::Part(upperLeg, "Thigh", S().capsule, limbs, {0, -0.22f, 0}, {}, {0.14f, 0.22f, 0.14f});
    Transform* lowerLeg =
        Bone(upperLeg, right ? HumanBodyBones::RightLowerLeg : HumanBodyBones::LeftLowerLeg, {0, -0.45f, 0})->transform();
    DiverModels::Part(lowerLeg, "Shin", S().capsule, limbs, {0, -0.2f, 0}, {}, {0.12f, 0.2f, 0.12f});
    Transform* upperArm =
        Bone(chest, right ? HumanBodyBones::RightUpperArm : HumanBodyBones::LeftUpperArm, {0.24f * side, 0.2f, 0})->transform();
    DiverModels::Part(upperArm, "UpperArm", S().capsule, limbs, {0, -0.15f, 0}, {}, {0.1f, 0.15f, 0.1f});
    Transform* lowerArm =
        Bone(upperArm, right ? HumanBodyBones::RightLowerArm : HumanBodyBones::LeftLowerArm, {0, -0.3f, 0})->transform();
    DiverModels::Part(lowerArm, "Forearm", S().capsule, limbs, {0, -0.13f, 0}, {}, {0.09f, 0.13f, 0.09f});
    Transform* hand = Bone(lowerArm, right ? HumanBodyBones::RightHand : HumanBodyBones::LeftHand, {0, -0.27f, 0})->transform();
    DiverModels::Part(hand, "Palm", S().sphere, kSkin, {0, -0.04f, 0}, {}, {0.08f, 0.1f, 0.05f});
  }
  // The gear comes from the diver's own clothing models, laid over the skeleton's frame.
  for (auto [category, type] : {std::pair{EquipmentCategory::Masks, look.mask}, std::pair{EquipmentCategory::Fins, look.fins},
                                std::pair{EquipmentCategory::Aqualungs, look.tank}}) {
    GameObject* gear = GameObject::Create(std::string(ToString(type)), hips);
    // Cancels the height of the hips, so the gear's origin lies at the feet while it still moves
    // with the hips.
    gear->transform()->SetLocalPosition({0, -0.95f, 0});
    DiverModels::BuildClothing(*gear, category, type);
  }
  // This has to follow the building of the skeleton, since bones are looked up by name. Bones that
  // this simple skeleton lacks are skipped and stay unassigned.
  for (int b = 0; b < kHumanBoneCount; ++b)
    if (Transform* t = root.transform()->Find(HumanBoneName(static_cast<HumanBodyBones>(b))))
      animator->SetBoneTransform(static_cast<HumanBodyBones>(b), t);
  auto* poses = root.AddComponent<PosePlayer>();
  poses->animator = animator;
  poses->clips = &RivalClips();
}

void RegisterPrefabs() {
  Resources::RegisterPrefab(kHarpoon, [](GameObject& root) {
    const Color tint = DiverModels::TintOf("Speargun1");
    const Color dark{0.15f, 0.15f, 0.17f, 1};
    // Held beside the chest along the body, so that a rival swimming head first aims ahead.
    root.transform()->SetLocalPosition({0.22f, 0.3f, 0.18f});
    // The quarter turn about x points the gun's long z axis along the upright body.
    root.transform()->SetLocalEulerAngles({-90, 0, 0});
    // The order of creation matters here, because NPCShooting addresses these objects by child
    // number: the holder must be the gun's first child, and the arrow must come before the grip
    // inside it.
    GameObject* holder = GameObject::Create("ArrowParent", root.transform());
    GameObject* arrow = DiverModels::Part(holder->transform(), "Arrow", S().box, Color(0.75f, 0.77f, 0.8f, 1),
                                          {0, 0.045f, 0.45f}, {}, {0.012f, 0.012f, 0.8f});
    (void)arrow;
    GameObject* grip = GameObject::Create("Grip", holder->transform());
    grip->transform()->SetLocalPosition({0, -0.08f, 0.05f});
    DiverModels::Part(root.transform(), "Barrel", S().box, tint, {0, 0, 0.4f}, {}, {0.05f, 0.06f, 0.8f});
    DiverModels::Part(root.transform(), "Handle", S().box, dark, {0, -0.08f, 0.05f}, {20, 0, 0}, {0.04f, 0.14f, 0.05f});
    GameObject* muzzle = GameObject::Create("Muzzle", root.transform());
    // This is the arrow's tip: its centre at 0.45 plus half its length of 0.8 gives 0.85, a little
    // beyond the barrel's end at 0.8.
    muzzle->transform()->SetLocalPosition({0, 0.045f, 0.85f});
    auto* bubbles = muzzle->AddComponent<ParticleSystem>();
    bubbles->main().startLifetime = 0.6f;
    bubbles->main().startSize = 0.05f;
    bubbles->main().startSpeed = 1.5f;
    // The bubbles must wait for a shot and not start when the gun appears.
    bubbles->main().playOnAwake = false;
  });
  Resources::RegisterPrefab(kArmRig, [](GameObject& root) {
    GameObject* arm = GameObject::Create("RightArmIK", root.transform());
    arm->AddComponent<TwoBoneIKConstraint>();
  });
  for (const auto& [category, list] : EquipmentData::Categories()) {
    if (category != EquipmentCategory::NPC) continue;
    for (EquipmentType type : list) {
      // Each catalogue rival gets a template of his own, named by his type. The function runs long
      // after this loop has ended, so it keeps its own copy of the type.
      Resources::RegisterPrefab("NPC/" + std::string(ToString(type)), [type](GameObject& root) {
        auto* body = root.AddComponent<CharacterController>();
        // A height of 1.8 centred at 0.9 reaches from 0 to 1.8, so the capsule stands on the same
        // feet point as the skeleton.
        body->SetHeight(1.8f);
        body->SetRadius(0.3f);
        body->SetCenter({0, 0.9f, 0});
        BuildRivalBody(root, type);
        auto* splash = root.AddComponent<AudioSource>();
        splash->SetPlayOnAwake(false);
        auto* rival = root.AddComponent<NPCController>();
        rival->diveToWater = splash;
        // The two probes sit left and right of the body, slightly ahead of it; the sign of x
        // decides which of the two references each one fills.
        for (auto [name, x] : {std::pair{"dot_obhod1", -0.6f}, std::pair{"dot_obhod2", 0.6f}}) {
          GameObject* probe = GameObject::Create(name, root.transform());
          probe->transform()->SetLocalPosition({x, 0.9f, 0.3f});
          (x < 0 ? rival->dot_obhod1 : rival->dot_obhod2) = probe->transform();
        }
        auto* gun = root.AddComponent<NPCShooting>();
        // Looked up when a rival is built, by which time both templates have been registered
        // above.
        gun->harpoonPref = Resources::LoadPrefab(kHarpoon);
        gun->rigLayerPref = Resources::LoadPrefab(kArmRig);
        // A second audio source, so that the shot and the splash don't share one.
        gun->snd_shoot = root.AddComponent<AudioSource>();
        gun->snd_shoot->SetPlayOnAwake(false);
      });
    }
  }
}

// Needs a valid `gm`, which is used unchecked, while `diverServices` may be null. The templates
// are registered before the contest object exists, so they are there when it first creates rivals.
Tournament* Build(GameManager* gm, DiverServices* diverServices) {
  RegisterPrefabs();
  auto* tournament = GameObject::Create("Tournament")->AddComponent<Tournament>();
  gm->tournament = tournament;
  // At most four seats are copied. Without a player controller the list stays empty, and the
  // rivals then stay where they were created.
  if (PlayerController* pc = gm->playerController.get())
    for (std::size_t i = 0; i < pc->boatPlaces.size() && i < 4; ++i) tournament->boat_places.push_back(pc->boatPlaces[i]);

  RivalServices& s = RivalServices::Current();
  Ref<GameManager> manager = gm;
  // The player controller and the gun are looked up at each call, so one that is set later or
  // replaced is picked up, and a missing one reads as null.
  s.crosshairFish = [manager]() -> IFishTarget* {
    return manager && manager->Shooting ? manager->Shooting->fishFollowTarget.get() : nullptr;
  };
  s.diverPerson = [manager]() -> PassportPtr {
    return manager && manager->playerController ? manager->playerController->person : nullptr;
  };
  s.resetDiverPosition = [manager] {
    if (manager && manager->playerController) manager->playerController->ResetPosition();
  };
  WorldServices& w = WorldServices::Current();
  Ref<Tournament> t = tournament;
  // The lake's start and removal calls reach the contest only through these entries, and do
  // nothing once it is gone.
  w.tournamentStart = [t] {
    if (t) t->onStart();
  };
  w.tournamentDeleteFishers = [t] {
    if (t) t->DeleteFishers();
  };
  if (diverServices) {
    // The list is put together anew at each call, so it follows the rivals as they are replaced;
    // emptied references are left out, and callers get no null entries.
    diverServices->rivals = [manager] {
      std::vector<IRivalDiver*> out;
      if (manager)
        for (const Ref<NPCController>& r : manager->npcControllers)
          if (r) out.push_back(r.get());
      return out;
    };
    // Seat numbers pass unchecked here, because SetPosition ignores any that don't exist.
    diverServices->setBoatPlace = [t](Transform* go, int place) {
      if (t) t->SetPosition(go, place);
    };
  }
  return tournament;
}

}  // namespace RivalPrefabs
