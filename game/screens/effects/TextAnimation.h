#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextMesh.h"

/// The floating reward over a killed fish: it rises with a small wave, grows, fades and is gone,
/// always turned to face the camera.
class TextAnimation : public Component {
 public:
  /// Read by the creator right after creation to set the words.
  TextMesh* textMesh = nullptr;
  float duration = 2;
  Ref<Camera> mainCamera;
  bool isAnimating = false;

  void Awake() override;
  void Start() override { StartRoutine(Run()); }
  void Update() override;

 private:
  Routine Run();
  void Animate();
};
