#pragma once
#include <optional>
#include <string_view>

// Every key the game can ask about, with the name the input script and the logs use.
#define LD_KEY_CODES(X)                                                                          \
  X(None) X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P) X(Q)   \
  X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z)                                                   \
  X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8)      \
  X(Alpha9)                                                                                      \
  X(Space) X(Return) X(Escape) X(Backspace) X(Tab) X(Delete) X(Insert) X(Home) X(End) X(PageUp)  \
  X(PageDown) X(Minus) X(Equals) X(Comma) X(Period) X(Slash) X(Semicolon) X(Quote)               \
  X(LeftBracket) X(RightBracket) X(Backslash) X(BackQuote)                                       \
  X(LeftShift) X(RightShift) X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt)               \
  X(UpArrow) X(DownArrow) X(LeftArrow) X(RightArrow)                                             \
  X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12)                     \
  X(Keypad0) X(Keypad1) X(Keypad2) X(Keypad3) X(Keypad4) X(Keypad5) X(Keypad6) X(Keypad7)        \
  X(Keypad8) X(Keypad9) X(KeypadPeriod) X(KeypadDivide) X(KeypadMultiply) X(KeypadMinus)         \
  X(KeypadPlus) X(KeypadEnter)                                                                   \
  X(Mouse0) X(Mouse1) X(Mouse2) X(Mouse3) X(Mouse4) X(Mouse5) X(Mouse6)

/// A physical key or mouse button. Mouse0 is the left button, Mouse1 the right, Mouse2 the middle.
enum class KeyCode : int {
#define LD_KEY_ENUM(name) name,
  LD_KEY_CODES(LD_KEY_ENUM)
#undef LD_KEY_ENUM
      Count
};

/// Number of key codes, for tables indexed by key.
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

/// The key's name as written in scripts ("W", "LeftControl", "Mouse0").
std::string_view KeyCodeName(KeyCode key);
/// The key of a name, case-insensitive; empty for an unknown name.
std::optional<KeyCode> ParseKeyCode(std::string_view name);
/// The key code of mouse button 0..6.
inline constexpr KeyCode MouseButtonKey(int button) {
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}
