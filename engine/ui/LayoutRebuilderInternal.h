#pragma once

class RectTransform;

// Shared by the rebuilder and the size queries; not for use outside the UI module.
namespace layout_internal {
unsigned& StampCounter();
unsigned CurrentStamp();
void GatherElements(const RectTransform* rect);
}  // namespace layout_internal
