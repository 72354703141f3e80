#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/services/AnalyticsSettings.h"
#include "engine/services/EventLogService.h"
#include "engine/services/LocalAnalyticsSink.h"

/// The second analytics service of this build: its dependency check answers, on the main thread
/// at the end of a frame once the set time has passed, with the status of the settings; events
/// logged while collection is on are recorded as lines of "analytics/eventlog.jsonl".
class LocalEventLogService : public EngineSystem, public EventLogService {
 public:
  LocalEventLogService() : settings_(AnalyticsSettings::Load()), sink_("eventlog.jsonl") {}

  AnalyticsSettings& settings() { return settings_; }
  const LocalAnalyticsSink& sink() const { return sink_; }
  bool collectionEnabled() const { return collectionEnabled_; }
  /// Checks asked for and not answered yet.
  int pendingChecks() const { return static_cast<int>(pending_.size()); }

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onAnswer) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
  void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

  void OnFrameEnd() override;

 private:
  struct Pending {
    double answerAt;
    std::function<void(DependencyStatus)> onAnswer;
  };
  AnalyticsSettings settings_;
  LocalAnalyticsSink sink_;
  bool collectionEnabled_ = false;
  std::vector<Pending> pending_;
};
