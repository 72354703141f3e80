#pragma once

class PopupManager;
class Transform;

/// Builds the popup layer under a canvas: the popup manager and its popup views, one per child, in
/// the order the manager registers them. The layer must come after the full-screen views among
/// the canvas's children (or sit on a canvas drawn over them), so that popups show over any view.
/// The manager's onStart still has to be called by the start-up.
PopupManager* BuildPopupManager(Transform* canvas);
