/*
 * Shows the card's visible page in an SDL window and passes the window's keys, text and mouse to
 * the input layer. Open comes first and chooses the back-end. After that Tick, the waiting calls
 * and Present lead to PresentNow, which opens the window once a graphics mode is on, then renders
 * and uploads the page. Events go from PumpEvents through Handle to the input layer. One shared
 * State records the last picture shown, which lets Stale skip needless redraws.
 */
#include "platform/display/Display.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/Program.h"
#include "platform/display/Window.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/text/Cp437.h"
#include "platform/video/ScanOut.h"
#include "platform/video/VideoCard.h"

namespace display {
namespace {

// A frame every 16 ms is about 60 a second.
constexpr std::uint64_t kFrameMs = 16;
// Tick looks at the clock only every few primitives.
constexpr std::uint64_t kTicksPerClockLook = 8;

struct State {
  Backend backend = Backend::Headless;
  std::string title;
  int scale = 1;
  bool sdl = false;
  std::uint64_t ticks = 0;

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int texture_width = 0, texture_height = 0;
  std::vector<std::uint32_t> rgb;

  // What the window shows: the card's change count and layout then.
  bool shown = false;
  std::uint64_t shown_changes = 0;
  video::ScanOut shown_layout;
  std::uint64_t last_present_ms = 0;
  std::uint64_t last_service_ms = 0;
  // All ones is no sum a first wait can meet, so that wait does not take the drawing for stopped.
  std::uint64_t mark_at_last_wait = ~std::uint64_t{0};
};

State& S() {
  static State state;
  return state;
}

bool SameLayout(const video::ScanOut& a, const video::ScanOut& b) {
  return a.width == b.width && a.height == b.height && a.bits_per_pixel == b.bits_per_pixel &&
         a.line_bytes == b.line_bytes && a.start == b.start && a.text == b.text;
}

bool Stale() {
  const State& s = S();
  const video::VideoCard& card = video::Card();
  return !s.shown || card.ChangeCount() != s.shown_changes || !SameLayout(card.Layout(), s.shown_layout);
}

void DestroyWindow() {
  State& s = S();
  // Children go first: destroying a renderer frees its textures and would leave s.texture dangling
  // for its own destroy call.
  if (s.texture) SDL_DestroyTexture(s.texture);
  if (s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.window) SDL_DestroyWindow(s.window);
  s.texture = nullptr;
  s.renderer = nullptr;
  s.window = nullptr;
  // A size of 0 by 0 makes the next upload create a texture for the new renderer.
  s.texture_width = s.texture_height = 0;
  s.shown = false;
}

// The window appears with the first graphics mode: a program that starts
// with a console dialogue keeps the keyboard in its terminal until then.
bool EnsureWindow() {
  State& s = S();
  if (s.window) return true;
  if (s.backend != Backend::Window || !input::GraphicsMode()) return false;
  const video::ScanOut& layout = video::Card().Layout();
  s.window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              layout.width * s.scale, layout.height * s.scale, SDL_WINDOW_SHOWN);
  if (s.window) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
  if (s.window && !s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
  if (!s.renderer) {
    // Without its window the program could only wait for input that never comes.
    std::fprintf(stderr, "%s: cannot open a window: %s\n", std::string(platform::ProgramName()).c_str(),
                 SDL_GetError());
    platform::Halt(1);
  }
  // The programs draw their own cursors; the host's would only be in the way.
  SDL_ShowCursor(SDL_DISABLE);
  return true;
}

void UploadAndShow() {
  State& s = S();
  int width = 0, height = 0;
  video::RenderVisible(video::Card(), s.rgb, width, height);
  if (width != s.texture_width || height != s.texture_height) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    s.texture_width = width;
    s.texture_height = height;
    SDL_SetWindowSize(s.window, width * s.scale, height * s.scale);
  }
  if (!s.texture) return;
  SDL_UpdateTexture(s.texture, nullptr, s.rgb.data(), width * 4);
  SDL_RenderClear(s.renderer);
  SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
  SDL_RenderPresent(s.renderer);
}

// Without a window it returns before touching the record, so the picture stays stale until a
// graphics mode lets the window open.
void PresentNow() {
  State& s = S();
  if (s.backend != Backend::Window || !EnsureWindow()) return;
  const video::VideoCard& card = video::Card();
  s.shown_changes = card.ChangeCount();
  s.shown_layout = card.Layout();
  s.shown = true;
  s.last_present_ms = SDL_GetTicks64();
  UploadAndShow();
}

// Looks in the table first, then at keys with a fixed character, then at Control with a letter.
// Other keys push nothing here: their characters arrive as SDL_TEXTINPUT and would otherwise be
// doubled.
void OnKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode sym = key.keysym.sym;
  const bool numlock = (key.keysym.mod & KMOD_NUM) != 0;
  struct Extended {
    SDL_Keycode sym;
    std::uint8_t scan;
    bool keypad;
  };
  static constexpr Extended kExtended[] = {
      {SDLK_UP, crt::scan::Up, false},       {SDLK_DOWN, crt::scan::Down, false},
      {SDLK_LEFT, crt::scan::Left, false},   {SDLK_RIGHT, crt::scan::Right, false},
      {SDLK_HOME, crt::scan::Home, false},   {SDLK_END, crt::scan::End, false},
      {SDLK_PAGEUP, crt::scan::PgUp, false}, {SDLK_PAGEDOWN, crt::scan::PgDn, false},
      {SDLK_INSERT, crt::scan::Ins, false},  {SDLK_DELETE, crt::scan::Del, false},
      {SDLK_F1, crt::scan::F1, false},       {SDLK_F2, crt::scan::F2, false},
      {SDLK_F3, crt::scan::F3, false},       {SDLK_F4, crt::scan::F4, false},
      {SDLK_F5, crt::scan::F5, false},       {SDLK_F6, crt::scan::F6, false},
      {SDLK_F7, crt::scan::F7, false},       {SDLK_F8, crt::scan::F8, false},
      {SDLK_F9, crt::scan::F9, false},       {SDLK_F10, crt::scan::F10, false},
      {SDLK_KP_8, crt::scan::Up, true},      {SDLK_KP_2, crt::scan::Down, true},
      {SDLK_KP_4, crt::scan::Left, true},    {SDLK_KP_6, crt::scan::Right, true},
      {SDLK_KP_7, crt::scan::Home, true},    {SDLK_KP_1, crt::scan::End, true},
      {SDLK_KP_9, crt::scan::PgUp, true},    {SDLK_KP_3, crt::scan::PgDn, true},
      {SDLK_KP_0, crt::scan::Ins, true},     {SDLK_KP_PERIOD, crt::scan::Del, true},
  };
  for (const Extended& e : kExtended) {
    // With Num Lock on, keypad 8 is passed over here and types its digit through text input; with
    // it off it acts as Up.
    if (e.sym == sym && !(e.keypad && numlock)) {
      input::PushExtendedKey(e.scan);
      return;
    }
  }
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: input::PushKey(crt::Enter); return;
    case SDLK_ESCAPE: input::PushKey(crt::Esc); return;
    case SDLK_TAB: input::PushKey(crt::Tab); return;
    case SDLK_BACKSPACE: input::PushKey(crt::Backspace); return;
    default: break;
  }
  // Control with a letter gives its control code; text comes as text input.
  if ((key.keysym.mod & KMOD_CTRL) && sym >= SDLK_a && sym <= SDLK_z) {
    // Ctrl+C gives 'c' - 'a' + 1 = 3.
    input::PushKey(static_cast<std::uint8_t>(sym - SDLK_a + 1));
  }
}

// Whole division turns window pixels into screen pixels: at scale 3, 301 gives 100. The position
// is read back after it is set; if it was clamped, the host pointer is moved to match. The motion
// event this causes maps to the same screen pixel, which ends the exchange.
void OnPointer(int window_x, int window_y) {
  const State& s = S();
  int x = window_x / s.scale, y = window_y / s.scale;
  input::SetMousePosition(x, y);
  const input::MouseState& mouse = input::Mouse();
  // The driver keeps the pointer inside its ranges.
  if (mouse.x != x || mouse.y != y) WarpPointer(mouse.x, mouse.y);
}

// SDL numbers the middle button 2 and the right one 3, so a shift by its number would mix them up.
// Other buttons give 0, no bit at all.
std::uint8_t ButtonBit(std::uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

void Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      platform::CloseRequested();
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) platform::CloseRequested();
      // Just marks the picture as lost; PumpEvents redraws once after the queue is empty, however
      // many exposures came.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) S().shown = false;
      return;
    default:
      break;
  }
  // Closing and exposure are dealt with above, so the window still answers while host input is
  // refused.
  if (!input::AcceptsHostInput()) return;
  switch (event.type) {
    case SDL_KEYDOWN:
      OnKey(event.key);
      break;
    case SDL_TEXTINPUT:
      for (char ch : cp437::FromUtf8(event.text.text)) input::PushKey(static_cast<std::uint8_t>(ch));
      break;
    case SDL_MOUSEMOTION:
      OnPointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      OnPointer(event.button.x, event.button.y);
      input::HostButton(ButtonBit(event.button.button), true);
      break;
    case SDL_MOUSEBUTTONUP:
      OnPointer(event.button.x, event.button.y);
      input::HostButton(ButtonBit(event.button.button), false);
      break;
    default:
      break;
  }
}

}  // namespace

Backend Current() { return S().backend; }

bool Open(std::string_view title, Backend backend, int scale, std::string* error) {
  State& s = S();
  s.title = std::string(title);
  // At least 1, since OnPointer divides by it.
  s.scale = scale < 1 ? 1 : scale;
  s.backend = backend;
  if (backend != Backend::Window || s.sdl) return true;
  // Ctrl+C in the terminal ends the program as usual.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Nearest-pixel scaling keeps enlarged pixels sharp; the hint counts when a texture is created,
  // so it is set beforehand.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    if (error) *error = SDL_GetError();
    s.backend = Backend::Headless;
    return false;
  }
  // SDL falls back to drivers that show nothing; a window there would wait
  // for a user who cannot see it.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver.empty() || driver == "offscreen" || driver == "dummy") {
    SDL_Quit();
    // The driver name is a copy, so it can still be read after SDL_Quit.
    if (error) *error = driver.empty() ? std::string("no video driver") : "only SDL's " + driver + " driver";
    s.backend = Backend::Headless;
    return false;
  }
  s.sdl = true;
  SDL_StartTextInput();
  return true;
}

void Tick() {
  State& s = S();
  ++s.ticks;
  if (s.backend == Backend::Window && s.ticks % kTicksPerClockLook == 0) Service();
}

void Service() {
  State& s = S();
  if (s.backend != Backend::Window) return;
  std::uint64_t now = SDL_GetTicks64();
  if (now - s.last_service_ms < kFrameMs) return;
  // Noted before the work, so the interval runs from start to start and slow drawing does not
  // lengthen it.
  s.last_service_ms = now;
  PumpEvents(0);
  if (Stale()) PresentNow();
}

void Present() { PresentNow(); }

// Sums drawing calls and card changes into one mark. The same mark at two waits, say 500 and 500,
// means a polling program has finished drawing, so its picture is shown at once; after a move from
// 500 to 520 it must be 16 ms since the last present.
void PresentIfStale(bool blocking) {
  State& s = S();
  if (s.backend != Backend::Window) return;
  std::uint64_t mark = TickCount() + video::Card().ChangeCount();
  bool drawing_stopped = mark == s.mark_at_last_wait;
  s.mark_at_last_wait = mark;
  if (!Stale()) return;
  if (blocking || drawing_stopped || SDL_GetTicks64() - s.last_present_ms >= kFrameMs) PresentNow();
}

bool PumpEvents(int timeout_ms) {
  if (!S().sdl) return false;
  SDL_Event event;
  bool any = false;
  if (timeout_ms > 0 && SDL_WaitEventTimeout(&event, timeout_ms)) {
    Handle(event);
    any = true;
  }
  while (SDL_PollEvent(&event)) {
    Handle(event);
    any = true;
  }
  if (!S().shown && S().window) PresentNow();  // exposed again
  return any;
}

// Returns at once without SDL, so a headless run does not spend the time.
void Sleep(unsigned ms) {
  if (!S().sdl) return;
  // What was drawn before a pause is what the pause is there to show.
  PresentIfStale(true);
  std::uint64_t deadline = SDL_GetTicks64() + ms;
  PumpEvents(0);
  for (std::uint64_t now = SDL_GetTicks64(); now < deadline; now = SDL_GetTicks64()) {
    // PumpEvents returns early when an event comes, so the rest is worked out anew: an event 30 ms
    // into a pause of 100 leaves a wait of 70.
    PumpEvents(static_cast<int>(deadline - now));
  }
}

void WarpPointer(int x, int y) {
  const State& s = S();
  if (!s.window || SDL_GetMouseFocus() != s.window) return;
  // Aims at the middle of the enlarged pixel: 10 at scale 3 gives 31, which OnPointer divides back
  // to 10.
  SDL_WarpMouseInWindow(s.window, x * s.scale + s.scale / 2, y * s.scale + s.scale / 2);
}

std::uint64_t TickCount() { return S().ticks; }

void Close() {
  State& s = S();
  // The window goes before SDL_Quit, while its SDL objects are still valid. Clearing sdl lets a
  // later Open start SDL again.
  DestroyWindow();
  if (s.sdl) {
    SDL_Quit();
    s.sdl = false;
  }
}

}  // namespace display
