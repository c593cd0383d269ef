// Implements (platform/backend.h): replaces RunFileChooser.
// The open and save file chooser on Windows is the system's common dialog,
// with the title, filter, default extension and initial directory the
// program asks for; it never changes the working directory and never asks
// before replacing a file. The dialog speaks UTF-16, the program UTF-8.
// commdlg.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <commdlg.h>
// clang-format on

#include <cstring>
#include <string>

#include "platform/file_name_completion.h"
#include "platform/rooms/chooser/file_chooser.h"
#include "platform/wide_text.h"
#include "platform/backends/win32/state.h"

namespace {

// The dialog's name buffer, in UTF-16 units: a saved game's path holds at
// most 255 bytes of UTF-8, which never takes more units than bytes.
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
std::wstring MakeFilter(const ChooserRequest& request) {
  std::wstring filter = WidenShown(request.filterLabel);
  filter.push_back(L'\0');
  filter += WidenShown(request.pattern ? request.pattern : "*.*");
  filter.push_back(L'\0');
  return filter;
}

// The system drops a saved name's trailing dots and blanks, which the dialog
// leaves: the chosen path then gets the name the file will have.
int CompleteChosenName(const ChooserRequest& request, char* path, int size) {
  const int offset = static_cast<int>(BareName(path) - path);
  char* bare = path + offset;
  char completed[NameSize * 3];
  if (!CompleteFileName(bare, request.defaultExtension, completed, sizeof completed) ||
      offset + static_cast<int>(std::strlen(completed)) >= size)
    return ChooserTooLong;
  std::memcpy(bare, completed, std::strlen(completed) + 1);
  return ChooserChosen;
}

int Ask(const ChooserRequest& request, wchar_t* name) {
  const std::wstring filter = MakeFilter(request);
  const std::wstring title = WidenShown(request.title);
  const std::wstring extension = WidenShown(request.defaultExtension);
  wchar_t directory[WidePathSize];
  Utf8ToWide(request.initialDirectory, directory, WidePathSize);
  OPENFILENAMEW dialog;
  std::memset(&dialog, 0, sizeof dialog);
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = request.owner != 0 ? Win32Window() : nullptr;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = name;
  dialog.nMaxFile = NameSize;
  dialog.lpstrInitialDir = directory[0] != L'\0' ? directory : nullptr;
  dialog.lpstrTitle = request.title != nullptr ? title.c_str() : nullptr;
  dialog.lpstrDefExt = request.defaultExtension != nullptr ? extension.c_str() : nullptr;
  dialog.Flags = Flags;
  if (request.mode == ChooserSave) return GetSaveFileNameW(&dialog);
  return GetOpenFileNameW(&dialog);
}

}  // namespace

int RunFileChooser(const ChooserRequest& request, char* out, int outSize) {
  if (outSize > 0) out[0] = '\0';
  if (chooserOpen || outSize < 1) return ChooserCancelled;
  wchar_t name[NameSize] = L"";
  // A name that does not fit the buffer starts the dialog empty.
  Utf8ToWide(BareName(request.initialName ? request.initialName : ""), name, NameSize);
  chooserOpen = 1;
  const int chosen = Ask(request, name);
  chooserOpen = 0;
  if (!chosen)
    return CommDlgExtendedError() == FNERR_BUFFERTOOSMALL ? ChooserTooLong : ChooserCancelled;
  if (!WideToUtf8(name, out, outSize)) return ChooserTooLong;
  return request.mode == ChooserSave ? CompleteChosenName(request, out, outSize) : ChooserChosen;
}
