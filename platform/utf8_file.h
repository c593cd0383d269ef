// Files named by UTF-8 paths, for the readers that use the C library's
// streams (the help file, the advisor's saved game): on Windows the C
// library's narrow names are the ANSI code page's, so the path goes by its
// wide form there.
#pragma once

#include <cstdio>

// Opens path as std::fopen does; null with errno set when it cannot.
std::FILE* OpenUtf8File(const char* path, const char* mode);

// 1 when path names a regular file, 0 when it names something else, -1
// with errno set when it cannot be looked at.
int Utf8PathIsRegularFile(const char* path);
