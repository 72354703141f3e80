#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Text;

/// Binds a UI text to a localization key: filled when enabled and after every change of language.
class EasyLocalizer : public Component {
 public:
  std::string LocalizedKey;
  /// The text filled; found on the same object when not set.
  Ref<Text> text;

  void OnEnable() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }
  /// Fills the text from the key when the texts are loaded.
  void Fill();

 private:
  Subscription sub_;
};

/// The fonts the text renderer tries for characters the main font lacks.
struct FallbackFontsData {
  std::vector<std::string> fallbackFonts;
  /// Reads the shipped list; a missing or broken file logs an error and gives an empty list.
  static FallbackFontsData Load(const std::string& resourcePath = "Fonts/FallbackFontsData");
};

/// Registers the fallback fonts once before the first frame: on the main font's own list, then
/// on the text renderer's global list, in the list's order and never twice.
class FallbackFontsLoader : public Component {
 public:
  std::string mainFont;
  const FallbackFontsData* fallbackFontsData = nullptr;

  void Start() override;
  bool wantsFrameCalls() const override { return false; }
};
