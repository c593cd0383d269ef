/*
 * Checks the list a file chooser shows for a folder: the way up, then folders, then the files that
 * match a pattern, with both groups in name order. Real temporary folders are filled and read back
 * through ListDirectory, and Listed turns the result into plain strings that can be compared in
 * one step.
 */
#include "platform/rooms/chooser/directory_listing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/platform/temp_folder.h"

namespace {

// Puts a slash after folders, so that one comparison checks names, order and kind together.
std::vector<std::string> Listed(const DirectoryListing& listing) {
  std::vector<std::string> names;
  for (int i = 0; i < listing.count; ++i) {
    names.push_back(std::string(listing.entries[i].name) +
                    (listing.entries[i].isFolder ? "/" : ""));
  }
  return names;
}

// Shared by the tests, so ListDirectory has to replace what an earlier call left in it.
DirectoryListing listing;

TEST(DirectoryListing, FoldersFirstThenMatchingFilesInNameOrder) {
  TempFolder folder;
  for (const char* name : {"zeta", "Alpha", "beta", ".dot"}) folder.MakeFolder(name);
  for (const char* name : {"b.dmr", "A.DMR", "c.txt", ".x.dmr", "a.dmr"}) folder.Write(name, {1});
  // Links are judged by what they point to: this one is listed among the folders, the next among
  // the files, and the one that points nowhere is left out.
  ASSERT_EQ(symlink((folder / "zeta").c_str(), (folder / "link").c_str()), 0);
  ASSERT_EQ(symlink((folder / "b.dmr").c_str(), (folder / "linked.dmr").c_str()), 0);
  ASSERT_EQ(symlink((folder / "gone").c_str(), (folder / "dangling.dmr").c_str()), 0);
  ASSERT_TRUE(ListDirectory(folder.path().c_str(), "*.dmr", &listing));
  // Names that begin with a dot are missing, whether folder or file, and "A.DMR" matches the
  // pattern despite its capitals.
  EXPECT_EQ(Listed(listing), (std::vector<std::string>{"../", "Alpha/", "beta/", "link/", "zeta/",
                                                       "A.DMR", "a.dmr", "b.dmr", "linked.dmr"}));
}

// ".." leads up whatever the names beside it: those that sort before a dot
// still come after it.
TEST(DirectoryListing, DotDotComesFirstAboveNamesThatSortBeforeADot) {
  TempFolder folder;
  // In ASCII these first characters, from the space to '-', all come before '.', so plain sorting
  // would put ".." last among the folders.
  for (const char* name : {"-dash", "(old)", "#tag", " space", "+plus"}) folder.MakeFolder(name);
  folder.Write("!first.dmr", {1});
  ASSERT_TRUE(ListDirectory(folder.path().c_str(), "*.dmr", &listing));
  EXPECT_EQ(Listed(listing), (std::vector<std::string>{"../", " space/", "#tag/", "(old)/",
                                                       "+plus/", "-dash/", "!first.dmr"}));
}

TEST(DirectoryListing, TheRootHasNoDotDot) {
  ASSERT_TRUE(ListDirectory("/", "*.dmr", &listing));
  ASSERT_GT(listing.count, 0);
  EXPECT_STRNE(listing.entries[0].name, "..");
}

TEST(DirectoryListing, AFolderThatCannotBeReadGivesDotDotAlone) {
  TempFolder folder;
  // The call reports failure but still leaves "..", so the user has a way out of the folder.
  EXPECT_FALSE(ListDirectory((folder / "missing").c_str(), "*", &listing));
  EXPECT_EQ(Listed(listing), (std::vector<std::string>{"../"}));
}

// Every entry of a large folder, in order: none is left out for want of
// room, whatever order the folder keeps them in.
TEST(DirectoryListing, ALargeFolderIsListedWhole) {
  TempFolder folder;
  constexpr int Files = 2000;
  constexpr int Folders = 30;
  char name[32];
  for (int i = 0; i < Files; ++i) {
    // 7 shares no factor with 2000, so the numbers 0, 7, 14 and so on reach each value once, out
    // of order. The same holds for the 30 folders.
    std::snprintf(name, sizeof name, "g%04d.dmr", (i * 7) % Files);
    folder.Write(name, {});
  }
  for (int i = 0; i < Folders; ++i) {
    std::snprintf(name, sizeof name, "f%02d", (i * 7) % Folders);
    folder.MakeFolder(name);
  }
  ASSERT_TRUE(ListDirectory(folder.path().c_str(), "*.dmr", &listing));
  std::vector<std::string> expected = {"../"};
  for (int i = 0; i < Folders; ++i) {
    std::snprintf(name, sizeof name, "f%02d/", i);
    expected.push_back(name);
  }
  for (int i = 0; i < Files; ++i) {
    // Zeros in front make name order the same as number order, so the expected list can simply
    // count up.
    std::snprintf(name, sizeof name, "g%04d.dmr", i);
    expected.push_back(name);
  }
  EXPECT_EQ(Listed(listing), expected);
}

}  // namespace
