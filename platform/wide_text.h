// The program's texts and paths are UTF-8; the wide (W) functions of Windows
// take and give UTF-16. These convert at that edge, and are the only place
// that does. Windows only.
#pragma once

#include <string>

// Room for a long path's wide form, in UTF-16 units; the file dialog's
// names are far shorter.
constexpr int WidePathSize = 1024;

// Writes text as UTF-16 to out (size units, terminated); 0 when text is not
// valid UTF-8 or does not fit (out then holds L"").
int Utf8ToWide(const char* text, wchar_t* out, int size);

// text as UTF-16, with U+FFFD for a byte that starts no valid sequence: for
// texts that are shown, never for paths.
std::wstring WidenShown(const char* text);

// Writes text (terminated UTF-16) as UTF-8 to out (size bytes, terminated);
// 0 when it does not fit or is not valid UTF-16 (out then holds "").
int WideToUtf8(const wchar_t* text, char* out, int size);
