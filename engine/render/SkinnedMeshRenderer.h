#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

/// A renderer that carries its own mesh. Our animated bodies move by their transforms, so the
/// mesh is drawn rigidly at the object; the type exists because the game looks for it.
class SkinnedMeshRenderer : public Renderer {
 public:
  Mesh* sharedMesh() const { return mesh_.get(); }
  void SetSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
  Bounds bounds() const override;

 private:
  std::shared_ptr<Mesh> mesh_;
};
