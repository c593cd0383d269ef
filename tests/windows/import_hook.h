// For one test, a function the test program imports from a system DLL
// answered by the test instead: its entry in the program's import table is
// written over, so every call the program's own code makes of it (the
// layer under test included) reaches the test's function, and the entry is
// put back at the end. How a test sees what Wine cannot make, or counts
// calls that leave no trace.
#pragma once

#include <windows.h>

#include <cstring>

class ImportHook {
 public:
  // dll as the import table names it ("kernel32.dll", any case).
  ImportHook(const char* dll, const char* function, void* replacement)
      : ImportHook(FindSlot(dll, function), replacement) {}
  // A slot the test names itself: one of a delay-loaded DLL, which the
  // linker leaves out of the table's directory (its __imp_ symbol).
  ImportHook(void** slot, void* replacement) : slot_(slot) {
    if (slot_ != nullptr) original_ = Swap(slot_, replacement);
  }
  ~ImportHook() {
    if (slot_ != nullptr) Swap(slot_, original_);
  }
  ImportHook(const ImportHook&) = delete;
  ImportHook& operator=(const ImportHook&) = delete;

  // Null when the program does not import the function.
  void* original() const { return original_; }

 private:
  static void** FindSlot(const char* dll, const char* function) {
    auto* base = reinterpret_cast<unsigned char*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         entry->Name != 0; ++entry) {
      if (_stricmp(reinterpret_cast<const char*>(base + entry->Name), dll) != 0) continue;
      if (void** slot = FindIn(base, entry->OriginalFirstThunk, entry->FirstThunk, function))
        return slot;
    }
    return nullptr;
  }

  // The slot of function in one DLL's table of names and its table of
  // addresses.
  static void** FindIn(unsigned char* base, DWORD namesAt, DWORD slotsAt, const char* function) {
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + namesAt);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + slotsAt);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* name =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(name->Name), function) == 0)
        return reinterpret_cast<void**>(&slots->u1.Function);
    }
    return nullptr;
  }

  static void* Swap(void** slot, void* value) {
    DWORD old = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old);
    void* previous = *slot;
    *slot = value;
    VirtualProtect(slot, sizeof *slot, old, &old);
    return previous;
  }

  void** slot_ = nullptr;
  void* original_ = nullptr;
};
