/*
 * Streams JSON straight to a file, with no document kept in memory. The writer's only state is the
 * depth and, for each depth, whether anything has been written there. BeginValue uses it to place
 * commas, line breaks and indents before each value, while Open and Close move between levels.
 * JsonStart must come first and JsonFinish last, after the inner levels are closed.
 */
#include "advisor/json_writer.h"

#include <cinttypes>

namespace {

void WriteText(std::FILE* out, const char* text) {
  std::fputc('"', out);
  for (const char* p = text; *p; ++p) {
    // Unsigned, because a byte from 0x80 up could be negative as a plain char and would then be
    // escaped as a control character.
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == '"' || c == '\\') {
      std::fprintf(out, "\\%c", c);
    } else if (c < 0x20) {
      std::fprintf(out, "\\u%04x", c);
    } else {
      std::fputc(c, out);
    }
  }
  std::fputc('"', out);
}

// The comma, the new line and the indent before a member, and its key.
void BeginValue(JsonWriter* json, const char* key) {
  bool& empty = json->empty[json->depth];
  // The comma belongs to the member before, so it is written only once another one follows and
  // none trails at the end.
  std::fprintf(json->out, "%s\n%*s", empty ? "" : ",", 2 * json->depth, "");
  empty = false;
  if (key) {
    WriteText(json->out, key);
    std::fputs(": ", json->out);
  }
}

void Open(JsonWriter* json, const char* key, char bracket) {
  // Must run before the depth goes up: the key, comma and indent belong to the enclosing level.
  BeginValue(json, key);
  std::fputc(bracket, json->out);
  if (json->depth + 1 < JsonMaxDepth) ++json->depth;
  json->empty[json->depth] = true;
}

void Close(JsonWriter* json, char bracket) {
  // Read before the depth drops. An empty object or array then closes on the same line, as {} or
  // [].
  const bool empty = json->empty[json->depth];
  if (json->depth > 0) --json->depth;
  if (!empty) std::fprintf(json->out, "\n%*s", 2 * json->depth, "");
  std::fputc(bracket, json->out);
}

}  // namespace

void JsonStart(JsonWriter* json, std::FILE* out) {
  json->out = out;
  json->depth = 0;
  json->empty[0] = true;
  std::fputc('{', out);
  // The top-level members sit at depth 1, indented by two spaces; depth 0 is left for the closing
  // brace.
  json->depth = 1;
  json->empty[1] = true;
}

void JsonFinish(JsonWriter* json) {
  Close(json, '}');
  std::fputc('\n', json->out);
}

void JsonOpenObject(JsonWriter* json, const char* key) { Open(json, key, '{'); }
void JsonOpenArray(JsonWriter* json, const char* key) { Open(json, key, '['); }
void JsonCloseObject(JsonWriter* json) { Close(json, '}'); }
void JsonCloseArray(JsonWriter* json) { Close(json, ']'); }

void JsonNumber(JsonWriter* json, const char* key, double value) {
  BeginValue(json, key);
  std::fprintf(json->out, "%.17g", value);
}

void JsonInteger(JsonWriter* json, const char* key, int64_t value) {
  BeginValue(json, key);
  std::fprintf(json->out, "%" PRId64, value);
}

void JsonString(JsonWriter* json, const char* key, const char* text) {
  BeginValue(json, key);
  WriteText(json->out, text);
}

void JsonStrings(JsonWriter* json, const char* key, const char* const* texts, int count) {
  BeginValue(json, key);
  std::fputc('[', json->out);
  for (int i = 0; i < count; ++i) {
    if (i) std::fputs(", ", json->out);
    WriteText(json->out, texts[i]);
  }
  std::fputc(']', json->out);
}

void JsonBool(JsonWriter* json, const char* key, bool value) {
  BeginValue(json, key);
  std::fputs(value ? "true" : "false", json->out);
}

void JsonNull(JsonWriter* json, const char* key) {
  BeginValue(json, key);
  std::fputs("null", json->out);
}

void JsonDecimal(JsonWriter* json, const char* key, const char* text) {
  BeginValue(json, key);
  // The text goes out without quotes or checks, so it must already be a valid JSON number.
  std::fputs(text, json->out);
}
