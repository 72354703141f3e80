#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

/// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
 public:
  Mesh* sharedMesh() const { return mesh_.get(); }
  const std::shared_ptr<Mesh>& sharedMeshPtr() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    owned_ = false;
  }
  /// This filter's own copy of the mesh, made on first access, for code that edits it.
  Mesh* mesh() {
    if (mesh_ && !owned_) {
      mesh_ = std::make_shared<Mesh>(*mesh_);
      owned_ = true;
    }
    return mesh_.get();
  }
  bool wantsFrameCalls() const override { return false; }

 private:
  std::shared_ptr<Mesh> mesh_;
  bool owned_ = false;
};
