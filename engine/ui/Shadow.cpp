/*
 * Duplicates a graphic's quads and glyphs, shifted and recoloured, and inserts the duplicates just
 * before the originals. Shadow makes one copy, while Outline runs the same step once for each
 * diagonal.
 */
#include "engine/ui/Shadow.h"

#include <vector>

void Shadow::AddCopy(UiMesh& mesh, std::size_t quadCount, std::size_t glyphCount, Vector2 offset) const {
  // The copies go first so the original draws over them; the originals stay at the end.
  std::vector<UiQuad> quads(mesh.quads.end() - static_cast<std::ptrdiff_t>(quadCount), mesh.quads.end());
  for (UiQuad& q : quads) {
    for (UiVertex& v : q.v) {
      v.position += offset;
      // With an effect alpha of 0.5, a vertex of alpha 0.5 gives a copy of alpha 0.25, or 0.5 when
      // the graphic's alpha is not used.
      const float a = useGraphicAlpha_ ? v.color.a * effectColor_.a : effectColor_.a;
      v.color = Color(effectColor_.r, effectColor_.g, effectColor_.b, a);
    }
  }
  mesh.quads.insert(mesh.quads.end() - static_cast<std::ptrdiff_t>(quadCount), quads.begin(), quads.end());
  std::vector<UiGlyph> glyphs(mesh.glyphs.end() - static_cast<std::ptrdiff_t>(glyphCount), mesh.glyphs.end());
  for (UiGlyph& g : glyphs) {
    g.position += offset;
    const float a = useGraphicAlpha_ ? g.color.a * effectColor_.a : effectColor_.a;
    g.color = Color(effectColor_.r, effectColor_.g, effectColor_.b, a);
  }
  mesh.glyphs.insert(mesh.glyphs.end() - static_cast<std::ptrdiff_t>(glyphCount), glyphs.begin(), glyphs.end());
}

void Shadow::ModifyMesh(UiMesh& mesh) const { AddCopy(mesh, mesh.quads.size(), mesh.glyphs.size(), effectDistance_); }

void Outline::ModifyMesh(UiMesh& mesh) const {
  // Counted before the loop, because AddCopy takes its source from the end of the mesh: each pass
  // then copies the originals and not earlier copies. Two quads become ten.
  const std::size_t q = mesh.quads.size(), g = mesh.glyphs.size();
  const Vector2 d = effectDistance();
  for (const Vector2 offset : {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)})
    AddCopy(mesh, q, g, offset);
}
