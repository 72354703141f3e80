/*
 * Opens the SDL window with its GL context and turns SDL events into calls on InputDriver, Screen
 * and Application. PumpEvents marks the start of a frame, brings the window in line with the
 * full-screen and cursor state the game asked for, then drains the event queue. Pace measures its
 * wait from that mark, so it relies on PumpEvents having run in the same frame. The last windowed
 * place and size are kept aside in windowed_, so that state() can report them even while the
 * window is full screen.
 */
#include "engine/drivers/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <map>

#include "engine/core/Debug.h"
#include "engine/drivers/sdl/SdlKeys.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputDriver.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace {
/// SDL numbers fingers with 64-bit ids; the game wants small ones, reused after a lift.
int FingerSlot(SDL_FingerID id, bool release) {
  // Lives across calls and holds the fingers now down. With fingers in slots 0 and 1, lifting the
  // first frees 0, and the next finger down takes 0 while the other keeps 1.
  static std::map<SDL_FingerID, int> slots;
  auto it = slots.find(id);
  int slot = 0;
  if (it != slots.end()) {
    slot = it->second;
  } else {
    auto used = [&](int candidate) {
      for (const auto& entry : slots)
        if (entry.second == candidate) return true;
      return false;
    };
    while (used(slot)) ++slot;
    slots[id] = slot;
  }
  // The slot is read before it is freed, so the lift is reported under the same number as the
  // touch it ends.
  if (release) slots.erase(id);
  return slot;
}

// SDL's own messages join the game's log, so they reach the log file and obey its console level.
void LogFromSdl(void* /*userdata*/, int /*category*/, SDL_LogPriority priority, const char* message) {
  const std::string line = std::string("SDL: ") + (message ? message : "");
  // SDL orders priorities by rising severity, so critical messages land here too.
  if (priority >= SDL_LOG_PRIORITY_ERROR) {
    Debug::LogError(line);
  } else if (priority == SDL_LOG_PRIORITY_WARN) {
    Debug::LogWarning(line);
  } else {
    Debug::Log(line);
  }
}

std::vector<DisplayArea> UsableDisplayAreas() {
  std::vector<DisplayArea> areas;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect r{};
    // Prefers the area left free by panels and docks, and falls back to the whole display. A
    // display that answers neither question is left out.
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
  }
  return areas;
}

// Compares the game's wishes with what was last applied and calls SDL only on a change, since
// PumpEvents runs this each time.
void ApplyCursor() {
  static CursorLockMode lastLock = CursorLockMode::None;
  // Neither 0 nor 1, so the first call always sets the visibility.
  static int lastVisible = -1;
  if (Cursor::lockState() != lastLock) {
    lastLock = Cursor::lockState();
    SDL_SetRelativeMouseMode(lastLock == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
  }
  const int visible = Cursor::visible() ? 1 : 0;
  if (visible != lastVisible) {
    lastVisible = visible;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  }
}
}  // namespace

// Returns null after an error line when video or a GL context cannot be had; on success the
// context is current on the calling thread.
std::unique_ptr<SdlWindow> SdlWindow::Open(const Settings& settings) {
  // Installed before the video system starts, so messages from its startup are caught as well.
  SDL_LogSetOutputFunction(LogFromSdl, nullptr);
  // Read by SDL's X11 and Wayland drivers as the window's class and application id; a player's own
  // setting wins.
  if (!settings.appId.empty()) {
    // The last argument 0 keeps a value already in the environment. Both must be set before the
    // video system starts below.
    setenv("SDL_VIDEO_X11_WMCLASS", settings.appId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", settings.appId.c_str(), 0);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Debug::LogError(std::string("Window: cannot start the video system: ") + SDL_GetError());
    return nullptr;
  }
  Settings s = settings;
  int x = s.x.value_or(SDL_WINDOWPOS_CENTERED), y = s.y.value_or(SDL_WINDOWPOS_CENTERED);
  // Only visible windows are fitted to the displays; a hidden one keeps exactly the size asked
  // for.
  if (!s.hidden) {
    WindowState wanted;
    wanted.width = s.width;
    wanted.height = s.height;
    // A position counts as wanted only when both coordinates are given.
    wanted.hasPosition = s.x && s.y;
    wanted.x = s.x.value_or(0);
    wanted.y = s.y.value_or(0);
    const WindowState placed = FitWindow(wanted, UsableDisplayAreas());
    s.width = placed.width;
    s.height = placed.height;
    if (placed.hasPosition) {
      x = placed.x;
      y = placed.y;
    }
  }
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (s.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  flags |= s.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

  // Desktop GL 3.3 core first; phones and some drivers only give GLES 3.0.
  struct Profile {
    int mask, major, minor;
    bool gles;
  };
  for (const Profile p : {Profile{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}, Profile{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}}) {
    // GL attributes are read when the window and context are created, so they are set first, and
    // reset so that nothing from a failed attempt carries over.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, p.mask);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, p.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, p.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    const int aa = s.antiAliasing;
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, aa > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, aa > 1 ? aa : 0);
    w->window_ = SDL_CreateWindow(s.title.c_str(), x, y, s.width, s.height, flags);
    // Some drivers offer no multisampled format, so the same profile is tried once more without it
    // before moving on.
    if (!w->window_ && aa > 1) {
      SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
      SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
      w->window_ = SDL_CreateWindow(s.title.c_str(), x, y, s.width, s.height, flags);
    }
    if (!w->window_) continue;
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_) {
      w->gles_ = p.gles;
      break;
    }
    // The window was made for this profile's attributes, so the next attempt needs a new one.
    SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
  }
  if (!w->window_ || !w->context_) {
    Debug::LogError(std::string("Window: cannot create a GL 3.3 or GLES 3.0 context: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  SDL_StartTextInput();
  w->windowed_.width = s.width;
  w->windowed_.height = s.height;
  w->windowed_.hasPosition = x != SDL_WINDOWPOS_CENTERED && y != SDL_WINDOWPOS_CENTERED;
  w->windowed_.x = w->windowed_.hasPosition ? x : 0;
  w->windowed_.y = w->windowed_.hasPosition ? y : 0;
  // Replaces the requested place with the one the window system really gave. A full-screen start
  // keeps the requested values as the place to return to.
  if (!s.fullscreen) w->NoteWindowedPlace();
  Screen::SetFullScreen(s.fullscreen);
  w->UpdateScreenSize();
  w->frameStart_ = SDL_GetPerformanceCounter();
  return w;
}

SdlWindow::~SdlWindow() {
  // The context goes before the window it was created for.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlWindow::width() const {
  int w = 0, h = 0;
  // Drawable size is in pixels, which on high-density displays exceeds the window size in points.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int SdlWindow::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void SdlWindow::UpdateScreenSize() { Screen::SetSize(width(), height()); }

void SdlWindow::NoteWindowedPlace() {
  // In these states the window's size and position are not the ones to restore, so the last
  // ordinary values are kept.
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
  windowed_.hasPosition = true;
}

WindowState SdlWindow::state() const {
  WindowState s = windowed_;
  s.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  return s;
}

void SdlWindow::SetIcon(const std::vector<std::uint8_t>& rgba, int size) {
  // Refuses a buffer too short for the square: a 32 pixel icon needs 32 x 32 x 4 = 4096 bytes.
  // Widening before the multiplication keeps large sizes from overflowing int.
  if (size <= 0 || rgba.size() < static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4) return;
  // The surface borrows the caller's pixels instead of copying them. SDL takes its own copy for
  // the icon, so the surface can be freed right after.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), size, size, 32, size * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void SdlWindow::SetFullScreen(bool on) {
  // Has to come before the switch, because NoteWindowedPlace records nothing once the window is
  // full screen.
  if (on) NoteWindowedPlace();
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  Screen::SetFullScreen(on);
  UpdateScreenSize();
}

void SdlWindow::PumpEvents() {
  frameStart_ = SDL_GetPerformanceCounter();
  // The game changes full screen through Screen, and the real window catches up here.
  if (Screen::fullScreen() != ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0))
    SetFullScreen(Screen::fullScreen());
  ApplyCursor();
  // Window coordinates are points from the top-left; the game wants pixels from the bottom-left.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  // With a window of 800 x 600 points and 1600 x 1200 pixels both scales are 2, so a pointer at
  // (100, 50) becomes x = 200, y = 1200 - 100 = 1100.
  const float sx = static_cast<float>(width()) / static_cast<float>(ww > 0 ? ww : 1);
  const float sy = static_cast<float>(height()) / static_cast<float>(wh > 0 ? wh : 1);
  const float h = static_cast<float>(Screen::height());
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        Application::Quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) UpdateScreenSize();
        // Keeps the windowed place current as the player drags or resizes, so it is ready before
        // any switch to full screen.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_MOVED) NoteWindowedPlace();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) InputDriver::Focus(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputDriver::Focus(false);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const bool down = e.type == SDL_KEYDOWN;
        const SDL_Keycode k = e.key.keysym.sym;
        // F11 and Alt+Enter toggle full screen and this press does not reach the game. Ignoring
        // repeats keeps a held key from flipping the window back and forth.
        if (down && !e.key.repeat &&
            (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT)))) {
          SetFullScreen(!Screen::fullScreen());
          break;
        }
        const KeyCode key = KeyFromSdl(k);
        if (key != KeyCode::None) InputDriver::KeyEvent(key, down);
        break;
      }
      case SDL_TEXTINPUT:
        InputDriver::Text(e.text.text);
        break;
      case SDL_MOUSEMOTION:
        // SDL also makes mouse events out of touches; skipping them keeps one finger from being
        // reported both as a touch and as a mouse.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        if (SDL_GetRelativeMouseMode()) {
          // In relative mode only movement matters, so y is just negated to point up, with no
          // window height involved.
          InputDriver::MouseDelta(static_cast<float>(e.motion.xrel) * sx, -static_cast<float>(e.motion.yrel) * sy);
        } else {
          InputDriver::MouseMove(static_cast<float>(e.motion.x) * sx, h - static_cast<float>(e.motion.y) * sy);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        // SDL numbers left, middle, right; the game numbers left, right, middle.
        int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                : e.button.button == SDL_BUTTON_MIDDLE                                      ? 2
                                                                                           : e.button.button - 1;
        // Moves the pointer first, so the press is seen at the place it happened even if no motion
        // event came before it.
        InputDriver::MouseMove(static_cast<float>(e.button.x) * sx, h - static_cast<float>(e.button.y) * sy);
        // Buttons past the first three keep SDL's order counted from zero, so SDL's button 4 is
        // passed on as 3.
        InputDriver::MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      }
      case SDL_MOUSEWHEEL:
        InputDriver::Scroll(static_cast<float>(e.wheel.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
        const int id = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERUP);
        // Finger positions are fractions of the window from 0 to 1, so they scale by the pixel
        // size directly: y = 0.25 at a height of 1200 gives 1200 - 300 = 900.
        InputDriver::TouchEvent(id, phase, e.tfinger.x * static_cast<float>(Screen::width()),
                                h - e.tfinger.y * h);
        break;
      }
      default:
        break;
    }
  }
}

void SdlWindow::SwapBuffers(int vSyncCount) {
  // Any positive count means one refresh per swap, so 2 acts like 1. The interval is sent to the
  // driver only when it changes.
  const int want = vSyncCount > 0 ? 1 : 0;
  if (want != vsync_) {
    vsync_ = want;
    SDL_GL_SetSwapInterval(want);
  }
  SDL_GL_SwapWindow(window_);
}

// Waits until the frame has lasted 1 / targetFrameRate seconds since PumpEvents began; a target of
// zero or less means no wait.
void SdlWindow::Pace() {
  const int fps = Application::targetFrameRate();
  if (fps <= 0) return;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const double budget = 1.0 / fps;
  for (;;) {
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / freq;
    if (spent >= budget) break;
    const double left = budget - spent;
    // Sleep most of the wait, then spin the last millisecond for an even frame time.
    if (left > 0.002) {
      // At 60 frames a second with 6 ms spent, about 10.67 ms remain; less 1 ms and cut to whole
      // milliseconds, that sleeps 9. The loop then measures again, because SDL_Delay may sleep
      // longer than asked.
      SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    }
  }
}
