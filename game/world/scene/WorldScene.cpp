/*
 * Assembles the lake scene in code. Build calls the helpers in an order that matters, since later
 * steps use what earlier ones made: floor templates are registered before their prefabs are
 * loaded, the Level and TerrainRearranger exist before the water is hung on them, and the boat's
 * places are known before the diver's seating function is made from them. One static DiverServices
 * outlives a single build and is refilled by the next. Last, the game manager gets the new
 * components and the callbacks that reach them.
 */
#include "game/world/scene/WorldScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextMesh.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/tiers/PerformanceManager.h"
#include "game/shell/views/UIView.h"
#include "game/diver/DiverWorld.h"
#include "game/world/ChestTriggers.h"
#include "game/world/LakeFloor.h"
#include "game/world/Level.h"
#include "game/world/LevelCycle.h"
#include "game/world/ObjectMover.h"
#include "game/world/TerrainRearranger.h"
#include "game/world/WaterAnim2.h"
#include "game/world/WaterOld.h"
#include "game/world/WorldServices.h"
#include "game/world/scene/DiverLinks.h"
#include "game/world/scene/LakeTiles.h"
#include "game/world/scene/PlaceholderView.h"
#include "game/world/scene/WaterQuality.h"
#include "game/world/scene/WorldLinks.h"

namespace WorldScene {

namespace {

using V = EquipViewTypes;

std::shared_ptr<Material> Plain(Color c, std::string_view shader = ShaderName::kLit) {
  auto m = std::make_shared<Material>(shader);
  m->SetColor(c);
  return m;
}

// position is in world space whatever the parent is, while scale is local. Mesh and material may
// be shared between objects, and the material may be null when the caller sets one afterwards, as
// for water_top. No collider is added.
GameObject* Solid(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m,
                  Vector3 position, Vector3 scale = Vector3::one) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetPosition(position);
  go->transform()->SetLocalScale(scale);
  go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(m));
  return go;
}

/// An invisible zone the diver acts on by its name.
GameObject* Zone(const std::string& name, Transform* parent, Vector3 position, Vector3 size) {
  GameObject* z = GameObject::Create(name, parent);
  z->SetLayer(LayerMask::IgnoreRaycast);
  z->transform()->SetPosition(position);
  auto* box = z->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(true);
  return z;
}

/// Frames of small moving ripples for the animated surface.
std::vector<const Texture2D*> RippleFrames(int count) {
  static std::vector<std::unique_ptr<Texture2D>> frames;
  // The set is made on the first call and kept for the rest of the run, because the returned raw
  // pointers need an owner. Later calls get the same frames whatever count they pass.
  if (frames.empty()) {
    for (int f = 0; f < count; ++f) {
      auto t = std::make_unique<Texture2D>(32, 32, "Ripples" + std::to_string(f));
      // The phases split one full turn evenly: with 8 frames each step is 45 degrees, and the last
      // frame stops one step short of the first, so the loop has no doubled frame.
      const float phase = 2 * Mathf::PI * f / count;
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          // w stays within 0 to 1, so b runs from 170 to 250 and fits a byte. At 0.39 per pixel a
          // wave is about 16 pixels long, so two nearly fill the 32-pixel side and the pattern
          // tiles almost without a seam.
          const float w = 0.5f + 0.25f * std::sin(x * 0.39f + phase) + 0.25f * std::cos(y * 0.39f - phase);
          const auto b = static_cast<std::uint8_t>(170 + 80 * w);
          t->SetPixel(x, y, Color32(b, b, 255, 255));
        }
      t->Apply();
      frames.push_back(std::move(t));
    }
  }
  std::vector<const Texture2D*> out;
  for (const auto& t : frames) out.push_back(t.get());
  return out;
}

// Hangs two versions of the surface, with one shared mesh, under a single Waters object, so moving
// that transform moves both. level and rearranger must be valid, whereas a missing
// PerformanceManager is allowed.
void BuildWater(GameManager* gm, Level* level, TerrainRearranger* rearranger) {
  GameObject* waters = GameObject::Create("Waters");
  waters->transform()->SetPosition(Vector3(15, GameManager::waterLevel(), 15));
  level->watersGO = waters;
  rearranger->water = waters->transform();
  auto surface = Mesh::CreatePlane(Vector2(420, 420), 21, 21);

  GameObject* top = Solid("water_top", waters->transform(), surface, nullptr, waters->transform()->position());
  top->SetLayer(LayerMask::NameToLayer("Water"));
  auto topMaterial = std::make_shared<Material>("FX/Water");
  topMaterial->SetVector("WaveSpeed", Vector4(19, 9, -16, -7));
  topMaterial->SetFloat("_WaveScale", 0.063f);
  top->GetComponent<MeshRenderer>()->SetSharedMaterial(topMaterial);
  top->AddComponent<WaterQuality>();
  top->AddComponent<WaterOld>();
  level->water1 = top->GetComponent<MeshRenderer>();

  GameObject* animated = Solid("water_animated", waters->transform(), surface, std::make_shared<Material>("FX/Water"),
                               waters->transform()->position());
  animated->SetLayer(LayerMask::NameToLayer("Water"));
  auto* flipbook = animated->AddComponent<WaterAnim2>();
  flipbook->Textures = RippleFrames(8);
  flipbook->fps = 10;
  // Both surfaces lie at the same height with the same mesh, so this one starts inactive; drawn
  // together they would overlap exactly.
  animated->SetActive(false);
  level->water2 = animated->GetComponent<MeshRenderer>();

  if (gm->PerformanceManager) {
    gm->PerformanceManager->waterStandard = top;
    gm->PerformanceManager->waterAnimated = animated;
  }
}

/// The boat the diver dives off, with its four places (the last one the diver's).
std::vector<Ref<Transform>> BuildBoat() {
  GameObject* boat = GameObject::Create("Boat");
  boat->transform()->SetPosition(Vector3(15, GameManager::waterLevel(), 15));
  Solid("Hull", boat->transform(), Mesh::CreateBox(Vector3(2.4f, 0.9f, 6.5f)), Plain(Color(0.55f, 0.32f, 0.18f)),
        Vector3(15, GameManager::waterLevel() + 0.1f, 15));
  Solid("Deck", boat->transform(), Mesh::CreateBox(Vector3(2.1f, 0.1f, 6.0f)), Plain(Color(0.78f, 0.66f, 0.45f)),
        Vector3(15, GameManager::waterLevel() + 0.58f, 15));
  std::vector<Ref<Transform>> places;
  // Even places sit on the -X side and odd ones on the +X side, each facing outward. z runs 13,
  // 14.3, 15.6, 16.9, so the fourth, index 3, is at x 15.6 and z 16.9. WorldLinks::Start reads
  // index 3 for its camera, so the order must hold.
  for (int i = 0; i < 4; ++i) {
    GameObject* p = GameObject::Create("Place" + std::to_string(i), boat->transform());
    p->transform()->SetPosition(Vector3(15 + (i % 2 ? 0.6f : -0.6f), GameManager::waterLevel() + 0.7f, 15 - 2 + i * 1.3f));
    p->transform()->SetEulerAngles(Vector3(0, i % 2 ? 90.f : -90.f, 0));
    places.emplace_back(p->transform());
  }
  return places;
}

/// The island beside the boat with the zones that open the screens, and the lake's own zones.
void BuildZones() {
  const float water = GameManager::waterLevel();
  GameObject* island = Solid("Island", nullptr, Mesh::CreateSphere(1, 24, 12), Plain(Color(0.82f, 0.74f, 0.52f)),
                             Vector3(45, water - 11, 60), Vector3(26, 13, 22));
  island->SetName("Island");
  Solid("Palm", nullptr, Mesh::CreateCylinder(0.3f, 6), Plain(Color(0.45f, 0.3f, 0.2f)), Vector3(48, water + 6, 62));
  Solid("PalmCrown", nullptr, Mesh::CreateSphere(1, 12, 6), Plain(Color(0.2f, 0.55f, 0.25f)),
        Vector3(48, water + 9.2f, 62), Vector3(3.2f, 1.0f, 3.2f));
  Transform* zones = GameObject::Create("Zones")->transform();
  // The four small zones from here to cat lie wholly inside Zone_Island, which covers x 30 to 60,
  // z 47 to 73 and heights from 1 below the water to 5 above. The diver can therefore be in two
  // zones at once.
  Zone("SellFish", zones, Vector3(38, water + 2, 55), Vector3(3, 3, 3));
  Zone("Upgrade", zones, Vector3(45, water + 3, 56), Vector3(3, 3, 3));
  Zone("Shop", zones, Vector3(52, water + 2, 57), Vector3(3, 3, 3));
  Zone("cat", zones, Vector3(47, water + 3, 66), Vector3(2, 2, 2));
  Zone("Hunting", zones, Vector3(32, water, 48), Vector3(6, 4, 6));
  Zone("Zone_Island", zones, Vector3(45, water + 2, 60), Vector3(30, 6, 26));
  Zone("Zone_Boat", zones, Vector3(15, water, 15), Vector3(8, 4, 10));
  Zone("Zone_Deep", zones, Vector3(-40, water - 6, -40), Vector3(30, 8, 30));
  Zone("OxygenIncreaser", zones, Vector3(-20, water - 5, 30), Vector3(4, 4, 4));
  Zone("BossTrigger", zones, Vector3(80, water - 6, -60), Vector3(12, 8, 12));
  Zone("BossExitTrigger", zones, Vector3(80, water - 6, -85), Vector3(20, 8, 4));
}

/// Gold chests on stones of the lake floor, with the amount that floats up when one is taken.
void BuildChests() {
  // Registered before the loop below loads it by this path. The function fills the root it is
  // given: it adds the text and links it to ChestDestroy.
  Resources::RegisterPrefab("World/ChestAmount", [](GameObject& root) {
    auto* text = root.AddComponent<TextMesh>();
    text->color = Color(1, 0.85f, 0.2f);
    text->fontSize = 48;
    text->anchor = TextAnchor::MiddleCenter;
    text->alignment = TextMesh::Alignment::Center;
    root.AddComponent<ChestDestroy>()->_amountText = text;
  });
  auto stone = Mesh::CreateBox(Vector3(1.6f, 1, 1.6f));
  auto stoneMaterial = Plain(Color(0.42f, 0.4f, 0.38f));
  auto chestMesh = Mesh::CreateBox(Vector3(0.9f, 0.6f, 0.6f));
  auto chestMaterial = Plain(Color(0.72f, 0.5f, 0.12f));
  struct Spot {
    Vector3 at;
    int gold;
  };
  for (const Spot& s : {Spot{{30, 51, 42}, 25}, Spot{{-35, 50, -5}, 40}, Spot{{70, 49, -40}, 60}}) {
    // Each stone stands from height 43 up to s.at.y. For y 51 the centre is (51 + 43) / 2 = 47 and
    // the scale 51 - 43 = 8, which spans 43 to 51. The chest is 0.6 high, so lifting it 0.3 rests
    // it on the stone's top.
    Solid("ChestStone", nullptr, stone, stoneMaterial, Vector3(s.at.x, (s.at.y + 43) / 2, s.at.z),
          Vector3(1, s.at.y - 43, 1));
    GameObject* chest = Solid("Chest", nullptr, chestMesh, chestMaterial, s.at + Vector3(0, 0.3f, 0));
    auto* zone = chest->AddComponent<BoxCollider>();
    zone->SetSize(Vector3(2, 2, 2));
    zone->SetIsTrigger(true);
    auto* c = chest->AddComponent<ChestTriggers>();
    c->pref = Resources::LoadPrefab("World/ChestAmount");
    c->goldCnt = s.gold;
  }
}

/// The once-per-profile flight over the lake.
void BuildFlyOver() {
  auto* mover = GameObject::Create("LakeFlyOver")->AddComponent<ObjectMover>();
  for (Vector3 p : {Vector3(40, 72, 90), Vector3(110, 68, 20), Vector3(40, 64, -70), Vector3(-60, 70, -10),
                    Vector3(10, 62, 10)}) {
    Transform* w = GameObject::Create("FlyOverPoint", mover->transform())->transform();
    w->SetPosition(p);
    mover->waypoints.emplace_back(w);
  }
}

/// Views whose screens are not built yet still open and close, so the cycle's flow goes on.
void BuildPlaceholderViews(GameManager* gm) {
  if (!gm->UiView) return;
  for (V type : {V::Victory, V::SplashOxygenRanOut, V::SplashYouWereKilled, V::SplashGoHunting, V::FishingPond,
                 V::Upgrade, V::Quest, V::Shop, V::Lakes}) {
    GameObject* go = GameObject::Create(std::string(EquipViewTypesName(type)) + "Placeholder", gm->UiView->transform());
    auto* v = go->AddComponent<PlaceholderView>();
    v->type = type;
    v->closeAfterSeconds = 2;
    if (type == V::Lakes) {
      // Until the map is built, the map "chooses" the lake the diver was in.
      v->onClosed = [] {
        // Reached only when the view closes itself after its two seconds: a Hide before that stops
        // the countdown and no lake is chosen. The singletons are looked up at that moment, so the
        // lake is the one current at closing.
        auto* sdk = PlatformSDKs::Instance();
        const float id = sdk && sdk->playerInfo() ? static_cast<float>(sdk->playerInfo()->Lake()) : 0;
        PassportPtr lake;
        // Without player info id is 0. Entries lacking locationId read as -1 and so do not match
        // that, and with several matches the last one wins.
        if (auto* es = EquipmentSystem::Instance(); es && es->loaderEquipment)
          for (const PassportPtr& p : es->loaderEquipment->eqRes)
            if (p && p->equipmentCategory == EquipmentCategory::Locations && p->GetParamOr(EquipmentParams::locationId, -1) == id)
              lake = p;
        // Invoked even when nothing matched; the listeners then get a null lake.
        WorldScreenEvents::OpenLocation.Invoke(lake);
      };
    }
  }
}

/// The flows after each death: the first dives lead a new player through selling, the shop and
/// the upgrades; later dives sell, upgrade and shop.
void AuthorFlows(LevelCycle* cycle) {
  // Each flow begins with FishingPond and ends with Shop. The views named here all have a
  // placeholder in BuildPlaceholderViews; one added without a screen needs a placeholder there
  // too.
  cycle->flows = {
      {1, {V::FishingPond, V::Shop}},
      {2, {V::FishingPond, V::Upgrade, V::Shop}},
      {3, {V::FishingPond, V::Quest, V::Upgrade, V::Shop}},
  };
  cycle->defaultFlow = {V::FishingPond, V::Upgrade, V::Shop};
}

}  // namespace

// A function-local static, so there is one object, made on first use. A reference taken before
// Build stays valid and sees the seating function once Build has set it.
DiverServices& MutableServicesForTheDiver() {
  static DiverServices services;
  return services;
}

const DiverServices& ServicesForTheDiver() { return MutableServicesForTheDiver(); }

// gm must not be null; diverServices may be, and otherwise receives a copy of the seating
// function.
WorldSceneObjects Build(GameManager* gm, DiverServices* diverServices) {
  WorldSceneObjects out;
  // A scene built anew answers with its own objects only.
  WorldServices::Reset();
  DiverLinks::Wire(gm);
  // The diver's scene stands a plain floor and water in for the lake until the lake is there.
  // Objects built in this same pass are not active yet, and Find sees only active ones: the
  // stand-in is looked for among the scene's roots, else its floor and its two water planes would
  // stay under the lake's own, drawn every frame.
  if (Engine* engine = Engine::current())
    for (GameObject* root : engine->activeScene().GetRootGameObjects())
      if (root->name() == "LakeStandIn") Destroy(root);
  const std::vector<LakeFloorRecipe> lakes = LakeTiles::Load();
  const std::vector<std::string> tiles = LakeTiles::RegisterTemplates(lakes);

  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetEulerAngles(Vector3(50, 30, 0));
  sun->AddComponent<Light>()->intensity = 1.1f;

  GameObject* world = GameObject::Create("World");
  out.level = world->AddComponent<Level>();
  out.terrainRearranger = world->AddComponent<TerrainRearranger>();
  for (const std::string& path : tiles) out.terrainRearranger->terrainPref.push_back(Resources::LoadPrefab(path));
  out.levelCycle = world->AddComponent<LevelCycle>();
  AuthorFlows(out.levelCycle);

  GameObject* square = Solid("square", nullptr, Mesh::CreatePlane(Vector2(520, 520), 4, 4),
                             Plain(Color(0.35f, 0.5f, 0.55f)), Vector3(30, 44.6f, 30));
  out.terrainRearranger->square = square->transform();
  BuildWater(gm, out.level, out.terrainRearranger);
  auto* links = world->AddComponent<WorldLinks>();
  // The diver brings the boat it sits on; the lake has its own when the diver is not there.
  links->boatPlaces = DiverLinks::DiverBoatPlaces(gm);
  // Empty means there are no places from the diver's boat. This has to be settled before
  // WorldLinks::Start runs, since that checks the list for a camera seat.
  if (links->boatPlaces.empty()) links->boatPlaces = BuildBoat();
  DiverServices& forDiver = MutableServicesForTheDiver();
  // The list is captured by value, so the function does not depend on the WorldLinks component. A
  // null transform, an index outside the list or an empty place leaves the transform where it is:
  // with four places only 0 to 3 do anything.
  forDiver.setBoatPlace = [places = links->boatPlaces](Transform* t, int place) {
    if (!t || place < 0 || place >= static_cast<int>(places.size()) || !places[static_cast<std::size_t>(place)]) return;
    const Transform* seat = places[static_cast<std::size_t>(place)].get();
    t->SetPosition(seat->position());
    t->SetEulerAngles(seat->eulerAngles());
  };
  if (diverServices) {
    diverServices->setBoatPlace = forDiver.setBoatPlace;
  }
  BuildZones();
  BuildChests();
  BuildFlyOver();
  BuildPlaceholderViews(gm);

  gm->Level = out.level;
  gm->TerrainRearranger = out.terrainRearranger;
  gm->LevelCycle = out.levelCycle;
  // Copied into locals so that the callbacks hold the component pointers themselves; a reference
  // to out would dangle once Build returns. They point at this build's objects, and the next Build
  // replaces them.
  TerrainRearranger* rearranger = out.terrainRearranger;
  Level* level = out.level;
  gm->systems.levelLoad = [level](int lake) { level->LoadLevel(lake); };
  gm->systems.terrainReady = [rearranger] { return rearranger->isInit; };
  PerformanceManager::lakeTerrainsSource = [rearranger] { return rearranger->TileTerrains(); };
  return out;
}

}  // namespace WorldScene
