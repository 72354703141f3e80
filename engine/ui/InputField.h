#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

/// A one-line text entry: a click focuses it, typed characters edit it, Enter or a click elsewhere ends the edit.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<const std::string&> onValueChanged;
  /// Raised once when an edit ends, with the final text.
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);
  /// Most characters (code points) kept; 0 for no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int n);
  /// The text that shows what was typed.
  Text* textComponent() const { return textComponent_.get(); }
  void SetTextComponent(Text* t);
  /// Shown while the text is empty.
  Graphic* placeholder() const { return placeholder_.get(); }
  void SetPlaceholder(Graphic* g);
  bool isFocused() const { return focused_; }

  /// Focuses it, as a click does.
  void ActivateInputField();
  /// Ends the edit.
  void DeactivateInputField();
  /// Typed text: characters are appended, "\b" erases the last one, "\n" or "\r" ends the edit.
  void ProcessText(std::string_view utf8);

  void OnPointerClick(PointerEventData& e) override;
  void OnDeselect() override;
  void OnDisable() override;

 private:
  void Set(std::string value, bool notify);
  void UpdateLabel();

  std::string text_;
  int characterLimit_ = 0;
  bool focused_ = false;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
};
