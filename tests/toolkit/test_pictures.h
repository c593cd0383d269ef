// Stored pictures made in memory for the toolkit's tests. A registered
// picture is found by FindResourceData under its id in place of the
// program's own resources, which stay reachable under every other id.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

using PictureBytes = std::vector<unsigned char>;

// A 24-bit stored picture whose pixel (x, y), top-down, is color(x, y) as
// 0xRRGGBB.
PictureBytes MakePicture24(int width, int height,
                           const std::function<uint32_t(int x, int y)>& color);

// An 8-bit stored picture with the colour table table (0xRRGGBB, 256
// entries) and pixel (x, y), top-down, index(x, y).
PictureBytes MakePicture8(int width, int height, const std::vector<uint32_t>& table,
                          const std::function<int(int x, int y)>& index);

// The colour table of a grey ramp: entry i is (i, i, i).
std::vector<uint32_t> GreyRamp();

// Makes bytes the picture resource id until ClearTestPictures.
void RegisterTestPicture(int id, PictureBytes bytes);
void ClearTestPictures();
