/*
 * Turns one drowning progress, 0 to 1, into camera motion, overlays and sound by evaluating
 * curves. On the camera, SetProgress redraws the overlays at once but only stores the progress and
 * time step, which LateUpdate then turns into shake, tilt and field of view. On the sound side
 * SetProgress does the work itself and ignores calls made before Begin. Bubble bursts run apart
 * from the progress and keep only a turn index.
 */
#include "game/diver/DrowningEffects.h"

#include <cmath>

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/shell/bootstrap/GameManager.h"

namespace {
// Brings an angle in degrees into -180..180: 350 gives -10, -190 gives 170 and 540 gives 180.
float Wrap180(float a) {
  a = std::fmod(a, 360.0f);
  if (a > 180) a -= 360;
  if (a < -180) a += 360;
  return a;
}

// The given alpha replaces the colour's own. At 0.001 or less the object is deactivated instead of
// being drawn transparent, and SetActive is called only when that state changes.
void Overlay(const Ref<Image>& image, Color colour, float alpha) {
  if (!image) return;
  colour.a = Mathf::Clamp01(alpha);
  image->SetColor(colour);
  const bool on = colour.a > 0.001f;
  if (image->gameObject()->activeSelf() != on) image->gameObject()->SetActive(on);
}
}  // namespace

void CameraEffectsController::Awake() {
  ResolveReferences();
  ResetState();
}

// Begin runs this again, so a main camera that was not there at Awake is still picked up. A camera
// already assigned is kept.
void CameraEffectsController::ResolveReferences() {
  GameManager* gm = GameManager::Instance();
  if (!targetCamera && gm && gm->MainCamera) targetCamera = gm->MainCamera->gameObject()->GetComponent<Camera>();
  if (!_hasFov && targetCamera) {
    _defaultFieldOfView = targetCamera->fieldOfView;
    _hasFov = true;
  }
}

void CameraEffectsController::DrawOverlays(float p) {
  Overlay(vignetteImage, Color::white, vignetteCurve.Evaluate(p) * maxVignetteAlpha);
  Overlay(desaturationImage, desaturationColor, desaturationCurve.Evaluate(p) * maxDesaturationAlpha);
  Overlay(blurOverlayImage, blurColor, blurCurve.Evaluate(p) * maxBlurOverlayAlpha);
  // No maximum scales the black, so a curve value of 1 covers the screen completely.
  Overlay(fadeToBlackImage, Color::black, fadeToBlackCurve.Evaluate(p));
}

void CameraEffectsController::Begin() {
  ResolveReferences();
  _noiseTime = _currentTilt = _progress = _deltaTime = 0;
  _isPlaying = true;
  DrawOverlays(0);
}

void CameraEffectsController::SetProgress(float normalizedProgress, float deltaTime) {
  _progress = Mathf::Clamp01(normalizedProgress);
  _deltaTime = deltaTime;
  DrawOverlays(_progress);
}

void CameraEffectsController::ResetState() {
  _isPlaying = false;
  _noiseTime = _currentTilt = _progress = _deltaTime = 0;
  // Zero offsets take back what the last frame added. This has to come before the stored offsets
  // are cleared, or the camera would stay displaced.
  ApplyOffsets(Vector3::zero, Vector3::zero, 0);
  _lastPositionOffset = _lastRotationOffset = Vector3::zero;
  _lastFovOffset = 0;
  DrawOverlays(0);
}

void CameraEffectsController::ApplyOffsets(Vector3 position, Vector3 rotation, float fov) {
  // Each frame takes back the last frame's offsets and adds the new ones, so the effect rides on
  // top of the other camera movers and leaves nothing behind when it stops.
  if (cameraTarget) {
    cameraTarget->SetLocalPosition(position + (cameraTarget->localPosition() - _lastPositionOffset));
    Vector3 e = cameraTarget->localEulerAngles();
    // Wrapped before subtracting: a tilt of -22 that reads back as 338 becomes -22 again, and
    // taking off the last offset leaves 0, not 360.
    e = Vector3(Wrap180(e.x), Wrap180(e.y), Wrap180(e.z));
    cameraTarget->SetLocalEulerAngles(rotation + (e - _lastRotationOffset));
  }
  if (targetCamera && _hasFov) targetCamera->fieldOfView = targetCamera->fieldOfView - _lastFovOffset + fov;
  _lastPositionOffset = position;
  _lastRotationOffset = rotation;
  _lastFovOffset = fov;
}

void CameraEffectsController::LateUpdate() {
  if (!_isPlaying) return;
  const float p = _progress, dt = _deltaTime;
  // The curve maps onto 2..16 noise units a second; the default one starts at 0.5, which gives 2 +
  // 14 * 0.5 = 9. Summing dt * f keeps the noise continuous while f changes.
  const float f = 2 + 14 * Mathf::Clamp01(shakeFrequencyCurve.Evaluate(p));
  _noiseTime += dt * f;
  const float i = shakeIntensityCurve.Evaluate(p);
  // Covers a share of the remaining gap: at speed 6 and a step of 1/60 s that is a tenth, so the
  // first step from 0 towards a target of -22 reaches -2.2. The clamp keeps a long step from
  // overshooting.
  _currentTilt += (targetUpAngle * cameraTiltCurve.Evaluate(p) - _currentTilt) * Mathf::Clamp01(dt * cameraTiltSpeed);
  // Noise of about 0..1 becomes about -1..1. Each k reads another part of the noise, so the axes
  // do not shake in step.
  auto n = [this](float k) { return 2 * Mathf::PerlinNoise(_noiseTime + k, 0.37f * k) - 1; };
  const Vector3 pos(n(0.17f) * i * maxShakePosition, n(1.73f) * i * maxShakePosition, 0);
  const Vector3 rot(_currentTilt + n(3.11f) * i * maxShakeRotation, n(4.37f) * i * maxShakeRotation,
                    n(5.93f) * i * maxShakeRotation);
  const float fov = blurCurve.Evaluate(p) * fovOscillation * std::sin(1.7f * _noiseTime);
  ApplyOffsets(pos, rot, fov);
}

void AudioDeathEffects::Awake() {
  EnsureReferences();
  if (heartbeatSource) {
    heartbeatSource->SetPlayOnAwake(false);
    heartbeatSource->SetLoop(true);
    // Keeps the heartbeat audible while the audio listener is paused.
    heartbeatSource->SetIgnoreListenerPause(true);
  }
  for (const auto& s : {deathSource, airBubbleSource}) {
    if (!s) continue;
    s->SetPlayOnAwake(false);
    s->SetLoop(false);
    s->SetIgnoreListenerPause(true);
  }
  // Read before Muffle first writes the filter, so that ResetState can restore it.
  if (underwaterLowPassFilter) _defaultCutoff = underwaterLowPassFilter->cutoffFrequency();
}

void AudioDeathEffects::EnsureReferences() {
  if (!underwaterLowPassFilter && underwaterSoundSource)
    underwaterLowPassFilter = underwaterSoundSource->gameObject()->GetComponent<AudioLowPassFilter>();
  _hasUnderwaterFilter = static_cast<bool>(underwaterLowPassFilter);
}

// Filter and mixer parameter move side by side, each only if set. With the default range a muffle
// of 0.5 gives 22000 + 0.5 * (700 - 22000) = 11350.
void AudioDeathEffects::Muffle(float p) {
  const float m = Mathf::Clamp01(muffleCurve.Evaluate(p));
  if (underwaterLowPassFilter)
    underwaterLowPassFilter->SetCutoffFrequency(startCutoffFrequency + m * (endCutoffFrequency - startCutoffFrequency));
  if (targetMixer && !lowPassExposedParameter.empty())
    targetMixer->SetFloat(lowPassExposedParameter, mixerStartValue + m * (mixerEndValue - mixerStartValue));
}

void AudioDeathEffects::Begin() {
  EnsureReferences();
  _isPlaying = true;
  _deathPlayed = false;
  if (heartbeatSource) {
    if (heartbeatClip) heartbeatSource->SetClip(heartbeatClip);
    heartbeatSource->SetLoop(true);
    heartbeatSource->SetVolume(0);
    heartbeatSource->SetPitch(heartbeatPitchCurve.Evaluate(0));
    // A heartbeat that is already running is left alone, so a second Begin does not restart its
    // loop.
    if (heartbeatSource->clip() && !heartbeatSource->isPlaying()) heartbeatSource->Play();
  }
  if (airBubbleSource) {
    if (airBubbleClip) airBubbleSource->SetClip(airBubbleClip);
    airBubbleSource->SetLoop(false);
    if (airBubbleSource->clip()) airBubbleSource->Play();
  }
  Muffle(0);
}

void AudioDeathEffects::SetProgress(float normalizedProgress) {
  if (!_isPlaying) return;
  const float p = Mathf::Clamp01(normalizedProgress);
  // Rescales the progress after the start to 0..1: with a start of 0.2, progress 0.1 gives 0 and
  // 0.6 gives 0.5. A start of 1 would divide by zero, so from there on h stays 0.
  const float h = heartbeatStartProgress >= 1 ? 0 : Mathf::Clamp01((p - heartbeatStartProgress) / (1 - heartbeatStartProgress));
  if (heartbeatSource) {
    heartbeatSource->SetVolume(heartbeatVolumeCurve.Evaluate(h) * maxHeartbeatVolume);
    heartbeatSource->SetPitch(heartbeatPitchCurve.Evaluate(h));
  }
  // Progress can step over the exact mark, hence the comparison with a latch: the sound plays once
  // per Begin, even if progress falls back and passes the mark again.
  if (!_deathPlayed && p >= deathSoundProgress) {
    _deathPlayed = true;
    if (deathSource) {
      if (deathClip) deathSource->SetClip(deathClip);
      deathSource->SetLoop(false);
      deathSource->Play();
    }
  }
  Muffle(p);
}

void AudioDeathEffects::ResetState() {
  _isPlaying = false;
  _deathPlayed = false;
  if (heartbeatSource) {
    heartbeatSource->Stop();
    heartbeatSource->SetVolume(0);
    heartbeatSource->SetPitch(1);
  }
  if (deathSource) deathSource->Stop();
  if (airBubbleSource) airBubbleSource->Stop();
  if (underwaterLowPassFilter) underwaterLowPassFilter->SetCutoffFrequency(_defaultCutoff);
  if (targetMixer && !lowPassExposedParameter.empty()) targetMixer->SetFloat(lowPassExposedParameter, mixerStartValue);
}

void BubbleEmitter::Emit() {
  if (bubbles.empty()) return;
  const Ref<ParticleSystem> next = bubbles[static_cast<std::size_t>(_nextBubbleIndex)];
  // The turn advances before the null check, so an empty slot costs one call and does not block
  // the systems after it. Three systems play in the order 0, 1, 2, 0.
  _nextBubbleIndex = (_nextBubbleIndex + 1) % static_cast<int>(bubbles.size());
  if (!next) return;
  next->gameObject()->SetActive(true);
  next->Clear(true);
  next->Play(true);
}

void BubbleEmitter::ResetState() {
  _nextBubbleIndex = 0;
  for (const auto& b : bubbles) {
    if (!b) continue;
    // Stopping ends only the emission; Clear then removes the bubbles still alive.
    b->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    b->Clear(true);
  }
}
