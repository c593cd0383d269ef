// The packed resources, as written by resources/tools/pack_resources.
// Only resource_table.cpp reads this; everyone else calls FindResourceData.
#pragma once

#include <cstdint>

struct ResourceIndexEntry {
  int type;
  uint16_t id;
  uint32_t offset;  // into ResourceBlob
  uint32_t size;
};

extern "C" const unsigned char ResourceBlob[];    // every resource, back to back
extern const ResourceIndexEntry ResourceIndex[];  // sorted by (type, id)
extern const int ResourceIndexCount;
