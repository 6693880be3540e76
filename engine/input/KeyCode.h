#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The keyboard keys the engine knows; the enumerator names double as their text names.
// clang-format off
#define ENGINE_KEY_CODES(X)                                                                                   \
    X(None)                                                                                                   \
    X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M)                                          \
    X(N) X(O) X(P) X(Q) X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z)                                          \
    X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8) X(Alpha9)       \
    X(Keypad0) X(Keypad1) X(Keypad2) X(Keypad3) X(Keypad4) X(Keypad5) X(Keypad6) X(Keypad7) X(Keypad8)        \
    X(Keypad9) X(KeypadEnter) X(KeypadPlus) X(KeypadMinus)                                                    \
    X(Space) X(Return) X(Escape) X(Tab) X(Backspace) X(Delete) X(Insert) X(Home) X(End) X(PageUp) X(PageDown) \
    X(LeftShift) X(RightShift) X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt)                          \
    X(UpArrow) X(DownArrow) X(LeftArrow) X(RightArrow)                                                        \
    X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12)                                \
    X(Minus) X(Equals) X(Comma) X(Period) X(Slash) X(Backslash) X(Semicolon) X(Quote) X(BackQuote)            \
    X(LeftBracket) X(RightBracket)
// clang-format on

#define ENGINE_KEY_CODE_ENUMERATOR(name) name,
enum class KeyCode { ENGINE_KEY_CODES(ENGINE_KEY_CODE_ENUMERATOR) Count };
#undef ENGINE_KEY_CODE_ENUMERATOR

// The text name of a key ("W", "LeftShift"); "None" for an unknown value.
std::string KeyCodeName(KeyCode key);
// The key of a text name, ignoring letter case; a single digit means its top-row key ("1" is Alpha1).
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
