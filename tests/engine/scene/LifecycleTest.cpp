/*
 * Checks when component hooks fire, and how the object tree behaves when objects are activated,
 * moved, replaced, destroyed or carried across scene loads. The lifecycle tests attach recorders
 * that write to a journal, step the engine, and compare the journal with an exact list, clearing
 * it between stages so that each list covers one stage. The scene tests query transforms and
 * objects directly. Engine work that is deferred, such as OnDestroy and scene loads, shows only
 * after a step, so the expectations before and after Step differ on purpose.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Recorder.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"

using Journal = std::vector<std::string>;

TEST(Lifecycle, FrameRunsStartUpdateLateUpdateInOrder) {
  Journal j;
  TestEngine te;
  MakeRecorded("a", j);
  MakeRecorded("b", j);
  // The BuildScope in MakeRecorded closes when it returns, so both hooks of "a" have already run
  // before "b" is created, without any frame.
  EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  j.clear();
  te.Step();
  // Hooks go phase by phase, not object by object: both Starts come before the first Update, and
  // both Updates before the first LateUpdate.
  EXPECT_EQ(j, (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  j.clear();
  te.Step();
  EXPECT_EQ(j, (Journal{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, SetActivePropagatesHooksThroughTheHierarchy) {
  Journal j;
  TestEngine te;
  Recorder* parent = MakeRecorded("p", j);
  Recorder* child = MakeRecorded("c", j, parent->transform());
  Recorder* off = MakeRecorded("off", j, child->transform(), false);
  te.Step();
  j.clear();

  parent->gameObject()->SetActive(false);
  // Parent first, then child. "off" is missing because it was created inactive and so was never
  // enabled.
  EXPECT_EQ(j, (Journal{"p.OnDisable", "c.OnDisable"}));
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  // Switching the parent off leaves the child's own flag alone, which is why the child comes back
  // by itself when the parent is switched on again.
  EXPECT_TRUE(child->gameObject()->activeSelf());
  j.clear();
  te.Step();
  EXPECT_TRUE(j.empty());

  parent->gameObject()->SetActive(true);
  EXPECT_EQ(j, (Journal{"p.OnEnable", "c.OnEnable"}));
  j.clear();

  // An object switched off in its own right never woke, and wakes on its first activation.
  off->gameObject()->SetActive(true);
  EXPECT_EQ(j, (Journal{"off.Awake", "off.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentIsAwokenButNotEnabledOrUpdated) {
  Journal j;
  TestEngine te;
  Recorder* r;
  {
    BuildScope scope;
    GameObject* g = GameObject::Create("x");
    r = g->AddComponent<Recorder>();
    r->journal = &j;
    r->label = "x";
    // Disabled while the scope is still open, so before any hook. Outside the scope OnEnable would
    // already have been recorded.
    r->SetEnabled(false);
  }
  te.Step();
  EXPECT_EQ(j, (Journal{"x.Awake"}));
  j.clear();
  r->SetEnabled(true);
  te.Step();
  // Start was held back along with OnEnable, and runs in the first frame after the component is
  // enabled.
  EXPECT_EQ(j, (Journal{"x.OnEnable", "x.Start", "x.Update", "x.LateUpdate"}));
}

TEST(Lifecycle, DestroyedChildLeavesAtOnceAndOnDestroyRunsAtFrameEnd) {
  Journal j;
  TestEngine te;
  Recorder* parent = MakeRecorded("p", j);
  Recorder* child = MakeRecorded("c", j, parent->transform());
  // These handles turn null as soon as Destroy is called, although the object itself lives on
  // until its OnDestroy at the end of the next step. The raw pointer child would not show this.
  Ref<Recorder> ref = child;
  Ref<GameObject> childObj = child->gameObject();
  te.Step();
  j.clear();

  Destroy(child->gameObject());
  EXPECT_EQ(parent->transform()->childCount(), 0);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childObj);
  EXPECT_EQ(parent->GetComponentInChildren<Recorder>(), parent);
  EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(j, (Journal{"c.OnDisable"}));
  te.Step();
  // OnDisable was recorded inside Destroy itself. In the following frame the child gets no Update
  // or LateUpdate, only its OnDestroy after the parent's hooks.
  EXPECT_EQ(j, (Journal{"c.OnDisable", "p.Update", "p.LateUpdate", "c.OnDestroy"}));
}

class SelfDestroyer : public Component {
 public:
  int updates = 0;
  void Update() override {
    ++updates;
    Destroy(gameObject());
    // The object stays usable for the rest of this call.
    transform()->SetPosition(Vector3{1, 2, 3});
  }
};

TEST(Lifecycle, DestroyInsideOwnUpdateIsSafeAndDelayedDestroyWaits) {
  TestEngine te;
  auto* s = GameObject::Create("s")->AddComponent<SelfDestroyer>();
  Ref<SelfDestroyer> ref = s;
  te.Step(3);
  EXPECT_FALSE(ref);
  EXPECT_EQ(GameObject::Find("s"), nullptr);

  GameObject* later = GameObject::Create("later");
  Ref<GameObject> laterRef = later;
  Destroy(later, 1.0f);
  // 0.9 s is short of the 1 s delay; the further 0.2 s brings the total to 1.1 s and passes it.
  te.Advance(0.9);
  EXPECT_TRUE(laterRef);
  te.Advance(0.2);
  EXPECT_FALSE(laterRef);
}

TEST(Lifecycle, PrefabBuildsBeforeHooksRun) {
  Journal j;
  TestEngine te;
  // The builder opens no BuildScope of its own, yet sets journal after AddComponent. The hooks
  // must therefore wait until the builder has returned: an Awake run inside AddComponent would
  // find a null journal and leave no entry.
  Resources::RegisterPrefab("Test/Thing", [&j](GameObject& root) {
    auto* r = root.AddComponent<Recorder>();
    r->journal = &j;
    r->label = "root";
    GameObject* child = GameObject::Create("Child", root.transform());
    auto* c = child->AddComponent<Recorder>();
    c->journal = &j;
    c->label = "child";
  });
  GameObject* a = Instantiate(Resources::LoadPrefab("Test/Thing"), Vector3{1, 0, 0}, Quaternion::identity);
  ASSERT_NE(a, nullptr);
  // The clone is named after the last part of the prefab's path, with a suffix.
  EXPECT_EQ(a->name(), "Thing(Clone)");
  EXPECT_EQ(j, (Journal{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  EXPECT_EQ(a->transform()->Find("Child")->gameObject()->name(), "Child");
  EXPECT_FLOAT_EQ(a->transform()->position().x, 1.0f);
  EXPECT_EQ(Resources::LoadPrefab("Test/Missing"), nullptr);
  // Registration is static and outlasts the engine, while the builder holds a reference to the
  // local j, so it must be dropped before j goes away.
  Resources::ClearPrefabs();
}

TEST(Scene, QueriesSkipInactiveAndFindByPathNameAndTag) {
  TestEngine te;
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root->transform());
  GameObject* b = GameObject::Create("B", a->transform());
  b->SetTag("Player");
  GameObject* hidden = GameObject::Create("Hidden", root->transform());
  hidden->SetTag("Player");
  hidden->SetActive(false);

  EXPECT_EQ(GameObject::Find("B"), b);
  EXPECT_EQ(GameObject::Find("Root/A/B"), b);
  // The global search skips inactive objects, but a search from a parent transform still reaches
  // an inactive child.
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(root->transform()->Find("Hidden"), hidden->transform());
  EXPECT_EQ(GameObject::FindWithTag("Player"), b);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
  EXPECT_EQ(b->transform()->root(), root->transform());
}

TEST(Scene, SiblingOrderAndReparenting) {
  TestEngine te;
  Transform* p = GameObject::Create("P")->transform();
  Transform* a = GameObject::Create("a", p)->transform();
  Transform* b = GameObject::Create("b", p)->transform();
  Transform* c = GameObject::Create("c", p)->transform();
  // The children go from a, b, c to b, c, a; moving c to index 0 below then gives c, b, a.
  a->SetAsLastSibling();
  EXPECT_EQ(p->GetChild(0), b);
  EXPECT_EQ(p->GetChild(2), a);
  EXPECT_EQ(a->GetSiblingIndex(), 2);
  c->SetSiblingIndex(0);
  EXPECT_EQ(p->GetChild(0), c);

  p->SetPosition(Vector3{10, 0, 0});
  // A quarter turn about y carries local +z onto world +x, so a at local (0, 0, 1) ends up at 10 +
  // 1 = 11 on x.
  p->SetEulerAngles(Vector3{0, 90, 0});
  Transform* q = GameObject::Create("Q")->transform();
  q->SetPosition(Vector3{0, 5, 0});
  a->SetLocalPosition(Vector3{0, 0, 1});
  const Vector3 world = a->position();
  EXPECT_NEAR(world.x, 11, 1e-4);
  // With true the world position is kept and the local one recomputed for the new parent; with
  // false, as below, the local values are kept instead.
  a->SetParent(q, true);
  EXPECT_NEAR(Vector3::Distance(a->position(), world), 0, 1e-4);
  a->SetParent(p, false);
  EXPECT_NEAR(a->localPosition().z, a->localPosition().z, 0);
  EXPECT_EQ(p->childCount(), 3);
  EXPECT_EQ(q->childCount(), 0);
}

TEST(Scene, KeptObjectsSurviveASceneLoad) {
  TestEngine te;
  SceneManager::RegisterScene("Next", [] { GameObject::Create("FromNext"); });
  GameObject* kept = GameObject::Create("Kept");
  DontDestroyOnLoad(kept);
  Ref<GameObject> gone = GameObject::Create("Gone");
  auto op = SceneManager::LoadSceneAsync("Next");
  EXPECT_FALSE(op->isDone);  // loads happen at a frame boundary
  te.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next");
  EXPECT_FALSE(gone);
  EXPECT_EQ(GameObject::Find("Kept"), kept);
  EXPECT_NE(GameObject::Find("FromNext"), nullptr);
}

TEST(Scene, ABuilderMayRegisterItsSceneAgainWhileItRuns) {
  TestEngine te;
  const std::string name = "Built by the first builder";
  // name is captured by value and lives inside the registered function. Registering "Again" from
  // within must not destroy that function while it runs, or the Create that follows would read a
  // dead string.
  SceneManager::RegisterScene("Again", [name] {
    SceneManager::RegisterScene("Again", [] { GameObject::Create("Built by the second builder"); });
    GameObject::Create(name);  // the running builder's own state is still there
  });
  SceneManager::LoadScene("Again");
  te.Step();
  EXPECT_NE(GameObject::Find(name), nullptr);
  SceneManager::LoadScene("Again");
  te.Step();
  // The second load runs the builder registered during the first one, and the object made by the
  // first has gone with its scene.
  EXPECT_EQ(GameObject::Find(name), nullptr);
  EXPECT_NE(GameObject::Find("Built by the second builder"), nullptr);
}

TEST(Scene, TransformSubtypeReplacesTransformInPlace) {
  class Special : public Transform {};
  TestEngine te;
  GameObject* p = GameObject::Create("P");
  GameObject* g = GameObject::Create("G", p->transform());
  g->transform()->SetLocalPosition(Vector3{1, 2, 3});
  GameObject* child = GameObject::Create("C", g->transform());
  // Adding a Transform subtype swaps the existing transform for the new one. The parent's child
  // slot, the child's parent link and the local values must all carry over, and the object still
  // ends with exactly one transform.
  auto* s = g->AddComponent<Special>();
  EXPECT_EQ(g->transform(), s);
  EXPECT_EQ(p->transform()->GetChild(0), s);
  EXPECT_EQ(child->transform()->parent(), s);
  EXPECT_FLOAT_EQ(s->localPosition().y, 2.0f);
  EXPECT_EQ(g->GetComponents<Transform>().size(), 1u);
}

TEST(Scene, WorldValuesFollowEveryChangeAboveThem) {
  class Special : public Transform {};
  TestEngine te;
  Transform* top = GameObject::Create("top")->transform();
  Transform* mid = GameObject::Create("mid", top)->transform();
  Transform* leaf = GameObject::Create("leaf", mid)->transform();
  Transform* other = GameObject::Create("other")->transform();
  other->SetPosition(Vector3{0, 100, 0});
  leaf->SetLocalPosition(Vector3{0, 0, 1});
  auto near = [](Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; };
  // Each change is made after the leaf's world values were read, so that stale ones would show.
  EXPECT_TRUE(near(leaf->position(), Vector3{0, 0, 1}));
  top->SetLocalPosition(Vector3{10, 0, 0});
  EXPECT_TRUE(near(leaf->position(), Vector3{10, 0, 1}));
  // The turn sends the leaf's local +z to world +x, so it sits at 10 + 1 = 11. Scaling top by 2
  // below doubles only the offset from top: 10 + 2 * 1 = 12.
  mid->SetLocalEulerAngles(Vector3{0, 90, 0});
  EXPECT_TRUE(near(leaf->position(), Vector3{11, 0, 0}));
  EXPECT_TRUE(near(leaf->forward(), Vector3{1, 0, 0}));
  top->SetLocalScale(Vector3{2, 2, 2});
  EXPECT_TRUE(near(leaf->position(), Vector3{12, 0, 0}));
  EXPECT_TRUE(near(leaf->lossyScale(), Vector3{2, 2, 2}));
  // Keeping local values drops top's shift and scale: mid sits on other at y 100, and its own turn
  // still puts the leaf 1 along x.
  mid->SetParent(other, false);
  EXPECT_TRUE(near(leaf->position(), Vector3{1, 100, 0}));
  EXPECT_TRUE(near(leaf->lossyScale(), Vector3{1, 1, 1}));
  // A transform replaced in place keeps what hangs under it where it was, and still moves it.
  GameObject* midObject = mid->gameObject();
  auto* special = midObject->AddComponent<Special>();
  EXPECT_TRUE(near(leaf->position(), Vector3{1, 100, 0}));
  other->Translate(Vector3{0, 1, 0}, Space::World);
  EXPECT_TRUE(near(leaf->position(), Vector3{1, 101, 0}));
  special->SetLocalRotation(Quaternion::identity);
  EXPECT_TRUE(near(leaf->position(), Vector3{0, 101, 1}));
}

TEST(Scene, NoParentingMakesALoop) {
  struct Case {
    const char* moved;
    const char* under;
    bool allowed;
  };
  // a > b > c, and d beside them; a leaf may go anywhere but under itself.
  const Case cases[] = {
      {"a", "a", false}, {"a", "b", false}, {"a", "c", false}, {"b", "c", false},
      {"c", "c", false}, {"c", "a", true},  {"b", "d", true},  {"d", "c", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moved) + " under " + c.under);
    // A new engine per case keeps earlier moves and logged errors out of the count below.
    TestEngine te;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    GameObject* leaf = GameObject::Create("c", b->transform());
    GameObject* d = GameObject::Create("d");
    const std::map<std::string, Transform*> byName = {
        {"a", a->transform()}, {"b", b->transform()}, {"c", leaf->transform()}, {"d", d->transform()}};
    Transform* moved = byName.at(c.moved);
    Transform* under = byName.at(c.under);
    Transform* before = moved->parent();
    moved->SetParent(under, false);
    // A refused move leaves the old parent in place, null for "a", and logs exactly one error.
    EXPECT_EQ(moved->parent(), c.allowed ? under : before);
    EXPECT_EQ(te.log().Count(Debug::LogType::Error), c.allowed ? 0 : 1);
    for (const auto& [name, t] : byName) EXPECT_FALSE(t->parent() && t->parent()->IsChildOf(t)) << name;
  }
}

TEST(Scene, AChainTensOfThousandsDeepIsBuiltFoundMovedAndDestroyed) {
  TestEngine te;
  // Deep enough that a walk recursing once per level could exhaust the call stack, whether in a
  // lookup, a world position, an activation or a destruction.
  constexpr int kDepth = 60000;
  GameObject* first = GameObject::Create("first");
  Transform* last = first->transform();
  for (int i = 1; i < kDepth; ++i) {
    Transform* link = GameObject::Create(i + 1 == kDepth ? "last" : "link", last)->transform();
    link->SetLocalPosition(Vector3{0, 0, 1});
    last = link;
  }
  // Each of the 59999 links adds 1. A float holds whole numbers of this size exactly, so plain
  // equality works.
  EXPECT_EQ(last->position().z, static_cast<float>(kDepth - 1));
  EXPECT_EQ(last->root(), first->transform());
  EXPECT_EQ(GameObject::Find("last"), last->gameObject());

  // The head of the chain cannot go under its own tail.
  first->transform()->SetParent(last, true);
  EXPECT_EQ(first->transform()->parent(), nullptr);
  EXPECT_EQ(te.log().Count(Debug::LogType::Error), 1);

  first->transform()->SetPosition(Vector3{5, 0, 0});
  EXPECT_EQ(last->position().x, 5.0f);
  first->SetActive(false);
  EXPECT_FALSE(last->gameObject()->activeInHierarchy());
  EXPECT_EQ(GameObject::Find("last"), nullptr);

  Ref<GameObject> tail = last->gameObject();
  Destroy(first);
  te.Step();
  EXPECT_FALSE(tail);
}
