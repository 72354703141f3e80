#include "game/world/LakeFloor.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"

float LakeFloor::HeightAt(Vector3 position) {
  RaycastHit hit;
  // From above the surface, so that a point under the floor still finds the floor over it.
  const Vector3 from(position.x, 200, position.z);
  if (Physics::Raycast(from, Vector3::down, hit, 400, LayerMask::GetMask("plane"))) return hit.point.y;
  return kBaseHeight;
}
