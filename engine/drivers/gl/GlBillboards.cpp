/*
 * Builds camera-facing triangles on the CPU for particles and lines and draws them as one
 * unindexed list per call. DrawParticles and DrawLine both fill world-space vertices and end in
 * Draw, which picks the shader variant, sets its uniforms, streams the vertices and counts the
 * draw. None of the three makes blend or depth calls of its own, so that state has to be in place
 * beforehand.
 */
#include "engine/drivers/gl/GlBillboards.h"

#include <string>

#include "engine/drivers/gl/GlCommon.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"

using DynVertex = GlStorage::DynVertex;

void GlBillboards::Draw(const RenderFrame& frame, const std::vector<DynVertex>& verts, const Material* material,
                        bool softDot, const View& view) {
  if (verts.empty()) return;
  const MaterialTexture tex = material ? material->GetTexture(MaterialProperty::kBaseMap) : MaterialTexture{};
  // A base map wins over the soft dot, and a line without a map gets neither define. The trailing
  // spaces keep the names apart once the fog defines are appended.
  std::string defines = softDot && !tex ? "SOFT_DOT " : "";
  if (tex) defines += "TEXTURED ";
  GlPrograms::Program* p = programs_.Get("billboard", defines + GlPrograms::FogDefines(frame.fog));
  if (!p) return;
  glUseProgram(p->id);
  glUniformMatrix4fv(p->U("uViewProj"), 1, GL_FALSE, GlCommon::Ptr(view.viewProj));
  const Color c = material ? material->color() : Color::white;
  glUniform4f(p->U("uColor"), c.r, c.g, c.b, c.a);
  glUniform3f(p->U("uCameraPos"), view.cameraPos.x, view.cameraPos.y, view.cameraPos.z);
  if (tex) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex.renderTexture ? storage_.Target(tex.renderTexture)->color
                                                   : storage_.TextureFor(tex.texture));
    glUniform1i(p->U("uBaseMap"), 0);
  }
  GlPrograms::SetFog(*p, frame.fog);
  // No vertex array is bound here, so the draw relies on the one that is current after streaming.
  storage_.StreamVertices(verts);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size()));
  ++drawCalls_;
}

void GlBillboards::DrawParticles(const RenderFrame& frame, const ParticleBatch& batch, const View& view) {
  using GlCommon::Byte;
  std::vector<DynVertex> v;
  v.reserve(batch.quads.size() * 6);
  for (const auto& q : batch.quads) {
    // Half the size on either side of the centre makes size the full edge: a size of 2 reaches 1
    // unit each way.
    const Vector3 r = view.right * (q.size * 0.5f), u = view.up * (q.size * 0.5f);
    const std::uint8_t cr = Byte(q.color.r), cg = Byte(q.color.g), cb = Byte(q.color.b), ca = Byte(q.color.a);
    const Vector3 p00 = q.position - r - u, p01 = q.position - r + u, p11 = q.position + r + u, p10 = q.position + r - u;
    auto put = [&](Vector3 p, float tu, float tv) { v.push_back({p.x, p.y, p.z, tu, tv, cr, cg, cb, ca}); };
    put(p00, 0, 0);
    put(p01, 0, 1);
    put(p11, 1, 1);
    put(p00, 0, 0);
    put(p11, 1, 1);
    put(p10, 1, 0);
  }
  Draw(frame, v, batch.material, true, view);
}

void GlBillboards::DrawLine(const RenderFrame& frame, const LineItem& line, const View& view) {
  using GlCommon::Byte;
  // Copied so that a loop can be closed without changing the frame's data: 3 points become 4,
  // giving 3 segments.
  std::vector<Vector3> pts = line.points;
  if (line.loop && pts.size() > 2) pts.push_back(pts.front());
  const std::size_t n = pts.size();
  if (n < 2) return;
  std::vector<DynVertex> v;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // The fraction goes by point index, not by length: 4 points sit at 0, 1/3, 2/3 and 1 however
    // unevenly they are spaced. At least two points keeps the divisor above zero.
    const float t0 = static_cast<float>(i) / static_cast<float>(n - 1), t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
    const Vector3 a = pts[i], b = pts[i + 1];
    // The strip turns its face to the camera: its side is across the segment and the view.
    Vector3 side = Vector3::Cross(b - a, view.cameraPos - a).normalized();
    // Repeated points, or a segment aimed straight at the eye, give no usable cross product; the
    // camera's right then gives the strip its width.
    if (side.sqrMagnitude() < 1e-8f) side = view.right;
    const float w0 = Mathf::LerpUnclamped(line.startWidth, line.endWidth, t0) * 0.5f;
    const float w1 = Mathf::LerpUnclamped(line.startWidth, line.endWidth, t1) * 0.5f;
    const Color c0 = Color::Lerp(line.startColor, line.endColor, t0), c1 = Color::Lerp(line.startColor, line.endColor, t1);
    auto put = [&](Vector3 p, Color c) {
      // The same uv on every vertex means a base map does not vary along or across the strip.
      v.push_back({p.x, p.y, p.z, 0.5f, 0.5f, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
    };
    put(a - side * w0, c0);
    put(a + side * w0, c0);
    put(b + side * w1, c1);
    put(a - side * w0, c0);
    put(b + side * w1, c1);
    put(b - side * w1, c1);
  }
  Draw(frame, v, line.material, false, view);
}
