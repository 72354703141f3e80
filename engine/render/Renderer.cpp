/*
 * Keeps two parallel lists, the materials and a flag per slot that says whether this renderer
 * holds its own copy. The shared setters clear the flag, while material() and materials() pass
 * through MakeOwn first, so changes made through their pointers don't reach other users of the
 * shared material. The constructor and destructor add and remove the renderer in the registry.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Registry.h"
#include "engine/scene/GameObject.h"

Renderer::Renderer() { Registry<Renderer>::Add(this); }
Renderer::~Renderer() { Registry<Renderer>::Remove(this); }

Material* Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].get(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) {
    materials_.push_back(std::move(m));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(m);
    owned_[0] = false;
  }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
  materials_ = std::move(m);
  owned_.assign(materials_.size(), false);
}

// Copies a slot at most once: later calls see the flag and keep the same instance. A null slot
// stays null and unowned. The index must be within the list.
void Renderer::MakeOwn(std::size_t i) {
  if (owned_[i] || !materials_[i]) return;
  auto copy = std::make_shared<Material>(*materials_[i]);
  copy->SetName(materials_[i]->name() + " (Instance)");
  materials_[i] = std::move(copy);
  owned_[i] = true;
}

Material* Renderer::material() {
  if (materials_.empty()) return nullptr;
  MakeOwn(0);
  return materials_[0].get();
}

void Renderer::SetMaterial(const Material& m) {
  auto copy = std::make_shared<Material>(m);
  if (materials_.empty()) {
    materials_.push_back(std::move(copy));
    owned_.push_back(true);
  } else {
    materials_[0] = std::move(copy);
    owned_[0] = true;
  }
}

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    MakeOwn(i);
    out.push_back(materials_[i].get());
  }
  return out;
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero); }
