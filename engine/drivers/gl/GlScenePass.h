#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/drivers/gl/GlBillboards.h"
#include "engine/drivers/gl/GlMaterials.h"
#include "engine/drivers/gl/GlPrograms.h"
#include "engine/drivers/gl/GlStorage.h"
#include "engine/render/RenderFrame.h"

/// The world as one camera sees it: a mirrored pass for reflective water, then opaque surfaces
/// near to far (copies of a mesh in one instanced draw), the sky behind them, transparent ones far
/// to near, lines and particles. Forward lighting with one sun and up to four point lights, and fog.
class GlScenePass {
 public:
  /// Draws with the renderer's storage and programs.
  GlScenePass(GlStorage& storage, GlPrograms& programs);
  /// Gives back the mirrored pass's framebuffer.
  ~GlScenePass();
  GlScenePass(const GlScenePass&) = delete;
  GlScenePass& operator=(const GlScenePass&) = delete;

  /// Draws one camera into the bound framebuffer; `screenFbo` is bound again after a mirrored pass.
  void DrawCamera(const RenderFrame& frame, const CameraView& cam, GLuint screenFbo);
  /// Draws made since the last reset, lines and particles included.
  int drawCalls() const { return drawCalls_ + billboards_.drawCalls(); }
  /// Starts counting draws from zero.
  void ResetDrawCalls();

 private:
  struct State;
  struct Visible;

  void DrawScene(const RenderFrame& frame, const CameraView& cam, const Matrix4x4& view, const Matrix4x4& proj,
                 const Vector4& clipPlane, bool mirrored, bool withWater, GLuint reflection,
                 const Matrix4x4* skyViewProj);
  void DrawSky(const RenderFrame& frame, const Matrix4x4& viewProj);
  /// One visible item, or `instances` copies of it whose matrices start at `firstInstance` in the
  /// instance buffer.
  void DrawItem(const RenderFrame& frame, const Visible& v, State& s, int instances = 0, std::size_t firstInstance = 0);
  void SetPassUniforms(GlPrograms::Program& p, const RenderFrame& frame, const State& s);

  GlStorage& storage_;
  GlPrograms& programs_;
  GlBillboards billboards_;
  GlStorage::GpuTarget reflection_;
  std::vector<float> instanceData_;
  std::uint64_t passSerial_ = 0;
  int drawCalls_ = 0;
};
