/*
 * Builds the repeating lake floor tiles from the recipes in "World/Lakes". `Load` reads the
 * recipes, `Heights` turns a recipe's seed into a height field that wraps at its edges, and
 * `RegisterTemplates` combines both with materials and scattered rocks and weeds into one prefab
 * per lake. Everything random comes from generators seeded by the recipe, so a lake looks the same
 * each time it is built. The order of the random draws is therefore part of the result: adding or
 * moving one reshapes existing lakes.
 */
#include "game/world/scene/LakeTiles.h"

#include <cmath>
#include <memory>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"

namespace LakeTiles {

namespace {

// Gives white when the key is missing or not a string. The `contains` test must come first,
// because `operator[]` on a const json object requires the key to exist.
Color ParseColour(const nlohmann::json& j, const char* key) {
  Color c = Color::white;
  if (j.contains(key) && j[key].is_string()) Color::ParseHtmlString(j[key].get<std::string>(), c);
  return c;
}

/// Smooth noise that repeats every `cells` lattice steps across the unit square.
class TileNoise {
 public:
  // Takes `cells` squared numbers from the shared generator, 9 for 3 cells and 256 for 16, so the
  // order in which noises are constructed decides which values each one gets.
  TileNoise(std::mt19937& rng, int cells) : cells_(cells), values_(static_cast<std::size_t>(cells * cells)) {
    std::uniform_real_distribution<float> d(0, 1);
    for (float& v : values_) v = d(rng);
  }
  // Blends the four lattice values around the point. With 3 cells, u = 0.5 gives x = 1.5, halfway
  // between columns 1 and 2; u = 1 gives column 3, which wraps to column 0 and so equals u = 0.
  float At(float u, float v) const {
    const float x = u * cells_, y = v * cells_;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = Smooth(x - x0), fy = Smooth(y - y0);
    const float a = Lattice(x0, y0), b = Lattice(x0 + 1, y0), c = Lattice(x0, y0 + 1), d = Lattice(x0 + 1, y0 + 1);
    return Mathf::Lerp(Mathf::Lerp(a, b, fx), Mathf::Lerp(c, d, fx), fy);
  }

 private:
  // Flat at both 0 and 1, so the slope has no crease where one lattice cell meets the next.
  static float Smooth(float t) { return t * t * (3 - 2 * t); }
  float Lattice(int x, int y) const {
    // The remainder of a negative number is negative in C++, hence the second step: with 3 cells,
    // -1 becomes -1, then 2.
    const int wx = ((x % cells_) + cells_) % cells_, wy = ((y % cells_) + cells_) % cells_;
    return values_[static_cast<std::size_t>(wy * cells_ + wx)];
  }
  int cells_;
  std::vector<float> values_;
};

// One piece of scenery: its place as fractions of the tile's side, a size factor and a turn in
// degrees.
struct Scatter {
  float u, v, scale, turn;
};

std::vector<Scatter> ScatterPoints(std::mt19937& rng, int count) {
  // The margin of 0.04 keeps centres 2.4 units from the edge of a 60-unit tile, so scenery hardly
  // reaches into the neighbour.
  std::uniform_real_distribution<float> d(0.04f, 0.96f), s(0.6f, 1.6f), r(0, 360);
  std::vector<Scatter> out;
  for (int i = 0; i < count; ++i) out.push_back({d(rng), d(rng), s(rng), r(rng)});
  return out;
}

}  // namespace

// Keeps the order of the file, since `RegisterTemplates` numbers its paths by position. Missing
// keys take the defaults given here.
std::vector<LakeFloorRecipe> Load() {
  std::vector<LakeFloorRecipe> out;
  const auto j = Resources::LoadJson("World/Lakes");
  if (!j || !j->contains("lakes") || !(*j)["lakes"].is_array()) {
    Debug::LogError("The lakes' floors cannot be read from World/Lakes");
    return out;
  }
  for (const auto& e : (*j)["lakes"]) {
    LakeFloorRecipe s;
    s.name = e.value("name", std::string());
    s.seed = e.value("seed", 1u);
    s.relief = e.value("relief", 4.0f);
    s.sand = ParseColour(e, "sand");
    s.weed = ParseColour(e, "weed");
    s.rock = ParseColour(e, "rock");
    s.rocks = e.value("rocks", 0);
    s.weeds = e.value("weeds", 0);
    s.shallows = e.value("shallows", 0.0f);
    out.push_back(std::move(s));
  }
  return out;
}

// Sums three noises of rising frequency whose weights add up to 1, adds the sandbank, closes the
// edges and stretches the result to 0 to 1. Each term repeats across the unit square, which is
// what lets the tile repeat.
std::vector<float> Heights(const LakeFloorRecipe& recipe) {
  std::mt19937 rng(recipe.seed);
  const TileNoise broad(rng, 3), middle(rng, 6), fine(rng, 16);
  const float shallowPhase = std::uniform_real_distribution<float>(0, 1)(rng);
  std::vector<float> h(static_cast<std::size_t>(kResolution * kResolution));
  const float last = static_cast<float>(kResolution - 1);
  float lo = 1e9f, hi = -1e9f;
  for (int z = 0; z < kResolution; ++z) {
    for (int x = 0; x < kResolution; ++x) {
      const float u = x / last, v = z / last;
      float value = 0.55f * broad.At(u, v) + 0.33f * middle.At(u, v) + 0.12f * fine.At(u, v);
      // A sandbank rising across the tile, stronger in the lakes with wide shallows.
      const float bank = 0.5f + 0.5f * std::sin(2 * Mathf::PI * (u + shallowPhase)) * std::cos(2 * Mathf::PI * v);
      // Squaring narrows the bank: at shallows 1, a bank of 1 adds 0.6 but one of 0.5 only 0.15.
      // As the field is rescaled later, shallows change the floor's shape and not its total
      // relief.
      value += recipe.shallows * 0.6f * bank * bank;
      h[static_cast<std::size_t>(z * kResolution + x)] = value;
    }
  }
  // The last row and column are the first ones again, to the bit, so neighbouring tiles meet.
  const auto at = [&](int x, int z) -> float& { return h[static_cast<std::size_t>(z * kResolution + x)]; };
  // The first pass sets two corners from sample (0, 0) and the last pass carries that value to the
  // far corner, so all four corners agree.
  for (int i = 0; i < kResolution; ++i) {
    at(kResolution - 1, i) = at(0, i);
    at(i, kResolution - 1) = at(i, 0);
  }
  for (float value : h) {
    lo = std::min(lo, value);
    hi = std::max(hi, value);
  }
  // Stretches the field so each lake uses its full relief: with a range of 0.2 to 1.0, 0.6 becomes
  // 0.5. A completely flat field becomes 0 instead of dividing by zero.
  for (float& value : h) value = hi > lo ? (value - lo) / (hi - lo) : 0;
  return h;
}

// Prepares the shared data of each lake once and registers a builder that only creates objects
// around it. The rock and weed meshes are shared by all lakes.
std::vector<std::string> RegisterTemplates(const std::vector<LakeFloorRecipe>& lakes) {
  std::vector<std::string> paths;
  auto rockMesh = Mesh::CreateSphere(1.0f, 10, 6);
  auto weedMesh = Mesh::CreateBox(Vector3(0.12f, 1.0f, 0.5f));
  for (std::size_t i = 0; i < lakes.size(); ++i) {
    const LakeFloorRecipe& recipe = lakes[i];
    // Every copy of a lake's tile shares one height field, one material and its scenery meshes.
    auto data = std::make_shared<TerrainData>();
    data->SetHeightmapResolution(kResolution);
    data->SetSize(Vector3(kSize, recipe.relief, kSize));
    const std::vector<float> heights = Heights(recipe);
    data->SetHeights(0, 0, heights, kResolution);
    auto ground = std::make_shared<Material>(ShaderName::kTerrain);
    ground->SetColor(MaterialProperty::kSandColor, recipe.sand);
    ground->SetColor(MaterialProperty::kGrassColor, recipe.weed);
    ground->SetColor(MaterialProperty::kRockColor, recipe.rock);
    // The three thresholds scale with the relief, so the bands keep their proportions; a relief of
    // 4 puts them at 1.4, 2.8 and 3.68.
    ground->SetFloat(MaterialProperty::kSandHeight, recipe.relief * 0.35f);
    ground->SetFloat(MaterialProperty::kGrassHeight, recipe.relief * 0.7f);
    ground->SetFloat(MaterialProperty::kRockHeight, recipe.relief * 0.92f);
    auto rockMaterial = std::make_shared<Material>(ShaderName::kLit);
    rockMaterial->SetColor(recipe.rock);
    auto weedMaterial = std::make_shared<Material>(ShaderName::kLit);
    weedMaterial->SetColor(recipe.weed);

    // A generator of its own keeps the scenery independent of how many numbers `Heights` draws.
    // The unsigned arithmetic simply wraps for large seeds.
    std::mt19937 rng(recipe.seed * 7919u + 13u);
    // Rocks are drawn before weeds from the same generator, so changing a lake's rock count also
    // moves its weeds.
    const std::vector<Scatter> rocks = ScatterPoints(rng, recipe.rocks);
    const std::vector<Scatter> weeds = ScatterPoints(rng, recipe.weeds);
    auto heightAt = [data](float u, float v) { return data->GetInterpolatedHeight(u, v) * 1.0f; };

    std::string path = "World/Tiles/Lake" + std::to_string(i);
    // Captures by copy, including the recipe behind the reference, so the builder does not depend
    // on `lakes` after this function returns.
    Resources::RegisterPrefab(path, [=](GameObject& root) {
      root.SetLayer(LayerMask::NameToLayer("plane"));
      auto* terrain = root.AddComponent<Terrain>();
      terrain->SetTerrainData(data);
      terrain->SetMaterialTemplate(ground);
      auto* collider = root.AddComponent<TerrainCollider>();
      // Must get the same heights and size as the terrain data, or divers would collide with a
      // floor other than the one drawn.
      collider->SetHeights(kResolution, kResolution, heights, Vector3(kSize, recipe.relief, kSize));
      for (const Scatter& r : rocks) {
        GameObject* rock = GameObject::Create("Rock", root.transform());
        rock->transform()->SetLocalPosition(Vector3(r.u * kSize, heightAt(r.u, r.v), r.v * kSize));
        rock->transform()->SetLocalScale(Vector3(r.scale * 1.4f, r.scale * 0.8f, r.scale));
        rock->transform()->SetLocalEulerAngles(Vector3(0, r.turn, 0));
        rock->AddComponent<MeshFilter>()->SetSharedMesh(rockMesh);
        rock->AddComponent<MeshRenderer>()->SetSharedMaterial(rockMaterial);
      }
      for (const Scatter& w : weeds) {
        GameObject* weed = GameObject::Create("Weed", root.transform());
        // Scales of 0.6 to 1.6 give heights of 1.64 to 3.04. The mesh is 1 high, so this is also
        // its y scale, and half of it lifts the weed's centre to stand it on the floor.
        const float tall = 0.8f + w.scale * 1.4f;
        weed->transform()->SetLocalPosition(Vector3(w.u * kSize, heightAt(w.u, w.v) + tall * 0.5f, w.v * kSize));
        weed->transform()->SetLocalScale(Vector3(1, tall, 1));
        // The lean follows from the size: -2.4 degrees at scale 0.6, upright at 1 and 3.6 at 1.6.
        weed->transform()->SetLocalEulerAngles(Vector3(w.scale * 6 - 6, w.turn, 0));
        weed->AddComponent<MeshFilter>()->SetSharedMesh(weedMesh);
        weed->AddComponent<MeshRenderer>()->SetSharedMaterial(weedMaterial);
      }
    });
    paths.push_back(std::move(path));
  }
  return paths;
}

}  // namespace LakeTiles
