// dump_saved_game FILE: prints the fields of a saved game by name, one per
// line, and whether the game would take the file, naming the field that a
// damaged or hostile file breaks. Exit code 0 when it would be taken, 1 when
// it would be refused, 2 when the file cannot be read.
//
// The game reads a short file over the game in play, so the bytes past the
// end of one are shown here as a new game's.
#include <cstdio>

#include "engine/game_state.h"
#include "storage/saved_game_check.h"
#include "storage/saved_game_image.h"

namespace {

// The saved fields of a new game, as NewGame leaves them over a game at
// program load.
GameState NewGameFields() {
  GameState game{};
  game.phase = PhaseBetting;
  const CardCode royal[CardPlaceCount] = {35, 36, 37, 38, 26};
  for (int place = 0; place < CardPlaceCount; ++place) game.cards[place] = royal[place];
  for (int32_t& state : game.buttonStates) state = ButtonDisabled;
  game.credits = 1000;
  return game;
}

void PrintFields(const GameState& game) {
  for (int field = 0; field < SavedGameFieldCount; ++field) {
    const SavedGameField& f = SavedGameFields[field];
    const int32_t* values = SavedGameValues(game, field);
    std::printf("%s:", f.name);
    for (int i = 0; i < f.count; ++i) std::printf(" %d", values[i]);
    std::printf("\n");
  }
}

// The first field the file does not reach in full, or SavedGameFieldCount.
int FirstFieldCut(long size) {
  for (int field = 0; field < SavedGameFieldCount; ++field) {
    if (SavedGameFields[field].offset + 4 * SavedGameFields[field].count > size) return field;
  }
  return SavedGameFieldCount;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dump_saved_game FILE\n");
    return 2;
  }
  std::FILE* in = std::fopen(argv[1], "rb");
  if (in == nullptr) {
    std::perror(argv[1]);
    return 2;
  }
  unsigned char image[SavedGameSize];
  const GameState base = NewGameFields();
  EncodeSavedGame(base, image);
  const long size = static_cast<long>(std::fread(image, 1, sizeof image, in));
  long extra = 0;
  while (std::fgetc(in) != EOF) ++extra;
  const int failed = std::ferror(in);
  std::fclose(in);
  if (failed) {
    std::fprintf(stderr, "%s: the file cannot be read\n", argv[1]);
    return 2;
  }
  std::printf("file: %s\nsize: %ld bytes\n", argv[1], size + extra);
  if (extra > 0)
    std::printf("note: the %ld bytes past byte %d are not read\n", extra, SavedGameSize);
  const int cut = FirstFieldCut(size);
  if (cut < SavedGameFieldCount) {
    std::printf(
        "note: short file; from %s on the fields keep the open game's values, shown "
        "here as a new game's\n",
        SavedGameFields[cut].name);
  }
  GameState game = base;
  DecodeSavedGame(image, &game);
  PrintFields(game);
  char why[128];
  if (CheckSavedGame(game, why, sizeof why) != 0) {
    std::printf("refused: %s\n", why);
    return 1;
  }
  std::printf("taken\n");
  return 0;
}
