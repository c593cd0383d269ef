// Implements (platform/backend.h): BackendClaimRunningCopy.
// The marker of a running copy: a named mutex in the session's namespace.
// The system frees it when the process ends, however it ends. A second start
// finds the first copy's window by its class, lets it take the foreground and
// posts it the request; the first copy brings its window forward at its next
// input pump.
#include <cstdio>

#include "platform/backend.h"
#include "platform/text_copy.h"
#include "platform/backends/win32/state.h"

namespace {

// The class of a window made before any marker was claimed (tests).
constexpr char UnclaimedClass[] = "Tallowmere Poker desktop";
// A copy that holds the marker may not have its window yet: a second start
// looks again for this long.
constexpr int FindTries = 100;
constexpr DWORD FindRetryMs = 20;

char className[64] = "";
HANDLE marker = nullptr;

// Asks the window of the copy that holds the marker to come forward.
void AskRunningCopy() {
  for (int i = 0; i < FindTries; ++i) {
    HWND first = FindWindowA(className, nullptr);
    if (first != nullptr) {
      DWORD process = 0;
      GetWindowThreadProcessId(first, &process);
      // Only the foreground's own process may hand the foreground on.
      AllowSetForegroundWindow(process);
      if (IsIconic(first)) ShowWindowAsync(first, SW_RESTORE);
      PostMessageA(first, Win32RaiseMessage(), 0, 0);
      return;
    }
    Sleep(FindRetryMs);
  }
}

}  // namespace

int BackendClaimRunningCopy(const char* name) {
  if (name == nullptr || name[0] == '\0') return -1;
  CopyTextCut(className, sizeof className, name);
  char mutexName[sizeof className + 8];
  std::snprintf(mutexName, sizeof mutexName, "Local\\%s", className);
  marker = CreateMutexA(nullptr, FALSE, mutexName);
  if (marker == nullptr) return -1;
  if (GetLastError() != ERROR_ALREADY_EXISTS) return 1;
  CloseHandle(marker);
  marker = nullptr;
  // Another copy holds it: this one ends, whether or not the window came.
  AskRunningCopy();
  return 0;
}

const char* Win32ClassName() { return className[0] != '\0' ? className : UnclaimedClass; }

UINT Win32RaiseMessage() {
  static const UINT message = RegisterWindowMessageA("Tallowmere Poker: come forward");
  return message;
}
