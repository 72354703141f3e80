/*
 * Holds the typed text and keeps the label, the placeholder and the listeners in step with it.
 * Text changes go through Set, which applies the limit, drops changes without effect, refreshes
 * the label and then notifies. Focus gates typing, and losing it by Enter, deselection or
 * disabling ends in DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/text/TextShaper.h"
#include "engine/ui/EventSystem.h"

namespace {
// Keeps at most `limit` whole code points.
std::string Truncate(std::string s, int limit) {
  if (limit <= 0) return s;
  std::uint32_t at = 0;
  int count = 0;
  while (at < s.size() && count < limit) {
    text::DecodeUtf8(s, at);
    ++count;
  }
  s.resize(at);
  return s;
}

void EraseLast(std::string& s) {
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    // For a two-byte character such as C3 A9, A9 is a continuation byte and the loop goes on; C3
    // stops it.
    if ((c & 0xC0) != 0x80) break;  // stop after the first byte of the character
  }
}
}  // namespace

void InputField::SetText(std::string value) { Set(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

void InputField::Set(std::string value, bool notify) {
  value = Truncate(std::move(value), characterLimit_);
  // Compared after truncation: with limit 3 and text "abc", setting "abcd" changes nothing and
  // raises nothing.
  if (value == text_) return;
  text_ = std::move(value);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int n) {
  characterLimit_ = n < 0 ? 0 : n;
  // Cuts the present text to the new limit, and notifies only if that shortened it.
  Set(text_, true);
}

void InputField::SetTextComponent(Text* t) {
  textComponent_ = t;
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
  placeholder_ = g;
  UpdateLabel();
}

void InputField::UpdateLabel() {
  if (Text* t = textComponent_.get()) t->SetText(text_);
  if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a nested call returns early and the edit ends once.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::ProcessText(std::string_view utf8) {
  if (!focused_) return;
  // Edits gather in a copy, so listeners hear of one change per call. The limit applies at the
  // end: "d\b" typed after a full "abc" leaves "abc".
  std::string next = text_;
  std::uint32_t at = 0;
  while (at < utf8.size()) {
    const std::uint32_t start = at;
    const char32_t c = text::DecodeUtf8(utf8, at);
    if (c == U'\b') {
      EraseLast(next);
    } else if (c == U'\n' || c == U'\r') {
      // Commits first, so that onEndEdit carries the final text. Input after the line break is
      // dropped.
      Set(next, true);
      if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) {
        es->SetSelectedGameObject(nullptr);  // ends the edit through OnDeselect
      }
      // Covers a field that was not the selected object; if OnDeselect already ended the edit,
      // this does nothing.
      DeactivateInputField();
      return;
    } else if (c >= 0x20) {
      next.append(utf8.substr(start, at - start));
    }
  }
  Set(next, true);
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}
