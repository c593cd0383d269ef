/*
 * Tests where the settings folder is looked for, how it is made and when it is refused. The path
 * tests set XDG_CONFIG_HOME and HOME through scoped overrides and compare the resulting path; the
 * others work on real folders inside a temporary one, changing modes and owner between calls.
 */
#include "platform/settings_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "tests/platform/environment.h"
#include "tests/platform/temp_folder.h"

namespace {

std::string Path() {
  char out[PATH_MAX];
  return SettingsFolderPath(out, sizeof out) ? out : "(none)";
}

TEST(SettingsFolder, AnAbsoluteConfigHomeIsTaken) {
  ScopedEnvironment config("XDG_CONFIG_HOME", "/somewhere/config");
  ScopedEnvironment home("HOME", "/home/player");
  EXPECT_EQ(Path(), "/somewhere/config/tallowmere-poker");
}

TEST(SettingsFolder, OtherwiseTheHomesConfigFolder) {
  ScopedEnvironment home("HOME", "/home/player");
  ScopedEnvironment config("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(Path(), "/home/player/.config/tallowmere-poker");
  // A relative value is passed over and the path falls back to HOME, so the folder never depends
  // on the current directory.
  config.Set("relative/config");
  EXPECT_EQ(Path(), "/home/player/.config/tallowmere-poker");
  config.Set("");
  EXPECT_EQ(Path(), "/home/player/.config/tallowmere-poker");
}

TEST(SettingsFolder, WithoutAHomeTheAccountsHome) {
  ScopedEnvironment config("XDG_CONFIG_HOME", nullptr);
  ScopedEnvironment home("HOME", nullptr);
  // With HOME unset too, the home folder comes from the account entry of the real user id.
  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(Path(), std::string(account->pw_dir) + "/.config/tallowmere-poker");
}

TEST(SettingsFolder, APathThatDoesNotFitIsNone) {
  ScopedEnvironment config("XDG_CONFIG_HOME", "/config");
  char out[8];
  EXPECT_FALSE(SettingsFolderPath(out, sizeof out));
  // The path needs 24 characters and a terminator. A failed call leaves an empty string, not a cut
  // path that might name another folder.
  EXPECT_STREQ(out, "");
}

TEST(SettingsFolder, MissingFoldersAreMadeOwnerOnly) {
  TempFolder folder;
  const std::string path = folder / "a/b/tallowmere-poker";
  ASSERT_TRUE(MakeSettingsFolder(path.c_str()));
  // The folders made on the way get mode 0700 as well, not just the last one.
  for (const std::string& made : {folder / "a", folder / "a/b", path}) {
    struct stat info;
    ASSERT_EQ(stat(made.c_str(), &info), 0) << made;
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  EXPECT_TRUE(MakeSettingsFolder(path.c_str())) << "an existing folder will do";
}

// A folder that another user owns or may write to could hold their link at
// the preferences file's name.
TEST(SettingsFolder, OnlyAPrivateFolderOfTheUsersIsUsed) {
  TempFolder folder;
  const std::string path = folder / "tallowmere-poker";
  ASSERT_TRUE(MakeSettingsFolder(path.c_str()));
  // Group and others may read or enter the folder; what counts is that they cannot write. 0500
  // shows that the owner's own write permission is not asked for.
  for (const mode_t mode : {0700, 0750, 0755, 0500}) {
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    EXPECT_TRUE(SettingsFolderIsPrivate(path.c_str())) << std::oct << mode;
  }
  // Write permission for the group (0720) or for others (0702) is enough to refuse, and the sticky
  // bit in 01777 does not make up for it.
  for (const mode_t mode : {0720, 0702, 0777, 01777}) {
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    EXPECT_FALSE(SettingsFolderIsPrivate(path.c_str())) << std::oct << mode;
    EXPECT_FALSE(MakeSettingsFolder(path.c_str())) << std::oct << mode;
  }
  // Back to a mode that passes, so that the owner is the one reason left for the refusal below.
  ASSERT_EQ(chmod(path.c_str(), 0700), 0);
  // Giving a folder to another user generally takes root, so this part is skipped for ordinary
  // users.
  if (geteuid() == 0) {
    ASSERT_EQ(chown(path.c_str(), geteuid() + 1, getegid()), 0);
    EXPECT_FALSE(SettingsFolderIsPrivate(path.c_str())) << "another user's";
  }
  EXPECT_FALSE(SettingsFolderIsPrivate((folder / "missing").c_str()));
}

TEST(SettingsFolder, AFileInTheWayIsNoFolder) {
  TempFolder folder;
  folder.Write("file", {1});
  EXPECT_FALSE(MakeSettingsFolder((folder / "file").c_str()));
  // Here the file stands where a parent folder is needed, so making the path fails further up.
  EXPECT_FALSE(MakeSettingsFolder((folder / "file/tallowmere-poker").c_str()));
}

}  // namespace
