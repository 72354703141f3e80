/*
 * Runs a view on a timer: Show starts one countdown, Hide cancels it.
 */
#include "game/world/scene/PlaceholderView.h"

#include "game/shell/views/UIView.h"

void PlaceholderView::Show() {
  open_ = true;
  if (closeAfterSeconds > 0 && !closing_) closing_ = StartRoutine(CloseLater());
}

void PlaceholderView::Hide() {
  open_ = false;
  if (closing_) StopRoutine(closing_);
  closing_ = {};
}

Routine PlaceholderView::CloseLater() {
  co_await Seconds(closeAfterSeconds);
  // Cleared before HideView, so a Hide reached from there does not stop this routine before
  // onClosed runs.
  closing_ = {};
  if (!open_ || !uiView_) co_return;
  uiView_->HideView(type);
  if (onClosed) onClosed();
}
