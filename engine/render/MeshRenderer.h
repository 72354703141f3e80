#pragma once
#include "engine/render/Renderer.h"

class Mesh;

/// Draws the mesh of the MeshFilter on its object, one material per submesh (the last
/// material repeats for submeshes beyond the list).
class MeshRenderer : public Renderer {
 public:
  Bounds bounds() const override;
  /// The mesh drawn: the filter's, or null.
  Mesh* drawnMesh() const;
};
