/*
 * Converts between Windows-1252, code points and UTF-8, and steps through UTF-8 by character.
 * Utf8Decode holds the rules for a valid sequence; Utf8Next, Utf8Previous and
 * Utf8ToTypedCodePoints rely on it and move by one byte where it finds none, so broken text cannot
 * stall them. Cp1252ToUtf8 runs each byte through Cp1252CodePoint and then Utf8Encode. Offsets and
 * counts are in bytes, and no state is kept between calls.
 */
#include "platform/text_encoding.h"

#include <cstring>

namespace {

// 0x80..0x9F; the five bytes Windows-1252 leaves undefined keep their C1
// code points, as the system's own conversion does.
constexpr uint16_t HighCodePoints[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// The lead byte is read before any check against count, so at must lie inside the text.
int Utf8Decode(const char* text, int count, int at, uint32_t* codePoint) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  int length = 0;
  uint32_t value = 0;
  uint32_t least = 0;
  if (lead < 0x80) {
    *codePoint = lead;
    return 1;
  }
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    // least is the smallest value that needs this many bytes; a smaller result is an overlong
    // form, such as C0 80 for 0.
    least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    least = 0x10000;
  } else {
    return 0;
  }
  // The mask keeps the lead's value bits, 0x0F for a length of 3: E2 82 AC gives 0x2, then 0x82,
  // then 0x20AC.
  value = lead & (0x7F >> length);
  if (at + length > count) return 0;
  for (int i = 1; i < length; ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[at + i]);
    if (!IsContinuation(byte)) return 0;
    value = value << 6 | (byte & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not characters.
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *codePoint = value;
  return length;
}

uint32_t Cp1252CodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return HighCodePoints[byte - 0x80];
  return byte;
}

int Cp1252Code(uint32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<int>(codePoint);
  }
  // What is left can only be in the table, where the code is 0x80 plus the index: 0x20AC is entry
  // 0 and gives 0x80.
  for (int i = 0; i < 32; ++i) {
    if (HighCodePoints[i] == codePoint) return 0x80 + i;
  }
  return -1;
}

int Utf8Encode(uint32_t c, char out[4]) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    // The shift binds tighter than the |, so the top bits go into the lead: 0xE9 becomes C3 A9.
    out[0] = static_cast<char>(0xC0 | c >> 6);
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | c >> 12);
    out[1] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | c >> 18);
  out[1] = static_cast<char>(0x80 | (c >> 12 & 0x3F));
  out[2] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

std::string Cp1252ToUtf8(const char* text, int count) {
  std::string out;
  for (int i = 0; text != nullptr && i < count && text[i] != '\0'; ++i) {
    char bytes[4];
    out.append(bytes, static_cast<size_t>(
                          Utf8Encode(Cp1252CodePoint(static_cast<unsigned char>(text[i])), bytes)));
  }
  return out;
}

int Utf8Next(const char* text, int count, int at) {
  if (at >= count) return count;
  uint32_t codePoint = 0;
  const int length = Utf8Decode(text, count, at, &codePoint);
  return at + (length > 0 ? length : 1);
}

int Utf8Previous(const char* text, int at) {
  if (at <= 0) return 0;
  // Back over at most three continuation bytes to a lead that spans to at.
  for (int start = at - 1; start >= 0 && start >= at - 4; --start) {
    uint32_t codePoint = 0;
    // With at as the count, bytes from at onward are not read, and the sequence must end exactly
    // there. For "a" and a stray 80 with at = 2, the try at "a" gives length 1, not 2, so only the
    // stray byte is stepped over.
    if (Utf8Decode(text, at, start, &codePoint) == at - start) return start;
    if (!IsContinuation(static_cast<unsigned char>(text[start]))) break;
  }
  return at - 1;
}

int TypesCharacter(int codePoint) {
  return codePoint >= 32 && !(codePoint >= 0x7F && codePoint < 0xA0) &&
         !(codePoint >= 0xD800 && codePoint <= 0xDFFF) && codePoint <= 0x10FFFF;
}

int Utf8ToTypedCodePoints(const char* text, int* out, int outSize) {
  int written = 0;
  const int count = text != nullptr ? static_cast<int>(std::strlen(text)) : 0;
  for (int at = 0; at < count && written < outSize;) {
    uint32_t codePoint = 0;
    const int length = Utf8Decode(text, count, at, &codePoint);
    if (length > 0 && TypesCharacter(static_cast<int>(codePoint))) {
      out[written++] = static_cast<int>(codePoint);
    }
    // A dropped character is still passed at its full length, so its later bytes are not taken for
    // stray ones.
    at += length > 0 ? length : 1;
  }
  return written;
}
