/*
 * Turns an equipment type and a few traits into a FishLook, and a look into a body mesh and a
 * separate tail mesh. For starts from the proportions and colours of a family, then applies the
 * variant number, the weight, hostility and boss rank in that order, since later steps adjust what
 * earlier ones set. Build reads nothing but the look and picks the shapes by body plan, collecting
 * them in a Builder that is used up once its mesh is finished. Specks and spine heights are hashed
 * from the type name, so equal looks give equal meshes. Bodies lie along z with the snout at the
 * positive end, y up and x across.
 */
#include "game/world/fish/FishLooks.h"

#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/render/Mesh.h"

namespace {

Color Hex(const char* text) {
  Color c;
  Color::ParseHtmlString(text, c);
  return c;
}

/// What a family looks like before size and variant are applied.
struct Family {
  const char* name;
  FishBodyPlan plan;
  FishTail tail;
  // Height and width are fractions of the body length. Peak is where the body is thickest, from 0
  // at the tail to 1 at the snout.
  float height, width, peak;
  const char *back, *belly, *fins;
  // Sets how tightly the bars are packed rather than their exact number; 0 means none. Body turns
  // it into a wave along the length.
  int bars;
  const char* barColor;
  bool spotted;
  const char* spotColor;
  // Rise of the dorsal fin as a fraction of the body height; 0 leaves the fin out.
  float dorsal;
  bool spiny;
  // Both are fractions of the body length, and eyeSize is the eye's full width. A pectoral of 0
  // leaves those fins out.
  float pectoral, eyeSize;
  /// Length of an adult of 10 kg; other weights scale with the cube root.
  float lengthAt10kg;
  // Read only when the tail is made of arms.
  int arms;
};

// Families are told apart at a glance by outline first (deep carp, needle barracuda, disc ray,
// torpedo tuna, finned lionfish), then by colour and pattern.
constexpr std::array kFamilies = {
    Family{"Coralgrouper", FishBodyPlan::Fusiform, FishTail::Round, 0.34f, 0.16f, 0.58f, "#8E3A2C", "#E7B08C", "#6E2A20",
           0, "", true, "#F2D4B8", 0.45f, true, 0.13f, 0.045f, 0.95f, 0},
    Family{"Cobia", FishBodyPlan::Fusiform, FishTail::Forked, 0.18f, 0.12f, 0.65f, "#3E3128", "#E8E2D8", "#2C241E", 1,
           "#1A1512", false, "", 0.35f, false, 0.16f, 0.035f, 1.3f, 0},
    Family{"Carp", FishBodyPlan::Fusiform, FishTail::Forked, 0.36f, 0.15f, 0.6f, "#7C6A28", "#E9C86A", "#8A5A28", 0, "",
           false, "", 0.4f, false, 0.11f, 0.04f, 0.9f, 0},
    Family{"Whitegrunt", FishBodyPlan::Fusiform, FishTail::Forked, 0.32f, 0.14f, 0.6f, "#B9C0C8", "#F1F1EC", "#D9B84A",
           5, "#E6C24A", false, "", 0.45f, true, 0.12f, 0.055f, 1.15f, 0},
    Family{"Amur", FishBodyPlan::Fusiform, FishTail::Forked, 0.22f, 0.13f, 0.58f, "#55603F", "#D9D3AE", "#4A5236", 0,
           "", true, "#3A4228", 0.35f, false, 0.1f, 0.035f, 1.0f, 0},
    Family{"Pike", FishBodyPlan::Fusiform, FishTail::Forked, 0.14f, 0.1f, 0.45f, "#3B5726", "#E2DDA8", "#6A6A2A", 7,
           "#B8C070", false, "", 0.3f, false, 0.08f, 0.04f, 1.1f, 0},
    Family{"Barracuda", FishBodyPlan::Fusiform, FishTail::Forked, 0.12f, 0.09f, 0.55f, "#7F8D99", "#E9EEF2", "#56626C",
           9, "#3D4852", false, "", 0.3f, false, 0.07f, 0.04f, 1.35f, 0},
    Family{"RedRockfish", FishBodyPlan::Fusiform, FishTail::Round, 0.36f, 0.17f, 0.6f, "#C32E24", "#F0A090", "#A0201A",
           0, "", true, "#E8C0B0", 0.7f, true, 0.14f, 0.07f, 0.85f, 0},
    Family{"GoldRedeye", FishBodyPlan::Fusiform, FishTail::Forked, 0.33f, 0.13f, 0.62f, "#D9A634", "#F6E2A0", "#C8402C",
           0, "", false, "", 0.5f, false, 0.12f, 0.085f, 1.05f, 0},
    Family{"Lionfish", FishBodyPlan::Fusiform, FishTail::Round, 0.3f, 0.14f, 0.62f, "#B8361E", "#F2E6DA", "#E8B0A0", 8,
           "#F6F0E8", false, "", 1.2f, true, 0.42f, 0.05f, 1.2f, 0},
    Family{"Stingray", FishBodyPlan::Ray, FishTail::Whip, 0.09f, 0.95f, 0.62f, "#867A64", "#EDEAE2", "#6A5E4A", 0, "",
           true, "#5E5444", 0, false, 0, 0.03f, 0.55f, 0},
    Family{"Tuna", FishBodyPlan::Fusiform, FishTail::Lunate, 0.27f, 0.2f, 0.55f, "#1D3768", "#D8DDE4", "#E8C234", 0, "",
           false, "", 0.4f, false, 0.14f, 0.03f, 0.72f, 0},
    Family{"Shark", FishBodyPlan::Fusiform, FishTail::Shark, 0.17f, 0.15f, 0.58f, "#5C6872", "#EEF0F0", "#4A545C", 0,
           "", false, "", 0.85f, false, 0.2f, 0.025f, 0.95f, 0},
    Family{"Fangtooth", FishBodyPlan::Fusiform, FishTail::Round, 0.4f, 0.2f, 0.75f, "#2A221F", "#4A3A34", "#3A2E2A", 0,
           "", false, "", 0.3f, false, 0.1f, 0.06f, 1.6f, 0},
    Family{"Octopus", FishBodyPlan::Cephalopod, FishTail::Arms, 0.4f, 0.38f, 0.6f, "#C2542C", "#E8A070", "#A8401E", 0,
           "", true, "#E8B890", 0, false, 0, 0.07f, 0.55f, 8},
    Family{"Arapaima", FishBodyPlan::Fusiform, FishTail::Round, 0.16f, 0.13f, 0.62f, "#56604E", "#B8362A", "#7A2A22", 6,
           "#A8342A", false, "", 0.25f, false, 0.08f, 0.03f, 0.8f, 0},
    Family{"Cuttlefish", FishBodyPlan::Cephalopod, FishTail::Arms, 0.3f, 0.34f, 0.45f, "#8A6A4A", "#E0D0B8", "#C8B090", 9,
           "#4A3424", false, "", 0, false, 0, 0.06f, 0.7f, 8},
    Family{"Gulper", FishBodyPlan::Fusiform, FishTail::Whip, 0.12f, 0.08f, 0.85f, "#141414", "#2A2420", "#202020", 0, "",
           false, "", 0.15f, false, 0.05f, 0.03f, 2.0f, 0},
    Family{"AtlanticCod", FishBodyPlan::Fusiform, FishTail::Round, 0.24f, 0.15f, 0.65f, "#7A6C48", "#EDE6D0", "#6A5C3C",
           0, "", true, "#4E4430", 0.4f, false, 0.12f, 0.04f, 0.85f, 0},
    Family{"GiantSquid", FishBodyPlan::Cephalopod, FishTail::Arms, 0.22f, 0.22f, 0.4f, "#A2302A", "#E0807A", "#8A2420", 0,
           "", true, "#D86A60", 0, false, 0, 0.08f, 0.75f, 10},
    Family{"Opthalmosaurus", FishBodyPlan::Reptile, FishTail::Lunate, 0.2f, 0.17f, 0.6f, "#4E6C8A", "#E2E8EC", "#3C566E",
           0, "", false, "", 0.45f, false, 0.14f, 0.09f, 0.45f, 0},
    Family{"Liopleurodon", FishBodyPlan::Reptile, FishTail::Round, 0.2f, 0.2f, 0.75f, "#3E4A34", "#C8C4A4", "#2E3826",
           0, "", true, "#2A3420", 0, false, 0.24f, 0.035f, 0.4f, 0},
};

// The match is exact, case included. The pointer leads into the static table and stays valid; null
// tells For to use its plain fish.
const Family* FindFamily(std::string_view name) {
  for (const auto& f : kFamilies) {
    if (name == f.name) return &f;
  }
  return nullptr;
}

Color Shade(Color c, float hueShift, float valueScale) {
  float h, s, v;
  Color::RGBToHSV(c, h, s, v);
  // Adding 1 before the remainder keeps small negative shifts in range: 0.01 - 0.03 wraps to 0.98,
  // and 0.98 + 0.03 wraps to 0.01. The shift must stay above -1.
  h = std::fmod(h + hueShift + 1.0f, 1.0f);
  return Color::HSVToRGB(h, s, Mathf::Clamp01(v * valueScale));
}

/// Collects triangles and turns each to face the way its vertices' normals point, so the shapes
/// below never have to track winding by hand.
struct Builder {
  std::vector<Vector3> v, n;
  std::vector<Color> c;
  std::vector<int> t;

  int Add(Vector3 p, Vector3 normal, Color col) {
    v.push_back(p);
    n.push_back(normal.normalized());
    c.push_back(col);
    return static_cast<int>(v.size()) - 1;
  }
  void Tri(int a, int b, int d) {
    const Vector3 face = Vector3::Cross(v[b] - v[a], v[d] - v[a]);
    // When the face points against the summed normals, swapping two corners reverses it. The
    // normals passed to Add therefore decide which side is visible.
    if (Vector3::Dot(face, n[a] + n[b] + n[d]) < 0) std::swap(b, d);
    t.insert(t.end(), {a, b, d});
  }
  /// A flat triangle seen from both sides: fins, teeth, tails.
  void Blade(Vector3 a, Vector3 b, Vector3 d, Color col) {
    Vector3 face = Vector3::Cross(b - a, d - a).normalized();
    // Three points in a line span no face and have no direction to shade by, so nothing is added.
    if (face.sqrMagnitude() < 1e-12f) return;
    // Each side gets three vertices of its own, because the two sides need opposite normals.
    Tri(Add(a, face, col), Add(b, face, col), Add(d, face, col));
    Tri(Add(a, -face, col), Add(b, -face, col), Add(d, -face, col));
  }
  /// A small diamond: an eye or a fin ray's tip.
  void Bead(Vector3 centre, float r, Color col) {
    const Vector3 dirs[6] = {Vector3::right, Vector3::left, Vector3::up, Vector3::down, Vector3::forward, Vector3::back};
    int idx[6];
    // These six points only supply positions. Each of the eight facets below adds three new
    // vertices with one shared diagonal normal, which keeps the facets flat shaded.
    for (int i = 0; i < 6; ++i) idx[i] = Add(centre + dirs[i] * r, dirs[i], col);
    for (int x : {0, 1}) {
      for (int y : {2, 3}) {
        for (int z : {4, 5}) {
          const int a = Add(v[idx[x]], dirs[x] + dirs[y] + dirs[z], col);
          const int b = Add(v[idx[y]], dirs[x] + dirs[y] + dirs[z], col);
          const int d = Add(v[idx[z]], dirs[x] + dirs[y] + dirs[z], col);
          Tri(a, b, d);
        }
      }
    }
  }
  std::shared_ptr<Mesh> Finish(const std::string& name) {
    auto m = std::make_shared<Mesh>();
    m->SetName(name);
    // The arrays are moved into the mesh, so the builder must not be used for another shape
    // afterwards.
    m->SetVertices(std::move(v));
    m->SetNormals(std::move(n));
    m->SetColors(std::move(c));
    m->SetTriangles(std::move(t));
    return m;
  }
};

/// Cheap repeatable noise for speckles, so a kind always wears the same pattern.
float Hash(int a, int b, int seed) {
  // The products are meant to wrap, which is well defined for unsigned numbers but not for signed
  // ones.
  unsigned h = static_cast<unsigned>(a) * 73856093u ^ static_cast<unsigned>(b) * 19349663u ^
               static_cast<unsigned>(seed) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // The low 16 bits divided by 65535 give a value from 0 to 1, both ends included.
  return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

int Seed(const std::string& s) {
  unsigned h = 7;
  for (char ch : s) h = h * 31u + static_cast<unsigned char>(ch);
  // Dropping the top bit keeps the result from being negative as an int.
  return static_cast<int>(h & 0x7FFFFFFF);
}

/// Thickness along the body (t from 0 at the tail to 1 at the snout), thickest at `peak`.
float Girth(float t, float peak) {
  // A quarter sine rises to the peak and a quarter cosine falls after it. With a peak of 0.6, t =
  // 0.3 gives sin 45 degrees, 0.707, which the power below fills out to about 0.78. The peak must
  // be below 1, or the second branch divides by zero at the snout.
  const float s = t < peak ? std::sin(t / peak * Mathf::PI * 0.5f)
                           : std::cos((t - peak) / (1 - peak) * Mathf::PI * 0.5f);
  // The inner limit keeps a cosine rounded just below zero out of the power, which would give NaN.
  // The outer one keeps tail and snout from closing to a point.
  return Mathf::Max(0.06f, std::pow(Mathf::Max(0.0f, s), 0.7f));
}

/// The body as rings from the tail (z = -length/2) to the snout, coloured back to belly with the
/// kind's bars and specks; `squash` flattens it for rays.
void Body(Builder& b, const FishLook& k, float len, float h, float w, int seed) {
  constexpr int rings = 14, segments = 14;
  // Triangles index from here, so a body can also be added to a builder that already holds
  // vertices.
  const int base = static_cast<int>(b.v.size());
  for (int r = 0; r <= rings; ++r) {
    const float t = static_cast<float>(r) / rings;
    const float g = Girth(t, k.peak);
    const float z = (t - 0.5f) * len;
    // The last point of a ring repeats the first one's position, so 14 segments need 15 points and
    // the faces close without wrapping the index.
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.0f * Mathf::PI * static_cast<float>(s) / segments;
      const float up = std::cos(a);
      Vector3 p(std::sin(a) * w * 0.5f * g, up * h * 0.5f * g, z);
      // The normal of an ellipse leans towards its short axis, hence the division by width and
      // height: a flat ray is lit almost wholly from above or below. The taper along z is ignored.
      const Vector3 normal(std::sin(a) / Mathf::Max(w, 1e-3f), up / Mathf::Max(h, 1e-3f), 0);
      // The back colour is full once up passes about 0.32 and the belly colour below about -0.39,
      // with a blend along the flank between them.
      Color col = Color::Lerp(k.belly, k.back, Mathf::Clamp01(up * 1.4f + 0.55f));
      if (k.bars > 0 && up > -0.35f && t > 0.12f && t < 0.85f) {
        // With 5 bars the sine makes three full waves along the body. The limits on t drop the one
        // nearest the tail, which leaves bars around t = 0.42 and t = 0.75. The limit on up keeps
        // bars off the belly.
        if (std::sin(t * k.bars * Mathf::PI * 1.2f) > 0.55f) col = Color::Lerp(col, k.barColor, 0.8f);
      }
      // Chosen per vertex, so about a quarter of the points carry a speck, which fades out towards
      // its neighbours.
      if (k.spotted && Hash(r, s, seed) > 0.72f) col = Color::Lerp(col, k.spotColor, 0.75f);
      b.Add(p, normal, col);
    }
  }
  const int stride = segments + 1;
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      // Two neighbouring points and the two in the next ring form a quad, cut into two triangles.
      // Their winding does not matter, as Tri corrects it.
      const int a = base + r * stride + s, up = a + stride;
      b.Tri(a, a + 1, up + 1);
      b.Tri(a, up + 1, up);
    }
  }
}

void Eyes(Builder& b, const FishLook& k, float len, float h, float w, float at) {
  const float z = (at - 0.5f) * len;
  const float g = Girth(at, k.peak);
  // The lower limit keeps the eyes of tiny fish from vanishing.
  const float r = Mathf::Max(0.012f, k.eyeSize * len * 0.5f);
  for (float side : {1.0f, -1.0f}) {
    // Placed at 0.92 of the half width, so the eye is partly sunk into the flank.
    const Vector3 c(side * w * 0.5f * g * 0.92f, h * 0.14f * g, z);
    b.Bead(c, r, Color(0.95f, 0.95f, 0.9f));
    // The iris sits 0.55 r outwards with a radius of 0.6 r. It therefore reaches 1.15 r and pokes
    // through the white bead instead of hiding inside it.
    b.Bead(c + Vector3(side * r * 0.55f, 0, r * 0.15f), r * 0.6f, k.eye);
  }
}

void Teeth(Builder& b, float len, float h, float w) {
  const float z0 = 0.5f * len * 0.9f;
  const Color white(0.97f, 0.96f, 0.9f);
  for (int i = 0; i < 4; ++i) {
    for (float side : {1.0f, -1.0f}) {
      const float z = z0 - static_cast<float>(i) * len * 0.025f;
      // The rows spread as they go back, from 0.08 to 0.23 of the width, following the widening
      // jaw.
      const float x = side * w * (0.08f + 0.05f * i);
      const float tooth = h * 0.1f;
      // The upper tooth hangs from -0.02 h to -0.12 h and the lower one rises from -0.06 h to 0.02
      // h, so the two rows overlap like a closed bite.
      b.Blade({x, -h * 0.02f, z}, {x, -h * 0.02f - tooth, z - len * 0.008f}, {x, -h * 0.02f, z - len * 0.02f}, white);
      b.Blade({x, -h * 0.06f, z}, {x, -h * 0.06f + tooth * 0.8f, z - len * 0.008f}, {x, -h * 0.06f, z - len * 0.02f},
              white);
    }
  }
}

void Fins(Builder& b, const FishLook& k, float len, float h, float w, int seed) {
  // Dorsal: a crest of spines for spiny kinds, a sail otherwise.
  if (k.dorsal > 0) {
    const float top = h * 0.5f;
    const float zStart = -0.2f * len, zEnd = 0.22f * len;
    const int spines = k.spinyDorsal ? 7 : 2;
    for (int i = 0; i < spines; ++i) {
      const float t0 = static_cast<float>(i) / spines, t1 = static_cast<float>(i + 1) / spines;
      const float za = Mathf::Lerp(zStart, zEnd, t0), zb = Mathf::Lerp(zStart, zEnd, t1);
      // Dividing by the length and adding 0.5 turns z back into the 0 to 1 scale of Girth: -0.2 of
      // the length becomes 0.3. The fin's foot can then follow the curve of the back, and the 0.92
      // below sinks it slightly into the body.
      const float ga = Girth(za / len + 0.5f, k.peak), gb = Girth(zb / len + 0.5f, k.peak);
      // Spines vary between 0.8 and 1.2 of the set rise, hashed from the seed so a kind keeps the
      // same crest.
      const float rise = h * k.dorsal * (k.spinyDorsal ? (0.8f + 0.4f * Hash(i, 1, seed)) : 1.0f);
      b.Blade({0, top * ga * 0.92f, za}, {0, top * gb * 0.92f, zb},
              {0, top * gb * 0.92f + rise * (k.spinyDorsal ? 1.0f : 0.3f), k.spinyDorsal ? zb : za + (zb - za) * 0.3f},
              k.fins);
    }
  }
  // Anal fin under the rear third.
  b.Blade({0, -h * 0.38f, -0.22f * len}, {0, -h * 0.38f, -0.05f * len}, {0, -h * 0.65f, -0.2f * len}, k.fins);
  // Pectorals behind the gills, swept back.
  if (k.pectoral > 0) {
    for (float side : {1.0f, -1.0f}) {
      const Vector3 root(side * w * 0.45f, -h * 0.12f, 0.2f * len);
      const float p = k.pectoral * len;
      // The tip lies p behind the root, 0.7 p outwards and 0.35 p down.
      b.Blade(root, root + Vector3(side * p * 0.7f, -p * 0.35f, -p), root + Vector3(0, 0, -p * 0.45f), k.fins);
    }
  }
}

/// Octopus, squid and cuttlefish: a rounded mantle at the front; the arms are the "tail".
void Mantle(Builder& b, const FishLook& k, float len, int seed) {
  const float h = k.height * len, w = k.width * len;
  // Uses the same ring body as fish, so the family's peak, bars and specks apply to the mantle
  // too.
  Body(b, k, len, h, w, seed);
  if (k.family == "Cuttlefish" || k.family == "GiantSquid") {
    // The skirt of fin along both sides, or the squid's spade at the back.
    for (float side : {1.0f, -1.0f}) {
      b.Blade({side * w * 0.45f, 0, -0.35f * len}, {side * w * 0.45f, 0, 0.3f * len},
              {side * w * 0.85f, 0, -0.1f * len}, k.fins);
    }
  }
  // The eyes sit near the tail end, at 0.12, because that is where the arms are attached.
  Eyes(b, k, len, h, w, 0.12f);
}

std::shared_ptr<Mesh> ArmsMesh(const FishLook& k, float len) {
  Builder b;
  // At least one arm, so the angle step never divides by zero and the mesh is not empty.
  const int arms = Mathf::Max(1, k.arms);
  // Arm length relative to the mantle: a squid's arms are 1.6 times as long as its body, while
  // those of other arm-tailed kinds outside these two families are under half of it.
  const float reach = len * (k.family == "GiantSquid" ? 1.6f : (k.family == "Octopus" ? 1.1f : 0.45f));
  const float spread = k.width * len * 0.35f;
  for (int i = 0; i < arms; ++i) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(i) / arms;
    const Vector3 root(std::cos(a) * spread, std::sin(a) * spread, 0);
    const Vector3 out(std::cos(a) * spread * 1.8f, std::sin(a) * spread * 1.8f, -reach);
    // The middle is pushed outwards from the straight line between root and tip, so each arm bows
    // instead of sticking out stiffly.
    const Vector3 mid = Vector3::Lerp(root, out, 0.5f) + Vector3(std::cos(a), std::sin(a), 0) * spread * 0.6f;
    const Vector3 thick = Vector3(-std::sin(a), std::cos(a), 0) * spread * 0.35f;
    // An arm is two blades, a wide one from the root to the middle and a narrow, paler one on to
    // the tip. The thickness runs across the arm, at right angles to its outward direction.
    b.Blade(root - thick, root + thick, mid, k.fins);
    b.Blade(root, mid + thick * 0.5f, out, Color::Lerp(k.fins, k.belly, 0.3f));
  }
  return b.Finish(k.type + "/Arms");
}

std::shared_ptr<Mesh> TailMesh(const FishLook& k, float len, float h) {
  Builder b;
  // Tail heights are multiples of half the given height. The shapes start at the origin and extend
  // towards negative z, so the model's tail pivot must place them at the end of the body.
  const float s = h * 0.5f;
  const Vector3 root(0, 0, 0);
  switch (k.tail) {
    case FishTail::Forked:
      b.Blade(root, {0, s * 1.2f, -len * 0.2f}, {0, s * 0.2f, -len * 0.1f}, k.fins);
      b.Blade(root, {0, -s * 0.2f, -len * 0.1f}, {0, -s * 1.2f, -len * 0.2f}, k.fins);
      // Fills the web between the two lobes, which would otherwise be joined only at the root.
      b.Blade(root, {0, s * 0.2f, -len * 0.1f}, {0, -s * 0.2f, -len * 0.1f}, k.fins);
      break;
    case FishTail::Round:
      for (int i = 0; i < 5; ++i) {
        const float a0 = Mathf::Lerp(-1.0f, 1.0f, i / 5.0f), a1 = Mathf::Lerp(-1.0f, 1.0f, (i + 1) / 5.0f);
        // The fan's edge is curved: its outer corners reach back 0.12 of the length and the points
        // beside the middle almost 0.15.
        b.Blade(root, {0, a0 * s, -len * 0.15f * (1 - 0.2f * a0 * a0)}, {0, a1 * s, -len * 0.15f * (1 - 0.2f * a1 * a1)},
                k.fins);
      }
      break;
    case FishTail::Lunate:
      b.Blade(root, {0, s * 1.6f, -len * 0.16f}, {0, 0, -len * 0.06f}, k.fins);
      b.Blade(root, {0, 0, -len * 0.06f}, {0, -s * 1.6f, -len * 0.16f}, k.fins);
      break;
    case FishTail::Shark:
      b.Blade(root, {0, s * 1.7f, -len * 0.24f}, {0, -s * 0.1f, -len * 0.12f}, k.fins);
      b.Blade(root, {0, -s * 0.1f, -len * 0.12f}, {0, -s * 0.9f, -len * 0.12f}, k.fins);
      break;
    case FishTail::Whip:
      // Two crossed blades, one upright and one level, so the thin tail can be seen from the side
      // as well as from above.
      b.Blade({0, s * 0.25f, 0}, {0, -s * 0.25f, 0}, {0, 0, -len * 0.6f}, k.fins);
      b.Blade({s * 0.25f, 0, 0}, {-s * 0.25f, 0, 0}, {0, 0, -len * 0.6f}, k.fins);
      break;
    case FishTail::Arms:
      return ArmsMesh(k, len);
  }
  return b.Finish(k.type + "/Tail");
}

}  // namespace

namespace FishLooks {

FishLook For(std::string_view equipmentType, float fishWeight, bool isEnemy, int predatorType) {
  FishLook k;
  k.type = std::string(equipmentType);
  // Cuts trailing digits off the type: Carp12 becomes family Carp with variant 12, and a name
  // without digits gets variant 0.
  std::size_t cut = equipmentType.size();
  while (cut > 0 && std::isdigit(static_cast<unsigned char>(equipmentType[cut - 1]))) --cut;
  k.family = std::string(equipmentType.substr(0, cut));
  const int variant = cut < equipmentType.size() ? std::atoi(k.type.c_str() + cut) : 0;

  const Family* f = FindFamily(k.family);
  // An unknown family still gets a complete look, a neutral fish without bars or specks, so
  // callers need not handle a failed lookup.
  static const Family plain{"", FishBodyPlan::Fusiform, FishTail::Forked, 0.25f, 0.12f, 0.6f, "#6A7A84", "#E4E8EA",
                            "#56646C", 0, "", false, "", 0.4f, false, 0.12f, 0.04f, 1.0f, 0};
  if (!f) f = &plain;
  k.plan = f->plan;
  k.tail = f->tail;
  k.height = f->height;
  k.width = f->width;
  k.peak = f->peak;
  k.dorsal = f->dorsal;
  k.spinyDorsal = f->spiny;
  k.pectoral = f->pectoral;
  k.eyeSize = f->eyeSize;
  k.arms = f->arms;
  k.bars = f->bars;
  k.spotted = f->spotted;

  // Each numbered kind of a family wears its own shade and a slightly different build, so two
  // carps side by side are still two kinds.
  const float hue = variant == 0 ? 0.0f : (variant % 2 ? 1.0f : -1.0f) * 0.03f * static_cast<float>((variant + 1) / 2);
  // Brightness falls within each group of three and rises from group to group: variants 1 to 4
  // give 0.93, 0.86, 1.05 and 0.98.
  const float value = 1.0f - 0.07f * static_cast<float>(variant % 3) + 0.05f * static_cast<float>(variant / 3);
  k.back = Shade(Hex(f->back), hue, value);
  // Half the hue shift and no darkening keep the belly close to the family's own colour.
  k.belly = Shade(Hex(f->belly), hue * 0.5f, 1.0f);
  k.fins = Shade(Hex(f->fins), hue, value);
  // Bar and speck colours are parsed only for families that use them; for the rest the back colour
  // fills the field.
  k.barColor = f->bars ? Shade(Hex(f->barColor), hue, value) : k.back;
  k.spotColor = f->spotted ? Shade(Hex(f->spotColor), hue, 1.0f) : k.back;
  // Variants 1 and 2 are 4 and 8 percent deeper in the body, and variant 3 is back at the family's
  // height.
  k.height *= 1.0f + 0.04f * static_cast<float>(variant % 3);
  if (k.bars > 0 && variant > 0) k.bars += variant % 3;
  k.eye = Color(0.08f, 0.08f, 0.1f);
  if (k.family == "GoldRedeye") k.eye = Color(0.85f, 0.1f, 0.08f);

  // The lower limit gives zero or negative weights a small but real size.
  const float weight = Mathf::Max(0.2f, fishWeight);
  // Weight grows with the cube of length, so 80 kg is eight times the reference and doubles the
  // length: a Carp goes from 0.9 to 1.8. The clamp comes before the boss factor, so a boss may
  // exceed 9.
  k.length = Mathf::Clamp(f->lengthAt10kg * std::cbrt(weight / 10.0f), 0.3f, 9.0f);

  k.boss = predatorType == 3;
  k.teeth = isEnemy || k.family == "Fangtooth" || k.family == "Gulper";
  if (isEnemy) {
    // Biters read as dangerous from afar: darker backs, blood-red eyes.
    k.back = Shade(k.back, 0.0f, 0.8f);
    k.eye = Color(0.9f, 0.05f, 0.05f);
  }
  if (k.boss) {
    k.length *= 1.5f;
    k.fins = Color::Lerp(k.fins, Color(1.0f, 0.78f, 0.15f), 0.7f);
    // Gives a tall fin even to families that have none, such as Liopleurodon, whose dorsal is 0.
    // Rays and cephalopods do not show it, because Build draws no fins for them.
    k.dorsal = Mathf::Max(k.dorsal, 0.7f);
    k.spinyDorsal = k.plan == FishBodyPlan::Fusiform || k.plan == FishBodyPlan::Reptile;
  }
  return k;
}

FishModel Build(const FishLook& k) {
  FishModel model;
  model.length = k.length;
  const float len = k.length;
  const float h = k.height * len, w = k.width * len;
  const int seed = Seed(k.type);
  Builder b;
  switch (k.plan) {
    case FishBodyPlan::Fusiform:
      Body(b, k, len, h, w, seed);
      Fins(b, k, len, h, w, seed);
      Eyes(b, k, len, h, w, 0.86f);
      if (k.teeth) Teeth(b, len, h, w);
      break;
    case FishBodyPlan::Ray: {
      Body(b, k, len, h, w, seed);
      // The changed height and width draw the eyes in from the wing tips and lift them towards the
      // top of the disc. With the real width they would sit far out on the wings.
      Eyes(b, k, len, h * 2.5f, w * 0.25f, 0.8f);
      break;
    }
    case FishBodyPlan::Cephalopod:
      Mantle(b, k, len, seed);
      break;
    case FishBodyPlan::Reptile: {
      Body(b, k, len, h, w, seed);
      Fins(b, k, len, h, w, seed);
      // A long snout and two pairs of paddles.
      for (float side : {1.0f, -1.0f}) {
        // The snout reaches 0.66 of the length from the centre, past the body's end at 0.5, so the
        // finished model is longer than its length field says.
        b.Blade({0, side * h * 0.06f, 0.48f * len}, {0, 0, 0.66f * len}, {side * w * 0.05f, -h * 0.04f, 0.48f * len},
                k.back);
        for (float z : {0.18f, -0.18f}) {
          const Vector3 root(side * w * 0.45f, -h * 0.15f, z * len);
          b.Blade(root, root + Vector3(side * len * 0.2f, -h * 0.2f, -len * 0.06f), root + Vector3(0, 0, -len * 0.1f),
                  k.fins);
        }
      }
      Eyes(b, k, len, h, w, 0.84f);
      // The longer length moves the front teeth from 0.45 to 0.495 of the body length, closer to
      // the base of the snout.
      if (k.teeth) Teeth(b, len * 1.1f, h, w);
      break;
    }
  }
  if (k.boss) {
    // A bright crest along the back marks the lake's boss.
    for (int i = 0; i < 5; ++i) {
      const float z = (-0.15f + 0.08f * static_cast<float>(i)) * len;
      // The five blades begin 0.08 of the length apart and are 0.05 long, which leaves gaps
      // between them. They are added for every body plan.
      b.Blade({0, h * 0.45f, z}, {0, h * 0.45f, z + 0.05f * len}, {0, h * 0.95f, z + 0.02f * len}, k.fins);
    }
  }
  // Everything that belongs to the body must be in the builder by now, as this hands its arrays to
  // the mesh.
  model.body = b.Finish(k.type + "/Body");
  model.tailPivot = Vector3(0, 0, -0.5f * len);
  if (k.plan == FishBodyPlan::Cephalopod) model.tailPivot = Vector3(0, 0, -0.5f * len);
  // A ray's body is too thin to size a tail by, so a fifth of its width is used instead: 0.19 of
  // the length for Stingray, against a height of 0.09.
  model.tail = TailMesh(k, len, k.plan == FishBodyPlan::Ray ? k.width * len * 0.2f : h);
  return model;
}

}  // namespace FishLooks
