/*
 * Queues dependency checks with a due time and answers them from OnFrameEnd, while LogEvent writes
 * to the sink only while collection is switched on.
 */
#include "engine/services/LocalEventLogService.h"

#include "engine/core/Time.h"

void LocalEventLogService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onAnswer) {
  pending_.push_back({Time::unscaledTimeAsDouble() + settings_.dependencyCheckSeconds, std::move(onAnswer)});
}

void LocalEventLogService::OnFrameEnd() {
  if (pending_.empty()) return;
  const double now = Time::unscaledTimeAsDouble();
  const DependencyStatus status = DependencyStatusFromName(settings_.dependencyStatus);
  // Answers may ask for another check; those wait for a later frame.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // With a wait of 0 the due time can equal now, and <= still answers it in that frame.
    if (it->answerAt <= now) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // A callback may push into pending_, which could invalidate the iterator, so the calls run only
  // after the loop.
  for (auto& p : due)
    if (p.onAnswer) p.onAnswer(status);
}

void LocalEventLogService::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
  if (!collectionEnabled_) return;
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  for (const auto& e : parameters) std::visit([&](const auto& v) { p[e.name] = v; }, e.value);
  sink_.Write(name, p);
}
