/*
 * Formats floats for the tournament screens and removes loading popups, both queued and open.
 */
#include "game/screens/tournament/TournamentScreenTexts.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "game/shell/popups/PopupManager.h"

namespace TournamentScreen {

std::string Shortest(float value) {
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so its end pointer sets the length.
  return std::string(buffer, r.ptr);
}

std::string TwoDecimals(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  return buffer;
}

void CloseLoadingPopup(PopupManager* popups) {
  if (!popups) return;
  auto& queue = popups->_popUpQueue;
  // Purged before Close, so no loading request is left waiting by then; other popups keep their
  // order.
  queue.erase(std::remove_if(queue.begin(), queue.end(),
                             [](const PopUpInfo& p) { return p.PopupType() == PopupType::LoadingPopup; }),
              queue.end());
  popups->Close(PopupType::LoadingPopup);
}

}  // namespace TournamentScreen
