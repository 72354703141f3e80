/*
 * Supplies the default look of a graphic: one quad over its rectangle, filled with its colour and
 * using the shared white texture.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Texture2D.h"

void UiMesh::AddRect(Rect r, Rect uv, Color c) {
  UiQuad q;
  // Corners run bottom-left, top-left, top-right, bottom-right, and each position is paired with
  // the matching texture corner.
  q.v[0] = {{r.xMin(), r.yMin()}, {uv.xMin(), uv.yMin()}, c};
  q.v[1] = {{r.xMin(), r.yMax()}, {uv.xMin(), uv.yMax()}, c};
  q.v[2] = {{r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}, c};
  q.v[3] = {{r.xMax(), r.yMin()}, {uv.xMax(), uv.yMin()}, c};
  quads.push_back(q);
}

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

const Texture2D* Graphic::mainTexture() const { return Texture2D::whiteTexture().get(); }

void Graphic::Populate(UiMesh& mesh) const {
  // Only the base colour goes into the mesh; the tint is not applied here.
  if (const RectTransform* rt = rectTransform()) mesh.AddRect(rt->rect(), Rect(0, 0, 1, 1), color_);
}
