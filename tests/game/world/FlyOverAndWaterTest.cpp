/*
 * Tests the camera fly-over of a lake and two kinds of water, the flipbook and the shader-driven
 * surface. The fly-over fixture replaces the world services with lambdas that write to a journal,
 * so a test can compare the order of side effects as well as the final state. The flipbook tests
 * step engine frames and compare the frame counter with the clock. The surface tests need no
 * frames: they call static functions on a material and read back its keywords and vectors.
 */
#include <cmath>

#include "WorldStage.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Texture2D.h"
#include "game/world/ObjectMover.h"
#include "game/world/WaterAnim2.h"
#include "game/world/WaterOld.h"

namespace world_test {
namespace {

class FlyOver : public WorldStage {
 protected:
  void SetUp() override {
    WorldStage::SetUp();
    NewProfile();
    calls_.clear();
    WorldServices& s = WorldServices::Current();
    s.setPlayerFollow = [this](bool on) { calls_.push_back(on ? "follow on" : "follow off"); };
    s.setDiveProcess = [this](bool on) { calls_.push_back(on ? "dive on" : "dive off"); };
    sub_ = ObjectMover::ShowLevel.Subscribe([this](bool on) { calls_.push_back(on ? "show on" : "show off"); });
    rig_ = GameObject::Create("Rig", diver_.get())->transform();
    rig_->SetLocalPosition(Vector3(0, 0, 0));
    // The rig starts turned by 30 degrees, so a flight that restored the position but not the
    // rotation would be noticed at the end.
    rig_->SetRotation(Quaternion::Euler(Vector3(0, 30, 0)));
    mover_ = GameObject::Create("Mover")->AddComponent<ObjectMover>();
    // The waypoints are in world space, while the rig hangs under the diver and is checked in
    // local space once it is put back.
    for (Vector3 p : {Vector3(50, 60, 0), Vector3(50, 60, 50), Vector3(0, 70, 50)}) {
      Transform* w = GameObject::Create("Waypoint")->transform();
      w->SetPosition(p);
      mover_->waypoints.emplace_back(w);
    }
  }
  Subscription sub_;
  Ref<Transform> rig_;
  ObjectMover* mover_ = nullptr;
};

TEST_F(FlyOver, TheRigVisitsEveryWaypointAndIsPutBackTwoSecondsAfterTheLast) {
  const Quaternion start = rig_->rotation();
  mover_->onStart(rig_.get());
  EXPECT_TRUE(profile().isCameraDiscoverShown()) << "stored before anything moves";
  EXPECT_EQ(calls_, (Journal{"follow on", "dive on", "show on"}));
  std::vector<int> visited;
  // The flight clears isInitialized when it is over; the limit of 300 frames keeps a flight that
  // never ends from hanging the test.
  for (int i = 0; i < 300 && mover_->isInitialized; ++i) {
    const int before = mover_->currentWaypointIndex;
    te_.Step(1);
    // What is recorded is the index just left, not the one entered. Three waypoints therefore give
    // four entries, the rig's own start being 0.
    if (mover_->currentWaypointIndex != before) visited.push_back(before);
  }
  EXPECT_EQ(visited, (std::vector{0, 1, 2, 3})) << "its own start first, then each waypoint in order";
  EXPECT_EQ(Vector3::Distance(rig_->position(), Vector3(0, 70, 50)) < 0.1f, true);
  // The two checks straddle the two-second wait: at 1.9 s the level is still being shown, and at
  // 2.1 s the rig is back and everything is switched off.
  te_.Advance(1.9);
  EXPECT_EQ(calls_.back(), "show on");
  te_.Advance(0.2);
  EXPECT_EQ(rig_->localPosition(), Vector3::zero);
  EXPECT_LT(Quaternion::Angle(rig_->rotation(), start), 0.01f);
  EXPECT_EQ(calls_, (Journal{"follow on", "dive on", "show on", "follow off", "dive off", "show off"}));
}

TEST_F(FlyOver, AProfileThatHasSeenTheLakeNeverFliesAgain) {
  profile().SetisCameraDiscoverShown(true);
  mover_->onStart(rig_.get());
  te_.Step(30);
  EXPECT_TRUE(mover_->isComplete);
  EXPECT_FALSE(mover_->isInitialized);
  EXPECT_EQ(rig_->localPosition(), Vector3::zero);
  // An empty journal shows that the diver's follow and dive states were not touched either.
  EXPECT_TRUE(calls_.empty());
}

TEST(WaterFlipbook, SixFramesAtTwelvePerSecondCycleInHalfASecond) {
  TestEngine te;
  std::vector<Texture2D> frames, normals;
  frames.reserve(6);
  normals.reserve(6);
  for (int i = 0; i < 6; ++i) {
    frames.emplace_back(2, 2);
    normals.emplace_back(2, 2);
  }
  GameObject* water = GameObject::Create("water");
  water->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("FX/Water"));
  auto* anim = water->AddComponent<WaterAnim2>();
  anim->fps = 12;
  anim->NormalMapOn = true;
  // Addresses are taken once both vectors are full, because growing them later could move the
  // textures and leave these pointers dangling.
  for (std::size_t i = 0; i < 6; ++i) {
    anim->Textures.push_back(&frames[i]);
    anim->NormalTextures.push_back(&normals[i]);
  }
  te.Step(1);
  // The clock is read after the first step, in which the counter has already gone from 0 to 1.
  // That is why the list of seen frames starts with 1.
  const double start = Time::timeAsDouble();
  std::vector<int> seen{anim->counter};
  for (;;) {
    const Material* m = water->GetComponent<MeshRenderer>()->sharedMaterial();
    EXPECT_EQ(m->mainTexture(), &frames[static_cast<std::size_t>(anim->counter)]);
    EXPECT_EQ(m->GetTexture("_BumpMap").texture, &normals[static_cast<std::size_t>(anim->counter)]);
    te.Step(1);
    // At 12 frames a second a change falls every 0.083 s, so the sixth value, 0, appears at about
    // 0.417 s and the return to 1 at 0.5 s. Leaving at 0.49 s keeps that return out of the list.
    if (Time::timeAsDouble() >= start + 0.49) break;
    if (anim->counter != seen.back()) seen.push_back(anim->counter);
  }
  // The first change comes at once; six changes later, half a second on, the cycle starts again.
  EXPECT_EQ(seen, (std::vector{1, 2, 3, 4, 5, 0}));
  while (Time::timeAsDouble() < start + 0.51) te.Step(1);
  EXPECT_EQ(anim->counter, 1);
}

TEST(WaterFlipbook, AFlipbookWithoutFramesOrRateSwitchesItselfOff) {
  TestEngine te;
  std::vector<Texture2D> frames;
  frames.reserve(2);
  frames.emplace_back(2, 2);
  frames.emplace_back(2, 2);
  // A rate of 0 is tried with no frames at all, and a rate of 12 with two frames but a normal map
  // that has none of its own. In both cases the component must disable itself with the counter
  // still at 0.
  for (int fps : {0, 12}) {
    auto* anim = GameObject::Create("water")->AddComponent<WaterAnim2>();
    anim->fps = fps;
    if (fps) {
      anim->Textures = {&frames[0], &frames[1]};
      anim->NormalMapOn = true;  // with no normal frames
    }
    te.Step(2);
    EXPECT_FALSE(anim->enabled()) << fps;
    EXPECT_EQ(anim->counter, 0);
  }
}

TEST(WaterSurface, TheLookIsTheLowerOfTheChosenModeAndWhatTheMaterialSupports) {
  using M = WaterOld::WaterMode;
  struct Case {
    const char* tag;
    M chosen;
    const char* keyword;
  };
  const std::vector<Case> cases = {{"Refractive", M::Refractive, "WATER_REFRACTIVE"},
                                   {"Refractive", M::Reflective, "WATER_REFLECTIVE"},
                                   {"Reflective", M::Refractive, "WATER_REFLECTIVE"},
                                   {"", M::Refractive, "WATER_SIMPLE"},
                                   {"Refractive", M::Simple, "WATER_SIMPLE"}};
  for (const Case& c : cases) {
    Material m("FX/Water");
    if (*c.tag) m.SetOverrideTag("WATERMODE", c.tag);
    // A keyword left over from an earlier look is switched on beforehand, so SetKeywords must also
    // clear the ones it does not choose. The count of exactly one below depends on that.
    m.EnableKeyword("WATER_REFLECTIVE");
    WaterOld w;
    w.waterMode = c.chosen;
    WaterOld::SetKeywords(m, w.GetWaterMode(m));
    int on = 0;
    for (const char* k : {"WATER_SIMPLE", "WATER_REFLECTIVE", "WATER_REFRACTIVE"}) on += m.IsKeywordEnabled(k) ? 1 : 0;
    EXPECT_EQ(on, 1) << c.tag << " " << c.keyword;
    EXPECT_TRUE(m.IsKeywordEnabled(c.keyword)) << c.tag << " " << c.keyword;
  }
}

TEST(WaterSurface, TheWavesMoveWithTimeAndWrapWithinOne) {
  Material m("FX/Water");
  m.SetVector("WaveSpeed", Vector4(19, 9, -16, -7));
  m.SetFloat("_WaveScale", 0.5f);
  // The third and fourth scales are 0.4 and 0.45 of the wave scale, here 0.2 and 0.225. An offset
  // is speed times scale times t with the whole turns dropped: 19 * 0.5 * 2 = 19 gives 0, and -16
  // * 0.2 * 2 = -6.4 gives -0.4.
  WaterOld::SetWaves(m, 40.0);  // t = 2
  const Vector4 scale = m.GetVector("_WaveScale4");
  EXPECT_EQ(scale.x, 0.5f);
  EXPECT_FLOAT_EQ(scale.z, 0.2f);
  EXPECT_FLOAT_EQ(scale.w, 0.225f);
  const Vector4 o = m.GetVector("_WaveOffset");
  // 19 and 9 whole turns, -6.4 and -3.15 to their nearest whole.
  EXPECT_NEAR(o.x, 0, 1e-4);
  EXPECT_NEAR(o.y, 0, 1e-4);
  EXPECT_NEAR(o.z, -0.4, 1e-4);
  EXPECT_NEAR(o.w, -0.15, 1e-4);
  m.SetVector("WaveSpeed", Vector4(1, 1, 1, 1));
  // Here t is 14 / 20 = 0.7, and 1 * 0.5 * 0.7 = 0.35 is below one turn, so it stays whole.
  WaterOld::SetWaves(m, 14.0);  // 0.35 of a turn
  EXPECT_NEAR(m.GetVector("_WaveOffset").x, 0.35, 1e-4);
}

}  // namespace
}  // namespace world_test
