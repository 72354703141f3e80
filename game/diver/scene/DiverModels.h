#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "game/shell/profile/EquipmentEnums.h"

class GameObject;
class Material;
class Mesh;
class Transform;

/// The diver's models, made from the engine's primitive shapes: low-poly, each kind recognisable,
/// coloured from the kind's name the way its shop icon is.
namespace DiverModels {
/// The stable tint of a kind (the same hue its icon has).
Color TintOf(std::string_view typeName);
/// A shared lit material of a colour.
std::shared_ptr<Material> Lit(Color colour);
/// One shaped part under a parent.
GameObject* Part(Transform* parent, std::string_view name, const std::shared_ptr<Mesh>& mesh, Color colour, Vector3 position,
                 Vector3 euler = Vector3::zero, Vector3 scale = Vector3::one);

/// A speargun in the hand: child 0 the stock, child 1 the arrow's holder with the arrow as its
/// first child, and the "ShootingPoint" at the muzzle. Higher guns are longer.
void BuildSpeargun(GameObject& root, EquipmentType type);
/// The avatar's model of one clothing kind (suit, mask, fins, tank or the bare body).
void BuildClothing(GameObject& root, EquipmentCategory category, EquipmentType type);
/// The seated body shown on the boat.
void BuildSeatedBody(GameObject& root);
/// The boat's hull, benches and five seats (children "Place0".."Place4").
void BuildBoat(GameObject& root);

/// Registers every template the diver spawns: each catalogue gun's model, its harpoon with the
/// flight, trail and impact effects, and the breathing bubbles.
void RegisterPrefabs();
inline constexpr const char* kBubblesPrefab = "Effects/Bubbles";
inline constexpr const char* kHarpoonTrailPrefab = "Effects/HarpoonTrail";
inline constexpr const char* kHarpoonImpactPrefab = "Effects/HarpoonImpact";
}  // namespace DiverModels
