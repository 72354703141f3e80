#pragma once

class PopupManager;
class Transform;

/// Sorting order of the popup layer's own canvas: over the views, under a tip lifted on top.
inline constexpr int kPopupLayerSortingOrder = 100;

/// Builds the popup layer under a canvas: the popup manager and its popup views, one per child, in
/// the order the manager registers them. The layer sorts on its own canvas over the one it sits in,
/// so it may share that canvas with the full-screen views. The manager's onStart still has to be
/// called by the start-up.
PopupManager* BuildPopupManager(Transform* canvas);
