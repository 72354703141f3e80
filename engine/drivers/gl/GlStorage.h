#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include <epoxy/gl.h>

class Mesh;
class RenderTexture;
class Texture2D;

/// What the GPU holds for the model: mesh buffers, textures, render targets, the stream of
/// vertices built each frame and the buffer of per-copy matrices. Everything is made on first
/// need, remade when its source's version changes, and given back when unused for a while.
class GlStorage {
 public:
  /// A vertex made on the CPU each frame (particles, lines, UI): position, texture point, colour.
  struct DynVertex {
    float x, y, z, u, v;
    std::uint8_t r, g, b, a;
  };
  /// A mesh in GPU buffers.
  struct GpuMesh {
    /// The vertex array, vertex buffer and index buffer.
    GLuint vao = 0, vbo = 0, ibo = 0;
    /// The same buffers plus per-copy matrices from the shared instance buffer; made on first need.
    GLuint instancedVao = 0;
    /// First index and index count of each submesh.
    std::vector<std::pair<int, int>> submeshes;
    /// The mesh version the buffers hold.
    std::uint64_t version = 0;
    /// The frame the mesh was last drawn in.
    int lastUsed = 0;
  };
  /// A texture in GPU memory.
  struct GpuTexture {
    /// The GL texture.
    GLuint id = 0;
    /// The picture version it holds.
    std::uint32_t version = 0;
    /// The frame it was last drawn in.
    int lastUsed = 0;
  };
  /// A framebuffer with a colour texture and a depth-stencil buffer.
  struct GpuTarget {
    /// The framebuffer, its colour texture and its depth-stencil renderbuffer.
    GLuint fbo = 0, color = 0, depth = 0;
    /// Size in pixels.
    int width = 0, height = 0;
    /// The render texture version it was made for.
    std::uint64_t version = 0;
  };

  /// Makes the shared buffers and the white texture (the context must be current).
  GlStorage();
  /// Gives every GL object back.
  ~GlStorage();
  GlStorage(const GlStorage&) = delete;
  GlStorage& operator=(const GlStorage&) = delete;

  /// Counts a frame; what is used from now on is marked with it.
  void BeginFrame() { ++frameNumber_; }
  /// The frames counted so far.
  int frameNumber() const { return frameNumber_; }
  /// Gives back meshes and textures not drawn for the last 600 frames.
  void ReleaseUnused();

  /// The mesh's buffers, uploaded again when it changed.
  GpuMesh* Upload(const Mesh* mesh);
  /// The texture's GL name, uploaded again when it changed; the white texture for null.
  GLuint TextureFor(const Texture2D* tex);
  /// A 1x1 white texture for what samples nothing.
  GLuint whiteTexture() const { return whiteTex_; }
  /// The framebuffer a render texture draws into, remade when its size or version changed.
  GpuTarget* Target(const RenderTexture* rt);
  /// Makes or resizes a framebuffer (nothing when it has that size already).
  void MakeTarget(GpuTarget& t, int w, int h);
  /// Deletes a framebuffer's GL objects.
  static void DropTarget(GpuTarget& t);

  /// Writes vertices into the stream buffer and binds its vertex array for drawing.
  void StreamVertices(const std::vector<DynVertex>& verts);
  /// The vertex array of the stream buffer.
  GLuint streamVao() const { return dynVao_; }
  /// A vertex array with no buffers, for draws that make their vertices in the shader.
  GLuint emptyVao() const { return emptyVao_; }
  /// Uploads per-copy matrices (kInstanceFloats per copy) into the instance buffer.
  void UploadInstances(const std::vector<float>& data);
  /// Binds the mesh's instanced vertex array with its per-copy matrices starting at that copy.
  void BindInstances(GpuMesh& g, std::size_t firstInstance);

  /// Floats per copy in the instance buffer: the model matrix, then the normal matrix.
  static constexpr int kInstanceFloats = 16 + 9;

 private:
  static void DropMesh(GpuMesh& m);

  int frameNumber_ = 0;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  std::unordered_map<std::uint64_t, GpuTexture> textures_;
  std::unordered_map<const RenderTexture*, GpuTarget> targets_;
  GLuint emptyVao_ = 0;
  GLuint dynVao_ = 0, dynVbo_ = 0;
  std::size_t dynCapacity_ = 0;
  GLuint instanceVbo_ = 0;
  std::size_t instanceCapacity_ = 0;
  GLuint whiteTex_ = 0;
};
