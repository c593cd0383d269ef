/*
 * Fills StartDirectory with getcwd; a path too long for it also leaves it empty.
 */
#include "storage/start_directory.h"

#include <unistd.h>

char StartDirectory[StartDirectorySize] = "";

void RecordStartDirectory() {
  if (getcwd(StartDirectory, sizeof StartDirectory) == nullptr) StartDirectory[0] = '\0';
}
