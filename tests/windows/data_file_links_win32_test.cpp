// A save goes through a reparse point (a symbolic link, a junction, a
// mount point) only as it goes through a link on Linux: one the player
// made, or the system made in a folder of its own. Wine makes no reparse
// point (CreateSymbolicLinkW does nothing and says it did; junctions are not
// supported) but shows a Linux link to a folder as one: the build makes
// links\folder, leading to links\target, beside the test. Wine gives every
// file to the player, so whose a file is comes from the test, which answers
// the program's GetSecurityInfo, told apart for a handle of the point itself
// (opened with FILE_FLAG_OPEN_REPARSE_POINT) and for what it leads to, and,
// for a reparse point at the saved game's own name, its GetFileAttributesW.
#include <aclapi.h>
#include <gtest/gtest.h>
#include <sddl.h>
#include <windows.h>

#include <cwctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "storage/data_file.h"
#include "tests/windows/beside_test_program.h"
#include "tests/windows/import_hook.h"
#include "tests/windows/windows_temp_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;

constexpr wchar_t OtherUser[] = L"S-1-5-21-1-2-3-1001";
constexpr wchar_t LocalSystem[] = L"S-1-5-18";

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

// Where a handle leads, as the system names it at the end of every link.
std::wstring FinalPath(HANDLE handle) {
  wchar_t path[2048];
  const DWORD n = GetFinalPathNameByHandleW(handle, path, 2048, FILE_NAME_NORMALIZED);
  return n > 0 && n < 2048 ? Lower(path) : L"";
}

std::wstring FinalPath(const std::string& path) {
  const HANDLE handle = CreateFileW(Utf8Path(path).c_str(), FILE_READ_ATTRIBUTES, 7, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return L"";
  const std::wstring final = FinalPath(handle);
  CloseHandle(handle);
  return final;
}

// The owners the test gives, by final path and whether of the reparse
// point itself; any other is asked of Wine.
using Owned = std::pair<std::wstring, bool>;
std::map<Owned, std::wstring> owners;
// The paths shown as reparse points besides those Wine shows.
std::vector<std::wstring> reparsePoints;
// The handles open on a reparse point itself.
std::set<HANDLE> pointHandles;
ImportHook* securityHook = nullptr;
ImportHook* attributesHook = nullptr;
ImportHook* openHook = nullptr;
ImportHook* closeHook = nullptr;

HANDLE WINAPI OpenNoted(LPCWSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                        DWORD disposition, DWORD flags, HANDLE model) {
  auto* real = reinterpret_cast<decltype(&CreateFileW)>(openHook->original());
  const HANDLE handle = real(path, access, share, security, disposition, flags, model);
  if (handle != INVALID_HANDLE_VALUE && (flags & FILE_FLAG_OPEN_REPARSE_POINT))
    pointHandles.insert(handle);
  return handle;
}

BOOL WINAPI CloseNoted(HANDLE handle) {
  pointHandles.erase(handle);
  return reinterpret_cast<decltype(&CloseHandle)>(closeHook->original())(handle);
}

DWORD WINAPI OwnerAsTold(HANDLE handle, SE_OBJECT_TYPE type, SECURITY_INFORMATION what, PSID* owner,
                         PSID* group, PACL* dacl, PACL* sacl, PSECURITY_DESCRIPTOR* descriptor) {
  const auto told = owners.find({FinalPath(handle), pointHandles.count(handle) > 0});
  if (told == owners.end() || what != OWNER_SECURITY_INFORMATION) {
    auto* real = reinterpret_cast<decltype(&GetSecurityInfo)>(securityHook->original());
    return real(handle, type, what, owner, group, dacl, sacl, descriptor);
  }
  const std::wstring text = L"O:" + told->second;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(text.c_str(), SDDL_REVISION_1,
                                                            descriptor, nullptr)) {
    return GetLastError();
  }
  BOOL defaulted = FALSE;
  GetSecurityDescriptorOwner(*descriptor, owner, &defaulted);
  return ERROR_SUCCESS;
}

DWORD WINAPI AttributesAsTold(LPCWSTR path) {
  auto* real = reinterpret_cast<decltype(&GetFileAttributesW)>(attributesHook->original());
  const DWORD attributes = real(path);
  for (const std::wstring& point : reparsePoints) {
    if (attributes != INVALID_FILE_ATTRIBUTES && Lower(path) == point)
      return attributes | FILE_ATTRIBUTE_REPARSE_POINT;
  }
  return attributes;
}

// The folder beside the test that holds the build's link.
std::string Links() { return BesideTestProgram("links"); }

class DataFileLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    owners.clear();
    reparsePoints.clear();
    pointHandles.clear();
    securityHook = &security_;
    attributesHook = &attributes_;
    openHook = &open_;
    closeHook = &close_;
    for (const ImportHook* hook : {&security_, &attributes_, &open_, &close_})
      ASSERT_NE(hook->original(), nullptr);
  }
  void TearDown() override { CloseDataFile(); }

  // Writes bytes to path through the layer: 0 when committed, 1 when the
  // file was refused.
  static int WriteThrough(const std::string& path, const Bytes& bytes) {
    if (CreateDataFile(path.c_str()) != 0) return 1;
    if (WriteBlock(bytes.data(), static_cast<int32_t>(bytes.size())) != 0) return 2;
    return CommitDataFile() == 0 ? 0 : 3;
  }

  ImportHook security_{"advapi32.dll", "GetSecurityInfo", reinterpret_cast<void*>(OwnerAsTold)};
  ImportHook attributes_{"kernel32.dll", "GetFileAttributesW",
                         reinterpret_cast<void*>(AttributesAsTold)};
  ImportHook open_{"kernel32.dll", "CreateFileW", reinterpret_cast<void*>(OpenNoted)};
  ImportHook close_{"kernel32.dll", "CloseHandle", reinterpret_cast<void*>(CloseNoted)};
};

TEST_F(DataFileLinks, WineShowsALinuxFolderLinkAsAReparsePointAndThePlayersIsGoneThrough) {
  const std::string written = Links() + "\\target\\players.dmr";
  DeleteFileA(written.c_str());
  const DWORD attributes = GetFileAttributesA((Links() + "\\folder").c_str());
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
  EXPECT_EQ(WriteThrough(Links() + "\\folder\\players.dmr", {1, 2, 3}), 0);
  EXPECT_EQ(ReadFileBytes(written), (Bytes{1, 2, 3}));
  DeleteFileA(written.c_str());
}

struct FolderLinkCase {
  const char* name;
  const wchar_t* link;    // its owner; null for the player
  const wchar_t* folder;  // the owner of the folder the link is in
  int written;
};

const FolderLinkCase FolderLinkCases[] = {
    {"ThePlayersInAnotherUsersFolder", nullptr, OtherUser, 1},
    {"AnotherUsersInASharedFolder", OtherUser, LocalSystem, 0},
    {"AnotherUsersInTheirFolder", OtherUser, OtherUser, 0},
    {"AnotherUsersInThePlayersFolder", OtherUser, nullptr, 0},
    {"TheSystemsInItsFolder", LocalSystem, LocalSystem, 1},
    {"TheSystemsInAnotherUsersFolder", LocalSystem, OtherUser, 0},
};

class FolderLinkTable : public DataFileLinks,
                        public ::testing::WithParamInterface<FolderLinkCase> {};

TEST_P(FolderLinkTable, ASaveGoesThroughAFolderLinkOnlyAsOnLinux) {
  const FolderLinkCase& c = GetParam();
  // On Wine the link's own handle leads to what it names.
  if (c.link != nullptr) owners[{FinalPath(Links() + "\\folder"), true}] = c.link;
  if (c.folder != nullptr) owners[{FinalPath(Links()), false}] = c.folder;
  const std::string name = std::string(c.name) + ".dmr";
  const std::string written = Links() + "\\target\\" + name;
  DeleteFileA(written.c_str());
  const int result = WriteThrough(Links() + "\\folder\\" + name, {4, 5});
  if (c.written) {
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadFileBytes(written), (Bytes{4, 5}));
  } else {
    EXPECT_EQ(result, 1);
    EXPECT_EQ(DataFileError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(GetFileAttributesA(written.c_str()), INVALID_FILE_ATTRIBUTES) << "nothing made";
  }
  DeleteFileA(written.c_str());
}

INSTANTIATE_TEST_SUITE_P(Owners, FolderLinkTable, ::testing::ValuesIn(FolderLinkCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A reparse point at the saved game's own name is followed, as a link on
// Linux, only when it is the player's and leads to a file of the player's;
// a refused save leaves that file as it was and makes nothing.
struct NameLinkCase {
  const char* name;
  const wchar_t* point;   // the reparse point's owner; null for the player
  const wchar_t* target;  // the owner of the file it leads to
  int written;
};

const NameLinkCase NameLinkCases[] = {
    {"ThePlayersToThePlayersFile", nullptr, nullptr, 1},
    {"AnotherUsersToThePlayersFile", OtherUser, nullptr, 0},
    {"ThePlayersToAnotherUsersFile", nullptr, OtherUser, 0},
    {"TheSystemsToTheSystemsFile", LocalSystem, LocalSystem, 0},
};

class NameLinkTable : public DataFileLinks, public ::testing::WithParamInterface<NameLinkCase> {};

TEST_P(NameLinkTable, AReparsePointAtTheSavedGamesNameIsFollowedOnlyToThePlayersFile) {
  const NameLinkCase& c = GetParam();
  WindowsTempFolder folder;
  const std::string path = folder / "poker.dmr";
  folder.Write("poker.dmr", {1, 2, 3});
  reparsePoints.push_back(Lower(Utf8Path(path).wstring()));
  if (c.point != nullptr) owners[{FinalPath(path), true}] = c.point;
  if (c.target != nullptr) owners[{FinalPath(path), false}] = c.target;
  const int result = WriteThrough(path, {9});
  EXPECT_EQ(result, c.written ? 0 : 1);
  if (!c.written) {
    EXPECT_EQ(DataFileError(), ERROR_ACCESS_DENIED);
  }
  EXPECT_EQ(ReadFileBytes(path), c.written ? Bytes{9} : (Bytes{1, 2, 3}));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"poker.dmr"}) << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(Owners, NameLinkTable, ::testing::ValuesIn(NameLinkCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
