/*
 * Counts frames over an interval, turns them into a frame rate and picks one of three detail tiers
 * from it and two device figures. Start picks a tier before any frame is counted, so the rate is
 * still 0 and the low tier applies until the first interval ends.
 */
#include "game/shell/tiers/DevicePerformanceMonitor.h"

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Terrain.h"

namespace {
constexpr float kHotDevice = 60;
constexpr float kHeavyMemoryMB = 2048;

void SetActiveTerrainBaseMap(float distance) {
  // Looks the terrain up on each call and does nothing when none is active; a terrain activated
  // later gets its distance at the next measurement.
  if (Terrain* t = Terrain::activeTerrain()) t->basemapDistance = distance;
}
}  // namespace

float DevicePerformanceMonitor::GetDeviceTemperature() const {
  if (Application::platform() != RuntimePlatform::Android) return -1;
  const float charge = SystemInfo::batteryLevel();
  if (charge < 0) return 0;
  return static_cast<float>(static_cast<int>(charge * 100 + 0.5f) / 10);
}

float DevicePerformanceMonitor::GetMemoryUsage() const {
  return static_cast<float>(reservedMemoryMB ? reservedMemoryMB() : SystemInfo::reservedMemorySize());
}

void DevicePerformanceMonitor::Start() { AdjustGraphicsSettings(); }

void DevicePerformanceMonitor::Update() {
  ++frameCount;
  elapsedTime += Time::deltaTime();
  if (elapsedTime < checkInterval) return;
  // Divides by the time really passed, as the last frame may overshoot the interval: 300 frames in
  // 5 seconds give 60. Both counters then restart together.
  currentFPS = static_cast<float>(frameCount) / elapsedTime;
  frameCount = 0;
  elapsedTime = 0;
  AdjustGraphicsSettings();
}

void DevicePerformanceMonitor::AdjustGraphicsSettings() {
  const float temperature = GetDeviceTemperature();
  const float memory = GetMemoryUsage();
  Debug::Log(Format("Текущая температура: {0}°C, использование памяти: {1} MB, FPS: {2}", temperature, memory, currentFPS));
  const float fps = currentFPS;
  // The low tier is tested first, so one bad figure outweighs a good frame rate: 60 FPS with 3000
  // MB is still low. With the default limits and the other figures in range, 20 to 30 FPS
  // inclusive is mid and anything above is high.
  if (fps < static_cast<float>(lowFPS) || temperature > kHotDevice || memory > kHeavyMemoryMB) {
    SetLowTierSettings();
  } else if (fps <= static_cast<float>(highFPS) && temperature <= kHotDevice) {
    SetMidTierSettings();
  } else if (fps > static_cast<float>(highFPS) && temperature < kHotDevice && memory < kHeavyMemoryMB) {
    SetHighTierSettings();
  }
}

void DevicePerformanceMonitor::SetLowTierSettings() {
  SetActiveTerrainBaseMap(50);
  Debug::Log("Применены настройки для низкого уровня производительности");
}

void DevicePerformanceMonitor::SetMidTierSettings() {
  SetActiveTerrainBaseMap(150);
  Debug::Log("Применены настройки для среднего уровня производительности");
}

void DevicePerformanceMonitor::SetHighTierSettings() {
  QualitySettings::SetQualityLevel(5);
  QualitySettings::SetShadowResolution(ShadowResolution::High);
  QualitySettings::SetAntiAliasing(4);
  QualitySettings::SetLodBias(2);
  SetActiveTerrainBaseMap(500);
  Debug::Log("Применены настройки для высокого уровня производительности");
}
