#pragma once
#include <vector>

#include "engine/drivers/gl/GlPrograms.h"
#include "engine/drivers/gl/GlStorage.h"
#include "engine/render/RenderFrame.h"

/// Particles and lines: quads and strips built each frame to face the camera, drawn blended
/// from the stream buffer with the billboard program.
class GlBillboards {
 public:
  /// The camera a pass draws for.
  struct View {
    /// Projection times view.
    Matrix4x4 viewProj;
    /// The eye in world space.
    Vector3 cameraPos;
    /// The camera's right and up directions in world space.
    Vector3 right, up;
  };

  /// Draws with the renderer's storage and programs.
  GlBillboards(GlStorage& storage, GlPrograms& programs) : storage_(storage), programs_(programs) {}

  /// One particle system's quads, as soft dots unless its material has a base map.
  void DrawParticles(const RenderFrame& frame, const ParticleBatch& batch, const View& view);
  /// One line as a strip turned to the camera, its width and colour running from start to end.
  void DrawLine(const RenderFrame& frame, const LineItem& line, const View& view);
  /// Draws made since the last reset.
  int drawCalls() const { return drawCalls_; }
  /// Starts counting draws from zero.
  void ResetDrawCalls() { drawCalls_ = 0; }

 private:
  void Draw(const RenderFrame& frame, const std::vector<GlStorage::DynVertex>& verts, const Material* material,
            bool softDot, const View& view);

  GlStorage& storage_;
  GlPrograms& programs_;
  int drawCalls_ = 0;
};
