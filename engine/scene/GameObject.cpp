/*
 * Implements the scene object's side of the hierarchy: attaching components, swapping the
 * transform, switching activity and searching by name or tag. Creation, activation and component
 * wake-up are handed to the current engine, which calls the hooks, so those paths need one to
 * exist. Searches start at the roots of the active scene, then those of the kept scene, and see
 * only active objects.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Engine.h"

// Leaves transform_ null; Engine::CreateObject adds the transform right after, and nearly every
// other method relies on it.
GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Engine::current()->CreateObject(std::move(name), parent);
}

// Only the root's scene_ counts. A child's own value may be out of date after a move, so the walk
// goes up first.
Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->transform_->parent_) g = g->transform_->parent_->gameObject_;
  return g->scene_;
}

GameObject* GameObject::parentObject() const {
  return transform_->parent_ ? transform_->parent_->gameObject_ : nullptr;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value || destroyed_) return;
  activeSelf_ = value;
  // A dormant object only records the flag; the refresh at the end of the build applies it. Under
  // an inactive parent the refresh finds nothing to change, and no hook runs.
  if (!dormant_) Engine::current()->RefreshHierarchy(this);
}

// Returns a copied list, so hooks called while walking it may add or remove components.
std::vector<Component*> GameObject::components() const {
  std::vector<Component*> out;
  out.reserve(components_.size());
  for (const auto& c : components_)
    if (c->alive()) out.push_back(c.get());
  return out;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Owner and list entry are set before the engine is told, because Awake may run inside that call
  // and query its object.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  Engine::current()->OnComponentAttached(raw);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
  Transform* old = transform_;
  t->gameObject_ = this;
  // The loops below expect the new transform to hold the old one's children by now.
  t->TakeOver(*old);
  if (old->parent_) {
    // Overwrites the same position, so the object keeps its place among its siblings.
    for (auto& ch : old->parent_->children_)
      if (ch == old) ch = t.get();
  }
  for (Transform* ch : t->children_) ch->parent_ = t.get();
  old->parent_ = nullptr;
  old->children_.clear();
  transform_ = t.get();
  for (auto& c : components_) {
    if (c.get() == old) {
      c->MarkDead();
      // Frees the old transform, so every link to it has to be redirected before this line.
      // Reusing its slot keeps the transform first in the component list.
      c = std::move(t);
      break;
    }
  }
}

namespace {
// Calls f on each active object of the tree, parents before children and siblings in order, until f
// says to stop; an inactive object hides its whole subtree. The walk keeps its own stack, as a saved
// chain of items may nest far deeper than the call stack could follow.
template <class F>
void ForEachActive(GameObject* root, F&& f) {
  std::vector<GameObject*> todo{root};
  while (!todo.empty()) {
    GameObject* g = todo.back();
    todo.pop_back();
    if (!g->activeInHierarchy()) continue;
    if (!f(g)) return;
    const auto& kids = g->transform()->children();
    // Reversed so that the first child is visited next.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) todo.push_back((*it)->gameObject());
  }
}

GameObject* FindInTree(GameObject* root, std::string_view name) {
  GameObject* found = nullptr;
  ForEachActive(root, [&](GameObject* g) {
    if (g->name() == name) found = g;
    return !found;
  });
  return found;
}

std::vector<GameObject*> AllRoots() {
  Engine* e = Engine::current();
  auto roots = e->activeScene().GetRootGameObjects();
  auto kept = e->keptScene().GetRootGameObjects();
  // Kept roots come last, so on equal names the active scene wins.
  roots.insert(roots.end(), kept.begin(), kept.end());
  return roots;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  const auto slash = name.find('/');
  const auto roots = AllRoots();
  if (slash != std::string_view::npos) {
    std::string_view path = name;
    // The leading slash is optional: "/a/b/c" and "a/b/c" both give first = "a" and rest = "b/c".
    // With "a/" the rest is empty and the root itself is returned.
    if (path.front() == '/') path.remove_prefix(1);
    const auto first = path.substr(0, path.find('/'));
    const auto rest = path.find('/') == std::string_view::npos ? std::string_view() : path.substr(path.find('/') + 1);
    for (GameObject* r : roots) {
      if (r->name() != first || !r->activeInHierarchy()) continue;
      if (rest.empty()) return r;
      if (Transform* t = r->transform()->Find(rest)) {
        // If the path leads to an inactive object, the search goes on with the next root of the
        // same name.
        if (t->gameObject()->activeInHierarchy()) return t->gameObject();
      }
    }
    return nullptr;
  }
  // Without a slash the name may match at any depth, and the first root's tree is searched in full
  // before the next.
  for (GameObject* r : roots)
    if (GameObject* f = FindInTree(r, name)) return f;
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  for (GameObject* r : AllRoots()) {
    ForEachActive(r, [&](GameObject* g) {
      if (g->CompareTag(tag)) found = g;
      return !found;
    });
    // The callback only ends the walk of one tree; this ends the loop over the roots.
    if (found) break;
  }
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* r : AllRoots()) {
    ForEachActive(r, [&](GameObject* g) {
      if (g->CompareTag(tag)) out.push_back(g);
      // Never stops early, so matches come in root order, parents before children.
      return true;
    });
  }
  return out;
}
