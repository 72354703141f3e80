#pragma once
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/shell/views/iSimpleView.h"

class LanguageUIItem;

/// The settings view: sound and music together, the graphics tier, and the language as a row of
/// flags with the one in use marked. Every choice takes effect at once.
class Settings : public Component, public iSimpleView {
 public:
  /// The preference that keeps the language chosen here across runs.
  static constexpr const char* kLanguagePref = "Language";

  Ref<GameObject> content;
  /// Parent of the flag buttons.
  Ref<RectTransform> languagePanel;
  /// Template of a flag button.
  std::function<LanguageUIItem*(Transform* parent)> languagePref;
  std::vector<Ref<LanguageUIItem>> languageItems;
  /// Flags and their languages, side by side.
  std::vector<SpriteRef> languageSprites;
  std::vector<SystemLanguage> languageTitles;
  /// The graphics buttons of tiers 1, 2 and 3.
  std::vector<Ref<Image>> graf;
  /// Sound on, sound off.
  std::vector<SpriteRef> sound;
  SpriteRef nonActive, active;
  Ref<Image> img_sound;
  std::vector<Ref<Text>> ttl;
  bool blood = true;

  /// A new graphics tier (1 to 3), after it has been stored.
  static inline Event<int> setGraphics;

  void Init(UIView* uiView) override { _uiView = uiView; }
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return EquipViewTypes::Settings; }
  GameObject* GetViewObject() const override { return gameObject(); }
  void Close();

  void ClearLanguage();
  void ShowLanguage();
  void UpdateImg();
  void UpdateLng();

  void btnSound();
  void btnGraf1() { SetGraphicsTier(1); }
  void btnGraf2() { SetGraphicsTier(2); }
  void btnGraf3() { SetGraphicsTier(3); }
  void btnBlood() {
    blood = !blood;
    UpdateImg();
  }

  /// Keeps a language chosen here for the next runs.
  static void StoreLanguage(SystemLanguage language);
  /// Loads the language kept by an earlier run, if there is one.
  static void ApplySavedLanguage();

  void Awake() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  void SetGraphicsTier(int tier);
  UIView* _uiView = nullptr;
  Subscription profileArrived_;
};
