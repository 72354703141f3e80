/*
 * Runs a table of shortcut tweens for transforms, UI components and materials through one common
 * procedure. Each case supplies functions that create the tween, test for the end value and name
 * the object it should be found under. The loop builds a new scene, starts the tween, checks that
 * it has not finished after one step, and then lets it run out. A separate test covers a material
 * tween whose renderer is destroyed midway.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Every shortcut reaches its end value on the property it names, leaves the rest alone, and is
// found again by its target.

namespace {
bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; }
// Sums the differences of all four channels, so a wrong alpha fails just as a wrong colour does.
bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < 1e-3f;
}
}  // namespace

TEST(TweenShortcuts, EachReachesItsEndOnItsOwnProperty) {
  // Plain pointers to the objects of the current case. They are filled in again for each one and
  // must not be used after that case's engine is gone.
  struct Scene {
    GameObject* go;
    Transform* t;
    RectTransform* rt;
    Image* image;
    Text* text;
    CanvasGroup* group;
    MeshRenderer* renderer;
  };
  // The functions receive the scene when they are called, so the table can be built before any
  // object exists.
  struct Case {
    const char* name;
    std::function<Tween(Scene&)> make;
    std::function<bool(Scene&)> reached;
    // For the two material cases this is the material, although the shortcut is given the
    // renderer.
    std::function<const void*(Scene&)> target;
  };
  const Color mint = Color(0.094f, 1, 0.659f, 1);
  // The expected values include what must stay as the scene set it: x at 7, the anchored x at 40,
  // and the red of the text while its alpha goes to 0. A turn of 450 degrees is 360 + 90, so it
  // ends in the same orientation as 90. The look-at point (7, 0, -5) lies straight behind an
  // object at (7, 0, 0), hence Vector3::back.
  const Case cases[] = {
      {"move", [](Scene& s) { return Tweens::Move(s.t, {1, 2, 3}, 0.5f); },
       [](Scene& s) { return Near(s.t->position(), {1, 2, 3}); }, [](Scene& s) { return s.t; }},
      {"move y keeps x", [](Scene& s) { return Tweens::MoveY(s.t, 5, 0.5f); },
       [](Scene& s) { return Near(s.t->position(), {7, 5, 0}); }, [](Scene& s) { return s.t; }},
      {"local move z", [](Scene& s) { return Tweens::LocalMoveZ(s.t, -2, 0.5f); },
       [](Scene& s) { return Near(s.t->localPosition(), {7, 0, -2}); }, [](Scene& s) { return s.t; }},
      {"scale x", [](Scene& s) { return Tweens::ScaleX(s.t, 3, 0.5f); },
       [](Scene& s) { return Near(s.t->localScale(), {3, 1, 1}); }, [](Scene& s) { return s.t; }},
      {"rotate to euler", [](Scene& s) { return Tweens::Rotate(s.t, {15, 0, 0}, 0.5f); },
       [](Scene& s) { return Quaternion::Angle(s.t->rotation(), Quaternion::Euler(15, 0, 0)) < 0.1f; },
       [](Scene& s) { return s.t; }},
      {"rotate beyond a turn", [](Scene& s) { return Tweens::LocalRotate(s.t, {0, 450, 0}, 0.5f, RotateMode::FastBeyond360); },
       [](Scene& s) { return Quaternion::Angle(s.t->localRotation(), Quaternion::Euler(0, 90, 0)) < 0.1f; },
       [](Scene& s) { return s.t; }},
      {"look at", [](Scene& s) { return Tweens::LookAt(s.t, {7, 0, -5}, 0.5f); },
       [](Scene& s) { return Vector3::Angle(s.t->forward(), Vector3::back) < 0.1f; }, [](Scene& s) { return s.t; }},
      {"anchored y keeps x", [](Scene& s) { return Tweens::AnchorPosY(s.rt, -500, 0.5f); },
       [](Scene& s) { return s.rt->anchoredPosition() == Vector2(40, -500); }, [](Scene& s) { return s.rt; }},
      {"size delta", [](Scene& s) { return Tweens::SizeDelta(s.rt, {300, 50}, 0.5f); },
       [](Scene& s) { return s.rt->sizeDelta() == Vector2(300, 50); }, [](Scene& s) { return s.rt; }},
      {"image colour", [=](Scene& s) { return Tweens::Tint(s.image, mint, 0.5f); },
       [=](Scene& s) { return Near(s.image->color(), mint); }, [](Scene& s) { return s.image; }},
      {"text fade keeps its colour", [](Scene& s) { return Tweens::Fade(s.text, 0, 0.5f); },
       [](Scene& s) { return Near(s.text->color(), Color(1, 0, 0, 0)); }, [](Scene& s) { return s.text; }},
      {"group alpha", [](Scene& s) { return Tweens::Fade(s.group, 0.25f, 0.5f); },
       [](Scene& s) { return std::abs(s.group->alpha() - 0.25f) < 1e-4f; }, [](Scene& s) { return s.group; }},
      {"fill amount", [](Scene& s) { return Tweens::FillAmount(s.image, 0.3f, 0.5f); },
       [](Scene& s) { return std::abs(s.image->fillAmount() - 0.3f) < 1e-4f; }, [](Scene& s) { return s.image; }},
      {"material tint",
       [](Scene& s) { return Tweens::Tint(s.renderer, Color(0, 0.9f, 1, 1), 0.5f); },
       [](Scene& s) { return Near(s.renderer->material()->color(), Color(0, 0.9f, 1, 1)); },
       [](Scene& s) { return s.renderer->material(); }},
      {"material float", [](Scene& s) { return Tweens::Float(s.renderer, 2, "_Glow", 0.5f); },
       [](Scene& s) { return std::abs(s.renderer->material()->GetFloat("_Glow") - 2) < 1e-4f; },
       [](Scene& s) { return s.renderer->material(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case keeps tweens and objects of one case out of the next.
    TestEngine te;
    Scene s{};
    s.go = GameObject::Create("thing");
    s.t = s.go->transform();
    // A nonzero x lets the cases that move another axis show that x is kept.
    s.t->SetPosition({7, 0, 0});
    GameObject* ui = GameObject::Create("ui");
    s.rt = ui->AddComponent<RectTransform>();
    s.rt->SetAnchoredPosition({40, 10});
    s.image = ui->AddComponent<Image>();
    s.group = ui->AddComponent<CanvasGroup>();
    s.text = GameObject::Create("label")->AddComponent<Text>();
    s.text->SetColor(Color::red);
    s.renderer = GameObject::Create("fish")->AddComponent<MeshRenderer>();
    // The material must be in place before make runs, because the material cases animate what the
    // renderer's material() returns.
    s.renderer->SetSharedMaterial(std::make_shared<Material>());

    Tween tw = c.make(s);
    // Stops the test here, since the later checks mean nothing without a live tween.
    ASSERT_TRUE(tw.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(c.target(s)));
    te.Step();
    // One step covers 1/30 s of 0.5 s, so a shortcut that sets its end value at once fails here.
    EXPECT_FALSE(c.reached(s));
    te.Advance(0.6);
    EXPECT_TRUE(c.reached(s));
    // A finished tween is dropped from the lookup by target without being killed by hand.
    EXPECT_FALSE(Tweens::IsTweening(c.target(s)));
  }
}

TEST(TweenShortcuts, MaterialTweenDiesWithItsRenderer) {
  TestEngine te;
  GameObject* fish = GameObject::Create("fish");
  auto* r = fish->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(std::make_shared<Material>());
  // Fetched while the renderer still exists. After Destroy it serves only as the key for the
  // lookup.
  Material* m = r->material();
  bool completed = false;
  Tweens::Tint(r, Color::cyan, 1).OnComplete([&] { completed = true; });
  te.Step();
  Destroy(fish);
  te.Advance(1.5);
  // The clock has passed the tween's 1 s by now, so a tween that survived its renderer would have
  // completed.
  EXPECT_FALSE(completed);
  EXPECT_FALSE(Tweens::IsTweening(m));
}
