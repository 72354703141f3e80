/*
 * Steps every live, enabled particle system by the same frame time.
 */
#include "engine/render/ParticleSimulation.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

void ParticleSimulation::OnLayout() {
  const float dt = Time::deltaTime();
  for (ParticleSystem* p : ParticleSystem::allSystems()) p->Simulate(dt);
}
