/*
 * Runs the data file layer against real files in a temporary folder and compares what is on the
 * disk afterwards. A write goes CreateDataFile, WriteBlock, CommitDataFile: the bytes collect in a
 * temporary file beside the target, and the commit renames it into place. A read goes
 * OpenDataFile, ReadBlock, CloseDataFile. The calls pass no handle, so the layer itself keeps the
 * open file, the last error and the observer from one call to the next. Further tests cover saved
 * games from Linux, the flush and rename of a commit, and the choice of temporary names.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <string>
#include <vector>

#include "storage/data_file.h"
#include "storage/saved_game_image.h"
#include "tests/windows/beside_test_program.h"
#include "tests/windows/import_hook.h"
#include "tests/windows/windows_temp_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;

// TearDown runs before the folder member is destroyed, so the layer has closed its file by then.
// It also takes the observer off, since the layer would otherwise keep calling it in later tests.
class WindowsDataFileTest : public ::testing::Test {
 protected:
  void TearDown() override {
    CloseDataFile();
    SetDataFileObserver(nullptr);
  }

  // Writes bytes to path through the layer: 0 when committed.
  static int WriteThrough(const std::string& path, const Bytes& bytes) {
    // -1 means the file was refused before anything was written; 1 means a failed block, or
    // whatever CommitDataFile returned. A test can so tell a refusal from a failed replace.
    if (CreateDataFile(path.c_str()) != 0) return -1;
    if (WriteBlock(bytes.data(), static_cast<int32_t>(bytes.size())) != 0) return 1;
    return CommitDataFile();
  }

  WindowsTempFolder folder;
};

TEST_F(WindowsDataFileTest, TheFolderIsNamedWithItsDriveLetter) {
  // Ends the test on a short path, because the checks below index into it.
  ASSERT_GE(folder.path().size(), 3u);
  EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(folder.path()[0])));
  EXPECT_EQ(folder.path().substr(1, 2), ":\\");
}

TEST_F(WindowsDataFileTest, AWrittenFileTakesThePlaceOfTheOldOneOnlyWhenCommitted) {
  folder.Write("f.dmr", {9, 9});
  ASSERT_EQ(CreateDataFile((folder / "f.dmr").c_str()), 0);
  EXPECT_EQ(WriteBlock("abc", 3), 0);
  EXPECT_EQ(ReadFileBytes(folder / "f.dmr"), (Bytes{9, 9})) << "nothing in place yet";
  // The two names are the old f.dmr and the temporary file; after the commit only f.dmr is left,
  // because the rename uses up the temporary.
  EXPECT_EQ(folder.Names().size(), 2u) << "the temporary file beside it";
  EXPECT_EQ(CommitDataFile(), 0);
  EXPECT_EQ(ReadFileBytes(folder / "f.dmr"), (Bytes{'a', 'b', 'c'}));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"f.dmr"});
}

// Closing is how a write is given up: the temporary file goes and the old bytes stay.
TEST_F(WindowsDataFileTest, AWrittenFileClosedWithoutCommitLeavesNothing) {
  folder.Write("f.dmr", {9, 9});
  ASSERT_EQ(CreateDataFile((folder / "f.dmr").c_str()), 0);
  EXPECT_EQ(WriteBlock("abc", 3), 0);
  CloseDataFile();
  EXPECT_EQ(ReadFileBytes(folder / "f.dmr"), (Bytes{9, 9}));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"f.dmr"});
}

TEST_F(WindowsDataFileTest, AFailedReplaceLeavesTheOldFileByteIdentical) {
  const Bytes old = {1, 2, 3, 4, 5, 6, 7, 8};
  folder.Write("f.dmr", old);
  // Open without sharing deletion, as another program might hold it: the
  // rename over it must fail.
  const HANDLE holder = CreateFileA((folder / "f.dmr").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  // The result 1, not -1, shows that the file was accepted at first and the failure came later,
  // with the new bytes already meant for the temporary file.
  EXPECT_EQ(WriteThrough(folder / "f.dmr", Bytes(304, 0xee)), 1);
  CloseHandle(holder);
  EXPECT_NE(DataFileError(), 0);
  EXPECT_STRNE(DataFileErrorText(), "");
  EXPECT_EQ(ReadFileBytes(folder / "f.dmr"), old);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"f.dmr"}) << "no temporary file left";
}

// Each refusal comes from CreateDataFile or OpenDataFile itself, before a byte is written. The
// last check lists a folder with a trailing backslash and shows that no refused call left a
// temporary file.
TEST_F(WindowsDataFileTest, ReadOnlyFilesFoldersAndMissingFoldersAreRefused) {
  folder.Write("locked.dmr", {5});
  ASSERT_TRUE(SetFileAttributesA((folder / "locked.dmr").c_str(), FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(CreateDirectoryA((folder / "d").c_str(), nullptr));
  EXPECT_EQ(CreateDataFile((folder / "locked.dmr").c_str()), 1);
  EXPECT_EQ(DataFileError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(CreateDataFile((folder / "d").c_str()), 1);
  EXPECT_EQ(CreateDataFile((folder / "missing\\f.dmr").c_str()), 1);
  EXPECT_EQ(OpenDataFile((folder / "d").c_str()), 1);
  EXPECT_EQ(OpenDataFile((folder / "missing.dmr").c_str()), 1);
  EXPECT_NE(DataFileError(), 0);
  EXPECT_EQ(ReadFileBytes(folder / "locked.dmr"), Bytes{5});
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"d\\", "locked.dmr"}));
}

TEST_F(WindowsDataFileTest, DevicesAreNoRegularFiles) {
  // The last entry expects NUL to mean the device even with a folder in front; the empty folder at
  // the end shows that no file of that name was made.
  for (const std::string& device : {std::string("NUL"), std::string("CON"), folder / "NUL"}) {
    EXPECT_EQ(CreateDataFile(device.c_str()), 1) << device;
    EXPECT_EQ(DataFileError(), DataFileNotRegular) << device;
    EXPECT_STREQ(DataFileErrorText(), "Not a regular file");
    // Opened, a device is no disk file; one that cannot be opened (a
    // console where there is none) fails as it is.
    EXPECT_EQ(OpenDataFile(device.c_str()), 1) << device;
    EXPECT_NE(DataFileError(), 0) << device;
  }
  // NUL can be opened whether or not there is a console, so here the exact error is checked, not
  // just that there is one.
  ASSERT_EQ(OpenDataFile("NUL"), 1);
  EXPECT_EQ(DataFileError(), DataFileNotRegular);
  EXPECT_TRUE(folder.Names().empty());
}

// Sets a file's last write to hours ago.
void MakeOld(const std::string& path, int hours) {
  // FILE_WRITE_ATTRIBUTES is all the access SetFileTime needs.
  const HANDLE handle = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  // A FILETIME is two 32-bit halves; joined into 64 bits, the subtraction borrows across them
  // correctly.
  ULARGE_INTEGER time{{now.dwLowDateTime, now.dwHighDateTime}};
  // File times count units of 100 nanoseconds, so an hour is 3600 * 10,000,000 = 36,000,000,000 of
  // them, and 2 hours are 72,000,000,000.
  time.QuadPart -= static_cast<ULONGLONG>(hours) * 36000000000ull;
  const FILETIME old{time.LowPart, time.HighPart};
  // The null arguments leave the creation and access times as they are.
  SetFileTime(handle, nullptr, nullptr, &old);
  CloseHandle(handle);
}

TEST_F(WindowsDataFileTest, AWriteRemovesTheTemporariesOfKilledWritesOnceOld) {
  // Only the program's own name is taken; the earlier pattern and a name a
  // person could give stay.
  const std::vector<std::string> old = {".tallowmere-save.1-0.tmp", ".tallowmere-1-0.tmp",
                                        ".tallowmere-save.backup-1.tmp", "other.tmp"};
  // All four are made two hours old, but only the first has the program's prefix followed by two
  // numbers, so it alone goes. The file for 2-0 has such a name too and stays because it is new.
  for (const std::string& name : old) folder.Write(name, {1});
  folder.Write(".tallowmere-save.2-0.tmp", {2});
  for (const std::string& name : old) MakeOld(folder / name, 2);
  ASSERT_EQ(WriteThrough(folder / "f.dmr", {4}), 0);
  EXPECT_EQ(folder.Names(),
            (std::vector<std::string>{".tallowmere-1-0.tmp", ".tallowmere-save.2-0.tmp",
                                      ".tallowmere-save.backup-1.tmp", "f.dmr", "other.tmp"}))
      << "a recent one may belong to a running copy; other names are not ours";
}

TEST_F(WindowsDataFileTest, EitherSlashSeparatesFolders) {
  ASSERT_TRUE(CreateDirectoryA((folder / "sub").c_str(), nullptr));
  // The path mixes both separators: backslashes from the folder, then a forward slash before the
  // file name.
  std::string forward = folder / "sub/f.dmr";
  EXPECT_EQ(WriteThrough(forward, {1}), 0);
  EXPECT_EQ(ReadFileBytes(folder / "sub\\f.dmr"), Bytes{1});
  ASSERT_EQ(OpenDataFile(forward.c_str()), 0);
  unsigned char byte = 0;
  EXPECT_EQ(ReadBlock(&byte, 1), 0);
  EXPECT_EQ(byte, 1);
}

TEST_F(WindowsDataFileTest, ARelativePathIsWrittenInTheCurrentDirectory) {
  char before[MAX_PATH];
  ASSERT_NE(GetCurrentDirectoryA(sizeof before, before), 0u);
  ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
  // The result is kept and checked only after the old directory is back. The current directory
  // belongs to the whole process, and Windows does not delete a folder that is some process's
  // current one.
  const int committed = WriteThrough("rel.dmr", {'z'});
  ASSERT_TRUE(SetCurrentDirectoryA(before));
  EXPECT_EQ(committed, 0);
  EXPECT_EQ(ReadFileBytes(folder / "rel.dmr"), Bytes{'z'});
}

TEST_F(WindowsDataFileTest, AReadGoesAsFarAsTheFileAndKeepsTheRest) {
  folder.Write("f.dmr", {1, 2, 3});
  ASSERT_EQ(OpenDataFile((folder / "f.dmr").c_str()), 0);
  // The 7s mark bytes that no read touched. The second read asks for 2 bytes where 1 is left: it
  // delivers the 3, leaves the last 7 alone and still returns 0, so the return value does not tell
  // a caller that a read came up short.
  unsigned char bytes[4] = {7, 7, 7, 7};
  EXPECT_EQ(ReadBlock(bytes, 2), 0);
  EXPECT_EQ(ReadBlock(bytes + 2, 2), 0);
  EXPECT_EQ(Bytes(bytes, bytes + 4), (Bytes{1, 2, 3, 7}));
  EXPECT_EQ(ReadBlock(bytes, 4), 0) << "at the end: nothing delivered, no failure";
  EXPECT_EQ(WriteBlock("x", 1), 1) << "the file open is for reading";
}

// What the observer saw: the path asked for, never the temporary one.
std::vector<std::string> seen;
// Joins the call into one string, kind, path and byte count, so that a test can compare the whole
// sequence at once. The list is global because the observer gets no pointer of its own.
void Observe(int kind, const char* path, int bytes) {
  seen.push_back(std::to_string(kind) + " " + path + " " + std::to_string(bytes));
}

TEST_F(WindowsDataFileTest, ASavedGameImageGoesToTheDiskByteForByte) {
  GameState game{};
  game.credits = 1234;
  game.bet = 5;
  game.cards[0] = 51;
  game.dealt[51] = 1;
  unsigned char image[SavedGameSize];
  EncodeSavedGame(game, image);
  // The list outlives a test, so it is emptied before the observer is set.
  seen.clear();
  SetDataFileObserver(Observe);
  const std::string path = folder / "game.dmr";
  ASSERT_EQ(WriteThrough(path, Bytes(image, image + SavedGameSize)), 0);
  EXPECT_EQ(ReadFileBytes(path), Bytes(image, image + SavedGameSize));
  ASSERT_EQ(OpenDataFile(path.c_str()), 0);
  unsigned char back[SavedGameSize] = {};
  EXPECT_EQ(ReadBlock(back, SavedGameSize), 0);
  CloseDataFile();
  GameState read{};
  DecodeSavedGame(back, &read);
  EXPECT_EQ(read.credits, 1234);
  EXPECT_EQ(read.cards[0], 51);
  // One entry for the write (kind 1) and one for the read (kind 0), each with the full 304 bytes.
  // ReadFileBytes adds none, as it does not go through the layer.
  EXPECT_EQ(seen, (std::vector<std::string>{"1 " + path + " 304", "0 " + path + " 304"}));
}

}  // namespace

namespace {

// Saved games written on Linux (the fuzz corpus), copied beside the test.
std::string LinuxSavedGame(const char* name) {
  return BesideTestProgram(std::string("linux_saved_games\\") + name);
}

// Decoding and encoding again must give back each byte, so the decoder may drop nothing these
// files hold. The size is checked first because ReadBlock reports a short file as success.
TEST_F(WindowsDataFileTest, LinuxSavedGamesReadAndWriteBackByteForByte) {
  for (const char* name : {"new_game.dmr", "drawing_two_held.dmr", "paid_full_house.dmr"}) {
    const Bytes written = ReadFileBytes(LinuxSavedGame(name));
    ASSERT_EQ(written.size(), static_cast<size_t>(SavedGameSize)) << name;
    ASSERT_EQ(OpenDataFile(LinuxSavedGame(name).c_str()), 0) << name;
    unsigned char image[SavedGameSize] = {};
    EXPECT_EQ(ReadBlock(image, SavedGameSize), 0);
    CloseDataFile();
    GameState game{};
    DecodeSavedGame(image, &game);
    unsigned char again[SavedGameSize];
    EncodeSavedGame(game, again);
    ASSERT_EQ(WriteThrough(folder / name, Bytes(again, again + SavedGameSize)), 0) << name;
    EXPECT_EQ(ReadFileBytes(folder / name), written) << name;
  }
}

}  // namespace

namespace {

// A commit is on the disk before it counts as done: the written file is
// flushed before the rename, and the rename itself waits for the disk.
// The program's FlushFileBuffers and MoveFileExW are the test's, which count
// and pass the call on.
int flushes = 0;
std::vector<DWORD> moveFlags;
// The replacements are plain functions with no argument to carry their hook, so they find it
// through these pointers. They point to locals of the test and hold only while it runs.
ImportHook* flushHook = nullptr;
ImportHook* moveHook = nullptr;

// Goes through original(), since a call to FlushFileBuffers by name would come back here. The
// signature and WINAPI have to match the system's function, as the cast keeps the compiler from
// checking.
BOOL WINAPI CountFlush(HANDLE handle) {
  ++flushes;
  return reinterpret_cast<decltype(&FlushFileBuffers)>(flushHook->original())(handle);
}

// Keeps the flags and returns the system's own result, so the commit really renames the file.
BOOL WINAPI NoteMove(LPCWSTR from, LPCWSTR to, DWORD flags) {
  moveFlags.push_back(flags);
  return reinterpret_cast<decltype(&MoveFileExW)>(moveHook->original())(from, to, flags);
}

TEST_F(WindowsDataFileTest, ACommitFlushesTheFileAndRenamesWithWriteThrough) {
  ImportHook flush("kernel32.dll", "FlushFileBuffers", reinterpret_cast<void*>(CountFlush));
  ImportHook move("kernel32.dll", "MoveFileExW", reinterpret_cast<void*>(NoteMove));
  ASSERT_NE(flush.original(), nullptr);
  ASSERT_NE(move.original(), nullptr);
  // Both pointers have to be set before the first call into the layer, because the replacements
  // follow them without a check.
  flushHook = &flush;
  moveHook = &move;
  flushes = 0;
  moveFlags.clear();
  ASSERT_EQ(CreateDataFile((folder / "f.dmr").c_str()), 0);
  ASSERT_EQ(WriteBlock("abc", 3), 0);
  EXPECT_EQ(flushes, 0) << "nothing flushed before the commit";
  ASSERT_EQ(CommitDataFile(), 0);
  EXPECT_EQ(flushes, 1);
  ASSERT_EQ(moveFlags.size(), 1u);
  // Equality allows no further flag: the rename replaces the old file and returns only once the
  // move is on the disk.
  EXPECT_EQ(moveFlags[0], static_cast<DWORD>(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
  EXPECT_EQ(ReadFileBytes(folder / "f.dmr"), (Bytes{'a', 'b', 'c'}));
}

// A killed copy that had this process's id may have left temporaries of
// that id: the name is tried anew, up to a hundred times.
TEST_F(WindowsDataFileTest, ATemporaryNameTakenIsTriedAgainAHundredTimes) {
  const std::string prefix = ".tallowmere-save." + std::to_string(GetCurrentProcessId()) + "-";
  // Takes the numbers 0 to 98, which leaves 99 as the last name to try. The files are new, so the
  // clearing of old temporaries does not touch them.
  for (int n = 0; n < 99; ++n) folder.Write(prefix + std::to_string(n) + ".tmp", {7});
  EXPECT_EQ(WriteThrough(folder / "f.dmr", {1}), 0) << "the hundredth name is free";
  EXPECT_EQ(ReadFileBytes(folder / "f.dmr"), Bytes{1});
  // The first commit renamed its temporary to f.dmr and so freed 99 again; with that taken too,
  // CreateDataFile itself fails, hence -1. The folder then holds 100 temporaries and f.dmr, 101
  // names.
  folder.Write(prefix + "99.tmp", {7});
  EXPECT_EQ(WriteThrough(folder / "f.dmr", {2}), -1) << "every name taken";
  EXPECT_EQ(ReadFileBytes(folder / "f.dmr"), Bytes{1});
  EXPECT_EQ(folder.Names().size(), 101u) << "the others' temporaries stay, being recent";
}

}  // namespace
