#pragma once
// Rays are shared with the physics queries; they live with the maths.
#include "engine/core/Ray.h"
