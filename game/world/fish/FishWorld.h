#pragma once

class GameObject;
class PlayerHealth;
class Shooting;
class Transform;

/// What the fish read of the scene around them, through the game manager.
namespace FishWorld {
/// The object a fish watches: the diver's camera target, else the diver's own object.
GameObject* DiverTarget();
/// The diver's body (`GameManager::player`).
Transform* Diver();
PlayerHealth* DiverHealth();
Shooting* DiverShooting();
/// `GameManager::isPaused`: a full-screen view is open.
bool IsPaused();
}  // namespace FishWorld
