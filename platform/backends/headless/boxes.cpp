// Implements (platform/backend.h): BackendBoxOpened, BackendBoxClosed.
// The record of every message box shown on the headless desktop.
#include <string>

#include "platform/rooms/boxes/box_backend.h"
#include "platform/backends/headless/headless.h"
#include "platform/backends/headless/state.h"

static BoxRecord boxLog[HeadlessBoxLogSize];
// What the logged records' texts point at.
static std::string boxLogTexts[HeadlessBoxLogSize];
static int boxCount = 0;
static void (*boxObserver)(const BoxRecord& box) = nullptr;
static void (*answeredObserver)(const BoxRecord& box) = nullptr;

void BackendBoxOpened(const BoxRecord& box) {
  if (boxObserver != nullptr) boxObserver(box);
}

// The log keeps the latest boxes; older ones fall out.
void BackendBoxClosed(const BoxRecord& box) {
  const int slot = boxCount++ % HeadlessBoxLogSize;
  boxLog[slot] = box;
  boxLogTexts[slot] = box.text;
  boxLog[slot].text = boxLogTexts[slot].c_str();
  if (answeredObserver != nullptr) answeredObserver(boxLog[slot]);
}

void HeadlessBoxesReset() {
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
  if (index < 0 || index >= boxCount || index < boxCount - HeadlessBoxLogSize) return nullptr;
  return &boxLog[index % HeadlessBoxLogSize];
}
