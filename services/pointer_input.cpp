/*
 * Reads the pointer afresh at each call and converts it through the main window's handle in mode 2
 * alone; the button state passes straight through.
 */
#include "platform/input.h"
#include "platform/window.h"
#include "services/main_window.h"
#include "services/pointer_input.h"

int16_t PointerCoordinateMode = 1;

void GetPointerPosition(Point* out) {
  const Point screen = ReadPointerScreen();
  if (PointerCoordinateMode == 1) {
    *out = screen;
  } else if (PointerCoordinateMode == 2) {
    *out = WindowScreenToClient(MainWindowHandle, screen);
  }
}

int IsMouseButtonDown() { return PrimaryButtonDown(); }
