/*
 * Writes each encoded picture to a file of its own and remembers it for the manifest. WriteCanvas
 * and WriteMask both go through WriteResource, which appends to a shared list, so WriteManifest
 * has to run after the last picture.
 */
#include "art/art_output.h"

#include <cstdio>
#include <fstream>

#include "art/stored_picture.h"

std::string ArtOutputDir;

// One manifest line per written resource, in writing order.
static std::vector<std::string> ManifestLines;

bool WriteResource(const char* type, int id, const std::vector<uint8_t>& bytes) {
  const std::string file = std::string(type) + "_" + std::to_string(id) + ".bin";
  std::ofstream out(ArtOutputDir + "/" + file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "make_art: cannot write %s\n", file.c_str());
    return false;
  }
  // Reached only if the stream reported no failure, so a failed resource gets no line. Picture 138
  // is listed as "picture 138 picture_138.bin".
  ManifestLines.push_back(std::string(type) + " " + std::to_string(id) + " " + file);
  return true;
}

bool WriteCanvas(int id, cairo_surface_t* canvas) {
  return WriteResource("picture", id, EncodePicture24(canvas));
}

bool WriteMask(int id, const ShapeMask& mask) {
  return WriteResource("picture", id, EncodeMask(mask));
}

bool WriteManifest() {
  std::ofstream out(ArtOutputDir + "/manifest.txt", std::ios::trunc);
  for (const std::string& line : ManifestLines) out << line << '\n';
  return static_cast<bool>(out);
}
