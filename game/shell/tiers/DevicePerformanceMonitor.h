#pragma once
#include <functional>

#include "engine/scene/Component.h"

/// Watches the frame rate and two device figures every few seconds and sets the detail of the
/// active terrain and the engine's quality settings from them.
class DevicePerformanceMonitor : public Component {
 public:
  /// Seconds between measurements.
  float checkInterval = 5;
  /// Seconds and frames since the last measurement.
  float elapsedTime = 0;
  int frameCount = 0;
  /// Frames per second of the last interval.
  float currentFPS = 0;
  /// Below this frame rate the Low settings apply; above highFPS the High settings may.
  int lowFPS = 20;
  int highFPS = 30;

  /// The memory the game holds, in MB; empty reads the process's resident memory from the host.
  std::function<int()> reservedMemoryMB;

  /// The device's heat figure: on Android the battery charge in percent divided by 10, else -1.
  float GetDeviceTemperature() const;
  /// The memory the game holds, in whole MB.
  float GetMemoryUsage() const;
  /// Measures the two figures and picks the settings for them and the last frame rate.
  void AdjustGraphicsSettings();
  void SetLowTierSettings();
  void SetMidTierSettings();
  void SetHighTierSettings();

  void Start() override;
  void Update() override;
};
