// write_icon_file OUT ICON PNG...: writes the Windows program icon OUT, an
// .ico file with the images of ICON (icon resource 176, itself an .ico file)
// followed by each PNG file as one more image, for the sizes the original
// never had (Windows reads PNG images in an icon).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// An .ico file opens with three 16-bit numbers (zero, type, image count), followed by one 16-byte
// entry per image.
constexpr int DirectorySize = 6;
constexpr int EntrySize = 16;

// What a directory entry says of an image, with the image's data kept as it was read, never
// decoded.
struct Image {
  int width;  // 256 is written as 0
  int height;
  int colors;
  int bitCount;
  Bytes bytes;
};

// A file that cannot be opened gives no bytes, which ReadIcon and ReadPng both reject by their
// size checks.
Bytes ReadAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Goes from the last byte down, so the first ends up lowest: 0x10 0x01 with n = 2 gives 0x0110 =
// 272. The caller makes sure that at + n lies within b.
uint32_t Little(const Bytes& b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | b[at + i];
  return v;
}

// PNG stores its numbers with the high byte first, unlike the icon directory.
uint32_t Big32(const Bytes& b, size_t at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// On false, images may already hold the entries before the bad one; main then stops without using
// them.
bool ReadIcon(const Bytes& icon, std::vector<Image>* images) {
  // Type 1 is an icon; a cursor file has the same layout with type 2.
  if (icon.size() < DirectorySize || Little(icon, 2, 2) != 1) return false;
  const int count = static_cast<int>(Little(icon, 4, 2));
  for (int i = 0; i < count; ++i) {
    const size_t entry = DirectorySize + static_cast<size_t>(i) * EntrySize;
    if (entry + EntrySize > icon.size()) return false;
    const uint32_t size = Little(icon, entry + 8, 4);
    const uint32_t offset = Little(icon, entry + 12, 4);
    // Compared by subtraction, because offset + size could wrap round in 32 bits and pass.
    if (offset > icon.size() || size > icon.size() - offset) return false;
    images->push_back({icon[entry] == 0 ? 256 : icon[entry],
                       icon[entry + 1] == 0 ? 256 : icon[entry + 1], icon[entry + 2],
                       static_cast<int>(Little(icon, entry + 6, 2)),
                       Bytes(icon.begin() + offset, icon.begin() + offset + size)});
  }
  return true;
}

bool ReadPng(const Bytes& png, std::vector<Image>* images) {
  static const unsigned char Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 24 bytes cover the signature (8), the first chunk's length and name (8) and the width and
  // height (8) read below.
  if (png.size() < 24 || !std::equal(std::begin(Signature), std::end(Signature), png.begin())) {
    return false;
  }
  const uint32_t width = Big32(png, 16);
  const uint32_t height = Big32(png, 20);
  if (width == 0 || width > 256 || height == 0 || height > 256) return false;
  // The whole PNG file becomes the image data; the entry gives 32 bits per pixel whatever the
  // PNG's own format.
  images->push_back({static_cast<int>(width), static_cast<int>(height), 0, 32, png});
  return true;
}

void PutLittle(Bytes* out, uint32_t v, int n) {
  for (int i = 0; i < n; ++i) out->push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// All entries come before all data, so the first image starts at 6 + 16 * count, 54 for three
// images, and each later one where the one before it ends.
Bytes IconFile(const std::vector<Image>& images) {
  Bytes out;
  PutLittle(&out, 0, 2);
  PutLittle(&out, 1, 2);
  PutLittle(&out, static_cast<uint32_t>(images.size()), 2);
  uint32_t offset = DirectorySize + EntrySize * static_cast<uint32_t>(images.size());
  for (const Image& image : images) {
    // A side of 256 does not fit the byte and becomes 0, which ReadIcon turns back into 256.
    out.push_back(static_cast<unsigned char>(image.width & 0xff));
    out.push_back(static_cast<unsigned char>(image.height & 0xff));
    out.push_back(static_cast<unsigned char>(image.colors));
    out.push_back(0);
    PutLittle(&out, 1, 2);
    PutLittle(&out, static_cast<uint32_t>(image.bitCount), 2);
    PutLittle(&out, static_cast<uint32_t>(image.bytes.size()), 4);
    PutLittle(&out, offset, 4);
    offset += static_cast<uint32_t>(image.bytes.size());
  }
  // The data must follow in the order of the entries, or the offsets written above would point at
  // the wrong images.
  for (const Image& image : images) out.insert(out.end(), image.bytes.begin(), image.bytes.end());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: write_icon_file OUT ICON PNG...\n");
    return 2;
  }
  std::vector<Image> images;
  if (!ReadIcon(ReadAll(argv[2]), &images)) {
    std::fprintf(stderr, "write_icon_file: %s is not an icon\n", argv[2]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    if (!ReadPng(ReadAll(argv[i]), &images)) {
      std::fprintf(stderr, "write_icon_file: %s is not a PNG of at most 256 pixels\n", argv[i]);
      return 1;
    }
  }
  const Bytes out = IconFile(images);
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // Closing flushes what is still buffered, so the check after it also catches a write that fails
  // late.
  file.close();
  if (!file) {
    std::fprintf(stderr, "write_icon_file: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
