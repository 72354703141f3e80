#pragma once
#include "engine/scene/Component.h"

/// Muffles the audio source on the same object: frequencies above the cut-off are cut away.
class AudioLowPassFilter final : public Component {
 public:
  /// Cut-off in Hz, 10..22000.
  float cutoffFrequency() const { return cutoffFrequency_; }
  void SetCutoffFrequency(float hz) { cutoffFrequency_ = hz < 10 ? 10 : (hz > 22000 ? 22000 : hz); }
  /// Resonance at the cut-off; 1 is a plain roll-off.
  float lowpassResonanceQ() const { return lowpassResonanceQ_; }
  void SetLowpassResonanceQ(float q) { lowpassResonanceQ_ = q < 1 ? 1 : (q > 10 ? 10 : q); }

  bool wantsFrameCalls() const override { return false; }

 private:
  float cutoffFrequency_ = 5000;
  float lowpassResonanceQ_ = 1;
};
