/*
 * Checks the build setting and the key before handing itself out, then turns reports into sink
 * lines. Connect records the store type set so far, so SetAppStoreType has to come first.
 */
#include "engine/services/LocalAttribution.h"

#include <cctype>

#include "engine/services/ServiceError.h"

namespace {
bool IsAttributionKey(const std::string& key) {
  if (key.size() != 32) return false;
  // The cast keeps a negative char out of isupper and isdigit, whose behaviour is undefined for
  // it.
  for (char c : key)
    if (!std::isupper(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}
}  // namespace

bool LocalAttribution::FindClass(std::string_view className) const {
  return settings_.attributionAvailable && className == kClassName;
}

AttributionService& LocalAttribution::GetInstance(const std::string& apiKey) {
  if (!settings_.attributionAvailable) throw ServiceError("ClassNotFoundException", std::string(kClassName));
  // The message never carries the key itself: it ends up in the log.
  if (!IsAttributionKey(apiKey)) throw ServiceError("ArgumentException", "the API key is not valid");
  return *this;
}

void LocalAttribution::Connect() {
  nlohmann::ordered_json p;
  p["appStoreType"] = ToString(storeType_);
  sink_.Write("connect", p);
}

void LocalAttribution::EventAdImpressionFromMediationJson(const std::string& json) {
  // With exceptions off, parse marks broken text as discarded, which becomes a ServiceError before
  // anything is recorded.
  auto record = nlohmann::ordered_json::parse(json, nullptr, false);
  if (record.is_discarded()) throw ServiceError("JSONException", "the impression is not a JSON object");
  sink_.Write("ad_impression", record);
}
