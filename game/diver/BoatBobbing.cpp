/*
 * Sets the height each frame from a sine around the position held at start, replacing other
 * movement.
 */
#include "game/diver/BoatBobbing.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

void BoatBobbing::Start() { initialPosition = transform()->position(); }

void BoatBobbing::Update() {
  transform()->SetPosition(initialPosition + Vector3(0, amplitude * std::sin(Time::time() * frequency), 0));
}
