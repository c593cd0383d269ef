/*
 * Refits the window, then resizes the program's screen: 1920 x 1200 gives scale 2 and a 960 x 600
 * screen.
 */
#include "platform/display_change.h"

#include "platform/desktop_scale.h"
#include "platform/screen.h"

int DisplaySizeChanged(int width, int height, DisplayFit* fit, void (*refit)(const DisplayFit&)) {
  if (width < 1 || height < 1 || (width == fit->width && height == fit->height)) return 0;
  *fit = {width, height, DesktopScale(width, height)};
  refit(*fit);
  ScreenSetMode(width / fit->scale, height / fit->scale, 24);
  return 1;
}
