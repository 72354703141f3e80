/*
 * Makes a world text rise from where it was created, grow, fade out and destroy its own object,
 * while it keeps facing the camera. Run detaches the text and then calls Animate, whose flag
 * switches on the turning in Update until the last tween has ended.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/screens/effects/TextAnimation.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void TextAnimation::Awake() {
  if (!textMesh) textMesh = GetComponent<TextMesh>();
}

Routine TextAnimation::Run() {
  mainCamera = Camera::main();
  co_await EndOfFrame();
  // The creator may have parented the text to something that moves (the fish): it leaves it
  // where it was created and rises from there.
  const Vector3 at = transform()->position();
  transform()->SetParent(nullptr, true);
  co_await EndOfFrame();
  transform()->SetPosition(at);
  co_await EndOfFrame();
  Animate();
}

void TextAnimation::Animate() {
  isAnimating = true;
  Transform* t = transform();
  // A world height serves as the target of a local move, which is right only because Run has
  // already taken the text off its parent.
  const float y0 = t->position().y;
  Tweens::LocalMoveY(t, y0 + 2, duration)
      .SetEase(Ease::OutSine)
      .OnUpdate([t] {
        Vector3 p = t->localPosition();
        p.y += 0.2f * std::sin(Time::time());
        t->SetLocalPosition(p);
      })
      .OnComplete([this, t] {
        // Each stage starts when the one before it completes: the rise, half a second of growth,
        // then one second of fading.
        Tweens::Scale(t, Vector3(1.5f, 1.5f, 1.5f), 0.5f).OnComplete([this] {
          TextMesh* mesh = textMesh;
          Tweens::Float(mesh ? mesh->color.a : 1.f, 0, 1, [mesh](float a) {
            if (mesh) mesh->color.a = a;
          }).OnComplete([this] {
            isAnimating = false;
            Destroy(gameObject());
          });
        });
      });
}

void TextAnimation::Update() {
  if (!isAnimating || !mainCamera) return;
  const Vector3 cam = mainCamera->transform()->position();
  const Vector3 me = transform()->position();
  // The height difference is dropped, so the text turns only about the vertical axis and stays
  // upright.
  const Vector3 dir(cam.x - me.x, 0, cam.z - me.z);
  // With the camera straight above or below there is no direction to face, so the last rotation
  // stays.
  if (dir.sqrMagnitude() < 1e-6f) return;
  // The half turn leaves the text's forward axis pointing away from the camera.
  transform()->SetRotation(Quaternion::LookRotation(dir) * Quaternion::Euler(0, 180, 0));
}
