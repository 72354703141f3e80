/*
 * Keeps a ring of nine ground planes and the water under the diver and scatters decoration around
 * him. `PreGameSpace` renames and moves the planes as he crosses them, makes template objects far
 * below the scene, and samples the frame rate while `GraphicsSet` is 0. `GameSpace5` slides a
 * window along with him, fills the new strips with copies of those templates and removes decor
 * left behind. `decor` thins out overlapping pieces, and `CircularMovement` circles an object
 * between the diver's death and the next hunt. Tags and object names tie these parts together, so
 * renaming one in the scene breaks the lookups.
 */
#include "game/world/fish/PreGameSpace.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderNames.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/diver/PlayerHealth.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/world/Level.h"
#include "game/world/PlayerTriggers.h"
#include "game/world/fish/FishWorld.h"

namespace {
// Mask with just layer 8 set. The search for the plane under the diver and the floor height both
// use it, so ground on another layer is not found.
constexpr std::uint32_t kGroundLayer = 1u << 8;

PlayerInfo* Profile() { return PlatformSDKs::Instance() ? PlatformSDKs::Instance()->playerInfo() : nullptr; }
// Without a profile the tier reads as 0, and `StoreTier` does nothing.
int StoredTier() { return Profile() ? Profile()->Graphics() : 0; }
void StoreTier(int tier) {
  if (Profile()) Profile()->SetGraphics(tier);
}
float HeightOfTagged(const char* tag) {
  GameObject* o = GameObject::FindWithTag(tag);
  return o ? o->transform()->position().y : 0.0f;
}
/// Offsets of the ring's places in plane steps, in the order of their names.
constexpr int kPlace[9][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
}  // namespace

// A name's index is also its row in `kPlace`: "Plane4" has index 4 and so {-1, 1}, one step back
// in x and one forward in z. Both lists must keep the same order.
const std::array<std::string, 9>& PreGameSpace::PlaceNames() {
  static const std::array<std::string, 9> names = {"Plane",  "Plane1", "Plane2", "Plane3", "Plane4",
                                                   "Plane5", "Plane6", "Plane7", "Plane8"};
  return names;
}

std::vector<Ref<GameObject>> PreGameSpace::Planes() const {
  std::vector<Ref<GameObject>> out;
  for (GameObject* g : GameObject::FindGameObjectsWithTag("Terrain")) out.push_back(g);
  return out;
}

void PreGameSpace::Start() {
  GraphicsSet = PlayerPrefs::GetInt("GraphicsSet", 0);
  Color water;
  if (Color::ParseHtmlString(Level::clr[0], water)) {
    if (GameObject* bottom = GameObject::Find("water_bottom"))
      if (auto* r = bottom->GetComponent<Renderer>(); r && r->material()) {
        r->material()->SetShader(Shader::Find(ShaderName::kFxWater));
        r->material()->SetColor("_RefrColor", water);
        r->material()->SetColor("_HorizonColor", water);
      }
    RenderSettings::SetFogColor(water);
  }
  RenderSettings::SetFog(true);

  int next = 1;
  // The ring is laid out by name, so the planes are named first. The centre must already be called
  // "Plane"; the others are numbered in the order they are found.
  for (const auto& plane : Planes()) {
    if (plane->name() == "Plane") {
      plane->transform()->SetPosition(Vector3(-150, -6, -150));
    } else {
      plane->SetName("Plane" + std::to_string(next++));
    }
  }
  if (GameObject* square = GameObject::Find("square")) square->transform()->SetPosition(Vector3(150, 14, 150));
  prev_pos = transform()->position();
  LayOutRing();

  const int yaw = Random::Range(0, 360);
  for (const char* coral : {"env/corals/03", "env/corals/04"})
    if (const Prefab* p = Resources::LoadPrefab(coral))
      templates.emplace_back(Instantiate(p, Vector3(-100, -1000, 100), Quaternion::Euler(0, static_cast<float>(yaw), 0),
                                         DecorContainer.get()),
                             p);
  // A stored tier above 0 asks for more kinds of grass and seaweed and adds a rock.
  const bool tiered = StoredTier() > 0;
  PickTemplates("env/grass", tiered ? 5 : 3);
  if (tiered) PickTemplates("env/rocks", 1);
  PickTemplates("env/seaweeds", tiered ? 7 : 4);
  // While the frame rate is still unmeasured the scatter waits for `MeasureFrameRate` to start it.
  if (GraphicsSet > 0) StartScatter();
}

// Reads the centre from the plane now called "Plane" and sets the others `width` apart around it
// at the same height. A plane whose name is not in the list stays where it is.
void PreGameSpace::LayOutRing() {
  GameObject* centre = GameObject::Find("Plane");
  if (!centre) return;
  xp0 = centre->transform()->position().x;
  zp0 = centre->transform()->position().z;
  h = centre->transform()->position().y;
  for (const auto& plane : Planes()) {
    const auto& names = PlaceNames();
    const auto it = std::find(names.begin(), names.end(), plane->name());
    if (it == names.end()) continue;
    const auto i = static_cast<std::size_t>(it - names.begin());
    plane->transform()->SetPosition(
        Vector3(xp0 + width * static_cast<float>(kPlace[i][0]), h, zp0 + width * static_cast<float>(kPlace[i][1])));
  }
  set = 1;
}

void PreGameSpace::Recentre(GameObject* newCentre) {
  const Vector3 c = newCentre->transform()->position();
  for (const auto& plane : Planes()) {
    const Vector3 p = plane->transform()->position();
    // Whole steps from the new centre; rounding absorbs small errors in position. If the diver
    // crosses onto "Plane1", the old centre is at -1 and becomes "Plane5", while the old "Plane5"
    // is at -2, wraps to 1 and becomes "Plane1".
    int ix = Mathf::RoundToInt((p.x - c.x) / width), iz = Mathf::RoundToInt((p.z - c.z) / width);
    // A plane two steps behind wraps round to the free place on the far side.
    if (ix > 1) ix -= 3;
    if (ix < -1) ix += 3;
    if (iz > 1) iz -= 3;
    if (iz < -1) iz += 3;
    for (int i = 0; i < 9; ++i)
      if (kPlace[i][0] == ix && kPlace[i][1] == iz) plane->SetName(PlaceNames()[static_cast<std::size_t>(i)]);
  }
  // Names are all settled before anything moves, because the steps above are measured from the old
  // positions.
  LayOutRing();
}

void PreGameSpace::MoveSquare() {
  if (!GameObject::Find("square")) return;
  GameObject* plane1 = GameObject::Find("Plane1");
  const bool terrain = plane1 && plane1->GetComponent<Collider>();
  // Height comes from the object tagged "Water", or is 0 if there is none.
  const Vector3 at = terrain ? Vector3(xp0 + 150, HeightOfTagged("Water"), zp0 + 150) : Vector3(xp0, HeightOfTagged("Water"), zp0);
  for (const char* name : {"water_top", "water_bottom"})
    if (GameObject* w = GameObject::Find(name)) w->transform()->SetPosition(at);
}

void PreGameSpace::PickTemplates(const std::string& folder, int n) {
  const int yaw = Random::Range(0, 360);
  std::vector<std::string> names = Resources::PrefabPaths(folder);
  // A folder asked for more than it holds gives what it has.
  for (int i = 0; i < n && !names.empty(); ++i) {
    // The drawn path is erased below, so one call picks no path twice, and a path that fails to
    // load still uses up one of the n draws. A later call starts from the full folder again.
    const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(names.size())));
    if (const Prefab* p = Resources::LoadPrefab(names[pick]))
      templates.emplace_back(Instantiate(p, Vector3(-100, -1000, 100), Quaternion::Euler(0, static_cast<float>(yaw), 0),
                                         DecorContainer.get()),
                             p);
    names.erase(names.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

// Leads from a template object back to the prefab it was made from, so copies come from the prefab
// and not from the placed object. An object that is not in the list gives null, and `PlaceCopies`
// then places nothing.
const Prefab* PreGameSpace::TemplateOf(const GameObject* templ) const {
  for (const auto& [obj, prefab] : templates)
    if (obj.get() == templ) return prefab;
  return nullptr;
}

void PreGameSpace::Update() {
  FollowRing();
  if (GraphicsSet == 0) MeasureFrameRate();
}

void PreGameSpace::FollowRing() {
  Transform* player = FishWorld::Diver();
  if (!player) player = transform();
  const Vector3 pos = player->position();
  // Checked on one frame in 15, and the water moves after more than 50 units, so it follows in
  // jumps.
  if (Time::frameCount() % 15 == 1 && Vector3::Distance(pos, prev_pos) > 50) {
    prev_pos = pos;
    if (GameObject* square = GameObject::Find("square"))
      square->transform()->SetPosition(Vector3(pos.x + 150, square->transform()->position().y, pos.z + 150));
    for (const char* name : {"water_top", "water_bottom"})
      if (GameObject* w = GameObject::Find(name)) w->transform()->SetPosition(Vector3(pos.x, HeightOfTagged("Water"), pos.z));
  }
  RaycastHit hit;
  // Runs every frame. Once `Recentre` has renamed the plane under the diver to "Plane", the name
  // test stops it from running again until he reaches another one.
  if (Physics::Raycast(pos, Vector3::down, hit, 1000, kGroundLayer) && hit.collider) {
    GameObject* g = hit.collider->gameObject();
    if (g->CompareTag("Terrain") && g->name() != "Plane") Recentre(g);
  }
}

void PreGameSpace::MeasureFrameRate() {
  const float dt = Time::deltaTime();
  // A stopped clock would divide by zero below.
  if (dt <= 0) return;
  timeleft -= dt;
  // Adds up the rate of each frame; the mean over the window is the sample. Steady frames of 0.02
  // s at normal time scale give 50, which counts in both `m20` and `m30`.
  accum += Time::timeScale() / dt;
  ++frames;
  if (timeleft > 0) return;
  timeleft = updateInterval;
  const float sample = accum / static_cast<float>(frames);
  if (sample < 10) ++cnt;
  if (sample > 20) ++m20;
  if (sample > 45) ++m30;
  ++sumcnt;
  // Looked at when a sample window closes. Setting `GraphicsSet` ends the measuring, and the saved
  // value skips it at later starts.
  if (Time::time() > deltatime) {
    GraphicsSet = 1;
    PlayerPrefs::SetInt("GraphicsSet", 1);
    // More than four fifths of the samples must pass: of 10 samples, 9 above 20 and 3 above 45
    // give tier 1. Tier 2 is tested last because samples above 45 also count above 20, so it has
    // to overwrite tier 1.
    if (m20 > 0.8f * static_cast<float>(sumcnt)) StoreTier(1);
    if (m30 > 0.8f * static_cast<float>(sumcnt)) StoreTier(2);
    if (StoredTier() > 0) {
      PickTemplates("env/grass", 2);
      PickTemplates("env/rocks", 1);
      PickTemplates("env/seaweeds", 3);
      StartScatter();
    }
  }
  accum = 0;
  frames = 0;
}

void PreGameSpace::StartScatter() {
  // An existing scatter component is reused and started again, so there are never two from here.
  GameSpace5* scatter = GetComponent<GameSpace5>();
  if (!scatter) scatter = gameObject()->AddComponent<GameSpace5>();
  scatter->onStart(this);
}

// ---------------------------------------------------------------------------------------------

void GameSpace5::onStart(PreGameSpace* owner) {
  preGameSpace = owner;
  isResLoaded = true;
  all_obj_cnt = {0, 0};
  SceneTime = Time::time() + 1;
  water_level = HeightOfTagged("Water");
  // `Populate` takes its copies per template from `k` and `s`, so the counts are set before the
  // first fill.
  SetCounts();
  x1 = z1 = -x11;
  x2 = z2 = x11;
  const Vector3 p = transform()->position();
  x0 = p.x;
  z0 = p.z;
  Populate(x1, x2, z1, z2, 2);
}

void GameSpace5::SetCounts() {
  StoreTier(0);
  all_obj_cnt = {5, 120};
  // Copies per template in one fill: `k` for those tagged "enemy_par", `s` for those tagged
  // "dec_par".
  k = 4;
  s = 5;
}

float GameSpace5::FloorHeight(float x, float z) {
  RaycastHit hit;
  // The ray covers heights 500 down to -500. -1000 stands for no floor, and `PlaceCopies` compares
  // with exactly that value.
  TerrY = Physics::Raycast(Vector3(x, 500, z), Vector3::down, hit, 1000, kGroundLayer) && hit.point.y > -1000 ? hit.point.y : -1000;
  return TerrY;
}

void GameSpace5::Populate(float xa, float xb, float za, float zb, int mode) {
  if (Time::time() > SceneTime + 4) SetCounts();
  for (GameObject* t : GameObject::FindGameObjectsWithTag("enemy_par")) PlaceCopies(t, k, xa, xb, za, zb, mode, 20);
  inty = 0;
  for (GameObject* t : GameObject::FindGameObjectsWithTag("dec_par")) {
    // The limit is tested before each template, not each copy: at 120 pieces another template may
    // still add up to 5, and at 125 the loop ends.
    if (all_obj_cnt[1] < static_cast<int>(GameObject::FindGameObjectsWithTag("decor").size())) break;
    PlaceCopies(t, s, xa, xb, za, zb, mode, 20);
  }
}

// Walks a rectangle in cells of `spacing` and drops copies into a few of them. Mode 2 runs the
// rows along z, any other mode along x. A strip without length on the row axis gives 0, which is
// how a move along one axis leaves the other strip empty.
int GameSpace5::PlaceCopies(GameObject* templ, int count, float xa, float xb, float za, float zb, int mode, float spacing) {
  const bool alongZ = mode == 2;
  const float mainA = alongZ ? za : xa, mainB = alongZ ? zb : xb;
  const float crossA = alongZ ? xa : za, crossB = alongZ ? xb : zb;
  if (mainB <= mainA || count <= 0) return 0;
  const bool movesAcross = alongZ ? dx != 0 : dz != 0;
  // Turns the offset from a cell's corner towards the movement: with a spacing of 20 and a draw of
  // 0.3, a corner at 40 gives 46, or 34 when moving the negative way.
  const float signX = movesAcross && dx < 0 ? -1.0f : 1.0f, signZ = movesAcross && dz < 0 ? -1.0f : 1.0f;
  const Prefab* factory = preGameSpace ? preGameSpace->TemplateOf(templ) : nullptr;
  if (!factory) return 0;
  const bool creature = templ->CompareTag("enemy_par");
  const Vector3 euler = templ->transform()->eulerAngles();
  int placed = 0, row = 0;
  for (float m = mainA; m < mainB && placed < count; m += spacing, ++row) {
    int col = 0;
    for (float c = crossA; c < crossB && placed < count; c += spacing, ++col) {
      // Few cells pass. For 5 copies the first cell draws from 0 to 1156 and needs less than 6,
      // about 0.5 percent. In row 9, column 30 the upper end is 856, so later cells are slightly
      // likelier, while each copy placed raises the lower end and makes the next one rarer.
      if (Random::Range(static_cast<float>(placed), static_cast<float>(1156 - (row + 1) * col)) >= static_cast<float>(count + 1))
        continue;
      const float cornerX = alongZ ? c : m, cornerZ = alongZ ? m : c;
      const float px = cornerX + signX * Random::Range(0.1f, 0.9f) * spacing;
      const float pz = cornerZ + signZ * Random::Range(0.1f, 0.9f) * spacing;
      const float floor = FloorHeight(px, pz);
      if (floor == -1000) continue;
      const Quaternion rot = Quaternion::Euler(euler.x, static_cast<float>(Random::Range(0, 360)), euler.z);
      GameObject* copy = Instantiate(factory, Vector3(px, inty, pz), rot,
                                     preGameSpace ? preGameSpace->DecorContainer.get() : nullptr);
      // Over a floor at -60 with the water at 40 a creature gets a height from -40 to 30, just
      // within the limit of 10 under the surface. Where the water is less than 100 deep, the
      // highest draws pass that limit and the copy is destroyed below.
      const float y = creature ? Random::Range(floor + 20, floor + 20 + 0.7f * (water_level - floor)) : floor;
      copy->transform()->SetPosition(Vector3(px, y, pz));
      inty = y;
      // Coordinates are cut to whole numbers: a template "a" at x 12.7 and z -3.2 gives "a12-3".
      // `decor` compares these names.
      copy->SetName(templ->name() + std::to_string(static_cast<int>(px)) + std::to_string(static_cast<int>(pz)));
      copy->SetTag(creature ? "Enemy" : "decor");
      ++obj_cnt;
      ++placed;
      // Out of the water or into the floor: the copy goes, but it still counts as placed.
      if (y > water_level - 10 || y < floor) Destroy(copy);
    }
  }
  return placed;
}

void GameSpace5::RemoveDecorBehind(bool alongX, float outerEdge, bool positive) {
  for (GameObject* d : GameObject::FindGameObjectsWithTag("decor")) {
    const float v = alongX ? d->transform()->position().x : d->transform()->position().z;
    // Counts back from the leading edge: with the edge at 500 and movement in the positive
    // direction, decor below -180 goes; with the edge at -500 and negative movement, decor above
    // 180 goes.
    if (positive ? v < outerEdge - 680 : v > outerEdge + 680) Destroy(d);
  }
}

void GameSpace5::Update() {
  if (!isResLoaded) return;
  Transform* player = FishWorld::Diver();
  if (!player) player = transform();
  const Vector3 p = player->position();
  dx = p.x - x0;
  dz = p.z - z0;
  // Nothing happens until the diver is within `porog` of a border of the window or beyond it. `dx`
  // and `dz` hold his whole movement since the last slide, not that of one frame.
  if (!(p.x > x2 - porog || p.z > z2 - porog || p.x < x1 + porog || p.z < z1 + porog)) return;
  xxx1 = x1, zzz1 = z1, xxx2 = x2, zzz2 = z2;
  {
    // The strip the window gains in x: with `x2` at 300 and `dx` at 40 it runs from 300 to 340.
    // With `dx` at 0 it has no width and gets no copies.
    const float a = dx > 0 ? x2 : x1 + dx, b = dx > 0 ? x2 + dx : x1;
    Populate(a, b, z1 + dz, z2 + dz, dz < 0 && std::fabs(dz) > std::fabs(dx) ? 2 : 0);
    if (dx != 0) RemoveDecorBehind(true, dx > 0 ? x2 + dx : x1 + dx, dx > 0);
  }
  {
    const float a = dz > 0 ? z2 + dz : z1 + dz, b = dz > 0 ? z2 + 2 * dz : z1;
    Populate(x1 + dx, x2 + dx, a, b, std::fabs(dz) < std::fabs(dx) ? 2 : 0);
    if (dz != 0) RemoveDecorBehind(false, dz > 0 ? z2 + dz : z1 + dz, dz > 0);
  }
  // The window keeps its size and moves by the diver's whole offset, after both strips have been
  // worked out from the old borders.
  x1 = xxx1 + dx, x2 = xxx2 + dx, z1 = zzz1 + dz, z2 = zzz2 + dz;
  dx = dz = 0;
  x0 = p.x;
  z0 = p.z;
}

// ---------------------------------------------------------------------------------------------

void decor::OnTriggerEnter(Collider* other) {
  if (!other || gameObject()->name() == "Boat") return;
  GameObject* o = other->gameObject();
  if (o->name() == gameObject()->name() || !o->CompareTag("decor")) return;
  auto* theirs = o->GetComponent<decor>();
  // The first piece to handle the contact marks itself and goes; the second then sees the mark and
  // stays, so an overlapping pair does not vanish together.
  if (!theirs || theirs->isdestroying) return;
  isdestroying = true;
  Destroy(gameObject());
}

// ---------------------------------------------------------------------------------------------

void CircularMovement::OnEnable() {
  // Circling starts with the diver's death and stops when the hunt begins. `OnDisable` drops both
  // subscriptions, as the callbacks hold `this`.
  subs_ += PlayerHealth::PlayerDeath.Subscribe([this] { isMoving = true; });
  subs_ += PlayerTriggers::GoHunting.Subscribe([this] { isMoving = false; });
  soundInterval = Random::Range(10.0f, 20.0f);
}

void CircularMovement::OnDisable() { subs_.Reset(); }

void CircularMovement::Start() {
  // The starting place becomes the middle of the circle, so the first moving frame jumps out to
  // `radius`.
  centerPosition = lastPosition = transform()->position();
  audioSource = GetComponent<AudioSource>();
}

void CircularMovement::Update() {
  if (!isMoving) return;
  const float dt = Time::deltaTime();
  angle += speed * dt;
  const Vector3 next(centerPosition.x + radius * std::cos(angle), transform()->position().y,
                     centerPosition.z + radius * std::sin(angle));
  // Faces the way it moves; two equal positions give no direction to look in.
  if (next != lastPosition) transform()->SetRotation(Quaternion::LookRotation(next - lastPosition));
  transform()->SetPosition(next);
  lastPosition = next;
  soundTimer += dt;
  // The timer runs only while the object moves, and each round draws a new wait of 10 to 20
  // seconds, even if there is no clip to play.
  if (soundTimer >= soundInterval) {
    if (audioSource && randomSound) audioSource->PlayOneShot(randomSound);
    soundTimer = 0;
    soundInterval = Random::Range(10.0f, 20.0f);
  }
}
