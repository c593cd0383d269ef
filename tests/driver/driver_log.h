// The driver's log: one line per event, its virtual time in milliseconds
// first ("6500 input click 400 500"), written and flushed at once.
#pragma once

#include <cstdio>
#include <string>

#include "platform/window.h"

// Starts logging to out and watches the windows, boxes, sounds, popup menus
// and data files of the program; LogStop stops watching.
void LogStart(std::FILE* out);
void LogStop();

// Writes "TIME text" as one line.
void LogLine(const std::string& text);

// text in double quotes: '"' and '\' escaped with '\', tab, line feed and
// carriage return as \t, \n and \r, other bytes outside 32..126 as \xHH.
std::string Quoted(const char* text);

// The kind of one of our windows, from its class name: main, splash, about,
// hint, stats, box, menu, chooser, help, or other.
const char* WindowKind(PlatformWindow window);
