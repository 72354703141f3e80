/*
 * Registers each light for its lifetime and lists the ones that are alive, active and enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/Registry.h"

Light::Light() { Registry<Light>::Add(this); }
Light::~Light() { Registry<Light>::Remove(this); }

std::vector<Light*> Light::allLights() {
  std::vector<Light*> out;
  for (Light* l : Registry<Light>::items())
    if (l->alive() && l->isActiveAndEnabled()) out.push_back(l);
  return out;
}
