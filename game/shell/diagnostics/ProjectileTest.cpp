/*
 * Spawns the template at this object's place, turned like the main camera, and pushes its rigid
 * body forward.
 */
#include "game/shell/diagnostics/ProjectileTest.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"

namespace Game {

void ProjectileTest::Shoot() {
  if (!particle) return;
  const Camera* camera = Camera::main();
  // Without a main camera the shot keeps the identity rotation and flies along the world's forward
  // axis.
  const Quaternion rotation = camera ? camera->transform()->rotation() : Quaternion::identity;
  GameObject* shot = Instantiate(*particle, transform()->position(), rotation);
  if (auto* body = shot ? shot->GetComponent<Rigidbody>() : nullptr) body->AddForce(shot->transform()->forward() * kForce);
}

}  // namespace Game
