// The picture source of the toolkit's tests, and a check that it stands in
// for the resource table without hiding it.
#include "tests/toolkit/test_pictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "resources/resource_index.h"
#include "resources/resource_table.h"

namespace {

// Keyed by the low 16 bits of the id. The map is built on first use, so it is ready whenever a
// caller needs it.
std::map<int, PictureBytes>& Registered() {
  static std::map<int, PictureBytes> pictures;
  return pictures;
}

// Writes the low byte first: 40 becomes 28 00 00 00 in hexadecimal. The caller must have sized b
// to hold all four bytes.
void Put32(PictureBytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

PictureBytes Header(int width, int height, int bitCount) {
  // Rows are padded to a multiple of four bytes: a 24-bit row of 3 pixels takes 9 bytes and is
  // stored in 12.
  const int stride = ((bitCount == 24 ? 3 * width : width) + 3) & ~3;
  const size_t rows = 40 + (bitCount == 8 ? 1024 : 0);
  PictureBytes b(rows + static_cast<size_t>(stride) * height, 0);
  Put32(b, 0, 40);
  Put32(b, 4, width);
  // A positive height marks the rows as stored bottom-up, which is why both picture makers write
  // row y at height - 1 - y.
  Put32(b, 8, height);
  b[12] = 1;
  b[14] = static_cast<unsigned char>(bitCount);
  return b;
}

}  // namespace

PictureBytes MakePicture24(int width, int height,
                           const std::function<uint32_t(int x, int y)>& color) {
  PictureBytes b = Header(width, height, 24);
  const int stride = (3 * width + 3) & ~3;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t c = color(x, y);
      unsigned char* p = b.data() + 40 + static_cast<size_t>(height - 1 - y) * stride + 3 * x;
      // Components are stored blue, green, red, the reverse of their order in 0xRRGGBB.
      p[0] = c & 0xff;
      p[1] = (c >> 8) & 0xff;
      p[2] = (c >> 16) & 0xff;
    }
  }
  return b;
}

PictureBytes MakePicture8(int width, int height, const std::vector<uint32_t>& table,
                          const std::function<int(int x, int y)>& index) {
  PictureBytes b = Header(width, height, 8);
  // Reads 256 entries whatever the table's size, so a shorter one must not be passed. The mask
  // keeps the fourth byte of each entry zero.
  for (int i = 0; i < 256; ++i) Put32(b, 40 + 4 * i, table[i] & 0xffffff);
  const int stride = (width + 3) & ~3;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixels start at 1064, after the 40-byte header and 1024 bytes of colour table.
      b[1064 + static_cast<size_t>(height - 1 - y) * stride + x] =
          static_cast<unsigned char>(index(x, y));
    }
  }
  return b;
}

std::vector<uint32_t> GreyRamp() {
  std::vector<uint32_t> table(256);
  for (uint32_t i = 0; i < 256; ++i) table[i] = i << 16 | i << 8 | i;
  return table;
}

// A resource's bytes live for the whole run, and a bitmap may be drawn
// from them: a replaced picture is kept, not freed.
static std::vector<PictureBytes>& Retired() {
  static std::vector<PictureBytes> retired;
  return retired;
}

void RegisterTestPicture(int id, PictureBytes bytes) {
  PictureBytes& slot = Registered()[static_cast<uint16_t>(id)];
  // Moving a vector hands over its buffer, so pointers already given out by FindResourceData stay
  // valid. This must precede the assignment below, which would otherwise release the old bytes.
  if (!slot.empty()) Retired().push_back(std::move(slot));
  slot = std::move(bytes);
}

void ClearTestPictures() {
  for (auto& entry : Registered()) Retired().push_back(std::move(entry.second));
  Registered().clear();
}

// Takes the place of the resource table's lookup in this test program.
ResourceData FindResourceData(int type, int id) {
  const uint16_t key = static_cast<uint16_t>(id);
  // Only pictures can be overridden; a lookup of another type goes straight to the program's
  // index, even under a registered id.
  if (type == ResourcePicture) {
    const auto found = Registered().find(key);
    if (found != Registered().end()) {
      return {found->second.data(), static_cast<uint32_t>(found->second.size())};
    }
  }
  for (int i = 0; i < ResourceIndexCount; ++i) {
    const ResourceIndexEntry& e = ResourceIndex[i];
    if (e.type == type && e.id == key) return {ResourceBlob + e.offset, e.size};
  }
  // An unknown type and id pair yields a null pointer and size 0.
  return {nullptr, 0};
}

TEST(TestPictures, RegisteredPictureIsFoundUnderItsLow16BitId) {
  RegisterTestPicture(3001, MakePicture24(2, 1, [](int, int) { return 0u; }));
  // 3001 + 65536 has the same low 16 bits as 3001, so both find the one picture.
  EXPECT_NE(FindResourceData(ResourcePicture, 3001 + 65536).bytes, nullptr);
  EXPECT_EQ(FindResourceData(ResourceWave, 3001).bytes, nullptr);
  ClearTestPictures();
  EXPECT_EQ(FindResourceData(ResourcePicture, 3001).bytes, nullptr);
}

TEST(TestPictures, ProgramResourcesStayReachable) {
  for (int i = 0; i < ResourceIndexCount; ++i) {
    const ResourceIndexEntry& e = ResourceIndex[i];
    const ResourceData data = FindResourceData(e.type, e.id);
    // Stops the case on a size mismatch, before memcmp could read past the data found.
    ASSERT_EQ(data.size, e.size);
    EXPECT_EQ(std::memcmp(data.bytes, ResourceBlob + e.offset, e.size), 0);
  }
}
