/*
 * Moves the mesh's box into world space, or uses the base class's point box without a mesh.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/MeshBounds.h"
#include "engine/scene/GameObject.h"

Bounds SkinnedMeshRenderer::bounds() const {
  if (!mesh_) return Renderer::bounds();
  return TransformBounds(mesh_->bounds(), transform()->localToWorldMatrix());
}
