// A small JSON writer for the advisor's answers: members and elements in
// the order they are written, one a line, and numbers as decimals that read
// back to the same double.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr int JsonMaxDepth = 8;

struct JsonWriter {
  std::FILE* out;
  int depth;
  bool empty[JsonMaxDepth];  // nothing written yet at that depth
};

// Starts the one top-level object; JsonFinish closes it.
void JsonStart(JsonWriter* json, std::FILE* out);
void JsonFinish(JsonWriter* json);

// `key` names a member of an object; it is nullptr for an element of an array.
void JsonOpenObject(JsonWriter* json, const char* key);
void JsonOpenArray(JsonWriter* json, const char* key);
void JsonCloseObject(JsonWriter* json);
void JsonCloseArray(JsonWriter* json);

void JsonNumber(JsonWriter* json, const char* key, double value);
void JsonInteger(JsonWriter* json, const char* key, int64_t value);
void JsonString(JsonWriter* json, const char* key, const char* text);
void JsonBool(JsonWriter* json, const char* key, bool value);
void JsonNull(JsonWriter* json, const char* key);
// An array of strings on one line: ["AS", "KS"].
void JsonStrings(JsonWriter* json, const char* key, const char* const* texts, int count);
// A number already written as exact decimal text.
void JsonDecimal(JsonWriter* json, const char* key, const char* text);
