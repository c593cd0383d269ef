// What the screen watchers of the figures scripts share (screen_watch.cpp,
// change_watch.cpp): a monotonic clock in milliseconds, a pixel of the X
// root window, and the program they start.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <ctime>

inline double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// The root window's pixel at (x, y), as the server stores it; 0 when it
// cannot be read.
inline unsigned long PixelAt(Display* display, int x, int y) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel;
}

// Starts argv[0] with its arguments, without the watcher's X connection;
// returns its pid.
inline pid_t StartProgram(Display* display, char** argv) {
  const pid_t pid = fork();
  if (pid == 0) {
    close(ConnectionNumber(display));
    execvp(argv[0], argv);
    _exit(127);
  }
  return pid;
}
