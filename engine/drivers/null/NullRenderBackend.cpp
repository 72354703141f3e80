/*
 * Walks a frame as a drawing backend would and only counts, so an item seen by two cameras counts
 * twice.
 */
#include "engine/drivers/null/NullRenderBackend.h"

#include "engine/render/RenderFrame.h"

void NullRenderBackend::Render(const RenderFrame& frame) {
  ++frames_;
  // Mesh and UI counts describe the latest frame alone, while frames_ keeps growing.
  meshDraws_ = 0;
  int calls = 0;
  for (const CameraView& cam : frame.cameras) {
    // A camera that clears to the sky draws it first.
    if (cam.clearFlags == CameraClearFlags::Skybox) ++calls;
    for (const DrawItem& item : frame.items)
      if (cam.cullingMask & (1 << item.layer)) ++meshDraws_;
    for (const ParticleBatch& p : frame.particles)
      if (cam.cullingMask & (1 << p.layer)) ++calls;
    for (const LineItem& l : frame.lines)
      if (cam.cullingMask & (1 << l.layer)) ++calls;
  }
  // UI commands are added once per frame, not once per camera.
  uiDraws_ = frame.uiCommandCount;
  drawCalls_ = calls + meshDraws_ + uiDraws_;
}
