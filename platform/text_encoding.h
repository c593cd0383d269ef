// The core draws and types text in Windows-1252; file names on the system
// are UTF-8. These convert between the two.
#pragma once

#include <cstdint>

// The Unicode code point of a Windows-1252 byte.
uint32_t Cp1252CodePoint(unsigned char byte);

// Writes the UTF-8 form of a Windows-1252 character into out (at most 3
// bytes, not terminated) and returns its length.
int Cp1252ToUtf8(unsigned char byte, char out[4]);

// Converts count bytes of UTF-8 text into Windows-1252 for drawing, cut to
// outSize - 1 bytes and terminated: a character Windows-1252 lacks, and a
// byte that starts no valid sequence, become '?'. Returns the bytes written.
int Utf8ToCp1252(const char* text, int count, char* out, int outSize);

// The offset of the character after the one at offset at (count bytes of
// UTF-8), and of the one before it; a byte of a broken sequence counts as
// one character.
int Utf8Next(const char* text, int count, int at);
int Utf8Previous(const char* text, int at);
