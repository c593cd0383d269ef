// The keys of the desktop turned into the program's key codes.
#include "platform/input.h"
#include "platform/backends/sdl/state.h"

namespace {

struct KeyPair {
  SDL_Keycode sdl;
  int code;
};

// Keys outside the letter and digit ranges of SdlKeyCode; both Enter keys share one code.
constexpr KeyPair Named[] = {
    {SDLK_BACKSPACE, KeyBackspace},
    {SDLK_TAB, KeyTab},
    {SDLK_RETURN, KeyEnter},
    {SDLK_KP_ENTER, KeyEnter},
    {SDLK_ESCAPE, KeyEscape},
    {SDLK_SPACE, KeySpace},
    {SDLK_PAGEUP, KeyPageUp},
    {SDLK_PAGEDOWN, KeyPageDown},
    {SDLK_END, KeyEnd},
    {SDLK_HOME, KeyHome},
    {SDLK_LEFT, KeyLeft},
    {SDLK_UP, KeyUp},
    {SDLK_RIGHT, KeyRight},
    {SDLK_DOWN, KeyDown},
    {SDLK_DELETE, KeyDelete},
    {SDLK_F1, KeyF1},
};

}  // namespace

// Letters give their capital whatever the shift state: SDLK_c becomes 'A' + 2, which is 'C'. Zero
// means the key has no code, and DeliverKey then drops the press.
int SdlKeyCode(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  for (const KeyPair& k : Named) {
    if (k.sdl == key) return k.code;
  }
  return 0;
}
