// Implements (platform/backend.h): BackendClaimRunningCopy.
// The marker of a running copy: a named mutex in the session's namespace.
// The system frees it when the process ends, however it ends. A second start
// finds the first copy's window by its class, lets it take the foreground and
// posts it the request; the first copy brings its window forward at its next
// input pump.
#include <cwchar>

#include "platform/backend.h"
#include "platform/wide_text.h"
#include "platform/backends/win32/state.h"

namespace {

// The class of a window made before any marker was claimed (tests).
constexpr wchar_t UnclaimedClass[] = L"Tallowmere Poker desktop";
// A copy that holds the marker may not have its window yet: a second start
// looks again for this long.
constexpr int FindTries = 100;
constexpr DWORD FindRetryMs = 20;

wchar_t className[64] = L"";
HANDLE marker = nullptr;

// Asks the window of the copy that holds the marker to come forward.
void AskRunningCopy() {
  for (int i = 0; i < FindTries; ++i) {
    HWND first = FindWindowW(className, nullptr);
    if (first != nullptr) {
      DWORD process = 0;
      GetWindowThreadProcessId(first, &process);
      // Only the foreground's own process may hand the foreground on.
      AllowSetForegroundWindow(process);
      if (IsIconic(first)) ShowWindowAsync(first, SW_RESTORE);
      PostMessageW(first, Win32RaiseMessage(), 0, 0);
      return;
    }
    Sleep(FindRetryMs);
  }
}

}  // namespace

int BackendClaimRunningCopy(const char* name) {
  if (name == nullptr || name[0] == '\0') return -1;
  if (!Utf8ToWide(name, className, 64)) return -1;
  wchar_t mutexName[64 + 8];
  std::swprintf(mutexName, 64 + 8, L"Local\\%ls", className);
  marker = CreateMutexW(nullptr, FALSE, mutexName);
  if (marker == nullptr) return -1;
  if (GetLastError() != ERROR_ALREADY_EXISTS) return 1;
  CloseHandle(marker);
  marker = nullptr;
  // Another copy holds it: this one ends, whether or not the window came.
  AskRunningCopy();
  return 0;
}

const wchar_t* Win32ClassName() { return className[0] != L'\0' ? className : UnclaimedClass; }

UINT Win32RaiseMessage() {
  static const UINT message = RegisterWindowMessageW(L"Tallowmere Poker: come forward");
  return message;
}
