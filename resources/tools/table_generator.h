// The main of a generator whose resources are small tables encoded as bytes
// (menus, dialog templates): each source becomes one file of OUT_DIR, and
// OUT_DIR/manifest.txt lists them for pack_resources as "TYPE ID FILE".
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

inline bool WriteGeneratedFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  return static_cast<bool>(file);
}

// sources: an array of records with id and file; encode(source, &bytes)
// false when a source cannot be encoded. Returns the process's exit code.
template <typename Source, size_t Count, typename Encode>
int GenerateTableResources(int argc, char** argv, const char* tool, const char* type,
                           const Source (&sources)[Count], Encode encode) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", tool);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  std::string manifest;
  for (const Source& source : sources) {
    std::string bytes;
    if (!encode(source, &bytes) || !WriteGeneratedFile(out / source.file, bytes)) {
      std::fprintf(stderr, "%s: cannot write %s %d\n", tool, type, source.id);
      return 1;
    }
    manifest += std::string(type) + " " + std::to_string(source.id) + " " + source.file + "\n";
  }
  if (!WriteGeneratedFile(out / "manifest.txt", manifest)) {
    std::fprintf(stderr, "%s: cannot write the manifest\n", tool);
    return 1;
  }
  return 0;
}
