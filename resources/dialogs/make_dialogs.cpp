// Writes the program's dialog templates in the layout of
// resources/dialog_format.h and lists them in a manifest for pack_resources:
//
//   make_dialogs OUT_DIR
#include <cstdio>
#include <cstring>
#include <string>

#include "resources/dialog_format.h"
#include "resources/tools/table_generator.h"

namespace {

// One dialog template before encoding; width and height are in dialog units, not pixels.
struct DialogSource {
  int id;
  const char* file;
  uint16_t form;
  uint32_t style;
  uint32_t extendedStyle;
  uint16_t width;
  uint16_t height;
  const char* caption;
};

// These bits add up to 59. The hint card's frame makes 63, and the About screen's frame, caption
// and close button make 255, all the known bits.
constexpr uint32_t Common = DialogStylePopup | DialogStyleVisible | DialogStyleCentre |
                            DialogStyleSetFont | DialogStyleSystemModal;

// 173 frames the hint card and the statistics, 174 the splash screen, 175
// the About screen.
const DialogSource Dialogs[] = {
    {173, "dialog_173.bin", DialogFormExtended, Common | DialogStyleModalFrame,
     DialogExtendedClientEdge, 189, 94, ""},
    {174, "dialog_174.bin", DialogFormPlain, Common, 0, 189, 95, ""},
    {175, "dialog_175.bin", DialogFormExtended,
     Common | DialogStyleModalFrame | DialogStyleCaption | DialogStyleSystemMenu,
     DialogExtendedClientEdge, 189, 94, "About Tallowmere Poker"},
};

constexpr const char* FontFace = "MS Sans Serif";
constexpr uint16_t FontPoints = 8;

void PutU16(std::string& out, unsigned value) {
  out.push_back(static_cast<char>(value & 0xff));
  out.push_back(static_cast<char>(value >> 8 & 0xff));
}

// The low half goes first, so 59 is written as the bytes 3B 00 00 00.
void PutU32(std::string& out, uint32_t value) {
  PutU16(out, value & 0xffff);
  PutU16(out, value >> 16);
}

// The length is checked before anything is appended, so a text over the limit adds no bytes.
bool PutText(std::string& out, const char* text) {
  const size_t length = std::strlen(text);
  if (length > DialogTextMax) return false;
  PutU16(out, static_cast<unsigned>(length));
  out.append(text, length);
  return true;
}

// The field order is the file layout and must stay as it is. The About template takes 22 fixed
// bytes, 22 of caption, 2 of face length and 13 of face: 59 in all. On false, out still holds the
// part already written.
bool Encode(const DialogSource& dialog, std::string* out) {
  out->assign(DialogMagic, sizeof DialogMagic);
  PutU16(*out, dialog.form);
  PutU32(*out, dialog.style);
  PutU32(*out, dialog.extendedStyle);
  PutU16(*out, dialog.width);
  PutU16(*out, dialog.height);
  PutU16(*out, FontPoints);
  return PutText(*out, dialog.caption) && PutText(*out, FontFace);
}

}  // namespace

int main(int argc, char** argv) {
  return GenerateTableResources(argc, argv, "make_dialogs", "dialog", Dialogs, Encode);
}
