/*
 * Checks that looking up an unknown picture id gives null bytes and size zero.
 */
#include "resources/resource_table.h"

#include <gtest/gtest.h>

TEST(ResourceTable, UnknownResourceIsNullAndEmpty) {
  const ResourceData missing = FindResourceData(ResourcePicture, 9999);
  EXPECT_EQ(missing.bytes, nullptr);
  EXPECT_EQ(missing.size, 0u);
}
