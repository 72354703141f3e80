/*
 * Spells each store as the lower-case text that LocalAttribution puts in its connect record.
 */
#include "engine/services/AttributionService.h"

std::string_view ToString(AppStoreType type) {
  switch (type) {
    case AppStoreType::googleplay:
      return "googleplay";
    case AppStoreType::amazon:
      return "amazon";
    case AppStoreType::unspecified:
      break;
  }
  return "unspecified";
}
