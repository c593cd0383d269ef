/*
 * Keeps the tally of the current data file and passes it to one optional observer, a newly set one
 * replacing the last.
 */
#include "storage/data_file_record.h"

#include <cstdio>

#include "storage/data_file.h"

DataFileRecord Record = {DataFileRead, 0, 0, {}};

namespace {

DataFileObserver observer = nullptr;

}  // namespace

void SetDataFileObserver(DataFileObserver newObserver) { observer = newObserver; }

void StartRecord(int kind, const char* path) {
  Record.kind = kind;
  Record.bytes = 0;
  Record.failed = 0;
  // A longer path is cut to PATH_MAX - 1 characters.
  std::snprintf(Record.path, PATH_MAX, "%s", path);
}

void ReportRecord(int kind) {
  if (observer != nullptr) observer(kind, Record.path, Record.bytes);
}
