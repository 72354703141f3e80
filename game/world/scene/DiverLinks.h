#pragma once
#include <vector>

#include "engine/core/Ref.h"

class GameManager;
class Transform;

/// The world's calls into the diver's components. The diver sits below the world in the build
/// but lands on its own branch; until its classes are in the build these do nothing, and the
/// world runs against whatever the scene puts into `WorldServices`.
namespace DiverLinks {
/// Fills the diver entries of `WorldServices` with calls on the game manager's diver components.
void Wire(GameManager* gm);
/// The diver's own boat places, when the diver brought a boat; empty otherwise.
std::vector<Ref<Transform>> DiverBoatPlaces(GameManager* gm);
}  // namespace DiverLinks
