/*
 * Builds the diver's gear, body and boat out of scaled primitive meshes, and registers builders
 * for the objects that are spawned by name. The Build functions hang their shapes on a root given
 * by the caller through Part, which sets the local transform and takes its material from Lit. A
 * kind's name drives its look: TintOf hashes it to a colour, and for guns NumberOf turns its
 * digits into a length. Meshes and materials are shared between parts, so changing one at run time
 * changes each part that uses it.
 */
#include "game/diver/scene/DiverModels.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "game/diver/ProjectileScript.h"
#include "game/diver/SpeargunAnimator.h"
#include "game/diver/scene/DiverAnimation.h"

namespace DiverModels {

namespace {
const Color kSkin{0.87f, 0.68f, 0.55f, 1};
const Color kSteel{0.55f, 0.58f, 0.62f, 1};
const Color kDark{0.12f, 0.13f, 0.15f, 1};
const Color kWood{0.55f, 0.36f, 0.2f, 1};

// The scales below rely on these sizes: a radius of 0.5 makes an x or z scale the finished width,
// and a cylinder height of 2 makes its y scale half the finished length.
struct Meshes {
  std::shared_ptr<Mesh> box = Mesh::CreateBox();
  std::shared_ptr<Mesh> capsule = Mesh::CreateCapsule(0.5f, 2, 10);
  std::shared_ptr<Mesh> cylinder = Mesh::CreateCylinder(0.5f, 2, 12);
  std::shared_ptr<Mesh> sphere = Mesh::CreateSphere(0.5f, 12, 8);
};
const Meshes& M() {
  static const Meshes m;
  return m;
}

Color Darker(Color c, float k = 0.6f) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

/// The gun's number in its family (Speargun3 is 3), for its length.
int NumberOf(std::string_view name) {
  // Stays 0 for a name without digits; several digits read as one decimal number, so 12 gives 1 *
  // 10 + 2.
  int n = 0;
  for (char ch : name)
    if (ch >= '0' && ch <= '9') n = n * 10 + (ch - '0');
  return n;
}

// `loop` also decides whether the system starts by itself, so a one-shot effect stays still until
// it is played or told to emit. World space leaves particles where they were born while the
// emitter moves on.
ParticleSystem* Particles(GameObject& go, Color colour, float size, float speed, float lifetime, float rate, bool loop) {
  auto* ps = go.AddComponent<ParticleSystem>();
  ps->main().startColor = colour;
  ps->main().startSize = size;
  ps->main().startSpeed = speed;
  ps->main().startLifetime = lifetime;
  ps->main().loop = loop;
  ps->main().playOnAwake = loop;
  ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
  ps->emission().rateOverTime = rate;
  ps->shape().angle = 15;
  return ps;
}

// The source stays silent until something plays it, and a spatial blend of 1 makes it fully
// positional.
AudioSource* Sound(GameObject& go, std::string_view clip) {
  auto* source = go.AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(AudioClips::Load(clip));
  source->SetSpatialBlend(1);
  return source;
}
}  // namespace

Color TintOf(std::string_view type) {
  // An FNV-1a hash rather than std::hash, so a name has the same colour on every platform and in
  // every run.
  std::uint32_t h = 2166136261u;
  for (unsigned char ch : type) h = (h ^ ch) * 16777619u;
  // The hue in sixths of the colour circle, from 0 up to but not including 6; its whole part picks
  // the sector in the switch.
  const float hue = static_cast<float>(h % 360) / 60.0f;
  const float s = 0.55f, v = 0.9f;
  // HSV to RGB: c is 0.495 and m is 0.405, so each channel ends between 0.405 and 0.9. A hue of 90
  // degrees is 1.5 here, x becomes 0.2475, and sector 1 gives (0.6525, 0.9, 0.405).
  const float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
  Color out(0, 0, 0, 1);
  switch (static_cast<int>(hue)) {
    case 0: out = Color(c, x, 0, 1); break;
    case 1: out = Color(x, c, 0, 1); break;
    case 2: out = Color(0, c, x, 1); break;
    case 3: out = Color(0, x, c, 1); break;
    case 4: out = Color(x, 0, c, 1); break;
    default: out = Color(c, 0, x, 1); break;
  }
  return Color(out.r + m, out.g + m, out.b + m, 1);
}

std::shared_ptr<Material> Lit(Color colour) {
  // Parts of one colour share one material, so the renderer draws them together.
  static std::map<std::uint32_t, std::shared_ptr<Material>> cache;
  // Eight bits per channel, so channels must lie in 0..1 or they spill into their neighbours.
  // kDark becomes 30, 33 and 38. Alpha is not in the key: the first colour asked for sets the
  // alpha of the shared material.
  const auto key = static_cast<std::uint32_t>(colour.r * 255) << 16 | static_cast<std::uint32_t>(colour.g * 255) << 8 |
                   static_cast<std::uint32_t>(colour.b * 255);
  auto& m = cache[key];
  if (!m) {
    m = std::make_shared<Material>(ShaderName::kLit);
    m->SetColor(colour);
  }
  return m;
}

GameObject* Part(Transform* parent, std::string_view name, const std::shared_ptr<Mesh>& mesh, Color colour, Vector3 position,
                 Vector3 euler, Vector3 scale) {
  GameObject* go = GameObject::Create(std::string(name), parent);
  go->transform()->SetLocalPosition(position);
  go->transform()->SetLocalEulerAngles(euler);
  go->transform()->SetLocalScale(scale);
  go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(Lit(colour));
  return go;
}

void BuildSpeargun(GameObject& root, EquipmentType type) {
  const std::string name(ToString(type));
  const Color tint = TintOf(name);
  // Speargun1 is 0.61 long and Speargun8 1.03; the parts below take their places from this length.
  const float length = 0.55f + 0.06f * static_cast<float>(NumberOf(name));
  Transform* t = root.transform();
  // Child 0: the stock with its grip and barrel.
  GameObject* stock = GameObject::Create("Stock", t);
  // The box is centred, so half the length forward puts its back end at the root and its front at
  // `length`.
  Part(stock->transform(), "Barrel", M().box, tint, {0, 0, length / 2}, {}, {0.05f, 0.06f, length});
  Part(stock->transform(), "Grip", M().box, kDark, {0, -0.08f, 0.08f}, {20, 0, 0}, {0.04f, 0.14f, 0.05f});
  Part(stock->transform(), "Band", M().cylinder, Darker(tint), {0, 0.035f, length * 0.7f}, {90, 0, 0}, {0.03f, 0.05f, 0.03f});
  // Child 1: the arrow's holder; its first child is the arrow that leaves the gun on each shot.
  GameObject* holder = GameObject::Create("ArrowParent", t);
  holder->transform()->SetLocalPosition({0, 0.045f, 0});
  // Turned 90 degrees about x so that the cylinder's y axis points along the barrel.
  GameObject* arrow = Part(holder->transform(), "Arrow", M().cylinder, kSteel, {0, 0, length * 0.62f}, {90, 0, 0},
                           {0.012f, length * 0.6f, 0.012f});
  // Position and scale are in the arrow's stretched space: y = 1 is the front end of the shaft,
  // and 2.2 times the shaft's 0.012 gives a tip about 0.026 wide.
  Part(arrow->transform(), "Tip", M().sphere, kSteel, {0, 1.0f, 0}, {}, {2.2f, 0.08f, 2.2f});
  GameObject* point = GameObject::Create("ShootingPoint", t);
  point->transform()->SetLocalPosition({0, 0.045f, length + 0.05f});
  auto* animator = root.AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(SpeargunAnimatorController());
  root.AddComponent<SpeargunAnimator>();
  root.AddComponent<PosePlayer>()->clips = &SpeargunClips();
}

void BuildClothing(GameObject& root, EquipmentCategory category, EquipmentType type) {
  const std::string name(ToString(type));
  const Color tint = TintOf(name);
  Transform* t = root.transform();
  switch (category) {
    case EquipmentCategory::WetSuits: {
      // The bare body is a kind of wet suit here, so it shares the suit's shapes and differs only
      // in colour and the missing stripe.
      const bool naked = type == EquipmentType::NakedBody;
      const Color body = naked ? kSkin : tint;
      const Color limbs = naked ? kSkin : Darker(tint, 0.8f);
      Part(t, "Torso", M().capsule, body, {0, 1.15f, 0}, {}, {0.36f, 0.3f, 0.22f});
      for (float side : {-1.0f, 1.0f}) {
        Part(t, "Leg", M().capsule, limbs, {0.1f * side, 0.5f, 0}, {}, {0.14f, 0.42f, 0.14f});
        Part(t, "Arm", M().capsule, limbs, {0.26f * side, 1.2f, 0}, {0, 0, 8 * side}, {0.1f, 0.32f, 0.1f});
      }
      Part(t, "Head", M().sphere, kSkin, {0, 1.62f, 0}, {}, {0.22f, 0.25f, 0.23f});
      // The torso's front is at 0.5 * 0.22 = 0.11, so the stripe, from 0.11 to 0.12, lies just on
      // top of it.
      if (!naked) Part(t, "Stripe", M().box, Color::white, {0, 1.25f, 0.115f}, {}, {0.3f, 0.04f, 0.01f});
      break;
    }
    case EquipmentCategory::Masks:
      // The glass reaches z = 0.13 and the frame 0.115, so the glass shows in front.
      Part(t, "Glass", M().box, Color(0.6f, 0.85f, 1, 1), {0, 1.66f, 0.11f}, {}, {0.18f, 0.08f, 0.04f});
      Part(t, "Frame", M().box, tint, {0, 1.66f, 0.1f}, {}, {0.2f, 0.1f, 0.03f});
      Part(t, "Strap", M().cylinder, Darker(tint), {0, 1.66f, 0}, {}, {0.24f, 0.02f, 0.24f});
      break;
    case EquipmentCategory::Fins:
      for (float side : {-1.0f, 1.0f})
        Part(t, "Fin", M().box, tint, {0.1f * side, 0.04f, 0.16f}, {-10, 0, 0}, {0.14f, 0.02f, 0.42f});
      break;
    case EquipmentCategory::Aqualungs:
      Part(t, "Tank", M().cylinder, tint, {0, 1.15f, -0.2f}, {}, {0.16f, 0.28f, 0.16f});
      Part(t, "Valve", M().box, kSteel, {0, 1.48f, -0.2f}, {}, {0.05f, 0.06f, 0.05f});
      break;
    default:
      break;
  }
}

void BuildSeatedBody(GameObject& root) {
  Transform* t = root.transform();
  Part(t, "Torso", M().capsule, Color(0.1f, 0.12f, 0.16f, 1), {0, 0.75f, 0}, {}, {0.36f, 0.3f, 0.22f});
  Part(t, "Head", M().sphere, kSkin, {0, 1.25f, 0}, {}, {0.22f, 0.25f, 0.23f});
  for (float side : {-1.0f, 1.0f}) {
    Part(t, "Thigh", M().capsule, Color(0.1f, 0.12f, 0.16f, 1), {0.1f * side, 0.35f, 0.2f}, {90, 0, 0}, {0.14f, 0.2f, 0.14f});
    Part(t, "Shin", M().capsule, Color(0.1f, 0.12f, 0.16f, 1), {0.1f * side, 0.1f, 0.42f}, {}, {0.12f, 0.2f, 0.12f});
  }
}

void BuildBoat(GameObject& root) {
  Transform* t = root.transform();
  const Color hull{0.92f, 0.92f, 0.88f, 1};
  const Color trim{0.1f, 0.35f, 0.6f, 1};
  Part(t, "Hull", M().box, hull, {0, 0.3f, 0}, {}, {2.4f, 0.6f, 6});
  // A square turned 45 degrees: its diagonal, 1.7 * 1.414 = 2.4, matches the hull's width, and its
  // corner makes the point.
  Part(t, "Bow", M().box, hull, {0, 0.3f, 3.3f}, {0, 45, 0}, {1.7f, 0.6f, 1.7f});
  Part(t, "Trim", M().box, trim, {0, 0.62f, 0}, {}, {2.45f, 0.06f, 6.05f});
  Part(t, "Deck", M().box, kWood, {0, 0.61f, 0}, {}, {2.2f, 0.02f, 5.8f});
  for (float z : {-1.6f, 0.4f}) Part(t, "Bench", M().box, kWood, {0, 0.85f, z}, {}, {2.1f, 0.08f, 0.4f});
  Part(t, "Motor", M().box, kDark, {0, 0.7f, -3.2f}, {}, {0.5f, 0.8f, 0.4f});
  // The bench tops are at 0.85 + 0.04 = 0.89, just under the first four places. The index becomes
  // part of the name the scene looks up, so the order matters.
  const Vector3 places[] = {{-0.6f, 0.9f, -1.6f}, {0.6f, 0.9f, -1.6f}, {-0.6f, 0.9f, 0.4f}, {0.6f, 0.9f, 0.4f}, {0, 0.9f, 2.2f}};
  for (int i = 0; i < 5; ++i) {
    GameObject* place = GameObject::Create("Place" + std::to_string(i), t);
    place->transform()->SetLocalPosition(places[i]);
  }
}

void RegisterPrefabs() {
  for (int n = 1; n <= 8; ++n) {
    const std::string name = "Speargun" + std::to_string(n);
    EquipmentType type = EquipmentType::None;
    // A number the equipment enum doesn't know gets neither a gun nor a harpoon.
    if (!TryParse(name, type)) continue;
    // The type is captured by value because the loop's local is gone once the iteration ends.
    Resources::RegisterPrefab("Spearguns/" + name, [type](GameObject& root) { BuildSpeargun(root, type); });
    const Color tint = TintOf(name);
    Resources::RegisterPrefab("Effects/Harpoon" + std::to_string(n), [tint](GameObject& root) {
      auto* body = root.AddComponent<Rigidbody>();
      body->SetUseGravity(false);
      body->SetMass(1);
      root.SetLayer(LayerMask::IgnoreRaycast);
      Part(root.transform(), "Shaft", M().cylinder, kSteel, {0, 0, 0}, {90, 0, 0}, {0.015f, 0.4f, 0.015f});
      Part(root.transform(), "Flight", M().box, tint, {0, 0, -0.35f}, {}, {0.06f, 0.06f, 0.08f});
      auto* flight = root.AddComponent<ProjectileScript>();
      flight->colliderRadius = 0.05f;
      // Looked up inside the builder, not in the loop, because both effects are registered only
      // further down.
      flight->projectileParticle = Resources::LoadPrefab(kHarpoonTrailPrefab);
      flight->impactParticle = Resources::LoadPrefab(kHarpoonImpactPrefab);
    });
  }
  Resources::RegisterPrefab(kHarpoonTrailPrefab, [](GameObject& root) {
    Particles(root, Color(1, 1, 1, 0.5f), 0.05f, 0, 0.3f, 60, true);
    GameObject* trail = GameObject::Create("Trail", root.transform());
    Particles(*trail, Color(0.8f, 0.95f, 1, 0.6f), 0.08f, 0.2f, 1.2f, 40, true);
    Sound(root, "SoundManager/Sounds/Scene/harpoonFlight");
  });
  Resources::RegisterPrefab(kHarpoonImpactPrefab, [](GameObject& root) {
    auto* burst = Particles(root, Color(0.9f, 0.97f, 1, 0.8f), 0.1f, 1.5f, 0.8f, 0, false);
    // The emission rate is 0, so these 24 particles are the whole burst.
    burst->Emit(24);
    Sound(root, "SoundManager/Sounds/Scene/harpoonImpact");
  });
  Resources::RegisterPrefab(kBubblesPrefab, [](GameObject& root) {
    GameObject* bubbles = GameObject::Create("Bubbles", root.transform());
    // Turns the emitter's forward axis to point straight up.
    bubbles->transform()->SetLocalEulerAngles({-90, 0, 0});
    auto* ps = Particles(*bubbles, Color(0.85f, 0.95f, 1, 0.7f), 0.06f, 0.8f, 2.5f, 0, false);
    ps->shape().radius = 0.1f;
  });
}

}  // namespace DiverModels
