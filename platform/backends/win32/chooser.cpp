// Implements (platform/backend.h): replaces RunFileChooser.
// The open and save file chooser on Windows is the system's common dialog,
// with the title, filter, default extension and initial directory the
// program asks for; it never changes the working directory and never asks
// before replacing a file.
// commdlg.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <commdlg.h>
// clang-format on

#include <cstdio>
#include <cstring>

#include "platform/rooms/chooser/file_chooser.h"
#include "platform/text_copy.h"
#include "platform/backends/win32/state.h"

namespace {

// The dialog's name buffer: a saved game's path holds at most 255 bytes.
constexpr int NameSize = 256;
constexpr DWORD Flags =
    OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_NONETWORKBUTTON | OFN_LONGNAMES;

int chooserOpen = 0;

// The last part of a path, after its last backslash or slash.
const char* BareName(const char* path) {
  const char* bare = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '\\' || *p == '/') bare = p + 1;
  }
  return bare;
}

// "label\0pattern\0\0", as the dialog takes its one filter entry.
void MakeFilter(const ChooserRequest& request, char* out, size_t size) {
  std::memset(out, 0, size);
  const int label = std::snprintf(out, size, "%s", request.filterLabel ? request.filterLabel : "");
  if (label < 0 || static_cast<size_t>(label) + 2 >= size) return;
  std::snprintf(out + label + 1, size - static_cast<size_t>(label) - 2, "%s",
                request.pattern ? request.pattern : "*.*");
}

int Ask(const ChooserRequest& request, char* name) {
  char filter[256];
  MakeFilter(request, filter, sizeof filter);
  char directory[MAX_PATH] = "";
  Win32Utf8ToAnsi(request.initialDirectory, directory, sizeof directory);
  OPENFILENAMEA dialog;
  std::memset(&dialog, 0, sizeof dialog);
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = request.owner != 0 ? Win32Window() : nullptr;
  dialog.lpstrFilter = filter;
  dialog.lpstrFile = name;
  dialog.nMaxFile = NameSize;
  dialog.lpstrInitialDir = directory[0] != '\0' ? directory : nullptr;
  dialog.lpstrTitle = request.title;
  dialog.lpstrDefExt = request.defaultExtension;
  dialog.Flags = Flags;
  if (request.mode == ChooserSave) return GetSaveFileNameA(&dialog);
  return GetOpenFileNameA(&dialog);
}

}  // namespace

int RunFileChooser(const ChooserRequest& request, char* out, int outSize) {
  if (outSize > 0) out[0] = '\0';
  if (chooserOpen || outSize < 1) return ChooserCancelled;
  char name[NameSize] = "";
  char initial[NameSize] = "";
  if (!Win32Utf8ToAnsi(request.initialName ? request.initialName : "", initial, sizeof initial))
    initial[0] = '\0';
  CopyTextCut(name, sizeof name, BareName(initial));
  chooserOpen = 1;
  const int chosen = Ask(request, name);
  chooserOpen = 0;
  if (!chosen)
    return CommDlgExtendedError() == FNERR_BUFFERTOOSMALL ? ChooserTooLong : ChooserCancelled;
  if (!Win32AnsiToUtf8(name, out, outSize)) return ChooserTooLong;
  return ChooserChosen;
}
