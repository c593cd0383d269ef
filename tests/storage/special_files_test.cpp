// Save and the preferences write replace only regular files: a path that is,
// or whose symbolic link leads to, a device, a pipe, a socket or a folder is
// refused (Save with a notice naming the file, the preferences silently) and
// nothing on disk changes.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "storage/preferences.h"
#include "storage/saved_game.h"
#include "tests/platform/environment.h"
#include "tests/storage/storage_fixture.h"

namespace {

enum Kind { Pipe, Socket, Device, Folder };

struct Case {
  const char* name;
  Kind kind;
  int throughLink;     // the path is a symbolic link to the special file
  const char* reason;  // what the notice says
};

constexpr char NotRegular[] = "Not a regular file";
constexpr char IsFolder[] = "Is a directory";

const Case Cases[] = {
    {"Pipe", Pipe, 0, NotRegular},           {"Socket", Socket, 0, NotRegular},
    {"Device", Device, 0, NotRegular},       {"Folder", Folder, 0, IsFolder},
    {"LinkToPipe", Pipe, 1, NotRegular},     {"LinkToSocket", Socket, 1, NotRegular},
    {"LinkToDevice", Device, 1, NotRegular}, {"LinkToFolder", Folder, 1, IsFolder},
};

// Makes the special file at path: 1, 0 when this machine does not allow it.
int MakeSpecial(Kind kind, const std::string& path) {
  switch (kind) {
    case Pipe:
      return mkfifo(path.c_str(), 0600) == 0;
    case Device:
      // A node of the null device: only root may make one.
      return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    case Folder:
      return mkdir(path.c_str(), 0700) == 0;
    case Socket: {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      if (path.size() >= sizeof address.sun_path) return 0;
      std::memcpy(address.sun_path, path.c_str(), path.size());
      const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
      const int bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      close(fd);
      return bound;
    }
  }
  return 0;
}

mode_t TypeOf(const std::string& path, int followLink) {
  struct stat info;
  const int got = followLink ? stat(path.c_str(), &info) : lstat(path.c_str(), &info);
  return got == 0 ? info.st_mode & S_IFMT : 0;
}

class SpecialFilesTest : public StorageFixture, public ::testing::WithParamInterface<Case> {
 protected:
  // The special file at path, or a link there to one beside it; false when
  // it cannot be made here.
  bool Plant(const std::string& path) {
    const Case& c = GetParam();
    const std::string special = c.throughLink ? path + ".real" : path;
    if (!MakeSpecial(c.kind, special)) return false;
    if (c.throughLink && symlink(special.c_str(), path.c_str()) != 0) return false;
    linkType = TypeOf(path, 0);
    specialType = TypeOf(path, 1);
    return true;
  }

  // "" when path is as Plant left it.
  std::string Unchanged(const std::string& path) const {
    if (TypeOf(path, 0) != linkType) return "the path itself was replaced";
    if (TypeOf(path, 1) != specialType) return "the special file was replaced";
    return "";
  }

  mode_t linkType = 0;
  mode_t specialType = 0;
  ScopedEnvironment config{"XDG_CONFIG_HOME", (folder / "config").c_str()};
};

TEST_P(SpecialFilesTest, SaveRefusesItWithANoticeNamingTheFile) {
  folder.MakeFolder("games");
  const std::string path = folder / "games/game.dmr";
  if (!Plant(path)) GTEST_SKIP() << "this machine cannot make it";
  const std::vector<std::string> before = folder.Names("games");
  std::snprintf(Game.fileName, sizeof Game.fileName, "%s", path.c_str());
  SetGameModified(1);
  EXPECT_EQ(SaveGame(0), 1);
  EXPECT_EQ(GameModified, 1);
  ASSERT_EQ(NewBoxes(), 1);
  EXPECT_EQ(LastBoxText(),
            "The game could not be saved to \"" + path + "\": " + GetParam().reason + ".");
  EXPECT_EQ(Unchanged(path), "");
  EXPECT_EQ(folder.Names("games"), before) << "a temporary file is left";
}

TEST_P(SpecialFilesTest, ThePreferencesWriteRefusesItSilently) {
  folder.MakeFolder("config/tallowmere-poker");
  const std::string path = folder / "config/tallowmere-poker/dmrpfs.pfs";
  if (!Plant(path)) GTEST_SKIP() << "this machine cannot make it";
  const std::vector<std::string> before = folder.Names("config/tallowmere-poker");
  LoadPreferences();
  Game.soundOn = 0;
  SavePreferences();
  EXPECT_EQ(NewBoxes(), 0);
  EXPECT_EQ(Unchanged(path), "");
  EXPECT_EQ(folder.Names("config/tallowmere-poker"), before) << "a temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFilesTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
