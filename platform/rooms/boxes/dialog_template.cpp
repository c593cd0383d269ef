/*
 * Decodes a dialog template from resource bytes into a DialogTemplate. A Reader moves forward
 * through the bytes, and each read fails instead of passing the end, so the parser can chain its
 * reads and give up at the first failure.
 */
#include "platform/rooms/boxes/dialog_template.h"

#include <cstring>

#include "resources/resource_table.h"

namespace {

// A cursor over the template's bytes; every read checks the room left.
struct Reader {
  const unsigned char* bytes;
  uint32_t size;
  uint32_t at;
};

int ReadU16(Reader& r, uint32_t* out) {
  // The cursor never passes size, so this subtraction cannot wrap, whereas a sum such as at + 2
  // could.
  if (r.size - r.at < 2) return 0;
  *out = r.bytes[r.at] | static_cast<uint32_t>(r.bytes[r.at + 1]) << 8;
  r.at += 2;
  return 1;
}

int ReadU32(Reader& r, uint32_t* out) {
  uint32_t low = 0;
  uint32_t high = 0;
  if (!ReadU16(r, &low) || !ReadU16(r, &high)) return 0;
  *out = low | high << 16;
  return 1;
}

int ReadText(Reader& r, char out[DialogTextMax + 1]) {
  uint32_t length = 0;
  // The text is stored as a 16-bit length and then its bytes; the terminator is added here, which
  // is why out has one byte more than DialogTextMax.
  if (!ReadU16(r, &length) || length > DialogTextMax || r.size - r.at < length) return 0;
  std::memcpy(out, r.bytes + r.at, length);
  out[length] = '\0';
  r.at += length;
  return 1;
}

}  // namespace

int ParseDialogTemplate(const unsigned char* bytes, uint32_t size, DialogTemplate* out) {
  if (bytes == nullptr || size < DialogFixedSize ||
      std::memcmp(bytes, DialogMagic, sizeof DialogMagic) != 0) {
    return 0;
  }
  Reader r{bytes, size, sizeof DialogMagic};
  // Filled locally and copied out at the end, so a rejected template leaves *out unchanged.
  DialogTemplate t{};
  uint32_t form = 0, width = 0, height = 0, points = 0;
  // The reads run left to right, so their order here is the order of the fields in the data.
  if (!ReadU16(r, &form) || !ReadU32(r, &t.style) || !ReadU32(r, &t.extendedStyle) ||
      !ReadU16(r, &width) || !ReadU16(r, &height) || !ReadU16(r, &points) ||
      !ReadText(r, t.caption) || !ReadText(r, t.face)) {
    return 0;
  }
  if (form > DialogFormExtended || (t.style & ~uint32_t{DialogStyleKnown}) != 0 ||
      (t.extendedStyle & ~uint32_t{DialogExtendedKnown}) != 0 || t.face[0] == '\0' ||
      r.at != size) {
    return 0;
  }
  t.form = static_cast<int>(form);
  t.width = static_cast<int>(width);
  t.height = static_cast<int>(height);
  t.pointSize = static_cast<int>(points);
  *out = t;
  return 1;
}

int LoadDialogTemplate(int id, DialogTemplate* out) {
  const ResourceData data = FindResourceData(ResourceDialog, id);
  return ParseDialogTemplate(data.bytes, data.size, out);
}
