// Packs generated resource files into the executable's resource table.
//
//   pack_resources OUT_DIR MANIFEST...
//
// Each manifest line is "TYPE ID FILE" (TYPE one of picture, icon, wave, menu,
// dialog; FILE relative to the manifest's folder). Writes OUT_DIR/resource_blob.bin (all
// files back to back, each padded to 4 bytes), OUT_DIR/resource_blob.S (which
// embeds the blob) and OUT_DIR/resource_index.cpp (the sorted index). The
// output depends only on the manifests and files, so builds are repeatable.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "resources/resource_table.h"

namespace fs = std::filesystem;

namespace {

struct Entry {
  int type;
  int id;
  std::vector<char> bytes;
};

bool TypeFromName(const std::string& name, int* type) {
  static const std::map<std::string, int> kTypes = {{"picture", ResourcePicture},
                                                    {"icon", ResourceIcon},
                                                    {"wave", ResourceWave},
                                                    {"menu", ResourceMenu},
                                                    {"dialog", ResourceDialog}};
  auto it = kTypes.find(name);
  if (it == kTypes.end()) return false;
  *type = it->second;
  return true;
}

bool ReadFile(const fs::path& path, std::vector<char>* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool ReadManifest(const fs::path& manifest, std::vector<Entry>* entries) {
  std::ifstream in(manifest);
  if (!in) {
    std::fprintf(stderr, "pack_resources: cannot read %s\n", manifest.c_str());
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string type_name, file;
    Entry e{};
    if (!(fields >> type_name >> e.id >> file) || !TypeFromName(type_name, &e.type) || e.id < 1 ||
        e.id > 0xFFFF) {
      std::fprintf(stderr, "%s:%d: expected TYPE ID FILE\n", manifest.c_str(), number);
      return false;
    }
    if (!ReadFile(manifest.parent_path() / file, &e.bytes)) {
      std::fprintf(stderr, "%s:%d: cannot read %s\n", manifest.c_str(), number, file.c_str());
      return false;
    }
    entries->push_back(std::move(e));
  }
  return true;
}

bool WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  return static_cast<bool>(out);
}

std::string IndexSource(const std::vector<Entry>& entries) {
  std::ostringstream s;
  s << "// Written by pack_resources; do not edit.\n"
    << "#include \"resources/resource_index.h\"\n\n"
    << "const ResourceIndexEntry ResourceIndex[] = {\n";
  uint32_t offset = 0;
  for (const Entry& e : entries) {
    s << "    {" << e.type << ", " << e.id << ", " << offset << ", " << e.bytes.size() << "},\n";
    offset += static_cast<uint32_t>((e.bytes.size() + 3) / 4 * 4);
  }
  if (entries.empty()) s << "    {0, 0, 0, 0},\n";
  s << "};\n\nconst int ResourceIndexCount = " << entries.size() << ";\n";
  return s.str();
}

std::string Blob(const std::vector<Entry>& entries) {
  std::string blob;
  for (const Entry& e : entries) {
    blob.append(e.bytes.begin(), e.bytes.end());
    blob.append((4 - e.bytes.size() % 4) % 4, '\0');
  }
  return blob;
}

// Run through the C preprocessor: Windows objects (COFF) have no symbol
// types or sizes and name their read-only section .rdata, and 32-bit Windows
// prefixes C names with an underscore; WebAssembly objects give each data
// symbol a section of its own and have no stack note.
std::string AssemblySource(const fs::path& blob) {
  std::ostringstream s;
  s << "/* Written by pack_resources; do not edit. */\n"
    << "#if defined(_WIN32) && !defined(_WIN64)\n"
    << "#define BLOB _ResourceBlob\n"
    << "#else\n"
    << "#define BLOB ResourceBlob\n"
    << "#endif\n"
    << "#ifdef _WIN32\n"
    << "    .section .rdata,\"dr\"\n"
    << "#elif defined(__wasm__)\n"
    << "    .section .rodata.ResourceBlob,\"\",@\n"
    << "#else\n"
    << "    .section .rodata\n"
    << "#endif\n"
    << "    .balign 16\n"
    << "    .globl BLOB\n"
    << "#ifndef _WIN32\n"
    << "    .type BLOB, @object\n"
    << "#endif\n"
    << "BLOB:\n"
    << "    .incbin \"" << blob.string() << "\"\n"
    << "    .byte 0\n"
    << "#ifndef _WIN32\n"
    << "    .size BLOB, . - BLOB\n"
    << "#endif\n"
    << "#if !defined(_WIN32) && !defined(__wasm__)\n"
    << "    .section .note.GNU-stack,\"\",@progbits\n"
    << "#endif\n";
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pack_resources OUT_DIR MANIFEST...\n");
    return 2;
  }
  const fs::path out_dir = argv[1];
  std::vector<Entry> entries;
  for (int i = 2; i < argc; ++i) {
    if (!ReadManifest(argv[i], &entries)) return 1;
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.type, a.id) < std::tie(b.type, b.id);
  });
  for (size_t i = 1; i < entries.size(); ++i) {
    if (entries[i].type == entries[i - 1].type && entries[i].id == entries[i - 1].id) {
      std::fprintf(stderr, "pack_resources: resource %d of type %d given twice\n", entries[i].id,
                   entries[i].type);
      return 1;
    }
  }
  fs::create_directories(out_dir);
  const fs::path blob = fs::absolute(out_dir / "resource_blob.bin");
  const bool ok = WriteFile(blob, Blob(entries)) &&
                  WriteFile(out_dir / "resource_blob.S", AssemblySource(blob)) &&
                  WriteFile(out_dir / "resource_index.cpp", IndexSource(entries));
  if (!ok) {
    std::fprintf(stderr, "pack_resources: cannot write to %s\n", out_dir.c_str());
    return 1;
  }
  return 0;
}
