/*
 * Converts characters between Windows-1252 bytes and Unicode through one 32-entry table, read by
 * index in one direction and searched in the other. UTF-8 text is decoded one code point at a time
 * and then goes through the same search, so malformed and unmappable characters both end up at one
 * filter that drops them.
 */
#include "platform/windows_1252.h"

// Code points of the bytes 0x80..0x9F; the rest match Latin-1.
static constexpr uint16_t High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
static_assert(sizeof(High) / sizeof(High[0]) == 0xA0 - 0x80);

uint32_t Windows1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return High[byte - 0x80];
  return byte;
}

int UnicodeToWindows1252(uint32_t codePoint) {
  // U+0080..U+009F must go through the table: U+0081 is found at index 1 and gives 0x81, but
  // U+0080 has no entry and gives -1.
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
    return static_cast<int>(codePoint);
  for (int i = 0; i < 32; ++i) {
    if (High[i] == codePoint) return 0x80 + i;
  }
  return -1;
}

// Decodes one UTF-8 sequence at s; returns its length, with *codePoint set,
// or 1 with *codePoint past Unicode for a malformed byte.
static int DecodeUtf8(const unsigned char* s, uint32_t* codePoint) {
  // One past the last code point, so the table search fails on it and yields -1.
  constexpr uint32_t Bad = 0x110000;
  const unsigned char lead = s[0];
  int length = 0;
  uint32_t cp = 0;
  if (lead < 0x80) {
    *codePoint = lead;
    return 1;
  }
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07u;
  } else {
    *codePoint = Bad;
    return 1;
  }
  // The string's closing zero is no continuation byte, so a sequence cut short stops here before
  // anything past the end is read.
  for (int i = 1; i < length; ++i) {
    if ((s[i] & 0xC0) != 0x80) {
      *codePoint = Bad;
      // Skipping only the lead byte lets decoding resume at the byte that broke the sequence,
      // which may start a valid character.
      return 1;
    }
    cp = cp << 6 | (s[i] & 0x3Fu);
  }
  // Overlong forms and surrogates are malformed too.
  static constexpr uint32_t Least[5] = {0, 0, 0x80, 0x800, 0x10000};
  *codePoint = cp < Least[length] || (cp >= 0xD800 && cp < 0xE000) ? Bad : cp;
  return length;
}

int Utf8ToWindows1252(const char* utf8, int* out, int outSize) {
  int count = 0;
  const auto* s = reinterpret_cast<const unsigned char*>(utf8);
  while (s != nullptr && *s != 0 && count < outSize) {
    uint32_t cp = 0;
    s += DecodeUtf8(s, &cp);
    const int code = UnicodeToWindows1252(cp);
    // The lower bound also drops the -1 of unmappable characters. The bytes E2 82 AC decode to
    // U+20AC, which becomes 0x80 and is kept.
    if (code >= 32 && code != 0x7F && code != 0x81 && code != 0x8D && code != 0x8F &&
        code != 0x90 && code != 0x9D) {
      out[count++] = code;
    }
  }
  return count;
}
