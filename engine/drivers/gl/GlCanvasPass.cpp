/*
 * Draws the UI list over the screen in three stages: it loads the needed glyphs into the atlas,
 * turns the commands into one vertex array with a list of batches, then uploads once and draws the
 * batches in order. Only neighbouring commands merge, because blending depends on the order in
 * which they are drawn. The atlas ties the stages together: its texture coordinates are baked into
 * the vertices, so it must not empty itself between building and drawing.
 */
#include "engine/drivers/gl/GlCanvasPass.h"

#include <cmath>
#include <vector>

#include "engine/drivers/gl/GlCommon.h"
#include "engine/drivers/gl/GlGlyphAtlas.h"
#include "engine/drivers/gl/GlMaterials.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/ShaderNames.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiDrawList.h"

using DynVertex = GlStorage::DynVertex;
using GlCommon::Byte;

GlCanvasPass::GlCanvasPass(GlStorage& storage, GlPrograms& programs)
    : storage_(storage), programs_(programs), atlas_(std::make_unique<GlGlyphAtlas>()) {}

// Defined where GlGlyphAtlas is a complete type, which deleting the atlas through its smart
// pointer requires.
GlCanvasPass::~GlCanvasPass() = default;

void GlCanvasPass::Draw(const UiDrawList& ui, int screenW, int screenH) {
  if (ui.commands.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha uses a source factor of one so that coverage is not multiplied by itself: 0.5 drawn over
  // 0 stores 0.5, where the colour factors would store 0.25.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, screenW, screenH);

  // Commands that share a texture, material and clip join one draw: untextured quads and text
  // both draw from the glyph atlas.
  struct Batch {
    GLuint texture;
    const Material* material;
    bool clipped;
    Rect clip;
    // A range of vertices in verts, not of quads or glyphs.
    int first, count;
  };
  std::vector<DynVertex> verts;
  std::vector<Batch> batches;
  const Texture2D* white = Texture2D::whiteTexture().get();
  auto put = [&](float x, float y, float u, float v, Color c) {
    verts.push_back({x, y, 0, u, v, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
  };
  // Place every glyph first: when the atlas fills up it empties itself, and a second pass then
  // holds just this frame's glyphs, so no quad points at a place that was reused.
  for (int pass = 0; pass < 2; ++pass) {
    const int generation = atlas_->generation();
    for (const UiDrawCommand& cmd : ui.commands) {
      if (cmd.kind != UiDrawCommand::Kind::Glyphs) continue;
      for (int i = cmd.first; i < cmd.first + cmd.count && i < static_cast<int>(ui.glyphs.size()); ++i) {
        const UiGlyph& g = ui.glyphs[static_cast<std::size_t>(i)];
        // The returned entry is dropped; the call is made only to get the glyph into the atlas
        // before any coordinates are read.
        if (g.font) atlas_->Get(*g.font, g.glyphId, cmd.pixelSize);
      }
    }
    // An unchanged generation means nothing placed in this pass was thrown out, so a second pass
    // is not needed.
    if (atlas_->generation() == generation) break;
  }
  for (const UiDrawCommand& cmd : ui.commands) {
    // The batches hold this raw pointer until the draw loop, so the material has to stay alive
    // throughout the call.
    const Material* mat = cmd.material.empty() ? nullptr : MaterialLibrary::Find(cmd.material).get();
    GLuint tex;
    const int start = static_cast<int>(verts.size());
    if (cmd.kind == UiDrawCommand::Kind::Quads) {
      const bool isWhite = !cmd.texture || cmd.texture == white;
      tex = isWhite ? atlas_->texture() : storage_.TextureFor(cmd.texture);
      // All corners of an untextured quad take this one point, so the quad's own uv is ignored and
      // its vertex colours decide the look.
      const Vector2 wuv = atlas_->whiteUv();
      for (int i = cmd.first; i < cmd.first + cmd.count && i < static_cast<int>(ui.quads.size()); ++i) {
        const UiQuad& q = ui.quads[static_cast<std::size_t>(i)];
        // A quad clear at every corner leaves the screen as it was: the effect overlays that
        // wait faded out cover the whole screen, and blending them would cost a full pass each.
        if (q.v[0].color.a <= 0 && q.v[1].color.a <= 0 && q.v[2].color.a <= 0 && q.v[3].color.a <= 0) continue;
        const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int k : order) {
          const UiVertex& vx = q.v[k];
          put(vx.position.x, vx.position.y, isWhite ? wuv.x : vx.uv.x, isWhite ? wuv.y : vx.uv.y, vx.color);
        }
      }
    } else {
      tex = atlas_->texture();
      for (int i = cmd.first; i < cmd.first + cmd.count && i < static_cast<int>(ui.glyphs.size()); ++i) {
        const UiGlyph& gl = ui.glyphs[static_cast<std::size_t>(i)];
        if (!gl.font || gl.color.a <= 0) continue;
        const GlGlyphAtlas::Entry* e = atlas_->Get(*gl.font, gl.glyphId, cmd.pixelSize);
        if (!e || e->width == 0) continue;
        // Rounding the pen position keeps glyph bitmaps aligned to pixels. Y grows upwards and
        // bearingY gives the top edge: a pen at 100.4 with bearing 12 and height 15 spans 97 to
        // 112. The atlas runs the other way, so uv.y belongs to the top.
        const float x0 = std::round(gl.position.x) + static_cast<float>(e->bearingX);
        const float y1 = std::round(gl.position.y) + static_cast<float>(e->bearingY);
        const float x1 = x0 + static_cast<float>(e->width), y0 = y1 - static_cast<float>(e->height);
        const float u0 = e->uv.x, u1 = e->uv.x + e->uv.width, vTop = e->uv.y, vBottom = e->uv.y + e->uv.height;
        put(x0, y0, u0, vBottom, gl.color);
        put(x0, y1, u0, vTop, gl.color);
        put(x1, y1, u1, vTop, gl.color);
        put(x0, y0, u0, vBottom, gl.color);
        put(x1, y1, u1, vTop, gl.color);
        put(x1, y0, u1, vBottom, gl.color);
      }
    }
    const int count = static_cast<int>(verts.size()) - start;
    // A command that produced no vertices adds no batch, so it does not keep its neighbours from
    // merging.
    if (count <= 0) continue;
    const int startNow = start;
    if (!batches.empty()) {
      Batch& b = batches.back();
      // The clip rectangle counts only when clipping is on. A 6-vertex white quad followed by two
      // glyphs with the same material and clip becomes one batch of 18 vertices.
      if (b.texture == tex && b.material == mat && b.clipped == cmd.clipped && (!cmd.clipped || b.clip == cmd.clip) &&
          b.first + b.count == startNow) {
        b.count += count;
        continue;
      }
    }
    batches.push_back({tex, mat, cmd.clipped, cmd.clip, startNow, count});
  }
  if (verts.empty()) return;
  storage_.StreamVertices(verts);
  for (const Batch& b : batches) {
    const bool hole = GlMaterials::IsHoleMask(b.material);
    GlPrograms::Program* p = programs_.Get("ui", hole ? "HOLE" : "");
    if (!p) continue;
    glUseProgram(p->id);
    glUniform2f(p->U("uScreen"), static_cast<float>(screenW), static_cast<float>(screenH));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glUniform1i(p->U("uBaseMap"), 0);
    if (hole) {
      const Vector4 c = b.material->GetVector(MaterialProperty::kHoleCenter);
      // Only x and y are scaled: a centre x of 0.5 on a 1920-pixel screen becomes 960, while z and
      // w pass through as stored.
      const Vector4 sz = b.material->GetVector(MaterialProperty::kHoleSize);
      // The material holds the hole in fractions of the screen; the shader works in pixels.
      glUniform4f(p->U("uHoleCenter"), c.x * static_cast<float>(screenW), c.y * static_cast<float>(screenH), c.z, c.w);
      glUniform4f(p->U("uHoleSize"), sz.x * static_cast<float>(screenW), sz.y * static_cast<float>(screenH), sz.z, sz.w);
    }
    if (b.clipped) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(std::floor(b.clip.x)), static_cast<GLint>(std::floor(b.clip.y)),
                static_cast<GLsizei>(std::ceil(b.clip.width)), static_cast<GLsizei>(std::ceil(b.clip.height)));
    } else {
      // The previous batch may have left its scissor on, and it would cut this one.
      glDisable(GL_SCISSOR_TEST);
    }
    glBindVertexArray(storage_.streamVao());
    glDrawArrays(GL_TRIANGLES, b.first, b.count);
    ++drawCalls_;
  }
  // The last batch may have been clipped, and a scissor left on would also limit later draws and
  // clears.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  // The depth mask governs glClear as well, so a later depth clear would do nothing with writes
  // still off.
  glDepthMask(GL_TRUE);
}
