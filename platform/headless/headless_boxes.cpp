// The record of every message box shown on the headless desktop.
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_state.h"

static BoxRecord boxLog[HeadlessBoxLogSize];
static int boxCount = 0;
static void (*boxObserver)(const BoxRecord& box) = nullptr;

void BackendBoxOpened(const BoxRecord& box) {
  if (boxObserver != nullptr) boxObserver(box);
}

void BackendBoxClosed(const BoxRecord& box) {
  if (boxCount < HeadlessBoxLogSize) boxLog[boxCount++] = box;
}

void HeadlessBoxesReset() {
  boxCount = 0;
  boxObserver = nullptr;
}

const BoxRecord* HeadlessOpenBox() { return OpenMessageBox(); }

void HeadlessSetBoxObserver(void (*observer)(const BoxRecord& box)) { boxObserver = observer; }

int HeadlessBoxCount() { return boxCount; }

const BoxRecord* HeadlessBoxAt(int index) {
  return index >= 0 && index < boxCount ? &boxLog[index] : nullptr;
}
