/*
 * Turns the catalogue's fish records into prefab builders and sets up the scene objects that spawn
 * them. `Build` makes the ring spawner and the school spawner at once, but leaves the catalogue's
 * fish to the game manager's start hook, which registers them before it starts the ring spawner.
 * `BuildFish` assembles one fish from the looks and meshes that `PartsFor` caches per kind, so
 * copies differ in their objects and not in their geometry. Materials are likewise held in
 * function statics and shared, so recolouring one changes each fish or shot that uses it.
 */
#include <map>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/world/fish/AmbientFishSchoolSpawner.h"
#include "game/world/fish/FishBoss.h"
#include "game/world/fish/FishCatalogue.h"
#include "game/world/fish/FishLooks.h"
#include "game/world/fish/FishNPC.h"
#include "game/world/fish/FishRingSpawner.h"
#include "game/world/fish/FishScene.h"
#include "game/world/fish/FishTailBeat.h"
#include "game/world/fish/HealthBar.h"
#include "game/world/fish/ShotMover.h"

namespace {

/// The meshes and materials of one kind, built once and shared by all its fish.
struct KindParts {
  FishLook look;
  FishModel model;
};

// Makes a new material on each call; the sharing comes from the callers, which keep the result in
// a static.
std::shared_ptr<Material> SharedMaterial(const char* shader, Color color) {
  auto m = std::make_shared<Material>(shader);
  m->SetColor(color);
  return m;
}

const std::shared_ptr<Material>& BodyMaterial() {
  static const auto m = SharedMaterial("Standard", Color(1, 1, 1, 1));
  return m;
}

// Builds a kind's parts on first request and returns the cached ones afterwards. The key is the
// equipment type alone, so weight, enemy flag and predator type count only from the first record
// seen; a later record of the same type with other values gets the old look. The returned
// reference stays valid as more kinds are added, because a `std::map` does not move its elements.
// A record without a weight counts as 1, one without a predator type as 0.
const KindParts& PartsFor(const EquipmentPassport& record) {
  static std::map<EquipmentType, KindParts> cache;
  auto it = cache.find(record.equipmentType);
  if (it != cache.end()) return it->second;
  KindParts parts;
  const int predator = static_cast<int>(record.GetParamOr(EquipmentParams::predatorType, 0));
  parts.look = FishLooks::For(ToString(record.equipmentType), record.GetParamOr(EquipmentParams::fishWeight, 1),
                              record.isEnemy, predator);
  parts.model = FishLooks::Build(parts.look);
  return cache.emplace(record.equipmentType, std::move(parts)).first->second;
}

void AddMesh(GameObject* obj, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material) {
  obj->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  obj->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
}

/// The bar over a fish: a dark back and a fill that shrinks from the right as health drains.
void BuildHealthBar(GameObject& root, float over, float width) {
  static const auto back = SharedMaterial("Unlit/Color", Color(0.08f, 0.08f, 0.1f, 1));
  static const auto front = SharedMaterial("Unlit/Color", Color(0.9f, 0.15f, 0.12f, 1));
  GameObject* holder = GameObject::Create("HealthBar", root.transform());
  holder->transform()->SetLocalPosition(Vector3(0, over, 0));
  auto* bar = holder->AddComponent<HealthBar>();
  GameObject* shown = GameObject::Create("UI_health", holder->transform());
  // For a width of 1 the fill is 0.12 high and the back 1.04 by 0.16, which leaves a dark rim of
  // 0.02 on each side.
  const float height = width * 0.12f;
  AddMesh(shown, Mesh::CreateQuad(Vector2(width + 0.04f, height + 0.04f)), back);
  GameObject* pivot = GameObject::Create("Fill", shown->transform());
  // The pivot sits at the bar's left end and the fill is shifted back by half the width, so
  // scaling the pivot in x keeps the left edge still. With width 2 the fill spans -1 to 1, and at
  // half scale -1 to 0. The small z offset keeps the two quads out of the same plane, where they
  // would flicker.
  pivot->transform()->SetLocalPosition(Vector3(-width / 2, 0, -0.005f));
  GameObject* fill = GameObject::Create("FillImage", pivot->transform());
  fill->transform()->SetLocalPosition(Vector3(width / 2, 0, 0));
  AddMesh(fill, Mesh::CreateQuad(Vector2(width, height)), front);
  bar->UI_health = shown;
  bar->slider = pivot->transform();
  bar->fill = fill;
  // Only the visible part starts hidden; the holder with the `HealthBar` component stays active.
  shown->SetActive(false);
}

// Assembles one fish on the root: controller and behaviour on the root itself, meshes under
// "Model", and extra components by predator type. Types 1 and 2 get an animator on the model, type
// 3 becomes a boss with a shot's spawn point.
void BuildFish(GameObject& root, const EquipmentPassport& record) {
  const KindParts& parts = PartsFor(record);
  const FishLook& look = parts.look;
  const float length = parts.model.length;
  root.SetTag("Enemy");
  auto* body = root.AddComponent<CharacterController>();
  // Small enough that a charging predator gets within biting reach of the diver's body.
  const float radius = Mathf::Clamp(length * look.height * 0.5f, 0.12f, 0.45f);
  body->SetRadius(radius);
  // Twice the radius leaves no straight section in the capsule, so the controller is a ball. A
  // fish of length 1 and look height 0.4 gets radius 0.2 and height 0.4.
  body->SetHeight(radius * 2);
  body->SetSkinWidth(0.02f);
  body->SetStepOffset(0);
  body->SetMinMoveDistance(0);
  root.AddComponent<FishNPC>();

  GameObject* model = GameObject::Create("Model", root.transform());
  // The hit body sits two levels below the root: the speargun takes the fish from the grandparent
  // of the collider it finds.
  GameObject* hull = GameObject::Create("Body", model->transform());
  // The layer goes on the hull while the "Enemy" tag is on the root, so a layer test and a tag
  // test match different objects of the same fish.
  hull->SetLayer(LayerMask::NameToLayer("enemy"));
  auto* skin = hull->AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMesh(parts.model.body);
  skin->SetSharedMaterial(BodyMaterial());
  GameObject* tail = GameObject::Create("Tail", model->transform());
  tail->transform()->SetLocalPosition(parts.model.tailPivot);
  AddMesh(tail, parts.model.tail, BodyMaterial());
  auto* beat = root.AddComponent<FishTailBeat>();
  beat->tail = tail->transform();

  const int predator = static_cast<int>(record.GetParamOr(EquipmentParams::predatorType, 0));
  if (predator == 1 || predator == 2) model->AddComponent<Animator>();
  // The bar's clearance grows with the fish's height: length 2 and look height 0.4 put it 0.91
  // above the root, 1.2 wide. The clamp keeps it readable on small fish and stops it growing
  // beyond a length of about 4.2.
  BuildHealthBar(root, length * look.height * 0.7f + 0.35f, Mathf::Clamp(length * 0.6f, 0.5f, 2.5f));

  if (predator == 3) {
    auto* boss = root.AddComponent<FishBoss>();
    root.AddComponent<AudioSource>();
    GameObject* mouth = GameObject::Create("SpawnPoint", root.transform());
    // Slightly more than half the body length ahead along z, so shots start in front of the fish's
    // middle and not inside it.
    mouth->transform()->SetLocalPosition(Vector3(0, 0, length * 0.55f));
    boss->spawnPoint = mouth->transform();
    boss->projectile = Resources::LoadPrefab("Fish/BossShot");
    boss->spawnEffect = Resources::LoadPrefab("Fish/BossShotFlash");
  }
}

// Registers the boss's shot, its muzzle flash and its end effect. The end effect comes before the
// shot, whose builder loads it by path.
void RegisterShots() {
  static const auto glow = SharedMaterial("Unlit/Color", Color(1.0f, 0.55f, 0.1f, 1));
  static const auto flash = SharedMaterial("Unlit/Color", Color(1.0f, 0.85f, 0.4f, 1));
  static const auto sphere = Mesh::CreateSphere(0.25f, 10, 6);
  static const auto burst = Mesh::CreateSphere(0.6f, 10, 6);
  Resources::RegisterPrefab("Fish/BossShotFlash", [](GameObject& root) { AddMesh(&root, burst, flash); });
  Resources::RegisterPrefab("Fish/BossShotEnd", [](GameObject& root) { AddMesh(&root, sphere, flash); });
  Resources::RegisterPrefab("Fish/BossShot", [](GameObject& root) {
    root.SetTag("Missile");
    AddMesh(&root, sphere, glow);
    root.AddComponent<ShotMover>()->collisionEffect = Resources::LoadPrefab("Fish/BossShotEnd");
  });
}

}  // namespace

namespace FishScene {

// Registers the shots first, since a boss's builder loads them. Null records and records without a
// prefab path are skipped. Calling it again repeats the registrations, but the meshes come from
// the cache.
void RegisterFishPrefabs(const std::vector<PassportPtr>& records) {
  RegisterShots();
  for (const auto& record : records) {
    if (!record || record->prefabPath.empty()) continue;
    // The builder captures its own copy of the pointer, because `record` refers into the caller's
    // list, which may be gone by the time a fish is built.
    PassportPtr kept = record;
    Resources::RegisterPrefab(record->prefabPath, [kept](GameObject& root) { BuildFish(root, *kept); });
  }
}

// These templates hold only a body and a tail mesh, with no controller, health bar or `FishNPC`,
// so school fish are scenery next to the catalogue's fish.
void RegisterSchoolPrefabs() {
  // Four small kinds of bait fish: plain, silvery, striped and reef-coloured.
  struct Small {
    const char* type;
    float weight;
  };
  static const Small kinds[] = {{"Whitegrunt", 0.4f}, {"Carp", 0.5f}, {"GoldRedeye", 0.35f}, {"RedRockfish", 0.4f}};
  for (int i = 0; i < 4; ++i) {
    FishLook look = FishLooks::For(kinds[i].type, kinds[i].weight, false, 0);
    // Replaces the length that the weight gave, giving 0.28, 0.32, 0.36 and 0.40. It has to happen
    // before `Build`, which makes the meshes from the look.
    look.length = 0.28f + 0.04f * static_cast<float>(i);
    auto model = std::make_shared<FishModel>(FishLooks::Build(look));
    Resources::RegisterPrefab("Fish/School/" + std::to_string(i), [model](GameObject& root) {
      GameObject* body = GameObject::Create("Body", root.transform());
      AddMesh(body, model->body, BodyMaterial());
      GameObject* tail = GameObject::Create("Tail", root.transform());
      tail->transform()->SetLocalPosition(model->tailPivot);
      AddMesh(tail, model->tail, BodyMaterial());
    });
  }
}

// Creates the spawners and, when there is a game manager, hooks them into its lake start and
// unload calls. With a null `gm` the objects are still made and returned, but nothing here starts
// the ring spawner.
FishSceneObjects Build(GameManager* gm) {
  FishSceneObjects out;
  GameObject* fishes = GameObject::Create("Fishes");
  out.ringSpawner = fishes->AddComponent<FishRingSpawner>();
  RegisterSchoolPrefabs();
  out.schools = GameObject::Create("AmbientFishSchoolSpawner", fishes->transform())->AddComponent<AmbientFishSchoolSpawner>();
  // Needs the school templates registered just above; the paths must match the "Fish/School/"
  // names used there.
  for (int i = 0; i < 4; ++i) out.schools->fishTemplates[static_cast<std::size_t>(i)] = Resources::LoadPrefab("Fish/School/" + std::to_string(i));
  if (gm) {
    gm->fishRingSpawner = out.ringSpawner;
    // Both hooks capture this `Ref` and test it on each call, as they are stored in the game
    // manager and can be called after the spawner is gone.
    Ref<FishRingSpawner> spawner = out.ringSpawner;
    gm->systems.spawnerStart = [spawner](int lake, float waterHeight) {
      if (!spawner) return;
      // The catalogue is loaded by the time a dive may spawn: each kind's template is made then.
      FishScene::RegisterFishPrefabs(FishCatalogue::AllFishes());
      spawner->onStart(lake, waterHeight);
    };
    gm->systems.spawnerUnload = [spawner] {
      if (spawner) spawner->UnloadFishes();
    };
  }
  return out;
}

}  // namespace FishScene
