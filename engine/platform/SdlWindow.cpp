/*
 * Opens an SDL window with an OpenGL 3.3 core context and turns SDL's event queue into
 * WindowEvents. Open builds the window and context, Poll hands out one translated event per call,
 * and Swap shows the finished frame. Sizes and pointer positions are in drawable pixels with y up,
 * so mouse and finger input share one space. Mouse buttons use negative pointer ids and fingers
 * use ids from 0, which keeps the two apart.
 */
#include "engine/platform/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <vector>

namespace engine {

namespace {

// Letters, digits, F1 to F12 and keypad 1 to 9 are mapped by offset, which relies on both enums
// keeping these runs in the same unbroken order: SDLK_c is KeyCode::A + 2. Keys without a match
// give None, which Poll skips.
KeyCode Translate(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + int(k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + int(k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + int(k - SDLK_F1));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return KeyCode(int(KeyCode::Keypad1) + int(k - SDLK_KP_1));
    switch (k) {
        // SDL places keypad 0 after keypad 9, so it cannot join the range above.
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_SLASH: return KeyCode::Slash;
        case SDLK_BACKSLASH: return KeyCode::Backslash;
        case SDLK_SEMICOLON: return KeyCode::Semicolon;
        case SDLK_QUOTE: return KeyCode::Quote;
        case SDLK_BACKQUOTE: return KeyCode::BackQuote;
        case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
        default: return KeyCode::None;
    }
}

// Gives 0 for buttons that are not reported. Since 0 is also the first finger's id, callers must
// test for it before using the result as a pointer id.
int MouseId(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return -1;
        case SDL_BUTTON_RIGHT: return -2;
        case SDL_BUTTON_MIDDLE: return -3;
        default: return 0;
    }
}

}  // namespace

// Native handles and touch state, kept here so that they stay out of the class's own members.
struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // SDL finger ids are large numbers; the game sees 0, 1, 2... in order of touching.
    std::map<SDL_FingerID, int> fingers;

    // Finds the finger's slot, or with create set gives it the lowest free one. If slots 0 and 1
    // are held and the first finger lifts, the next touch gets 0 and the other finger keeps 1. An
    // unknown finger without create gives -1.
    int FingerSlot(SDL_FingerID id, bool create) {
        auto it = fingers.find(id);
        if (it != fingers.end()) return it->second;
        if (!create) return -1;
        int slot = 0;
        while (std::any_of(fingers.begin(), fingers.end(), [slot](const auto& f) { return f.second == slot; })) ++slot;
        fingers[id] = slot;
        return slot;
    }

    // Mouse coordinates are in window points; the game works in drawable pixels, y up.
    Vector2 ToPixels(int x, int y) const {
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        // On a high-density display the drawable is larger than the window: with 800 x 600 points
        // and 1600 x 1200 pixels, mouse (100, 50) becomes (200, 1100). The max keeps a zero window
        // size from dividing by zero.
        const float sx = float(dw) / float(std::max(1, ww)), sy = float(dh) / float(std::max(1, wh));
        return {float(x) * sx, float(dh) - float(y) * sy};
    }
};

// Returns null with error filled in when the video system, window or context cannot be made.
std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
    // SDL picks its driver during initialisation, so the hint must come first.
    if (!options.videoDriver.empty())
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // Context and framebuffer attributes must be set before the window is created, as SDL uses
    // them to choose its pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    auto w = std::unique_ptr<SdlWindow>(new SdlWindow());
    // From here on, an early return destroys w, and the destructor releases whatever was made. It
    // does so only when impl_ exists, so this must come before the steps that can fail.
    w->impl_ = std::make_unique<Impl>();
    w->impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
    if (!w->impl_->window) {
        error = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    w->impl_->context = SDL_GL_CreateContext(w->impl_->window);
    if (!w->impl_->context) {
        error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    // The swap interval applies to the current context, so this must precede the next call.
    SDL_GL_MakeCurrent(w->impl_->window, w->impl_->context);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // Lets SDL send the SDL_TEXTINPUT events that Poll reports as Text.
    SDL_StartTextInput();
    return w;
}

// Releases in reverse order of creation: the context, then its window, then the subsystems. The
// handle checks cover an Open that stopped halfway.
SdlWindow::~SdlWindow() {
    if (!impl_) return;
    if (impl_->context) SDL_GL_DeleteContext(impl_->context);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Returns true with one event, or false once the queue is empty. A break leaves only the switch,
// so ignored events are consumed and the loop goes on to the next. Use out only after true: a
// skipped event can leave it partly filled.
bool SdlWindow::Poll(WindowEvent& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        out = WindowEvent{};
        // Read anew for each event because the window may have been resized; finger y is flipped
        // against it.
        const float h = float(height());
        switch (e.type) {
            case SDL_QUIT: out.kind = WindowEvent::Kind::Quit; return true;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Held keys give a single Down; repeated characters still arrive as text.
                if (e.key.repeat) break;
                out.kind = WindowEvent::Kind::Key;
                out.key = Translate(e.key.keysym.sym);
                out.down = e.type == SDL_KEYDOWN;
                if (out.key != KeyCode::None) return true;
                break;
            }
            case SDL_TEXTINPUT:
                out.kind = WindowEvent::Kind::Text;
                out.text = e.text.text;
                return true;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Touches arrive as finger events; SDL's mouse copies of them would double them.
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                const int id = MouseId(e.button.button);
                if (id == 0) break;
                out.kind = WindowEvent::Kind::Pointer;
                out.pointer.id = id;
                out.pointer.phase = e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
                out.pointer.position = impl_->ToPixels(e.button.x, e.button.y);
                return true;
            }
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                out.kind = WindowEvent::Kind::Pointer;
                // A motion event names no button, so the id comes from the held ones: right
                // without left gives -2, and anything else, including no button, gives -1.
                out.pointer.id = (e.motion.state & SDL_BUTTON_RMASK) && !(e.motion.state & SDL_BUTTON_LMASK) ? -2 : -1;
                out.pointer.phase = PointerPhase::Move;
                out.pointer.position = impl_->ToPixels(e.motion.x, e.motion.y);
                return true;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // Only a touch going down may claim a slot; motion or release of an unknown finger
                // is dropped.
                const int slot = impl_->FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (slot < 0) break;
                out.kind = WindowEvent::Kind::Pointer;
                out.pointer.id = slot;
                out.pointer.phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                    : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                             : PointerPhase::Move;
                // Finger positions are 0..1 across the window, y down.
                out.pointer.position = Vector2(e.tfinger.x * float(width()), h - e.tfinger.y * h);
                // Frees the slot for a later touch, after its number has been copied into the
                // event.
                if (e.type == SDL_FINGERUP) impl_->fingers.erase(e.tfinger.fingerId);
                return true;
            }
            case SDL_WINDOWEVENT:
                // SDL sends this for size changes made by the user and by code alike. The event
                // carries drawable pixels, not SDL's window points.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    out.kind = WindowEvent::Kind::Resized;
                    out.width = width();
                    out.height = height();
                    return true;
                }
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    out.kind = WindowEvent::Kind::Minimized;
                    return true;
                }
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    out.kind = WindowEvent::Kind::Restored;
                    return true;
                }
                break;
            default: break;
        }
    }
    return false;
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(impl_->window); }

// Asks SDL each time, so the value follows resizes without any cached size.
int SdlWindow::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return w;
}

int SdlWindow::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return h;
}

std::string SdlWindow::videoDriver() const {
    // SDL gives null when no video driver is active, and a std::string must not be built from
    // null.
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

// Open leaves the context current, which OpenGL lookups need on some platforms.
void* SdlWindow::GetProcAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

}  // namespace engine
