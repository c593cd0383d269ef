// For one test, whose a file is and which paths are reparse points, as
// the test says: Wine gives every file to the player and makes no reparse
// point of a file. The program's GetSecurityInfo answers with the owner the
// test gave, told apart for a handle of a reparse point itself (opened with
// FILE_FLAG_OPEN_REPARSE_POINT) and for what it leads to; its
// GetFileAttributesW adds FILE_ATTRIBUTE_REPARSE_POINT to the paths named.
#pragma once

#include <aclapi.h>
#include <sddl.h>
#include <windows.h>

#include <cwctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/file_bytes.h"
#include "tests/windows/import_hook.h"

constexpr wchar_t OtherUser[] = L"S-1-5-21-1-2-3-1001";
constexpr wchar_t LocalSystem[] = L"S-1-5-18";

namespace owners_as_told {

inline std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

// Where a handle leads, as the system names it at the end of every link.
inline std::wstring FinalPath(HANDLE handle) {
  wchar_t path[2048];
  const DWORD n = GetFinalPathNameByHandleW(handle, path, 2048, FILE_NAME_NORMALIZED);
  return n > 0 && n < 2048 ? Lower(path) : L"";
}

inline std::wstring FinalPath(const std::string& path) {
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
inline std::map<Owned, std::wstring> owners;
// The paths shown as reparse points besides those Wine shows.
inline std::vector<std::wstring> reparsePoints;
// The handles open on a reparse point itself.
inline std::set<HANDLE> pointHandles;
inline ImportHook* securityHook = nullptr;
inline ImportHook* attributesHook = nullptr;
inline ImportHook* openHook = nullptr;
inline ImportHook* closeHook = nullptr;

inline HANDLE WINAPI OpenNoted(LPCWSTR path, DWORD access, DWORD share,
                               LPSECURITY_ATTRIBUTES security, DWORD disposition, DWORD flags,
                               HANDLE model) {
  auto* real = reinterpret_cast<decltype(&CreateFileW)>(openHook->original());
  const HANDLE handle = real(path, access, share, security, disposition, flags, model);
  if (handle != INVALID_HANDLE_VALUE && (flags & FILE_FLAG_OPEN_REPARSE_POINT))
    pointHandles.insert(handle);
  return handle;
}

inline BOOL WINAPI CloseNoted(HANDLE handle) {
  pointHandles.erase(handle);
  return reinterpret_cast<decltype(&CloseHandle)>(closeHook->original())(handle);
}

inline DWORD WINAPI OwnerAsTold(HANDLE handle, SE_OBJECT_TYPE type, SECURITY_INFORMATION what,
                                PSID* owner, PSID* group, PACL* dacl, PACL* sacl,
                                PSECURITY_DESCRIPTOR* descriptor) {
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

inline DWORD WINAPI AttributesAsTold(LPCWSTR path) {
  auto* real = reinterpret_cast<decltype(&GetFileAttributesW)>(attributesHook->original());
  const DWORD attributes = real(path);
  for (const std::wstring& point : reparsePoints) {
    if (attributes != INVALID_FILE_ATTRIBUTES && Lower(path) == point)
      return attributes | FILE_ATTRIBUTE_REPARSE_POINT;
  }
  return attributes;
}

}  // namespace owners_as_told

class OwnersAsTold {
 public:
  OwnersAsTold() {
    using namespace owners_as_told;
    owners.clear();
    reparsePoints.clear();
    pointHandles.clear();
    securityHook = &security_;
    attributesHook = &attributes_;
    openHook = &open_;
    closeHook = &close_;
  }
  OwnersAsTold(const OwnersAsTold&) = delete;
  OwnersAsTold& operator=(const OwnersAsTold&) = delete;

  // Whether every function was found to answer for.
  bool installed() const {
    return security_.original() && attributes_.original() && open_.original() && close_.original();
  }
  // The owner (a SID's text) of what path leads to, or of the reparse point
  // at path itself.
  void Give(const std::string& path, bool point, const wchar_t* sid) {
    owners_as_told::owners[{owners_as_told::FinalPath(path), point}] = sid;
  }
  void ShowAsReparsePoint(const std::string& path) {
    owners_as_told::reparsePoints.push_back(owners_as_told::Lower(Utf8Path(path).wstring()));
  }
  void Forget() { owners_as_told::owners.clear(); }

 private:
  ImportHook security_{"advapi32.dll", "GetSecurityInfo",
                       reinterpret_cast<void*>(owners_as_told::OwnerAsTold)};
  ImportHook attributes_{"kernel32.dll", "GetFileAttributesW",
                         reinterpret_cast<void*>(owners_as_told::AttributesAsTold)};
  ImportHook open_{"kernel32.dll", "CreateFileW",
                   reinterpret_cast<void*>(owners_as_told::OpenNoted)};
  ImportHook close_{"kernel32.dll", "CloseHandle",
                    reinterpret_cast<void*>(owners_as_told::CloseNoted)};
};
