// The Windows programs' own resources, read from the built .exe files the
// way Windows reads them: the icon, the version and the manifest; and that
// they need no DLL but the system's.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// The programs lie in the build folder, two folders above this test.
std::string BuiltProgram(const char* name) {
  // A failed look-up gives a length of 0 and so an empty path, which makes the later load fail
  // rather than read stray characters.
  char self[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, self, sizeof self);
  std::string path(self, n);
  // The first cut takes off the test's own file name and the next two take off folders:
  // C:\b\tests\windows\t.exe becomes C:\b\tests\windows, then C:\b\tests, then C:\b.
  for (int up = 0; up < 3; ++up) path = path.substr(0, path.find_last_of("\\/"));
  return path + "\\" + name;
}

// The parameter is a program's file name, so each TEST_P below runs once for each program listed
// at the end.
class ProgramResourcesTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // Mapped as data only: the program's code does not run and its imports are not loaded, yet its
    // resources can be found.
    module = LoadLibraryExA(BuiltProgram(GetParam()).c_str(), nullptr,
                            LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    // A fatal failure here skips the test's body, so the bodies use module unchecked. TearDown
    // still runs, hence its null check.
    ASSERT_NE(module, nullptr) << BuiltProgram(GetParam());
  }
  void TearDown() override {
    if (module != nullptr) FreeLibrary(module);
  }

  // The bytes of one resource, or an empty string when there is none, which then fails the
  // caller's size or text check. FindResourceA takes the name before the type, the reverse of this
  // method.
  std::string Resource(LPCSTR type, LPCSTR name) const {
    const HRSRC found = FindResourceA(module, name, type);
    if (found == nullptr) return "";
    const HGLOBAL loaded = LoadResource(module, found);
    // The locked memory belongs to the module and is not freed by itself. The copy is made by
    // size, so zero bytes within an icon group survive.
    return std::string(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
  }

  HMODULE module = nullptr;
};

TEST_P(ProgramResourcesTest, TheIconHasIcon176sSizesAndTheLargeOnes) {
  const std::string group = Resource(RT_GROUP_ICON, MAKEINTRESOURCEA(176));
  // An icon group is a 6-byte header, with the image count at offset 4, and then 14 bytes for each
  // image. Six images make 6 + 14 * 6 = 90 bytes. The exact size check keeps the loop below inside
  // the string.
  ASSERT_GE(group.size(), 6u);
  const int count = static_cast<unsigned char>(group[4]);
  ASSERT_EQ(group.size(), 6u + 14u * count);
  std::set<int> sides;
  for (int i = 0; i < count; ++i) {
    const int width = static_cast<unsigned char>(group[6 + 14 * i]);
    // The width is one byte, which cannot hold 256, so the format writes 0 for it. The set folds
    // together images of one size.
    sides.insert(width == 0 ? 256 : width);
  }
  EXPECT_EQ(sides, (std::set<int>{16, 32, 48, 64, 128, 256}));
  for (const int side : {16, 32, 48, 256}) {
    // Loading makes Windows decode the image itself, beyond what the group's list claims. Without
    // LR_SHARED the icon is the test's to destroy.
    HICON icon = static_cast<HICON>(
        LoadImageA(module, MAKEINTRESOURCEA(176), IMAGE_ICON, side, side, LR_DEFAULTCOLOR));
    EXPECT_NE(icon, nullptr) << side;
    if (icon != nullptr) DestroyIcon(icon);
  }
}

TEST_P(ProgramResourcesTest, TheManifestAsksForPerMonitorAwarenessAndNoElevation) {
  const std::string manifest = Resource(RT_MANIFEST, MAKEINTRESOURCEA(1));
  // Newer Windows reads PerMonitorV2, while older versions know only the true/pm form, so the
  // manifest needs both.
  EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
  EXPECT_NE(manifest.find("true/pm"), std::string::npos);
  EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
  EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
}

TEST_P(ProgramResourcesTest, TheVersionNamesTheProgram) {
  const std::string path = BuiltProgram(GetParam());
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, info.data()));
  struct Case {
    const char* key;
    std::string value;
  };
  for (const Case& c : {Case{"ProductName", "Tallowmere Poker"}, Case{"FileVersion", "1.0.0"},
                        Case{"OriginalFilename", GetParam()},
                        Case{"LegalCopyright", "Copyright (C) Tallowmere Poker maintainers"}}) {
    char* value = nullptr;
    UINT length = 0;
    const std::string query = std::string("\\StringFileInfo\\040904E4\\") + c.key;
    // value is set to point into info, so it needs no freeing but is good only while info lives.
    ASSERT_TRUE(VerQueryValueA(info.data(), query.c_str(), reinterpret_cast<void**>(&value), &length))
        << c.key;
    EXPECT_EQ(std::string(value), c.value) << c.key;
  }
}

// The DLLs in the program's import table, the ones loaded with it, in
// lower case.
std::vector<std::string> ImportedDlls(const char* program) {
  std::vector<std::string> names;
  // Mapped as an image, so the table's relative addresses work when added to base, which a
  // data-file mapping would not allow. The DLLs it names are not loaded.
  const auto* base = reinterpret_cast<const unsigned char*>(
      LoadLibraryExA(BuiltProgram(program).c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES));
  // An empty list also stands for a failed load, so both callers check for it: their loops alone
  // would pass on no names.
  if (base == nullptr) return names;
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  // The table has no count; a descriptor whose Name is 0 ends it.
  for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       entry->Name != 0; ++entry) {
    std::string name = reinterpret_cast<const char*>(base + entry->Name);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The name is copied because the text it came from goes away with FreeLibrary.
    names.push_back(name);
  }
  FreeLibrary(reinterpret_cast<HMODULE>(const_cast<unsigned char*>(base)));
  return names;
}

// Every DLL the program imports is one of Windows' own: no C++ runtime,
// libgcc or thread library needs to lie beside it.
TEST_P(ProgramResourcesTest, OnlyTheSystemsDllsAreImported) {
  const std::set<std::string> system = {"advapi32.dll", "comdlg32.dll", "gdi32.dll",
                                        "kernel32.dll", "msvcrt.dll",   "ole32.dll",
                                        "shell32.dll",  "user32.dll",   "winmm.dll"};
  const std::vector<std::string> dlls = ImportedDlls(GetParam());
  for (const std::string& name : dlls) EXPECT_TRUE(system.count(name)) << name;
  EXPECT_FALSE(dlls.empty());
}

// The game starts with only what its splash needs: the file dialogs, the
// shell's folder look-up and the sound library load at their first use.
TEST(GameImportsTest, LibrariesOfLaterUseLoadWhenFirstCalled) {
  const std::vector<std::string> dlls = ImportedDlls("tallowmere-poker.exe");
  ASSERT_FALSE(dlls.empty());
  // A delay-loaded DLL is listed in a directory of its own, not the one ImportedDlls reads. Moving
  // one of these back to ordinary linking would pass the test above, which allows them all, but
  // fail here.
  for (const char* later : {"comdlg32.dll", "shell32.dll", "ole32.dll", "winmm.dll"})
    EXPECT_EQ(std::count(dlls.begin(), dlls.end(), later), 0) << later;
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramResourcesTest,
                         ::testing::Values("tallowmere-poker.exe", "tallowmere-advisor.exe"),
                         [](const auto& param) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so the file names cannot serve. A third program would need a
                           // name of its own here, as duplicates are refused.
                           return std::string(std::strcmp(param.param, "tallowmere-poker.exe") == 0
                                                  ? "game"
                                                  : "advisor");
                         });

}  // namespace
