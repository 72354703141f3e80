/*
 * Keeps GPU copies of meshes, textures and render targets in maps, and refills a copy when its
 * source's version number no longer matches. Upload and TextureFor stamp what they return with the
 * current frame number, and ReleaseUnused deletes entries by that stamp. Vertices built on the CPU
 * and per-copy matrices go through two shared buffers that grow but do not shrink. An instanced
 * draw needs Upload for the mesh buffers, UploadInstances for the matrices, then BindInstances to
 * point the attributes at them. The GL context must be current for all of this, destruction
 * included.
 */
#include "engine/drivers/gl/GlStorage.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Texture2D.h"

namespace {
// Position, normal, texture point and colour of a mesh vertex, as the surface program reads them.
void MeshAttributes() {
  // Twelve floats make 48 bytes: position at byte 0, normal at 12, texture point at 24, colour at
  // 32. Upload packs its data in this same order, so the two must change together.
  const GLsizei stride = 12 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(32));
}
}  // namespace

GlStorage::GlStorage() {
  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &dynVao_);
  glGenBuffers(1, &dynVbo_);
  glGenBuffers(1, &instanceVbo_);
  // The attribute pointers below are recorded in the bound vertex array, and each one remembers
  // the buffer bound to GL_ARRAY_BUFFER at that moment. StreamVertices can therefore just rebind
  // this array later.
  glBindVertexArray(dynVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DynVertex), reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(DynVertex), reinterpret_cast<void*>(12));
  glEnableVertexAttribArray(3);
  // Colour bytes start after five floats, at byte 20. GL_TRUE scales them to 0..1, so 255 reaches
  // the shader as 1.0.
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DynVertex), reinterpret_cast<void*>(20));
  // Stream vertices carry no normal and attribute 1 stays disabled in this array, so the shader
  // reads this constant up vector instead. The value belongs to the context, not to the vertex
  // array.
  glVertexAttrib3f(1, 0, 1, 0);
  glBindVertexArray(0);

  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTex_);
  glBindTexture(GL_TEXTURE_2D, whiteTex_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlStorage::~GlStorage() {
  for (auto& [k, m] : meshes_) DropMesh(m);
  for (auto& [k, t] : textures_) glDeleteTextures(1, &t.id);
  for (auto& [k, t] : targets_) DropTarget(t);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteVertexArrays(1, &dynVao_);
  glDeleteBuffers(1, &dynVbo_);
  glDeleteBuffers(1, &instanceVbo_);
  glDeleteTextures(1, &whiteTex_);
}

void GlStorage::DropMesh(GpuMesh& m) {
  glDeleteVertexArrays(1, &m.vao);
  // The instanced array exists only for meshes that went through BindInstances. It refers to the
  // same vbo and ibo, so there are no further buffers to delete.
  if (m.instancedVao) glDeleteVertexArrays(1, &m.instancedVao);
  glDeleteBuffers(1, &m.vbo);
  glDeleteBuffers(1, &m.ibo);
}

void GlStorage::DropTarget(GpuTarget& t) {
  if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
  if (t.color) glDeleteTextures(1, &t.color);
  if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  // Zeroed names make a second drop harmless and let MakeTarget build the target again from
  // nothing.
  t = GpuTarget{};
}

// Sweeps the mesh and texture maps; render targets are not aged. At frame 1000 the limit is 400:
// an entry last used in frame 400 stays, one from 399 goes. Pointers from Upload and names from
// TextureFor are dead once their entry is swept, so they should not be kept across this call.
void GlStorage::ReleaseUnused() {
  // Meshes and textures not drawn for a while are gone or hidden; their memory goes back.
  const int old = frameNumber_ - 600;
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.lastUsed < old) {
      DropMesh(it->second);
      // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.lastUsed < old) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlStorage::MakeTarget(GpuTarget& t, int w, int h) {
  // The size alone decides here; Target handles the version. Past this line existing GL names are
  // reused and only their storage is replaced, so the old contents are lost on a resize.
  if (t.fbo && t.width == w && t.height == h) return;
  if (!t.fbo) glGenFramebuffers(1, &t.fbo);
  if (!t.color) glGenTextures(1, &t.color);
  if (!t.depth) glGenRenderbuffers(1, &t.depth);
  t.width = w;
  t.height = h;
  glBindTexture(GL_TEXTURE_2D, t.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Only level 0 has storage, so the filter must not ask for mipmaps; GL's default minifying
  // filter does, and would leave the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Debug::LogError("GL: a render target of " + std::to_string(w) + "x" + std::to_string(h) + " is incomplete");
  // Leaves the default framebuffer bound, so a caller must bind the target itself before drawing
  // into it.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlStorage::GpuTarget* GlStorage::Target(const RenderTexture* rt) {
  GpuTarget& t = targets_[rt];
  if (t.version != rt->version() || !t.fbo) {
    // A render texture with a zero or negative side still gets one pixel, because an attachment of
    // size zero makes a framebuffer incomplete.
    MakeTarget(t, Mathf::Max(1, rt->width()), Mathf::Max(1, rt->height()));
    t.version = rt->version();
  }
  return &t;
}

// Returns the cached buffers at once when the version matches, otherwise packs and uploads the
// whole mesh. The pointer refers to a map element, which stays put while other meshes are added,
// until ReleaseUnused erases it.
GlStorage::GpuMesh* GlStorage::Upload(const Mesh* mesh) {
  GpuMesh& g = meshes_[mesh];
  g.lastUsed = frameNumber_;
  if (g.vao && g.version == mesh->version()) return &g;
  // Names are made once and kept on later uploads, so an instanced vertex array built earlier
  // still refers to the right buffers after the mesh changes.
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
  }
  g.version = mesh->version();
  const auto& v = mesh->vertices();
  const auto& n = mesh->normals();
  const auto& uv = mesh->uv();
  const auto& c = mesh->colors();
  std::vector<float> data;
  data.reserve(v.size() * 12);
  for (std::size_t i = 0; i < v.size(); ++i) {
    // Normals, texture points and colours may be missing or shorter than the vertex list; the gaps
    // get an up normal, a zero texture point and white.
    const Vector3 nn = i < n.size() ? n[i] : Vector3::up;
    const Vector2 tt = i < uv.size() ? uv[i] : Vector2::zero;
    const Color cc = i < c.size() ? c[i] : Color::white;
    data.insert(data.end(), {v[i].x, v[i].y, v[i].z, nn.x, nn.y, nn.z, tt.x, tt.y, cc.r, cc.g, cc.b, cc.a});
  }
  std::vector<std::uint32_t> indices;
  g.submeshes.clear();
  for (int s = 0; s < mesh->subMeshCount(); ++s) {
    const auto& t = mesh->GetTriangles(s);
    // Submeshes share one index buffer and are found by range: triangle lists of 6 and 3 indices
    // give (0, 6) and (6, 3). The start must be taken before the indices are appended.
    g.submeshes.emplace_back(static_cast<int>(indices.size()), static_cast<int>(t.size()));
    for (int i : t) indices.push_back(static_cast<std::uint32_t>(i));
  }
  // The index buffer binding is part of the vertex array's state, so the array has to be bound
  // before the buffer and unbound before anything else binds an index buffer.
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
  MeshAttributes();
  glBindVertexArray(0);
  return &g;
}

GLuint GlStorage::TextureFor(const Texture2D* tex) {
  if (!tex) return whiteTex_;
  GpuTexture& g = textures_[tex->id()];
  g.lastUsed = frameNumber_;
  if (g.id && g.version == tex->version()) return g.id;
  if (!g.id) glGenTextures(1, &g.id);
  g.version = tex->version();
  glBindTexture(GL_TEXTURE_2D, g.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex->width(), tex->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, tex->pixels().data());
  // The minifying filter below reads smaller levels, so they are rebuilt after each upload of
  // level 0.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return g.id;
}

void GlStorage::StreamVertices(const std::vector<DynVertex>& verts) {
  glBindVertexArray(dynVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynVbo_);
  const std::size_t bytes = verts.size() * sizeof(DynVertex);
  // At least doubling keeps growth rare: with 1000 bytes held, a need of 1200 raises the capacity
  // to 2000.
  if (bytes > dynCapacity_) dynCapacity_ = std::max(bytes, dynCapacity_ * 2);
  // Orphan the old storage so the driver need not wait for draws still reading it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dynCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), verts.data());
}

void GlStorage::UploadInstances(const std::vector<float>& data) {
  // Leaves the buffer and its capacity as they were when there are no copies.
  if (data.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const std::size_t bytes = data.size() * sizeof(float);
  if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data.data());
}

void GlStorage::BindInstances(GpuMesh& g, std::size_t firstInstance) {
  // The first instanced draw of a mesh records its buffers and attributes in a second vertex
  // array, so the plain one stays free of per-copy attributes.
  if (!g.instancedVao) {
    glGenVertexArrays(1, &g.instancedVao);
    glBindVertexArray(g.instancedVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    MeshAttributes();
    for (GLuint a = 4; a <= 10; ++a) {
      glEnableVertexAttribArray(a);
      // A divisor of 1 advances the attribute once per copy instead of once per vertex.
      glVertexAttribDivisor(a, 1);
    }
  } else {
    glBindVertexArray(g.instancedVao);
  }
  // Columns of the model matrix in 4..7, of the normal matrix in 8..10.
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const GLsizei stride = kInstanceFloats * sizeof(float);
  // The starting copy is built into the pointers, so they are set again on each call. A copy takes
  // 25 floats or 100 bytes, so copy 3 starts at byte 300, with its normal matrix at 364.
  const std::size_t base = firstInstance * static_cast<std::size_t>(stride);
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + c * 16));
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(8 + c, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + 64 + c * 12));
}
