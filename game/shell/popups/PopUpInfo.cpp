/*
 * Fills in a popup request through chained calls, each returning the same object by reference.
 * Texts, icon and currency are overwritten by a repeated call, while buttons add up in call order.
 */
#include "game/shell/popups/PopUpInfo.h"

PopUpInfo& PopUpInfo::AddTitle(std::string title) {
  title_ = std::move(title);
  return *this;
}

PopUpInfo& PopUpInfo::AddBody(std::string body) {
  body_ = std::move(body);
  return *this;
}

PopUpInfo& PopUpInfo::AddImage(SpriteRef icon) {
  image_ = std::move(icon);
  return *this;
}

PopUpInfo& PopUpInfo::AddButton(std::string name, std::function<void()> action, bool isActive) {
  buttons_.emplace_back(std::move(name), std::move(action), isActive);
  return *this;
}

PopUpInfo& PopUpInfo::AddCurrencyType(::CurrencyType currency) {
  currency_ = currency;
  return *this;
}

// Shares the title field with AddTitle, so the later call wins; the body is left as it was.
PopUpInfo& PopUpInfo::AddCongratulationInfo(std::string title, std::string weight, std::string money,
                                            std::string exp, int stars_count) {
  title_ = std::move(title);
  weight_ = std::move(weight);
  money_ = std::move(money);
  experience_ = std::move(exp);
  starsCount_ = stars_count;
  return *this;
}
