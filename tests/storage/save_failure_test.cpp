// Saves that fail part of the way: the player is told, naming the file,
// SaveGame answers 1, GameModified stays, the old file is byte for byte as
// it was and no temporary file is left behind.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "storage/saved_game.h"
#include "tests/platform/child_process.h"
#include "tests/storage/storage_fixture.h"

namespace {

const std::vector<unsigned char> OldBytes(304, 0x5A);

class SaveFailureTest : public StorageFixture {
 protected:
  // The old game at folder/name, which becomes fileName.
  void PutOldFile(const std::string& name) {
    folder.Write(name, OldBytes);
    std::snprintf(Game.fileName, sizeof Game.fileName, "%s", (folder / name).c_str());
  }

  // SaveGame must fail and say so; "" when it did.
  std::string SaveMustFail(const std::string& path, const char* reason) {
    SetGameModified(1);
    if (SaveGame(0) != 1) return "SaveGame did not answer 1";
    if (GameModified != 1) return "GameModified changed";
    if (NewBoxes() != 1) return "no notice";
    const std::string text = LastBoxText();
    if (text.find(path) == std::string::npos) return "the notice does not name the file: " + text;
    if (text.find(reason) == std::string::npos) return "the notice does not say why: " + text;
    return "";
  }
};

TEST_F(SaveFailureTest, AReadOnlyFolderIsReportedAndTheOldFileKept) {
  folder.MakeFolder("locked");
  PutOldFile("locked/game.dmr");
  // The file itself may be written: the folder is what refuses.
  ASSERT_EQ(chmod((folder / "locked/game.dmr").c_str(), 0666), 0);
  ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod((folder / "locked").c_str(), 0555), 0);
  EXPECT_EQ(RunInChild([&] { return SaveMustFail(folder / "locked/game.dmr", "denied"); }, 1), "");
  EXPECT_EQ(ReadFileBytes(folder / "locked/game.dmr"), OldBytes);
  EXPECT_EQ(folder.Names("locked"), std::vector<std::string>{"game.dmr"});
}

TEST_F(SaveFailureTest, AReadOnlyFileIsNotReplaced) {
  PutOldFile("game.dmr");
  ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
  ASSERT_EQ(chmod((folder / "game.dmr").c_str(), 0444), 0);
  EXPECT_EQ(RunInChild([&] { return SaveMustFail(folder / "game.dmr", "denied"); }, 1), "");
  EXPECT_EQ(ReadFileBytes(folder / "game.dmr"), OldBytes);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"game.dmr"});
}

// The file system refuses to grow the file past 100 bytes, part of the way
// through the deck flags, as a full disk would; the limit's signal must not
// end the program.
TEST_F(SaveFailureTest, AWriteThatFailsPartWayIsReportedAndTheOldFileKept) {
  PutOldFile("game.dmr");
  EXPECT_EQ(RunInChild(
                [&] {
                  const rlimit small{100, 100};
                  if (setrlimit(RLIMIT_FSIZE, &small) != 0) return std::string("no limit");
                  return SaveMustFail(folder / "game.dmr", "too large");
                },
                0),
            "");
  EXPECT_EQ(ReadFileBytes(folder / "game.dmr"), OldBytes);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"game.dmr"});
}

// A real full file system: a small tmpfs of its own, filled up. Mounting
// needs the right to make a mount namespace; without it the case is
// skipped (the limit above stands in).
TEST_F(SaveFailureTest, AFullFileSystemIsReportedAndTheOldFileKept) {
  folder.MakeFolder("disk");
  const std::string disk = folder / "disk";
  const std::string result = RunInChild(
      [&] {
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) ||
            mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
          return std::string("skip");
        }
        PutOldFile("disk/game.dmr");
        std::ofstream filler(disk + "/filler", std::ios::binary);
        const std::vector<char> block(4096, 1);
        while (filler.write(block.data(), block.size())) filler.flush();
        filler.close();
        std::string found = SaveMustFail(disk + "/game.dmr", "No space");
        if (found.empty() && ReadFileBytes(disk + "/game.dmr") != OldBytes) found = "old file";
        if (found.empty() && folder.Names("disk") != std::vector<std::string>{"filler", "game.dmr"})
          found = "a temporary file is left";
        umount(disk.c_str());
        return found;
      },
      0);
  if (result == "skip") GTEST_SKIP() << "no tmpfs can be mounted here";
  EXPECT_EQ(result, "");
}

TEST_F(SaveFailureTest, ANewFileInAReadOnlyFolderIsReportedAndNothingMade) {
  folder.MakeFolder("locked");
  std::snprintf(Game.fileName, sizeof Game.fileName, "%s", (folder / "locked/new.dmr").c_str());
  ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod((folder / "locked").c_str(), 0555), 0);
  EXPECT_EQ(RunInChild([&] { return SaveMustFail(folder / "locked/new.dmr", "denied"); }, 1), "");
  EXPECT_TRUE(folder.Names("locked").empty());
}

}  // namespace
