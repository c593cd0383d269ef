// Draws every picture of the game and its icon into OUT_DIR and lists them
// in OUT_DIR/manifest.txt for the resource packer; the desktop icons
// icon_48.png .. icon_256.png go beside them, for installing:
//
//   make_art OUT_DIR
//
// The output depends on nothing but this program and the installed fonts,
// so two builds give the same bytes.
#include <cairo.h>

#include <cstdio>
#include <filesystem>

#include "art/art_output.h"
#include "art/card_faces.h"
#include "art/digit_sheet.h"
#include "art/icon_file.h"
#include "art/palette_picture.h"
#include "art/parchment_cards.h"
#include "art/table_background.h"
#include "art/table_sprites.h"
#include "art/title_pictures.h"

static bool WriteTableSet(const ArtGeometry& g) {
  cairo_surface_t* background = DrawTableBackground(g);
  const bool ok = WriteCanvas(128 + g.idOffset, background) && WriteCardPictures(g) &&
                  WriteTableSprites(g, background) && WriteDigitSheet(g);
  cairo_surface_destroy(background);
  return ok;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_art OUT_DIR\n");
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(argv[1], error);
  ArtOutputDir = argv[1];
  const bool ok = WriteTableSet(TableSets[0]) && WriteTableSet(TableSets[1]) &&
                  WriteTitlePictures() && WriteParchmentCards() && WritePalettePicture() &&
                  WriteIconFile() && WriteDesktopIcons() && WriteManifest();
  return ok ? 0 : 1;
}
