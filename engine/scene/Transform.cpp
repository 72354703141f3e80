/*
 * Keeps the object tree and turns local values into world values on demand. A change writes the
 * local value and marks the transform and its subtree stale; the next world read rebuilds the
 * stale chain from the top down. World setters convert through the parent and store only local
 * values. Reparenting also keeps the scene's root list in step, since an object is either in its
 * parent's children_ or in a scene's roots_.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>

#include "engine/core/Debug.h"
#include "engine/scene/Engine.h"

// One counter serves all transforms, which is what makes a number unique among them.
std::uint64_t Transform::NextWorldVersion() {
  static std::uint64_t last = 0;
  return ++last;
}

void Transform::MarkWorldStale() {
  // Changes made while already stale share one version number.
  if (worldStale_) return;
  worldStale_ = true;
  worldVersion_ = NextWorldVersion();
  if (children_.empty()) return;
  // Its own stack: a saved chain of items may nest far deeper than the call stack could follow.
  std::vector<Transform*> todo(children_.begin(), children_.end());
  while (!todo.empty()) {
    Transform* t = todo.back();
    todo.pop_back();
    if (t->worldStale_) continue;
    t->worldStale_ = true;
    t->worldVersion_ = NextWorldVersion();
    todo.insert(todo.end(), t->children_.begin(), t->children_.end());
  }
}

// Const because it fills only mutable cached fields. With 40 stale transforms in the chain, near
// holds this one and the 31 above it, and far holds the top 8.
void Transform::RebuildWorld() const {
  // The stale ones from here up to the first parent whose values hold; most chains fit the
  // buffer on the stack.
  std::array<const Transform*, 32> near{};
  std::vector<const Transform*> far;
  std::size_t n = 0;
  for (const Transform* t = this; t && t->worldStale_; t = t->parent_) {
    if (n < near.size()) {
      near[n] = t;
    } else {
      far.push_back(t);
    }
    ++n;
  }
  auto build = [](const Transform& t) {
    const Matrix4x4 local = Matrix4x4::TRS(t.localPosition_, t.localRotation_, t.localScale_);
    if (const Transform* p = t.parent_) {
      t.world_.matrix = p->world_.matrix * local;
      t.world_.rotation = p->world_.rotation * t.localRotation_;
      t.world_.scale = Vector3::Scale(p->world_.scale, t.localScale_);
    } else {
      t.world_.matrix = local;
      t.world_.rotation = t.localRotation_;
      t.world_.scale = t.localScale_;
    }
    t.worldStale_ = false;
    // The inverse is left for worldToLocalMatrix, so transforms that never need it don't pay for
    // it.
    t.inverseStale_ = true;
  };
  // Both lists run from child to parent, so they are walked backwards, far first: build reads the
  // parent's world values, which must be finished by then.
  for (std::size_t i = far.size(); i-- > 0;) build(*far[i]);
  for (std::size_t i = std::min(n, near.size()); i-- > 0;) build(*near[i]);
}

Matrix4x4 Transform::worldToLocalMatrix() const {
  RefreshWorld();
  if (inverseStale_) {
    world_.inverse = world_.matrix.inverse();
    inverseStale_ = false;
  }
  return world_.inverse;
}

// Refreshes the parent only and puts the local position through its matrix; this transform's own
// stale flag stays as it is.
Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  parent_->RefreshWorld();
  return parent_->world_.matrix.MultiplyPoint3x4(localPosition_);
}

void Transform::SetPosition(const Vector3& p) {
  localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p;
  MarkWorldStale();
}

Quaternion Transform::rotation() const {
  RefreshWorld();
  return world_.rotation;
}

void Transform::SetRotation(const Quaternion& q) {
  // Takes the parent's turn out of q: under a parent turned 90 degrees about Y, a world turn of
  // 120 about Y is stored as 30.
  localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
  MarkWorldStale();
}

Vector3 Transform::lossyScale() const {
  RefreshWorld();
  return world_.scale;
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
  if (relativeTo == Space::World) {
    SetPosition(position() + delta);
  } else {
    // TransformDirection turns the delta without scaling it, so the distance moved is in world
    // units even under a scaled parent.
    SetPosition(position() + TransformDirection(delta));
  }
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  const Quaternion r = Quaternion::Euler(eulers);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    SetLocalRotation(localRotation_ * r);
  } else {
    SetRotation(r * rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  } else {
    SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  const Quaternion q = Quaternion::AngleAxis(angle, axis);
  // Turns the offset from the point, then the object itself by the same amount. Half a turn about
  // Y around (1,0,0) takes (3,0,0) to (-1,0,0).
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 dir = worldPosition - position();
  // A target at nearly the same place gives no direction, so the rotation is kept.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Setting the same parent again changes nothing, not even the order among siblings.
  if (parent == parent_) return;
  GameObject* g = gameObject();
  if (g->isDestroyed()) return;
  // Only a transform with children can be an ancestor of the new parent: a leaf, as every item is
  // when the saved items are built one under another, is attached without walking up the chain.
  if (parent && (parent->gameObject()->isDestroyed() || parent == this ||
                 (!children_.empty() && parent->IsChildOf(this)))) {
    Debug::LogError("Transform '" + g->name() + "' can't be parented to itself, a child or a destroyed object.");
    return;
  }
  // The world values and the scene each cost a walk up the chain; they are read only when used.
  Vector3 wp, ws;
  Quaternion wr;
  if (worldPositionStays) {
    wp = position();
    wr = rotation();
    ws = lossyScale();
  }
  // Read before the old parent is let go, because a child has no scene_ of its own and finds its
  // scene through the chain.
  Scene* scene = parent ? nullptr : g->scene();

  if (parent_) {
    auto& ch = parent_->children_;
    ch.erase(std::remove(ch.begin(), ch.end(), this), ch.end());
  } else if (g->scene_) {
    auto& roots = g->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), g), roots.end());
  }
  parent_ = parent;
  MarkWorldStale();
  if (parent_) {
    // A new child goes last; a scene_ of null marks it as not being a root.
    parent_->children_.push_back(this);
    g->scene_ = nullptr;
  } else {
    g->scene_ = scene ? scene : &Engine::current()->activeScene();
    g->scene_->roots_.push_back(g);
  }
  if (worldPositionStays) {
    // By now parent_ is the new one, so the setters work out local values against it.
    SetPosition(wp);
    SetRotation(wr);
    if (parent_) {
      const Vector3 ps = parent_->lossyScale();
      // World scale 6 under a parent scaled 2 gives 3; an axis the parent scales to 0 can't be
      // divided and keeps the world value.
      auto div = [](float a, float b) { return b != 0 ? a / b : a; };
      localScale_ = Vector3{div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    } else {
      localScale_ = ws;
    }
  }
  // Comes last, when the links and local values are final.
  Engine::current()->RefreshHierarchy(g);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Debug::LogError("Transform child out of bounds");
    return nullptr;
  }
  return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    const GameObject* g = gameObject();
    if (!g->scene_) return 0;
    const auto& roots = g->scene_->roots_;
    // An object that isn't in the list would give the list's size.
    return static_cast<int>(std::find(roots.begin(), roots.end(), g) - roots.begin());
  }
  const auto& ch = parent_->children_;
  return static_cast<int>(std::find(ch.begin(), ch.end(), this) - ch.begin());
}

void Transform::SetSiblingIndex(int index) {
  // Roots are not reordered.
  if (!parent_) return;
  auto& ch = parent_->children_;
  ch.erase(std::remove(ch.begin(), ch.end(), this), ch.end());
  // Clamped after the removal: the last of three children asks for index 3, two remain, and it
  // goes in at 2.
  index = std::clamp(index, 0, static_cast<int>(ch.size()));
  ch.insert(ch.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 0); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(std::string_view name) const {
  const auto slash = name.find('/');
  const std::string_view first = name.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject()->name() != first) continue;
    if (slash == std::string_view::npos) return c;
    // Goes on to the next child of the same name when this one lacks the rest of the path.
    if (Transform* t = c->Find(name.substr(slash + 1))) return t;
  }
  return nullptr;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::DetachChildren() {
  // A copy, because SetParent removes each child from children_ during the loop.
  const auto ch = children_;
  for (Transform* c : ch) c->SetParent(nullptr, true);
}

// Only fields of this transform are set; the parent's list and the children's parent_ still point
// to old on return.
void Transform::TakeOver(Transform& old) {
  localPosition_ = old.localPosition_;
  localRotation_ = old.localRotation_;
  localScale_ = old.localScale_;
  parent_ = old.parent_;
  children_ = old.children_;
  // This one starts stale; what hangs under it must be too.
  for (Transform* c : children_) c->MarkWorldStale();
}
