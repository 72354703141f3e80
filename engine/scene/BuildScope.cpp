/*
 * Pairs BeginBuild with EndBuild on the current engine, and does nothing without one.
 */
#include "engine/scene/BuildScope.h"

#include "engine/scene/Engine.h"

BuildScope::BuildScope() {
  if (Engine* e = Engine::current()) e->BeginBuild();
}

BuildScope::~BuildScope() {
  if (Engine* e = Engine::current()) e->EndBuild();
}
