#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class Settings;

/// One flag button of the settings view; pressing it loads its language.
class LanguageUIItem : public Component {
 public:
  Ref<Image> langImg;
  /// Shown only on the language in use.
  Ref<Image> active;
  Settings* settings = nullptr;
  /// A language change asked by this button waits for its texts.
  bool isWaiting = false;
  /// The language of the button.
  SystemLanguage language = SystemLanguage::English;

  void Init(SystemLanguage lng, const SpriteRef& lngSprite, bool isActive, Settings* owner);
  void ChangeLanguage(SystemLanguage lng);
  void OnLoadedLocalizator();

  void OnEnable() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  Subscription loaded_;
};
