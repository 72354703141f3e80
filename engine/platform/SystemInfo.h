#pragma once
#include <filesystem>
#include <optional>
#include <string>

/// Figures of the device the game runs on. Each can be faked so that tier choices can be tested.
class SystemInfo {
 public:
  /// Logical processors; at least 1.
  static int processorCount();
  /// Installed memory in MB; 0 when the host does not say.
  static int systemMemorySize();
  /// Memory the game itself holds now, in MB (its resident set); 0 when the host does not say.
  static int reservedMemorySize();
  /// Video memory in MB, as reported by the renderer; 0 until it does.
  static int graphicsMemorySize();
  /// Charge of the battery from 0 to 1; -1 when the device has no battery.
  static float batteryLevel();
  /// The device's maker and model, or "Unknown".
  static std::string deviceModel();
  /// The operating system with its version.
  static std::string operatingSystem();

  /// Called by the renderer once it knows the video memory.
  static void SetGraphicsMemorySize(int megabytes);

  static void SetProcessorCountOverride(std::optional<int> count);
  static void SetSystemMemorySizeOverride(std::optional<int> megabytes);
  static void SetGraphicsMemorySizeOverride(std::optional<int> megabytes);
  static void SetBatteryLevelOverride(std::optional<float> level);
  static void SetDeviceModelOverride(std::optional<std::string> model);
  static void SetOperatingSystemOverride(std::optional<std::string> name);
  /// Where batteries are looked for (normally /sys/class/power_supply), so tests can fake a host's folder.
  static void SetPowerSupplyFolder(const std::filesystem::path& folder);
  /// Drops every override and the fake power-supply folder.
  static void ResetOverrides();
};
