// The click that activates the window. Under a window manager the focus-in
// comes before the press; without one the window takes the focus itself,
// and the focus-in comes after it: the press waits for it, so that the
// program sees the focus first, as on the original platform, and the click
// plays.
#include "platform/backends/sdl/state.h"

namespace {

// How long a press waits for the focus-in that taking the focus asked for.
constexpr uint32_t FocusWaitMs = 250;
constexpr int HeldLimit = 64;

SDL_Event held[HeldLimit];
int heldCount = 0;
int heldNext = 0;
uint32_t heldSince = 0;
int focusCame = 0;

int IsFocusEvent(const SDL_Event& e, Uint8 which) {
  return e.type == SDL_WINDOWEVENT && e.window.event == which;
}

int HeldWaitOver() { return SDL_GetTicks() - heldSince >= FocusWaitMs; }

}  // namespace

int SdlHoldForFocus(const SDL_Event& event) {
  if (heldCount == 0) {
    if (event.type != SDL_MOUSEBUTTONDOWN || SdlWindow() == nullptr ||
        SDL_GetKeyboardFocus() == SdlWindow())
      return 0;
    SdlTakeFocus();
    heldSince = SDL_GetTicks();
    focusCame = 0;
  } else if (event.type == SDL_SYSWMEVENT) {
    // A window-system event is read at once: what it points to lasts only
    // until the next poll.
    return 0;
  } else if (!focusCame && IsFocusEvent(event, SDL_WINDOWEVENT_FOCUS_GAINED)) {
    focusCame = 1;
    return 0;
  } else if (IsFocusEvent(event, SDL_WINDOWEVENT_FOCUS_LOST)) {
    // The focus went again before it came: everything goes on in the order
    // it came, so that a later focus-in cannot pass this focus-out and
    // leave the program thinking it lost the focus.
    focusCame = 1;
  } else if (event.type == SDL_MOUSEMOTION && held[heldCount - 1].type == SDL_MOUSEMOTION) {
    held[heldCount - 1] = event;  // only where the pointer went matters
    return 1;
  } else if (heldCount == HeldLimit) {
    return 0;
  }
  held[heldCount++] = event;
  return 1;
}

int SdlTakeHeldEvent(SDL_Event* out) {
  if (heldNext == heldCount || (!focusCame && !HeldWaitOver())) return 0;
  *out = held[heldNext++];
  if (heldNext == heldCount) heldNext = heldCount = 0;
  return 1;
}

int SdlHeldWaitMs() {
  if (heldCount == 0) return -1;
  if (focusCame) return 0;
  const uint32_t waited = SDL_GetTicks() - heldSince;
  return waited >= FocusWaitMs ? 0 : static_cast<int>(FocusWaitMs - waited);
}
