#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class AudioClip;
class AudioSource;
class GameSpace5;
struct Prefab;

/// An older endless world: nine large ground planes that follow the player by renaming and
/// moving, a one-time measure of the frame rate that picks a decor density, and decor and
/// creature templates for `GameSpace5` to scatter. It acts only in a scene that carries it.
class PreGameSpace : public Component {
 public:
  Ref<Transform> DecorContainer;
  float xp0 = 0, zp0 = 0, h = 0;
  float width = 300;
  int set = 0;
  Vector3 prev_pos;
  int GraphicsSet = 0;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  float m20 = 0, m30 = 0;
  int sumcnt = 0, cnt = 0;
  float updateInterval = 0.5f;
  float deltatime = 1.5f;
  /// The templates placed for the scatter, with the factory each was made from.
  std::vector<std::pair<Ref<GameObject>, const Prefab*>> templates;

  /// The names of the ring's places: the centre, then east, north-east, north, north-west, west,
  /// south-west, south and south-east (+x east, +z north).
  static const std::array<std::string, 9>& PlaceNames();
  /// Lays the ring out around the plane named "Plane".
  void LayOutRing();
  /// Makes the plane under the player the centre and renames and moves the others around it.
  void Recentre(GameObject* newCentre);
  void MoveSquare();
  /// Places `n` different templates of a resource folder far below the ground for the scatter.
  void PickTemplates(const std::string& folder, int n);
  /// The factory of a placed template, or none.
  const Prefab* TemplateOf(const GameObject* templ) const;

  void Start() override;
  void Update() override;

 private:
  void FollowRing();
  void MeasureFrameRate();
  void StartScatter();
  std::vector<Ref<GameObject>> Planes() const;
};

/// Scatters copies of the decor and creature templates over strips of ground ahead of the moving
/// player, and removes decor left far behind.
class GameSpace5 : public Component {
 public:
  bool isGround = false;
  bool isResLoaded = false;
  float x1 = -340, x2 = 340;
  float porog = 300;
  int k = 0, s = 0;
  float x0 = 0, z0 = 0, dx = 0, dz = 0;
  float x11 = 340;
  float z1 = -340, z2 = 340;
  float inty = 0, TerrY = -1000;
  float water_level = 0;
  float xxx1 = 0, zzz1 = 0, xxx2 = 0, zzz2 = 0;
  std::array<int, 2> all_obj_cnt{};
  int obj_cnt = 0;
  PreGameSpace* preGameSpace = nullptr;
  float SceneTime = 0;

  void onStart(PreGameSpace* owner);
  void SetCounts();
  float FloorHeight(float x, float z);
  /// Populates a strip; mode 2 places along z, any other along x.
  void Populate(float xa, float xb, float za, float zb, int mode);
  /// Places up to `count` copies of one template over a strip with cells of `spacing`.
  int PlaceCopies(GameObject* templ, int count, float xa, float xb, float za, float zb, int mode, float spacing);

  void Update() override;

 private:
  void RemoveDecorBehind(bool alongX, float outerEdge, bool positive);
};

/// Removes one of two decor objects that overlap.
class decor : public Component {
 public:
  bool isdestroying = false;
  void OnTriggerEnter(Collider* other) override;
  bool wantsFrameCalls() const override { return false; }
};

/// Moves a scenery object around a circle after the diver has drowned, until he enters the
/// island's dive zone, with a sound now and then.
class CircularMovement : public Component {
 public:
  float radius = 50;
  /// Radians per second.
  float speed = 1;
  float angle = 0;
  Vector3 centerPosition, lastPosition;
  Ref<AudioSource> audioSource;
  std::shared_ptr<AudioClip> randomSound;
  bool isMoving = false;
  float soundTimer = 0, soundInterval = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  SubscriptionSet subs_;
};
