/*
 * Gives the drowning its camera, sound and bubble effects as three components that do not call
 * each other. The camera and sound share one order of calls: Begin, then SetProgress as the
 * drowning advances, then ResetState to put things back. Stop alone ends a run without undoing it.
 * BubbleEmitter knows no progress and gives one burst per Emit.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class AudioClip;
class AudioLowPassFilter;
class AudioMixer;
class AudioSource;
class Camera;
class Image;
class ParticleSystem;
class Transform;

/// The drowning's camera: shake, upward tilt and a field-of-view wobble, applied on top of whatever
/// else moves the camera, and four full-screen overlays fading in.
class CameraEffectsController : public Component {
 public:
  // Moved in local space. Without it shake and tilt are skipped, while the overlays and the field
  // of view still work.
  Ref<Transform> cameraTarget;
  Ref<Camera> targetCamera;
  Ref<Image> vignetteImage, desaturationImage, blurOverlayImage, fadeToBlackImage;
  AnimationCurve shakeIntensityCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  AnimationCurve shakeFrequencyCurve = AnimationCurve::EaseInOut(0, 0.5f, 1, 1);
  float maxShakePosition = 0.12f;
  float maxShakeRotation = 1.5f;
  AnimationCurve cameraTiltCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  float cameraTiltSpeed = 6;
  // Degrees added to the local x rotation when the tilt curve is at 1.
  float targetUpAngle = -22;
  AnimationCurve vignetteCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  AnimationCurve desaturationCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  AnimationCurve blurCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  AnimationCurve fadeToBlackCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  float maxVignetteAlpha = 169.0f / 255.0f;
  float maxDesaturationAlpha = 0.45f;
  float maxBlurOverlayAlpha = 0.18f;
  Color desaturationColor{0.55f, 0.68f, 0.78f, 1};
  Color blurColor{0.82f, 0.91f, 1, 1};
  float fovOscillation = 1.25f;

  bool _isPlaying = false;
  float _progress = 0;
  // The step passed to the last SetProgress, not read from the engine; 0 holds the noise and tilt
  // still.
  float _deltaTime = 0;
  float _noiseTime = 0;
  float _currentTilt = 0;
  float _defaultFieldOfView = 60;
  bool _hasFov = false;
  // What the last ApplyOffsets added to the camera. Changing these elsewhere would make the next
  // call take back the wrong amount.
  Vector3 _lastPositionOffset;
  Vector3 _lastRotationOffset;
  float _lastFovOffset = 0;

  void Begin();
  void SetProgress(float normalizedProgress, float deltaTime);
  // Freezes the motion: the last offsets and overlays stay until ResetState.
  void Stop() { _isPlaying = false; }
  void ResetState();
  /// Draws the overlays at a progress.
  void DrawOverlays(float p);

  void Awake() override;
  void LateUpdate() override;

 private:
  void ResolveReferences();
  void ApplyOffsets(Vector3 position, Vector3 rotation, float fov);
};

/// The drowning's sound: a growing heartbeat, an air-bubble sound, a death sound and the
/// underwater sound muffled.
class AudioDeathEffects : public Component {
 public:
  Ref<AudioSource> airBubbleSource, deathSource, heartbeatSource, underwaterSoundSource;
  std::shared_ptr<AudioClip> airBubbleClip, heartbeatClip, deathClip;
  AnimationCurve heartbeatVolumeCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  AnimationCurve heartbeatPitchCurve = AnimationCurve::EaseInOut(0, 0.85f, 1, 1.25f);
  float maxHeartbeatVolume = 1;
  // Below this progress the heartbeat stays at the start of its curves.
  float heartbeatStartProgress = 0.2f;
  float deathSoundProgress = 0.72f;
  Ref<AudioLowPassFilter> underwaterLowPassFilter;
  AnimationCurve muffleCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  float startCutoffFrequency = 22000;
  float endCutoffFrequency = 700;
  std::shared_ptr<AudioMixer> targetMixer;
  // An empty name leaves the mixer untouched.
  std::string lowPassExposedParameter;
  float mixerStartValue = 22000;
  float mixerEndValue = 700;

  bool _isPlaying = false;
  bool _deathPlayed = false;
  float _defaultCutoff = 22000;
  bool _hasUnderwaterFilter = false;

  void Begin();
  void SetProgress(float normalizedProgress);
  // Later SetProgress calls are ignored, but a playing heartbeat goes on at its last volume until
  // ResetState.
  void Stop() { _isPlaying = false; }
  void ResetState();

  void Awake() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  void EnsureReferences();
  void Muffle(float p);
};

/// Fires bubble bursts from its particle systems in turn.
class BubbleEmitter : public Component {
 public:
  std::vector<Ref<ParticleSystem>> bubbles;
  // Stays a valid index as long as the list does not shrink between calls; ResetState returns it
  // to 0.
  int _nextBubbleIndex = 0;

  void Emit();
  void ResetState();

  void Awake() override { ResetState(); }
  bool wantsFrameCalls() const override { return false; }
};
