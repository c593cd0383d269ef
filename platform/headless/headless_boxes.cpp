// The record of every message box shown on the headless desktop.
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_state.h"

static BoxRecord boxLog[HeadlessBoxLogSize];
static int boxCount = 0;
static void (*boxObserver)(const BoxRecord& box) = nullptr;
static void (*answeredObserver)(const BoxRecord& box) = nullptr;

void BackendBoxOpened(const BoxRecord& box) {
  if (boxObserver != nullptr) boxObserver(box);
}

// The log keeps the latest boxes; older ones fall out.
void BackendBoxClosed(const BoxRecord& box) {
  // boxCount goes on counting past the log's size, so it is both the number of boxes since the
  // reset and, by its remainder, the next slot to overwrite.
  boxLog[boxCount++ % HeadlessBoxLogSize] = box;
  if (answeredObserver != nullptr) answeredObserver(box);
}

void HeadlessBoxesReset() {
  // The old records stay in boxLog, but with the count at 0 HeadlessBoxAt hands none of them out.
  boxCount = 0;
  boxObserver = nullptr;
  answeredObserver = nullptr;
}

const BoxRecord* HeadlessOpenBox() { return OpenMessageBox(); }

void HeadlessSetBoxObserver(void (*observer)(const BoxRecord& box)) { boxObserver = observer; }

void HeadlessSetBoxAnsweredObserver(void (*observer)(const BoxRecord& box)) {
  answeredObserver = observer;
}

int HeadlessBoxCount() { return boxCount; }

const BoxRecord* HeadlessBoxAt(int index) {
  // An index counts from the reset. With three boxes more than the log holds, 0 to 2 give null and
  // 3 is the oldest left.
  if (index < 0 || index >= boxCount || index < boxCount - HeadlessBoxLogSize) return nullptr;
  return &boxLog[index % HeadlessBoxLogSize];
}
