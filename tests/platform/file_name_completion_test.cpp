/*
 * Checks how CompleteFileName turns a typed name into the one on disk, and that it respects the
 * buffer's size.
 */
#include "platform/file_name_completion.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Completion {
  const char* name;
  const char* extension;
  const char* completed;
};

class FileNameCompletion : public ::testing::TestWithParam<Completion> {};

TEST_P(FileNameCompletion, TheNameIsTheOneOnTheDisk) {
  char out[64];
  ASSERT_TRUE(CompleteFileName(GetParam().name, GetParam().extension, out, sizeof out));
  EXPECT_STREQ(out, GetParam().completed);
}

// Trailing dots and spaces go first, then the extension is added if none is left: "trail. ." gives
// "trail.dmr", but "a.b." gives "a.b". A name of dots alone is kept as it is.
INSTANTIATE_TEST_SUITE_P(
    Table, FileNameCompletion,
    ::testing::Values(Completion{"game", "dmr", "game.dmr"},
                      Completion{"game.sav", "dmr", "game.sav"},
                      Completion{"trail.", "dmr", "trail.dmr"},
                      Completion{"trail  ", "dmr", "trail.dmr"},
                      Completion{"trail. .", "dmr", "trail.dmr"}, Completion{"a.b.", "dmr", "a.b"},
                      Completion{" lead", "dmr", " lead.dmr"},
                      Completion{"café.", "dmr", "café.dmr"}, Completion{"trail.", "", "trail"},
                      Completion{"...", "dmr", "..."}, Completion{"Игра", nullptr, "Игра"}));

TEST(FileNameCompletionSize, ANameThatDoesNotFitIsRefused) {
  // "game.dmr" and its null fill nine bytes exactly; "games.dmr" would need ten.
  char out[9];
  EXPECT_TRUE(CompleteFileName("game.", "dmr", out, sizeof out));
  EXPECT_STREQ(out, "game.dmr");
  EXPECT_FALSE(CompleteFileName("games", "dmr", out, sizeof out));
}

}  // namespace
