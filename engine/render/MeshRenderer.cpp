/*
 * Finds the mesh through the MeshFilter on the same object at each call, so a swapped mesh counts
 * at once for drawing and bounds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshBounds.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

Mesh* MeshRenderer::drawnMesh() const {
  auto* f = GetComponent<MeshFilter>();
  return f ? f->sharedMesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const Mesh* m = drawnMesh();
  if (!m) return Renderer::bounds();
  return TransformBounds(m->bounds(), transform()->localToWorldMatrix());
}
