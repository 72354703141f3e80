#pragma once

class RectTransform;

/// Runs the layout of a rectangle's subtree: sizes are asked children first and set parents first,
/// the horizontal axis before the vertical one (so wrapped text measures its height at its final width).
class LayoutRebuilder {
 public:
  /// Lays out the subtree now.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  /// Queues the layout root above the rectangle for the next layout pass of the frame.
  static void MarkLayoutForRebuild(RectTransform* rect);
  /// Runs every queued rebuild now.
  static void RebuildDirty();
  /// True while a rebuild sets sizes (changes made by the layout do not queue another one).
  static bool rebuilding();
  /// Called by rectangles whose size changed outside of a rebuild.
  static void NotifyRectChanged(RectTransform* rect);
};
