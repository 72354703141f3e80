#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/scene/Layers.h"

class Collider;
class Rigidbody;
class Transform;

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
  /// Follow Physics::queriesHitTriggers().
  UseGlobal,
  Ignore,
  Collide,
};

/// One thing a ray or a sweep touched.
struct RaycastHit {
  Collider* collider = nullptr;
  /// The rigid body the collider belongs to, if any.
  Rigidbody* rigidbody = nullptr;
  /// Where the ray met the surface (for a sweep: where the swept shape touched it).
  Vector3 point;
  /// Surface normal at the point.
  Vector3 normal;
  /// From the origin to the point along the ray (for a sweep: how far the shape travelled).
  float distance = 0;

  /// The rigid body's transform, or the collider's when it has no body.
  Transform* transform() const;
};

/// Queries against the colliders of the current engine's physics world, and its settings.
/// Settings belong to the world, so every engine starts with the defaults.
/// A ray or sweep never reports a collider it starts inside. Rays are limited to 5 km.
/// Queries see transforms as they were synced: before each physics step, at the first query
/// of a frame, and whenever SyncTransforms is called (or before every query with autoSyncTransforms).
class Physics {
 public:
  static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
  static constexpr std::uint32_t DefaultRaycastLayers = LayerMask::DefaultRaycastLayers;
  static constexpr std::uint32_t IgnoreRaycastLayer = 1u << LayerMask::IgnoreRaycast;

  /// (0, -9.81, 0) unless set.
  static Vector3 gravity();
  static void SetGravity(Vector3 g);
  /// Whether queries report triggers when they do not say; true unless set.
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool value);
  static bool autoSyncTransforms();
  static void SetAutoSyncTransforms(bool value);
  /// Pushes every moved transform into the world now.
  static void SyncTransforms();

  /// Colliders on the two layers stop touching each other (contacts and triggers) while ignored.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  /// The nearest hit along the ray.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      std::uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      std::uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      std::uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
  }
  /// Every collider along the ray, one hit each, in no particular order.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                            std::uint32_t layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// The first collider a sphere moved along the ray touches.
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, std::uint32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                         std::uint32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers);
  }
  /// Every collider the moving sphere touches, one hit each, in no particular order.
  static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance = Mathf::Infinity,
                                               std::uint32_t layerMask = DefaultRaycastLayers,
                                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Whether any collider overlaps the sphere.
  static bool CheckSphere(Vector3 position, float radius, std::uint32_t layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Every collider overlapping the sphere, in no particular order.
  static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, std::uint32_t layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Whether anything lies on the segment from start to end.
  static bool Linecast(Vector3 start, Vector3 end, std::uint32_t layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, std::uint32_t layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};
