// Implements (platform/backend.h): BackendStart, BackendPresent,
// BackendShowMinimized.
// The desktop on Windows: one popup window over the primary monitor, showing
// the composed screen rectangle by rectangle with SetDIBitsToDevice, or
// stretched: by the monitor's scale (its DPI over 96), or by a whole number
// on a large monitor when that is more.
#include "platform/screen.h"

#include <cstring>

#include "platform/backend.h"
#include "platform/desktop_scale.h"
#include "platform/desktop_window.h"
#include "platform/input.h"
#include "platform/palette.h"
#include "platform/wide_text.h"
#include "platform/backends/win32/state.h"

namespace {

HWND window = nullptr;
// Monitor pixels per logical pixel, in 96ths (96: 1:1, 144: 150 %).
int scale = 96;
int monitorDpi = 96;
int monitorWidth = 0;  // the primary monitor's size in its own pixels
int monitorHeight = 0;

constexpr int IconResource = 176;
// The system's arrow (IDC_ARROW, which windows.h gives only as a narrow name).
constexpr WORD ArrowCursor = 32512;

// A device-independent picture header with room for the 8-bit colour table.
struct PictureInfo {
  BITMAPINFOHEADER header;
  RGBQUAD colors[256];
};

void DescribeScreen(const Surface& screen, PictureInfo* info) {
  std::memset(info, 0, sizeof *info);
  info->header.biSize = sizeof info->header;
  info->header.biWidth = screen.width;
  info->header.biHeight = screen.height;  // positive: rows bottom-up, as stored
  info->header.biPlanes = 1;
  info->header.biBitCount = static_cast<WORD>(screen.bitCount);
  info->header.biCompression = BI_RGB;
  if (screen.bitCount != 8) return;
  const PaletteEntry* entries = SystemPaletteEntries();
  for (int i = 0; i < 256; ++i)
    info->colors[i] = RGBQUAD{entries[i].blue, entries[i].green, entries[i].red, 0};
  info->header.biClrUsed = 256;
}

// A logical coordinate in monitor pixels; edges shared by two rectangles
// meet.
int Device(int logical) { return logical * scale / 96; }

// Copies rect (logical pixels, inside the screen) to the device context.
void ShowRect(HDC dc, const Surface& screen, const Rect& rect) {
  PictureInfo info;
  DescribeScreen(screen, &info);
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  // The source's y counts from the bottom row of the picture.
  const int fromBottom = screen.height - rect.bottom;
  const BITMAPINFO* bits = reinterpret_cast<const BITMAPINFO*>(&info);
  if (scale == 96) {
    SetDIBitsToDevice(dc, rect.left, rect.top, static_cast<DWORD>(w), static_cast<DWORD>(h),
                      rect.left, fromBottom, 0, static_cast<UINT>(screen.height), screen.pixels,
                      bits, DIB_RGB_COLORS);
    return;
  }
  // A whole-number scale repeats pixels exactly; any other is smoothed.
  if (scale % 96 == 0) {
    SetStretchBltMode(dc, COLORONCOLOR);
  } else {
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
  }
  const int x = Device(rect.left), y = Device(rect.top);
  StretchDIBits(dc, x, y, Device(rect.right) - x, Device(rect.bottom) - y, rect.left, fromBottom,
                w, h, screen.pixels, bits, DIB_RGB_COLORS, SRCCOPY);
}

// The logical pixels of the screen that a device rectangle meets.
Rect LogicalRect(const RECT& device) {
  const Rect r{static_cast<int32_t>(device.left * 96 / scale),
               static_cast<int32_t>(device.top * 96 / scale),
               static_cast<int32_t>((device.right * 96 + scale - 1) / scale),
               static_cast<int32_t>((device.bottom * 96 + scale - 1) / scale)};
  return IntersectRects(r, ScreenRect());
}

// Black over the parts of the device rectangle that the screen does not
// cover: the margins a scale leaves, or all of it before the first mode.
void FillMargins(HDC dc, const RECT& device) {
  const int coveredRight = ScreenActive() ? Device(ScreenWidth()) : 0;
  const int coveredBottom = ScreenActive() ? Device(ScreenHeight()) : 0;
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  if (device.right > coveredRight) {
    const RECT right{coveredRight > device.left ? coveredRight : device.left, device.top,
                     device.right, device.bottom};
    FillRect(dc, &right, black);
  }
  if (device.bottom > coveredBottom) {
    const RECT bottom{device.left, coveredBottom > device.top ? coveredBottom : device.top,
                      device.right, device.bottom};
    FillRect(dc, &bottom, black);
  }
}

void ReadMonitorSize(int* width, int* height) {
  *width = GetSystemMetrics(SM_CXSCREEN);
  *height = GetSystemMetrics(SM_CYSCREEN);
}

// The primary monitor's DPI as the system reports it to a per-monitor
// aware program.
int ReadMonitorDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

// The monitor's own scale where it leaves a logical desktop of at least
// 800 x 600 (else the largest that does), or the whole-number scale when
// that is more; in 96ths.
int ChooseScale(int width, int height, int dpi) {
  const int whole = DesktopScale(width, height) * 96;
  int fits = width * 96 / 800 < height * 96 / 600 ? width * 96 / 800 : height * 96 / 600;
  if (fits < 96) fits = 96;
  const int system = dpi < fits ? dpi : fits;
  return whole > system ? whole : system;
}

// The monitor's size and scale from now on, and the window over it; the
// core's desktop follows.
void Relayout(int width, int height, int dpi) {
  monitorWidth = width;
  monitorHeight = height;
  monitorDpi = dpi;
  scale = ChooseScale(width, height, dpi);
  SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(window, nullptr, FALSE);
  ScreenSetMode(width * 96 / scale, height * 96 / scale, 24);
}

int RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSW c;
  std::memset(&c, 0, sizeof c);
  c.lpfnWndProc = Win32WindowProc;
  c.hInstance = instance;
  c.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IconResource));
  c.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(ArrowCursor));
  c.lpszClassName = Win32ClassName();
  return RegisterClassW(&c) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

int OpenWindow() {
  ReadMonitorSize(&monitorWidth, &monitorHeight);
  if (monitorWidth < 1 || monitorHeight < 1) return 0;
  monitorDpi = ReadMonitorDpi();
  scale = ChooseScale(monitorWidth, monitorHeight, monitorDpi);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  if (!RegisterWindowClass(instance)) return 0;
  window = CreateWindowExW(WS_EX_APPWINDOW, Win32ClassName(), L"", WS_POPUP, 0, 0, monitorWidth,
                           monitorHeight, nullptr, nullptr, instance, nullptr);
  return window != nullptr;
}

// The task bar names the window after the program's main window, once that
// exists.
void ShowMainTitle() {
  if (const char* title = DesktopTitleToShow()) SetWindowTextW(window, WidenShown(title).c_str());
}

}  // namespace

int BackendStart() {
  if (!OpenWindow()) return 0;
  SetSwappedButtons(GetSystemMetrics(SM_SWAPBUTTON) != 0);
  // Shown at the first present, so that the first picture on the display is
  // the one the program asks for (the splash), not a black window first.
  return ScreenSetMode(monitorWidth * 96 / scale, monitorHeight * 96 / scale, 24);
}

void BackendPresent(const Surface& screen, const Rect& rect) {
  if (window == nullptr || IsIconic(window)) return;
  if (!IsWindowVisible(window)) {
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
  }
  ShowMainTitle();
  const Rect fits = IntersectRects(rect, Rect{0, 0, screen.width, screen.height});
  if (RectIsEmpty(fits)) return;
  HDC dc = GetDC(window);
  if (dc == nullptr) return;
  ShowRect(dc, screen, fits);
  ReleaseDC(window, dc);
}

void BackendShowMinimized(int minimized) {
  if (window == nullptr) return;
  if (!minimized) {
    Win32BringForward();
  } else if (!IsIconic(window)) {
    ShowWindow(window, SW_MINIMIZE);
  }
}

HWND Win32Window() { return window; }

int Win32Scale() { return scale; }

void Win32Paint(HWND target) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(target, &paint);
  if (dc == nullptr) return;
  FillMargins(dc, paint.rcPaint);
  const Surface* screen = ScreenSurface();
  const Rect logical = LogicalRect(paint.rcPaint);
  if (screen != nullptr && !RectIsEmpty(logical)) ShowRect(dc, *screen, logical);
  EndPaint(target, &paint);
}

void Win32DisplayChanged() {
  if (window == nullptr) return;
  int width = monitorWidth, height = monitorHeight;
  ReadMonitorSize(&width, &height);
  if (width < 1 || height < 1 || (width == monitorWidth && height == monitorHeight)) return;
  Relayout(width, height, monitorDpi);
}

void Win32DpiChanged(int dpi) {
  if (window == nullptr || dpi < 1 || dpi == monitorDpi) return;
  Relayout(monitorWidth, monitorHeight, dpi);
}

void Win32BringForward() {
  if (window == nullptr) return;
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  // Through the top-most band and back: a window that is the top of the
  // program's own windows is then restacked over other programs' too, which
  // the foreground alone does not do under Wine without a window manager.
  constexpr UINT Keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, Keep);
  SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, Keep);
  SetForegroundWindow(window);
}
