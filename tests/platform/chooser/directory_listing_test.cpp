/*
 * Lists small folders built on disk and checks the table that ListDirectory fills: its order, its
 * filter, its parent entry and its answer when something falls short. The cases share one table,
 * which each call fills afresh, and Listed turns it into strings that compare in one step.
 */
#include "platform/chooser/directory_listing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/platform/temp_folder.h"

namespace {

// A folder's name gets a trailing slash, so one comparison covers name, kind and order.
std::vector<std::string> Listed(const DirectoryListing& listing) {
  std::vector<std::string> names;
  for (int i = 0; i < listing.count; ++i) {
    names.push_back(std::string(listing.entries[i].name) +
                    (listing.entries[i].isFolder ? "/" : ""));
  }
  return names;
}

DirectoryListing listing;

TEST(DirectoryListing, FoldersFirstThenMatchingFilesInNameOrder) {
  TempFolder folder;
  for (const char* name : {"zeta", "Alpha", "beta", ".dot"}) folder.MakeFolder(name);
  for (const char* name : {"b.dmr", "A.DMR", "c.txt", ".x.dmr", "a.dmr"}) folder.Write(name, {1});
  ASSERT_EQ(symlink((folder / "zeta").c_str(), (folder / "link").c_str()), 0);
  ASSERT_EQ(symlink((folder / "b.dmr").c_str(), (folder / "linked.dmr").c_str()), 0);
  ASSERT_EQ(symlink((folder / "gone").c_str(), (folder / "dangling.dmr").c_str()), 0);
  ASSERT_TRUE(ListDirectory(folder.path().c_str(), "*.dmr", &listing));
  // Case is ignored in the order and in the pattern, dot names and c.txt are left out, and links
  // count as what they point to, so dangling.dmr is missing.
  EXPECT_EQ(Listed(listing), (std::vector<std::string>{"../", "Alpha/", "beta/", "link/", "zeta/",
                                                       "A.DMR", "a.dmr", "b.dmr", "linked.dmr"}));
  EXPECT_TRUE(listing.complete);
}

TEST(DirectoryListing, TheRootHasNoDotDot) {
  ASSERT_TRUE(ListDirectory("/", "*.dmr", &listing));
  ASSERT_GT(listing.count, 0);
  EXPECT_STRNE(listing.entries[0].name, "..");
}

TEST(DirectoryListing, AFolderThatCannotBeReadGivesDotDotAlone) {
  TempFolder folder;
  EXPECT_FALSE(ListDirectory((folder / "missing").c_str(), "*", &listing));
  EXPECT_EQ(Listed(listing), (std::vector<std::string>{"../"}));
}

TEST(DirectoryListing, AFullTableSaysSo) {
  TempFolder folder;
  // Five files too many, so the table must stop at its limit.
  for (int i = 0; i < ListingMaxEntries + 5; ++i) folder.Write(std::to_string(i) + ".dmr", {});
  ASSERT_TRUE(ListDirectory(folder.path().c_str(), "*.dmr", &listing));
  EXPECT_EQ(listing.count, ListingMaxEntries);
  EXPECT_FALSE(listing.complete);
}

}  // namespace
