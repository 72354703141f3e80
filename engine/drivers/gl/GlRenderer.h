#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"

class GlGlyphAtlas;
class Material;
class Mesh;
class Texture2D;
struct UiDrawList;

/// The OpenGL renderer (GL 3.3 core or GLES 3.0; the context must be current). Forward lighting
/// with one directional and up to four point lights, fog, terrain bands, the underwater caustics,
/// a water surface (simple, reflective with a planar reflection, refractive), billboard particles,
/// lines and the UI draw list batched through a glyph atlas.
class GlRenderer final : public RenderBackend {
 public:
  /// For a window's context (draws to its framebuffer).
  explicit GlRenderer(bool gles);
  /// Draws into an offscreen framebuffer of this size instead (headless screenshots).
  GlRenderer(bool gles, int offscreenWidth, int offscreenHeight);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  /// False when the programs could not be built; Render then only clears.
  bool ok() const { return ok_; }
  void Render(const RenderFrame& frame) override;
  int drawCalls() const override { return drawCalls_; }
  /// Reads the screen as last drawn (call before the window swaps) and writes a PNG.
  bool SaveScreenshot(const std::filesystem::path& file) override;
  /// The screen's pixels as last drawn, RGBA rows from the top.
  std::vector<std::uint8_t> ReadScreen(int& width, int& height);

  /// Video memory in MB from the driver's extensions, else an estimate; 0 when unknown.
  static int QueryVideoMemoryMB();
  /// "vendor / renderer / version".
  static std::string DescribeContext();

 private:
  /// Uniforms of the surface program, looked up once per program instead of by name per draw.
  enum SurfaceSlot : int {
    kSlotModel, kSlotViewProj, kSlotNormalMatrix, kSlotMainTexST, kSlotColor, kSlotMainTex, kSlotHorizonColor, kSlotReflection,
    kSlotSandColor, kSlotGrassColor, kSlotRockColor, kSlotBands, kSlotCameraPos, kSlotAmbient, kSlotLightDir, kSlotLightColor,
    kSlotPointCount, kSlotPointPos, kSlotPointColor, kSlotGloss, kSlotTime, kSlotClipPlane, kSlotUnderwaterTint, kSlotFogColor,
    kSlotFogParams, kSlotCount
  };
  struct Program {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> uniforms;
    GLint U(const char* name);
    std::array<GLint, kSlotCount> slot{};
    /// The scene pass and material whose values the program's uniforms hold now.
    std::uint64_t pass = 0;
    const Material* material = nullptr;
  };
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    /// The same buffers plus per-copy matrices from the shared instance buffer; made on first need.
    GLuint instancedVao = 0;
    std::vector<std::pair<int, int>> submeshes;  // first index, count
    std::uint64_t version = 0;
    int lastUsed = 0;
  };
  struct GpuTexture {
    GLuint id = 0;
    std::uint32_t version = 0;
    int lastUsed = 0;
  };
  struct GpuTarget {
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    std::uint64_t version = 0;
  };
  struct DynVertex {
    float x, y, z, u, v;
    std::uint8_t r, g, b, a;
  };
  struct SceneState;
  struct Visible;

  void Init(bool gles);
  Program* GetProgram(const std::string& kind, const std::string& defines);
  GpuMesh* Upload(const Mesh* mesh);
  GLuint TextureFor(const Texture2D* tex);
  GpuTarget* Target(const RenderTexture* rt);
  void MakeTarget(GpuTarget& t, int w, int h);
  GLuint screenFramebuffer() const { return offscreen_.fbo; }

  void DrawCamera(const RenderFrame& frame, const CameraView& cam, int targetW, int targetH);
  void DrawScene(const RenderFrame& frame, const CameraView& cam, const Matrix4x4& view, const Matrix4x4& proj,
                 const Vector4& clipPlane, bool mirrored, bool withWater, GLuint reflection);
  void DrawSky(const RenderFrame& frame, const Matrix4x4& viewProj);
  /// One visible item, or `instances` copies of it whose matrices start at `firstInstance` in the
  /// instance buffer.
  void DrawItem(const RenderFrame& frame, const Visible& v, SceneState& s, int instances = 0,
                std::size_t firstInstance = 0);
  Program* SurfaceProgram(std::uint32_t features);
  void SetPassUniforms(Program& p, const RenderFrame& frame, const SceneState& s);
  void BindInstances(GpuMesh& g, std::size_t firstInstance);
  std::string FogDefines(const RenderFrame& frame) const;
  void DrawBillboards(const RenderFrame& frame, const std::vector<DynVertex>& verts, const Material* material,
                      bool softDot, SceneState& s);
  void DrawParticles(const RenderFrame& frame, const ParticleBatch& batch, SceneState& s);
  void DrawLine(const RenderFrame& frame, const LineItem& line, SceneState& s);
  void DrawUi(const UiDrawList& ui, int screenW, int screenH);
  void SetFog(Program& p, const RenderFrame& frame);
  void StreamVertices(const std::vector<DynVertex>& verts);
  void ReleaseUnused();

  bool gles_ = false;
  bool ok_ = false;
  int frameNumber_ = 0;
  int drawCalls_ = 0;
  std::unordered_map<std::string, Program> programs_;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  std::unordered_map<std::uint64_t, GpuTexture> textures_;
  std::unordered_map<const RenderTexture*, GpuTarget> targets_;
  GpuTarget offscreen_;
  GpuTarget reflection_;
  GLuint emptyVao_ = 0;
  GLuint dynVao_ = 0, dynVbo_ = 0;
  std::size_t dynCapacity_ = 0;
  GLuint instanceVbo_ = 0;
  std::size_t instanceCapacity_ = 0;
  std::vector<float> instanceData_;
  std::uint64_t passSerial_ = 0;
  std::unordered_map<std::uint32_t, Program*> surfacePrograms_;
  GLuint whiteTex_ = 0;
  std::unique_ptr<GlGlyphAtlas> atlas_;
  int lastScreenW_ = 0, lastScreenH_ = 0;
};
