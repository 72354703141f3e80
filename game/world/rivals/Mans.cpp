/*
 * Compares two standings; scores less than 0.01 apart count as equal.
 */
#include "game/world/rivals/Mans.h"

int Mans::CompareTo(const Mans* other) const {
  if (!other) return 1;
  return static_cast<int>(100.0f * fishExperience - 100.0f * other->fishExperience);
}
