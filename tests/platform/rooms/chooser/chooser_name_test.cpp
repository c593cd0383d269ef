/*
 * Checks how text typed into a file chooser is turned into a kind, a full path and perhaps a
 * pattern, relative to the folder on view. The fixture makes a small tree on disk, because the
 * result depends on what exists there: the same words can name a folder, a new file or a place
 * that is missing. JoinPath, which puts folder and name together in a buffer of fixed size, is
 * tested by itself at the end.
 */
#include "platform/rooms/chooser/chooser_name.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/temp_folder.h"

namespace {

class ChooserNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.MakeFolder("sub/inner");
    folder.Write("file.dmr", {1});
  }
  // Resolves against the fixture's folder, with "dmr" as the extension to add unless a test passes
  // another.
  ChooserName Resolve(const std::string& typed, const char* extension = "dmr") {
    ChooserName name;
    ResolveChooserName(folder.path().c_str(), typed.c_str(), extension, &name);
    return name;
  }
  TempFolder folder;
};

struct NameCase {
  const char* typed;
  int kind;
  const char* path;  // under the folder; null for none
  const char* pattern;
};

class ChooserNames : public ChooserNameTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ChooserNames, TypedTextResolves) {
  const ChooserName name = Resolve(GetParam().typed);
  EXPECT_EQ(name.kind, GetParam().kind);
  if (GetParam().path != nullptr) {
    // An empty path in the table stands for the folder itself, compared without a slash at its
    // end.
    EXPECT_EQ(name.path, GetParam().path[0] == '\0' ? folder.path() : folder / GetParam().path);
  }
  EXPECT_STREQ(name.pattern, GetParam().pattern);
}

// The extension is added only when the name has none, after dots and spaces at the end are
// dropped: "trail . " becomes "trail.dmr". An existing folder wins over a file name, so "sub" gets
// no extension. A wildcard in the last part makes a pattern, and the path is then the folder to
// search. A file used as a folder, as in "file.dmr/game", counts as a missing folder.
INSTANTIATE_TEST_SUITE_P(Table, ChooserNames,
                         ::testing::Values(NameCase{"", NameEmpty, nullptr, ""},
                                           NameCase{"game", NameFile, "game.dmr", ""},
                                           NameCase{"game.sav", NameFile, "game.sav", ""},
                                           NameCase{"file.dmr", NameFile, "file.dmr", ""},
                                           NameCase{"trail.", NameFile, "trail.dmr", ""},
                                           NameCase{"trail . ", NameFile, "trail.dmr", ""},
                                           NameCase{"Игра", NameFile, "Игра.dmr", ""},
                                           NameCase{"sub/inner/../x", NameFile, "sub/x.dmr", ""},
                                           NameCase{"./sub//inner/y", NameFile, "sub/inner/y.dmr",
                                                    ""},
                                           NameCase{"sub", NameFolder, "sub", ""},
                                           NameCase{"sub/inner/", NameFolder, "sub/inner", ""},
                                           NameCase{"sub/..", NameFolder, "", ""},
                                           NameCase{"*.txt", NamePattern, "", "*.txt"},
                                           NameCase{"sub/?.dmr", NamePattern, "sub", "?.dmr"},
                                           NameCase{"missing/game", NameNoFolder, nullptr, ""},
                                           NameCase{"file.dmr/game", NameNoFolder, nullptr, ""},
                                           NameCase{"missing/", NameNoFolder, nullptr, ""}));

TEST_F(ChooserNameTest, AFullPathIsTakenAsItIs) {
  // The typed path is already absolute, so the folder must not be put in front of it again. The
  // file need not exist to count as NameFile.
  const ChooserName name = Resolve(folder / "sub/new");
  EXPECT_EQ(name.kind, NameFile);
  EXPECT_EQ(name.path, folder / "sub/new.dmr");
}

TEST_F(ChooserNameTest, TheRootKeepsOneSlash) {
  // Joining the root and a name must not give "//x.dmr", and the root alone must not be reduced to
  // an empty path.
  const ChooserName name = Resolve("/x");
  EXPECT_EQ(name.kind, NameFile);
  EXPECT_STREQ(name.path, "/x.dmr");
  EXPECT_EQ(Resolve("/").kind, NameFolder);
}

TEST_F(ChooserNameTest, NoExtensionIsAddedWithoutADefault) {
  EXPECT_EQ(Resolve("plain", "").path, folder / "plain");
}

TEST_F(ChooserNameTest, APathLongerThanTheSystemTakesIsTooLong) {
  // PATH_MAX counts the closing zero byte, so a name of that many characters is too long even
  // before the folder is added.
  EXPECT_EQ(Resolve(std::string(PATH_MAX, 'n')).kind, NameTooLong);
  EXPECT_EQ(Resolve(std::string(2 * PATH_MAX, 'n')).kind, NameTooLong);
}

TEST(JoinPath, JoinsAndReportsWhatDoesNotFit) {
  char out[8];
  EXPECT_TRUE(JoinPath("/a", "b", out, sizeof out));
  EXPECT_STREQ(out, "/a/b");
  EXPECT_TRUE(JoinPath("/", "b", out, sizeof out));
  EXPECT_STREQ(out, "/b");
  // "/abc/def" has 8 characters and needs a ninth byte for its closing zero, one more than out
  // holds.
  EXPECT_FALSE(JoinPath("/abc", "def", out, sizeof out));
}

}  // namespace
