// A link seam for fuzz targets that feed arbitrary bytes to the program as
// one of its resources: a target that includes this defines FindResourceData
// itself, so the packed table is never linked in and the resource (type, id)
// is whatever the fuzzer gave.
#pragma once

#include <cstddef>
#include <cstdint>

#include "resources/resource_table.h"

namespace fuzz_resource {
inline int type = -1;
inline int id = -1;
inline const unsigned char* bytes = nullptr;
inline uint32_t size = 0;
}  // namespace fuzz_resource

// The bytes that (type, id) holds until the next call.
inline void SetFuzzResource(int type, int id, const uint8_t* data, size_t size) {
  fuzz_resource::type = type;
  fuzz_resource::id = id;
  fuzz_resource::bytes = data;
  fuzz_resource::size = static_cast<uint32_t>(size);
}

ResourceData FindResourceData(int type, int id) {
  if (type == fuzz_resource::type && static_cast<uint16_t>(id) == fuzz_resource::id) {
    return {fuzz_resource::bytes, fuzz_resource::size};
  }
  return {nullptr, 0};
}
