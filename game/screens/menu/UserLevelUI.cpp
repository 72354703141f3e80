#include "game/screens/menu/UserLevelUI.h"

#include <string>

#include "game/screens/menu/ScreenAccess.h"

void UserLevelUI::OnEnable() {
  const PlayerInfo* p = Screens::Profile();
  if (!p) return;
  int level = 0;
  float gained = 0, needed = 0;
  p->DetectUserLevelByExp(p->Experience(), level, gained, needed);
  if (userLevel) userLevel->SetText((level <= 9 ? "0" : "") + std::to_string(level));
  // At the top level nothing is left to earn; the bar is full rather than undefined.
  const float span = needed + gained;
  if (userExperience) userExperience->SetFillAmount(span > 0 ? gained / span : 1.f);
}
