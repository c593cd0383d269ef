// The core's text is UTF-8, as the system's file names are; the game's own
// texts and the help file are Windows-1252. These convert between the two
// and step through UTF-8 by whole characters.
#pragma once

#include <cstdint>
#include <string>

// The Unicode code point of a Windows-1252 byte.
uint32_t Cp1252CodePoint(unsigned char byte);

// The Windows-1252 code (0..255) of a code point, or -1 when the code page
// lacks it.
int Cp1252Code(uint32_t codePoint);

// Writes the UTF-8 form of a code point into out (at most 4 bytes, not
// terminated) and returns its length; 0 for a surrogate or a value past
// Unicode.
int Utf8Encode(uint32_t codePoint, char out[4]);

// The first count bytes of Windows-1252 text (up to a NUL) as UTF-8.
std::string Cp1252ToUtf8(const char* text, int count);

// Length of the valid UTF-8 sequence that starts at text[at] (of count
// bytes), with its code point in *codePoint; 0 when the bytes there start
// none (an overlong form, a surrogate, a value past Unicode, a cut one).
int Utf8Decode(const char* text, int count, int at, uint32_t* codePoint);

// The offset of the character after the one at offset at (count bytes of
// UTF-8), and of the one before it; a byte of a broken sequence counts as
// one character.
int Utf8Next(const char* text, int count, int at);
int Utf8Previous(const char* text, int at);

// 1 for a code point that types a character: not a control (C0, DEL or
// C1), nor a surrogate or a value past Unicode.
int TypesCharacter(int codePoint);

// Called by a backend with text typed on the desktop (UTF-8, terminated):
// writes the code point of each character that types one (TypesCharacter)
// to out, at most outSize of them, and drops every other character and any
// byte that starts no valid sequence. Returns how many it wrote.
int Utf8ToTypedCodePoints(const char* text, int* out, int outSize);
