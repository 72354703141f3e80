#pragma once
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiBehaviour.h"

/// Sizes its own rectangle to the minimum or preferred size of its content (a text, a group).
class ContentSizeFitter : public UiBehaviour, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode m);
  FitMode verticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode m);

  void SetLayoutHorizontal() override { HandleSelfFitting(0); }
  void SetLayoutVertical() override { HandleSelfFitting(1); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleSelfFitting(int axis);
  void SetDirty();
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};
