/*
 * Checks the looks and models given to fish, using the shipped fish catalogue and a few
 * hand-picked kinds. The catalogue is read from the assets folder, and each record goes through
 * FishLooks::For to get a look and then through FishLooks::Build to get meshes. The remaining
 * tests stop at the look and compare its fields, so they need neither the catalogue nor a mesh.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/render/Mesh.h"
#include "game/world/fish/FishLooks.h"

namespace {
struct Kind {
  std::string type;
  float weight = 0;
  bool enemy = false;
  int predatorType = 0;
};

std::vector<Kind> ShippedFish() {
  std::ifstream in(std::string(LD_ASSETS_DIR) + "/Passports/Fishes.json");
  const auto records = nlohmann::json::parse(in);
  std::vector<Kind> kinds;
  for (const auto& r : records) {
    Kind k;
    k.type = r["equipmentType"];
    k.enemy = r["isEnemy"];
    const auto& names = r["equipmentParams"];
    const auto& values = r["equipmentParamFloats"];
    // The two arrays are parallel: the value of a named parameter stands at the same index in the
    // other array. A record without one of these names keeps the default of 0.
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == "fishWeight") k.weight = values[i];
      if (names[i] == "predatorType") k.predatorType = values[i];
    }
    kinds.push_back(k);
  }
  return kinds;
}

// Two looks count as the same kind when this string matches. The height is cut to whole
// thousandths, so 0.1234 and 0.1239 both give 123, and a difference in length or width alone does
// not tell two looks apart.
std::string Key(const FishLook& l) {
  return l.family + "|" + Color::ToHtmlStringRGB(l.back) + "|" + Color::ToHtmlStringRGB(l.fins) + "|" +
         std::to_string(static_cast<int>(l.height * 1000));
}

/// Faces whose winding points into the body are drawn inside out; a mesh must have none facing
/// against its own normals.
int FacesAgainstNormals(const Mesh& m) {
  const auto& v = m.vertices();
  const auto& n = m.normals();
  const auto t = m.triangles();
  int bad = 0;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const auto a = static_cast<std::size_t>(t[i]), b = static_cast<std::size_t>(t[i + 1]),
               c = static_cast<std::size_t>(t[i + 2]);
    const Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
    // Slivers with almost no area are skipped, since the direction of their cross product is
    // mostly rounding error. The three normals need no averaging because only the sign of the
    // product matters.
    if (face.sqrMagnitude() > 1e-14f && Vector3::Dot(face, n[a] + n[b] + n[c]) < 0) ++bad;
  }
  return bad;
}
}  // namespace

TEST(FishLooks, EveryShippedKindHasItsOwnWellFormedModel) {
  const auto kinds = ShippedFish();
  // The count is exact, so adding or removing a kind in the catalogue means changing it here too.
  ASSERT_EQ(kinds.size(), 69u);
  std::set<std::string> looks;
  for (const auto& k : kinds) {
    const FishLook look = FishLooks::For(k.type, k.weight, k.enemy, k.predatorType);
    EXPECT_TRUE(looks.insert(Key(look)).second) << k.type << " looks like another kind";
    const FishModel model = FishLooks::Build(look);
    // This has to stop the test, as both pointers are dereferenced just below.
    ASSERT_TRUE(model.body && model.tail) << k.type;
    for (const auto* mesh : {model.body.get(), model.tail.get()}) {
      EXPECT_GT(mesh->triangles().size(), 0u) << k.type;
      EXPECT_EQ(mesh->colors().size(), mesh->vertices().size()) << k.type;
      EXPECT_EQ(FacesAgainstNormals(*mesh), 0) << k.type << " " << mesh->name();
    }
    // The body spans about the length the weight gives, snout forward.
    const Bounds b = model.body->bounds();
    // For a look 2 units long, the body may measure from 1.1 to 2.9 along z.
    EXPECT_NEAR(b.size().z, look.length, look.length * 0.45f) << k.type;
    EXPECT_GT(b.max().z, 0.3f * look.length) << k.type;
    EXPECT_LT(model.body->vertexCount(), 2000) << k.type << " is not low-poly";
  }
}

TEST(FishLooks, PredatorsAndBossesStandOut) {
  const FishLook pike = FishLooks::For("Pike", 10, false, 0);
  const FishLook fierce = FishLooks::For("Pike2", 13, true, 1);
  const FishLook boss = FishLooks::For("Tuna", 150, true, 3);
  const FishLook tuna = FishLooks::For("Tuna1", 172.5f, false, 0);
  EXPECT_FALSE(pike.teeth);
  EXPECT_TRUE(fierce.teeth);
  EXPECT_GT(fierce.eye.r, 0.5f) << "a biter's eyes are red";
  EXPECT_TRUE(boss.boss);
  EXPECT_GT(boss.length, tuna.length) << "a boss outgrows a heavier kin";
}

TEST(FishLooks, FamiliesKeepTheirOutline) {
  struct Case {
    const char* type;
    FishBodyPlan plan;
  } cases[] = {{"Stingray3", FishBodyPlan::Ray},
               {"Octopus", FishBodyPlan::Cephalopod},
               {"GiantSquid", FishBodyPlan::Cephalopod},
               {"Liopleurodon", FishBodyPlan::Reptile},
               {"Carp2", FishBodyPlan::Fusiform},
               {"Unheard", FishBodyPlan::Fusiform}};
  for (const auto& c : cases) EXPECT_EQ(FishLooks::For(c.type, 10, false, 0).plan, c.plan) << c.type;
  // A ray is wider than tall; a barracuda far longer than deep.
  const FishLook ray = FishLooks::For("Stingray", 60, false, 0);
  EXPECT_GT(ray.width, ray.height * 5);
  const FishLook cuda = FishLooks::For("Barracuda", 25, false, 0);
  EXPECT_LT(cuda.height, 0.15f);
}
