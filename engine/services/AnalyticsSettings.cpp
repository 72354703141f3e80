/*
 * Lays the values of a JSON resource over the struct's defaults, so an absent key or file still
 * yields a usable object.
 */
#include "engine/services/AnalyticsSettings.h"

#include "engine/core/Debug.h"
#include "engine/platform/Resources.h"

AnalyticsSettings AnalyticsSettings::Load(const std::string& resourcePath) {
  AnalyticsSettings s;
  const auto j = Resources::LoadJson(resourcePath);
  if (!j || !j->is_object()) {
    Debug::LogError("Analytics settings missing or unreadable: " + resourcePath);
    return s;
  }
  // Fields are assigned in turn, so a wrong type keeps what came before it: a text
  // dependencyCheckSeconds leaves dependencyStatus as read and attributionAvailable at true.
  try {
    s.analyticsApiKey = j->value("analyticsApiKey", s.analyticsApiKey);
    s.attributionApiKey = j->value("attributionApiKey", s.attributionApiKey);
    if (j->contains("local")) {
      const auto& local = (*j)["local"];
      s.dependencyStatus = local.value("dependencyStatus", s.dependencyStatus);
      s.dependencyCheckSeconds = local.value("dependencyCheckSeconds", s.dependencyCheckSeconds);
      s.attributionAvailable = local.value("attributionAvailable", s.attributionAvailable);
    }
  } catch (const nlohmann::json::exception&) {
    Debug::LogError("Analytics settings have a wrong value: " + resourcePath);
  }
  return s;
}
