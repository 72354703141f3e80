/*
 * Compares the main camera's height with the game's water level during a dive and turns each
 * crossing into an event and a change of fog, shader keyword and water meshes. Update does nothing
 * until onStart has set isInit. UpperWater can also be called directly; it then applies a side
 * without raising the event or changing the remembered side. Update leaves the ambience loop
 * alone, which has its own start and stop calls.
 */
#include "game/diver/ChangePlayerView.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/diver/DiverWorld.h"
#include "game/diver/PlayerHealth.h"
#include "game/shell/bootstrap/GameManager.h"

// The end of a hunt marks the view as above without applying or announcing it, so the next dive's
// first descent counts as a crossing.
void ChangePlayerView::OnEnable() {
  huntingSub_ = DiverWorldEvents::onHunting.Subscribe([this](bool hunting) {
    if (!hunting) isUpperWaterVal = true;
  });
}

void ChangePlayerView::OnDisable() { huntingSub_.Reset(); }

void ChangePlayerView::onStart(int) {
  PrepareLoopSource();
  StopUnderwaterLoop();
  isInit = true;
}

void ChangePlayerView::PrepareLoopSource() {
  if (underwaterLoopSource || !underwaterLoopClip) return;
  GameManager* gm = GameManager::Instance();
  GameObject* host = gm && gm->MainCamera ? gm->MainCamera->gameObject() : gameObject();
  AudioSource* source = host->GetComponent<AudioSource>();
  // An existing source is reused only if it already holds this clip; otherwise a new one is added,
  // so that a source playing something else keeps its settings.
  if (!source || source->clip() != underwaterLoopClip) source = host->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(true);
  source->SetClip(underwaterLoopClip);
  source->SetVolume(underwaterLoopVolume);
  source->SetSpatialBlend(0);
  source->SetIgnoreListenerPause(true);
  underwaterLoopSource = source;
}

void ChangePlayerView::StartUnderwaterLoop() {
  PrepareLoopSource();
  if (underwaterLoopSource && underwaterLoopSource->clip() && !underwaterLoopSource->isPlaying())
    underwaterLoopSource->Play();
}

void ChangePlayerView::StopUnderwaterLoop() {
  if (underwaterLoopSource && underwaterLoopSource->isPlaying()) underwaterLoopSource->Stop();
}

void ChangePlayerView::Update() {
  if (!isInit) return;
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->MainCamera) return;
  // The first lake after start-up is loaded without the dive cycle's flag; the oxygen clock's
  // hunting flag stands for that dive, so that its crossings are announced too.
  const bool diving = gm->onHunting || (gm->playerHealth && gm->playerHealth->isHunting);
  if (!diving) return;
  const float y = gm->MainCamera->position().y;
  const float w = GameManager::waterLevel();
  // Both tests are strict, so a camera exactly at the water level keeps its side. The event goes
  // out before the flag and the visuals change.
  if (y < w && isUpperWaterVal) {
    isUpperWater(false);
    isUpperWaterVal = false;
    UpperWater(false);
  }
  if (y > w && !isUpperWaterVal) {
    isUpperWater(true);
    isUpperWaterVal = true;
    UpperWater(true);
  }
}

void ChangePlayerView::UpperWater(bool upper) {
  // Until the clock passes 10, only the meshes below are switched; fog and keyword stay as they
  // are.
  if (Time::time() > 10) {
    RenderSettings::SetFog(!upper);
    // The renderer's underwater light (caustics, the surface seen from below) goes with the fog.
    if (upper)
      Shader::DisableKeyword("UNDERWATER");
    else
      Shader::EnableKeyword("UNDERWATER");
  }
  if (water_bottom) water_bottom->gameObject()->SetActive(!upper);
  if (water_top) water_top->gameObject()->SetActive(upper);
}
