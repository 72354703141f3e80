/*
 * Checks that the brain moves the real camera to where the live virtual camera wants it. A virtual
 * camera sits at a distance behind its follow target and takes the target's rotation unless it has
 * something to look at. The brain does its work during a frame, so each test changes the rig,
 * steps the engine and then reads the camera's transform.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"

namespace {
// Plain pointers that own nothing; MakeRig is called once a TestEngine exists.
struct Rig {
  Camera* camera;
  CameraBrain* brain;
  Transform* target;
  VirtualCamera* vcam;
};
Rig MakeRig() {
  Rig r;
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  r.camera = cam->AddComponent<Camera>();
  // The brain goes on the same object as the camera, whose transform it drives.
  r.brain = cam->AddComponent<CameraBrain>();
  r.target = GameObject::Create("CameraRootAir")->transform();
  r.vcam = GameObject::Create("Follow")->AddComponent<VirtualCamera>();
  r.vcam->SetFollow(r.target);
  return r;
}
}  // namespace

TEST(VirtualCamera, BrainPutsTheCameraBehindTheFollowTargetAtItsDistance) {
  TestEngine te;
  Rig r = MakeRig();
  r.target->SetPosition(Vector3(10, 57, 3));
  r.target->SetEulerAngles(Vector3(19, 90, 0));
  r.vcam->cameraDistance = 4;
  te.Step();
  const Vector3 fwd = r.target->forward();
  // Behind means against the target's own forward. The target is pitched as well as turned, so the
  // camera shifts in height as well as sideways.
  EXPECT_LT(Vector3::Distance(r.camera->transform()->position(), Vector3(10, 57, 3) - fwd * 4), 1e-4f);
  EXPECT_EQ(r.camera->transform()->rotation(), r.target->rotation());
  // Under water the rig sits on the target.
  r.vcam->cameraDistance = 0;
  te.Step();
  EXPECT_LT(Vector3::Distance(r.camera->transform()->position(), Vector3(10, 57, 3)), 1e-4f);
}

TEST(VirtualCamera, HighestPriorityEnabledOneIsLiveAndDampingEases) {
  TestEngine te;
  Rig r = MakeRig();
  auto* other = GameObject::Create("Flyover")->AddComponent<VirtualCamera>();
  other->transform()->SetPosition(Vector3(0, 100, 0));
  // Above the priority of r.vcam, which keeps its default, so this one goes live although it was
  // made later.
  other->priority = 20;
  te.Step();
  EXPECT_EQ(r.brain->activeVirtualCamera(), other);
  EXPECT_LT(Vector3::Distance(r.camera->transform()->position(), Vector3(0, 100, 0)), 1e-4f);
  other->SetEnabled(false);
  te.Step();
  EXPECT_EQ(r.brain->activeVirtualCamera(), r.vcam) << "a switch cuts straight to the new one";

  // Damping is set only after the switch has been checked, so that the cut and the easing are
  // tested apart.
  r.vcam->damping = 1.0f;
  r.vcam->cameraDistance = 0;
  r.target->SetPosition(Vector3(30, 0, 0));
  te.Step();
  const float x1 = r.camera->transform()->position().x;
  // One frame must cover part of the way from x = 0 to 30 but not all of it; after 2 s more the
  // camera is within 0.2.
  EXPECT_GT(x1, 0.5f);
  EXPECT_LT(x1, 30.0f);
  te.Advance(2.0);
  EXPECT_NEAR(r.camera->transform()->position().x, 30.0f, 0.2f);
}

TEST(VirtualCamera, LookAtTargetOverridesTheFollowRotation) {
  TestEngine te;
  Rig r = MakeRig();
  r.vcam->cameraDistance = 0;
  auto* fish = GameObject::Create("fish")->transform();
  // The target still faces +z, so following its rotation would point the camera the opposite way
  // from the fish.
  fish->SetPosition(Vector3(0, 0, -10));
  r.vcam->SetLookAt(fish);
  te.Step();
  EXPECT_LT(Vector3::Distance(r.camera->transform()->forward(), Vector3::back), 1e-4f);
}
