#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/shell/popups/PopupType.h"

/// One button of a popup request: its label (already localized), what it does, and whether it can
/// be pressed (for a congratulation: whether it is shown at all).
class ButtonAction {
 public:
  ButtonAction(std::string name, std::function<void()> action, bool isActive)
      : _name(std::move(name)), _action(std::move(action)), _isActive(isActive) {}

  const std::string& Name() const { return _name; }
  /// May be empty.
  const std::function<void()>& Action() const { return _action; }
  bool isActive() const { return _isActive; }

 private:
  std::string _name;
  std::function<void()> _action;
  bool _isActive;
};

/// A popup request, built with chained calls and handed to the popup manager:
/// `PopupManager::Build(PopupType::Simple).AddTitle(t).AddBody(b).AddButton(ok, fn, true)`.
/// Texts come in already localized.
class PopUpInfo {
 public:
  explicit PopUpInfo(::PopupType type) : type_(type) {}

  ::PopupType PopupType() const { return type_; }
  void SetPopupType(::PopupType v) { type_ = v; }
  const std::vector<ButtonAction>& ButtonsActions() const { return buttons_; }
  std::vector<ButtonAction>& ButtonsActions() { return buttons_; }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string v) { title_ = std::move(v); }
  /// A congratulation shows the caught fish's weight here.
  const std::string& Body() const { return body_; }
  void SetBody(std::string v) { body_ = std::move(v); }
  /// Optional icon.
  const SpriteRef& Image() const { return image_; }
  void SetImage(SpriteRef v) { image_ = std::move(v); }
  /// Carried along; no view shows it.
  const std::string& Weight() const { return weight_; }
  void SetWeight(std::string v) { weight_ = std::move(v); }
  /// Carried along; no view shows it.
  const std::string& Money() const { return money_; }
  void SetMoney(std::string v) { money_ = std::move(v); }
  /// A congratulation's reward line.
  const std::string& Experience() const { return experience_; }
  void SetExperience(std::string v) { experience_ = std::move(v); }
  /// A congratulation's stars.
  int StarsCount() const { return starsCount_; }
  void SetStarsCount(int v) { starsCount_ = v; }
  /// A Simple popup's currency icon.
  ::CurrencyType CurrencyType() const { return currency_; }
  void SetCurrencyType(::CurrencyType v) { currency_ = v; }

  PopUpInfo& AddTitle(std::string title);
  PopUpInfo& AddBody(std::string body);
  PopUpInfo& AddImage(SpriteRef icon);
  PopUpInfo& AddButton(std::string name, std::function<void()> action, bool isActive = true);
  PopUpInfo& AddCurrencyType(::CurrencyType currency);
  PopUpInfo& AddCongratulationInfo(std::string title, std::string weight, std::string money, std::string exp,
                                   int stars_count);

 private:
  ::PopupType type_;
  std::vector<ButtonAction> buttons_;
  std::string title_;
  std::string body_;
  SpriteRef image_;
  std::string weight_;
  std::string money_;
  std::string experience_;
  int starsCount_ = 0;
  ::CurrencyType currency_ = ::CurrencyType::None;
};
