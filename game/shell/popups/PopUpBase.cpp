/*
 * Plays an animator state for a popup view, doing nothing without an animator.
 */
#include "game/shell/popups/PopUpBase.h"

#include "engine/anim/Animator.h"

void PopUpBase::Animate(const std::string& state) {
  if (animator) animator->Play(state);
}
