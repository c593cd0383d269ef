/*
 * Finds a packed resource by binary search over the sorted index and returns a pointer into the
 * blob, without copying.
 */
#include "resources/resource_table.h"

#include "resources/resource_index.h"

ResourceData FindResourceData(int type, int id) {
  // Drops the high bits: 65709 looks up 173.
  const uint16_t key = static_cast<uint16_t>(id);
  // The index is sorted by (type, id) by the packer.
  int low = 0;
  int high = ResourceIndexCount - 1;
  while (low <= high) {
    const int mid = (low + high) / 2;
    const ResourceIndexEntry& e = ResourceIndex[mid];
    if (e.type == type && e.id == key) {
      return {ResourceBlob + e.offset, e.size};
    }
    if (e.type < type || (e.type == type && e.id < key)) {
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return {nullptr, 0};
}
