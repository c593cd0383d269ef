// The Windows-1252 character set of the program's texts, to and from Unicode.
#pragma once

#include <cstdint>

// The Unicode code point of a Windows-1252 byte; the five bytes that code
// page leaves undefined map to the control point of the same value.
uint32_t Windows1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a Unicode code point, or -1 when the code page has
// none for it.
int UnicodeToWindows1252(uint32_t codePoint);

// Called by a backend with typed text in UTF-8: writes the Windows-1252 code
// of each character that is printable there (32..255) to out, dropping the
// rest and any malformed byte, at most outSize codes. Returns how many.
int Utf8ToWindows1252(const char* utf8, int* out, int outSize);
