// Where make_art writes: the output folder and the manifest that the
// resource packer reads ("picture ID FILE" and "icon ID FILE" lines).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "art/art_canvas.h"

// Set once by main before any picture is written.
extern std::string ArtOutputDir;

// Called by every picture unit: writes the resource file and records it in
// the manifest. Returns false when the file cannot be written.
bool WriteResource(const char* type, int id, const std::vector<uint8_t>& bytes);
bool WriteCanvas(int id, cairo_surface_t* canvas);  // a 24-bit picture
bool WriteMask(int id, const ShapeMask& mask);
// Writes OUT_DIR/manifest.txt with every resource written so far, by main.
bool WriteManifest();
