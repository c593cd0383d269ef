// Another local user's links never lead a write onto a file of the
// player's: in a folder others may write to, a link at the saved game's name
// or in the settings folder is followed only when the player made it and it
// leads to the player's own file. The tests run as root, the player; the
// other user's links are made by a child that has become another user.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "storage/data_file.h"
#include "storage/preferences.h"
#include "storage/saved_game.h"
#include "tests/platform/child_process.h"
#include "tests/platform/environment.h"
#include "tests/storage/storage_fixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Every file under root: a regular file's bytes, a link's target.
std::map<std::string, std::string> Snapshot(const std::string& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string path = entry.path().string();
    if (entry.is_symlink()) {
      files[path] = "-> " + std::filesystem::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      const Bytes bytes = ReadFileBytes(path);
      files[path] = std::string(bytes.begin(), bytes.end());
    }
  }
  return files;
}

// The folders of the cases: shared/ as /tmp is (root's, sticky, open to
// all), theirs/ the other user's and open to all, home/ the player's.
class ForeignLinks : public StorageFixture {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "another user needs root";
    StorageFixture::SetUp();
    ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
    folder.MakeFolder("shared");
    folder.MakeFolder("theirs");
    folder.MakeFolder("home");
    ASSERT_EQ(chmod((folder / "shared").c_str(), 01777), 0);
    ASSERT_EQ(chmod((folder / "theirs").c_str(), 0777), 0);
    ASSERT_EQ(chown((folder / "theirs").c_str(), UnprivilegedId, UnprivilegedId), 0);
    folder.Write("home/precious.txt", {'m', 'i', 'n', 'e'});
    folder.Write("home/game.dmr", {1, 2, 3});
    folder.Write("theirs/their.txt", {'t'});
    ASSERT_EQ(chown((folder / "theirs/their.txt").c_str(), UnprivilegedId, UnprivilegedId), 0);
  }

  // A link at name (in folder) to target, made by the player or the other
  // user.
  void Link(const std::string& name, const std::string& target, int byOther) {
    const std::string at = folder / name;
    if (!byOther) {
      ASSERT_EQ(symlink(target.c_str(), at.c_str()), 0) << name;
      return;
    }
    const std::string made = RunInChild(
        [&] { return symlink(target.c_str(), at.c_str()) == 0 ? "" : std::strerror(errno); }, 1);
    ASSERT_EQ(made, "") << name;
  }
};

struct LinkCase {
  const char* name;
  const char* link;  // in the test's folder
  int byOther;
  const char* target;      // absolute in the test's folder when it begins with "/"
  const char* secondLink;  // a link the first leads to, or null
  int secondByOther;
  const char* written;  // the file the save writes, or null when refused
};

const LinkCase LinkCases[] = {
    {"TheirLinkInAStickyFolder", "shared/poker.dmr", 1, "/home/precious.txt", nullptr, 0, nullptr},
    {"TheirLinkInTheirFolder", "theirs/poker.dmr", 1, "/home/precious.txt", nullptr, 0, nullptr},
    {"TheirLinkToTheirFile", "shared/poker.dmr", 1, "/theirs/their.txt", nullptr, 0, nullptr},
    {"OurLinkToTheirFile", "shared/poker.dmr", 0, "/theirs/their.txt", nullptr, 0, nullptr},
    {"OurLinkThroughTheirs", "shared/a.dmr", 0, "/shared/b.dmr", "shared/b.dmr", 1, nullptr},
    {"OurLinkToANewFileInTheirFolder", "shared/poker.dmr", 0, "/theirs/new.dmr", nullptr, 0,
     nullptr},
    {"OurLinkToOurFile", "shared/poker.dmr", 0, "/home/game.dmr", nullptr, 0, "home/game.dmr"},
    {"OurRelativeLinkToOurFile", "shared/poker.dmr", 0, "../home/game.dmr", nullptr, 0,
     "home/game.dmr"},
    {"OurLinkThroughOurs", "shared/a.dmr", 0, "/shared/b.dmr", "shared/b.dmr", 0,
     "home/precious.txt"},
    {"OurLinkToANewFileOfOurs", "shared/poker.dmr", 0, "/home/new.dmr", nullptr, 0, "home/new.dmr"},
};

class LinkTable : public ForeignLinks, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkTable, ASaveGoesOnlyThroughThePlayersOwnLinksToThePlayersFiles) {
  const LinkCase& c = GetParam();
  const std::string target = c.target[0] == '/' ? folder.path() + c.target : c.target;
  Link(c.link, target, c.byOther);
  if (c.secondLink != nullptr) Link(c.secondLink, folder / "home/precious.txt", c.secondByOther);
  std::map<std::string, std::string> expected = Snapshot(folder.path());
  const int created = CreateDataFile((folder / c.link).c_str());
  const int error = DataFileError();
  const int done = created == 0 && WriteBlock("new", 3) == 0 && CommitDataFile() == 0;
  CloseDataFile();
  EXPECT_EQ(done, c.written != nullptr);
  if (c.written != nullptr) {
    expected[folder / c.written] = "new";
  } else {
    EXPECT_EQ(error, EACCES);
  }
  EXPECT_EQ(Snapshot(folder.path()), expected) << "only the file written changes";
}

std::string LinkCaseName(const ::testing::TestParamInfo<LinkCase>& param) {
  return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkTable, ::testing::ValuesIn(LinkCases), LinkCaseName);

// A plain Save of a game opened from a shared folder, where the other user
// has since put a link at its name: the notice, and the player's file kept.
TEST_F(ForeignLinks, SaveRefusesTheirLinkWithTheNotice) {
  Link("shared/poker.dmr", folder / "home/precious.txt", 1);
  const std::map<std::string, std::string> before = Snapshot(folder.path());
  std::snprintf(Game.fileName, sizeof Game.fileName, "%s", (folder / "shared/poker.dmr").c_str());
  SetGameModified(1);
  EXPECT_EQ(SaveGame(0), 1);
  ASSERT_EQ(NewBoxes(), 1);
  EXPECT_EQ(LastBoxText(), "The game could not be saved to \"" + (folder / "shared/poker.dmr") +
                               "\": Permission denied.");
  EXPECT_EQ(GameModified, 1);
  EXPECT_EQ(Snapshot(folder.path()), before);
}

// Start-up as far as the preferences go.
void StartUp() {
  LoadPreferences();
  SavePreferences();
}

// The settings folder under a shared one: another user's folder there, or
// the player's own that others may write to, is not used, and a link in it
// cuts nothing of the player's.
TEST_F(ForeignLinks, APreferencesFolderOthersControlIsNotUsed) {
  ScopedEnvironment config("XDG_CONFIG_HOME", (folder / "shared").c_str());
  for (int theirs : {1, 0}) {
    const std::string settings = folder / "shared/tallowmere-poker";
    if (theirs) {
      ASSERT_EQ(RunInChild([&] { return mkdir(settings.c_str(), 0777) == 0 ? "" : "mkdir"; }, 1),
                "");
    } else {
      ASSERT_EQ(mkdir(settings.c_str(), 0700), 0);
    }
    ASSERT_EQ(chmod(settings.c_str(), 0777), 0);
    const std::string kind = theirs ? "their folder" : "an open folder";
    StartUp();
    EXPECT_TRUE(std::filesystem::is_empty(settings)) << kind << ": no preferences written";
    Link("shared/tallowmere-poker/dmrpfs.pfs", folder / "home/precious.txt", 1);
    const std::map<std::string, std::string> before = Snapshot(folder.path());
    StartUp();
    EXPECT_EQ(Snapshot(folder.path()), before) << kind;
    EXPECT_EQ(Game.autoHold, 1) << "the defaults, for this run";
    EXPECT_EQ(NewBoxes(), 0);
    std::filesystem::remove_all(settings);
  }
}

}  // namespace
