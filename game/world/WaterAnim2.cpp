#include "game/world/WaterAnim2.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

void WaterAnim2::Start() {
  // A flipbook without frames, without a rate or with fewer normal frames than frames has
  // nothing it could show; it stays off rather than index past its lists.
  valid_ = fps > 0 && !Textures.empty() && (!NormalMapOn || NormalTextures.size() >= Textures.size());
  if (!valid_) {
    Debug::LogWarning("Water flipbook on '" + gameObject()->name() + "' has no frames or rate to play; it is off");
    SetEnabled(false);
    return;
  }
  next_ = Time::timeAsDouble();
}

void WaterAnim2::Increment() {
  ++counter;
  if (counter >= static_cast<int>(Textures.size())) counter = 0;
}

void WaterAnim2::Update() {
  if (!valid_) return;
  // The first change comes at once, the next ones on fixed times from then on, however the
  // engine's frames fall between them.
  while (Time::timeAsDouble() >= next_) {
    Increment();
    next_ += 1.0 / fps;
  }
  auto* r = GetComponent<Renderer>();
  Material* m = r ? r->material() : nullptr;
  if (!m) return;
  const auto i = static_cast<std::size_t>(counter);
  m->SetMainTexture(Textures[i]);
  if (NormalMapOn) m->SetTexture("_BumpMap", NormalTextures[i]);
}
