#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The keyboard keys the engine knows; the enumerator names double as their text names. The list's
// parameter is not a key's name, or that key would be named after the macro applied to it.
// clang-format off
#define ENGINE_KEY_CODES(KEY)                                                                                 \
    KEY(None)                                                                                                 \
    KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M)                \
    KEY(N) KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z)                \
    KEY(Alpha0) KEY(Alpha1) KEY(Alpha2) KEY(Alpha3) KEY(Alpha4)                                               \
    KEY(Alpha5) KEY(Alpha6) KEY(Alpha7) KEY(Alpha8) KEY(Alpha9)                                               \
    KEY(Keypad0) KEY(Keypad1) KEY(Keypad2) KEY(Keypad3) KEY(Keypad4)                                          \
    KEY(Keypad5) KEY(Keypad6) KEY(Keypad7) KEY(Keypad8) KEY(Keypad9)                                          \
    KEY(KeypadEnter) KEY(KeypadPlus) KEY(KeypadMinus)                                                         \
    KEY(Space) KEY(Return) KEY(Escape) KEY(Tab) KEY(Backspace) KEY(Delete) KEY(Insert)                        \
    KEY(Home) KEY(End) KEY(PageUp) KEY(PageDown)                                                              \
    KEY(LeftShift) KEY(RightShift) KEY(LeftControl) KEY(RightControl) KEY(LeftAlt) KEY(RightAlt)              \
    KEY(UpArrow) KEY(DownArrow) KEY(LeftArrow) KEY(RightArrow)                                                \
    KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11) KEY(F12)        \
    KEY(Minus) KEY(Equals) KEY(Comma) KEY(Period) KEY(Slash) KEY(Backslash) KEY(Semicolon) KEY(Quote)         \
    KEY(BackQuote) KEY(LeftBracket) KEY(RightBracket)
// clang-format on

#define ENGINE_KEY_CODE_ENUMERATOR(name) name,
enum class KeyCode { ENGINE_KEY_CODES(ENGINE_KEY_CODE_ENUMERATOR) Count };
#undef ENGINE_KEY_CODE_ENUMERATOR

// The text name of a key ("W", "LeftShift"); "None" for an unknown value.
std::string KeyCodeName(KeyCode key);
// The key of a text name, ignoring letter case; a single digit means its top-row key ("1" is Alpha1).
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
