/*
 * Drives the small animated effects of the screens frame by frame and samples scale, position and
 * lifetime along the way. The menus fixture supplies the engine, whose clock moves only when a
 * test steps or advances it, so a peak value has to be collected in a loop over single frames.
 * Objects are mostly built by hand inside a test, while the reward text and the coins come from
 * the built menu scene. Where an object must vanish, a Ref or a lookup by name is checked after
 * time has passed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/TextMesh.h"
#include "game/screens/effects/ArrowBounce.h"
#include "game/screens/effects/CoinsMagnet.h"
#include "game/screens/effects/ImageTweener.h"
#include "game/screens/effects/TextAnimation.h"
#include "game/screens/effects/UIPulseScale.h"
#include "game/screens/menu/MenusStage.h"

using namespace menus_test;

namespace {

class Effects : public MenusStage {};

TEST_F(Effects, PulseStartedTwiceKeepsOneLoopAndItsFirstBase) {
  GameObject* go = GameObject::Create("Pulsing");
  go->transform()->SetLocalScale(Vector3(2, 2, 2));
  auto* pulse = go->AddComponent<UIPulseScale>();  // starts on enable
  te_.Advance(0.2);
  // Counted once the pulse from enabling is already running, so a second loop begun by StartPulse
  // would raise the total.
  const int running = Tweens::TotalActiveTweens();
  pulse->StartPulse();
  te_.Step(1);
  EXPECT_EQ(Tweens::TotalActiveTweens(), running) << "still one pulse";
  float top = 0;
  for (int i = 0; i < 30; ++i) {
    te_.Step(1);
    // Thirty single frames are one second; the running maximum catches the peak wherever in the
    // loop it falls.
    top = std::max(top, go->transform()->localScale().x);
  }
  // From base 2 the peak is 2.1. Had the second start taken a swollen scale as its base, the peak
  // could reach 2.1 * 1.05 = 2.205, well outside the tolerance.
  EXPECT_NEAR(top, 2 * 1.05f, 0.01f) << "swells around the first base, not around a swollen scale";
  pulse->StopPulse(false);
  const float stopped = go->transform()->localScale().x;
  te_.Advance(0.5);
  EXPECT_EQ(go->transform()->localScale().x, stopped) << "stopped without reset: left where it was";
  // This start may find the scale still swollen from the stop without reset, yet the reset must
  // return to the very first base of 2.
  pulse->StartPulse();
  pulse->StopPulse(true);
  EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(Effects, BouncingArrowSquashesAroundHalfScaleAndReturnsToFull) {
  GameObject* go = GameObject::Create("Arrow");
  auto* rt = go->AddComponent<RectTransform>();
  auto* bounce = go->AddComponent<ArrowBounce>();
  bounce->arrow = rt;
  // The arrow is assigned only after the component was added, so disabling and starting are called
  // by hand once the target exists.
  bounce->OnDisable();
  bounce->AnimateArrow();
  float minY = 10, maxX = 0, highest = -1;
  bool fullBetween = false;
  for (int i = 0; i < 42; ++i) {  // one loop of 1.4 s
    te_.Step(1);
    const Vector3 s = rt->localScale();
    minY = std::min(minY, s.y);
    maxX = std::max(maxX, s.x);
    highest = std::max(highest, rt->anchoredPosition().y);
    // The first six frames are left out, so the full scale the arrow starts with cannot satisfy
    // the check; it has to come back to 1 on both axes later in the loop.
    fullBetween |= std::fabs(s.x - 1) < 0.02f && std::fabs(s.y - 1) < 0.02f && i > 5;
  }
  EXPECT_NEAR(minY, 0.4f, 0.02f);
  EXPECT_NEAR(maxX, 1.f, 0.02f);
  EXPECT_NEAR(highest, 50, 1);
  EXPECT_TRUE(fullBetween);
  bounce->StopAnimation();
  const Vector2 at = rt->anchoredPosition();
  te_.Advance(0.5);
  EXPECT_EQ(rt->anchoredPosition(), at) << "stopped";
}

TEST_F(Effects, FloatingRewardKeepsItsPlaceRisesAndIsGone) {
  GameObject* fish = GameObject::Create("Fish");
  fish->transform()->SetPosition(Vector3(10, 40, 10));
  GameObject* text = GameObject::Create("Reward", fish->transform());
  text->transform()->SetPosition(Vector3(10, 41, 10));
  text->AddComponent<TextMesh>()->text = "+17 exp";
  auto* anim = text->AddComponent<TextAnimation>();
  // The Ref turns false once the object is destroyed, which a plain pointer could not tell.
  Ref<GameObject> alive = text;
  te_.Step(2);
  fish->transform()->SetPosition(Vector3(50, 20, 50));  // the fish swims off
  te_.Step(4);
  EXPECT_EQ(text->transform()->parent(), nullptr);
  EXPECT_NEAR(text->transform()->position().x, 10, 0.01f) << "it stays where the fish was hit";
  EXPECT_TRUE(anim->isAnimating);
  // The text began at y 41, so two units up is 43; the tolerance of 0.25 leaves room for the
  // sideways-free part of the wave.
  te_.Advance(2.1);
  EXPECT_NEAR(text->transform()->position().y, 43, 0.25f) << "two units up, give or take the wave";
  te_.Advance(1.6);
  EXPECT_FALSE(alive) << "gone once faded";
}

TEST_F(Effects, KillRewardFloatsTheExperienceOrThePearlOverTheFish) {
  struct Case {
    const char* words;
    bool pearl;
  };
  for (const Case& k : {Case{"+17 exp", false}, Case{"1", true}}) {
    MenusScene::ShowKillText(Vector3(3, 30, 4), k.words, k.pearl);
    te_.Step(1);
  }
  int texts = 0;
  std::vector<std::string> words;
  // The names are listed in the order of the cases above, so the collected words can be compared
  // as one sequence.
  for (GameObject* go : {GameObject::Find("FishExpUI"), GameObject::Find("FishPearlUI")})
    if (go) {
      ++texts;
      words.push_back(go->GetComponent<TextMesh>()->text);
      EXPECT_NEAR(go->transform()->position().x, 3, 0.01f);
    }
  EXPECT_EQ(texts, 2);
  EXPECT_EQ(words, (std::vector<std::string>{"+17 exp", "1"}));
  te_.Advance(4);
  EXPECT_EQ(GameObject::Find("FishExpUI"), nullptr);
  EXPECT_EQ(GameObject::Find("FishPearlUI"), nullptr);
}

TEST_F(Effects, CoinCopiesLastUntilTheSellingOrUpgradeViewCloses) {
  CoinsMagnet* coins = menus_.coins;
  ASSERT_TRUE(coins);
  coins->CoinsEffectUI(coins->startUI.get(), coins->endUI.get());
  coins->CoinsEffectUI(coins->startUI.get(), coins->endUI.get());
  ASSERT_EQ(coins->coinsParticlesList.size(), 2u) << "one copy per flight";
  Ref<GameObject> first = coins->coinsParticlesList.front();
  struct Close {
    EquipViewTypes type;
    std::size_t left;
  };
  // The order matters: closing the shop must leave both copies, and only then does closing the
  // fishing pond clear them.
  for (const Close& c : {Close{EquipViewTypes::Shop, 2}, Close{EquipViewTypes::FishingPond, 0}}) {
    UIView::onSimpleViewOpenedType.Invoke(c.type, false);
    EXPECT_EQ(coins->coinsParticlesList.size(), c.left) << EquipViewTypesName(c.type);
  }
  // The list empties within the event, but the copy itself is looked at a frame later, when its
  // destruction has taken effect.
  te_.Step(1);
  EXPECT_FALSE(first);
}

TEST_F(Effects, ImagePopsInWithOvershootAndOutAfterItsDelay) {
  auto* tweener = GameObject::Create("Tweener")->AddComponent<ImageTweener>();
  GameObject* image = GameObject::Create("Image");
  // The starting scale of 0.8 is set within the call, before any frame runs.
  tweener->FadeInImage(image->transform(), 1, true);
  EXPECT_EQ(image->transform()->localScale(), Vector3(0.8f, 0.8f, 0.8f));
  float top = 0;
  for (int i = 0; i < 15; ++i) {
    te_.Step(1);
    top = std::max(top, image->transform()->localScale().x);
  }
  EXPECT_GT(top, 1.f) << "back-out overshoots";
  // Half a second has passed in the loop, so this looks at 0.7 s, when the overshoot is over and
  // the image rests at 1. The last check, at 2.3 s, is past the delay of 1 and the shrinking.
  te_.Advance(0.2);
  EXPECT_NEAR(image->transform()->localScale().x, 1, 0.01f);
  te_.Advance(1.6);
  EXPECT_NEAR(image->transform()->localScale().x, 0, 0.01f);
}

}  // namespace
