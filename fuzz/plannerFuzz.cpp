// A planner (.agda) as the pupil meets it: opened in its window, its page and both calendars drawn, each
// month of the calendar shown in turn, saved under a new name and closed; then the same file opened
// without a window and saved.

#include "canvas/uiCanvas.h"
#include "framework/documents/docManagement.h"
#include "fuzzProgram.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "platform/Strings.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzProgram::start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Ref<FolderItem> file = fuzzProgram::inputFile(data, size, "input.agda");
  const size_t before = docManagement::documentList.size();
  docManagement::documentOpen(file, 1);
  if (auto d = cast<trovAgendaDocument>(fuzzProgram::openedSince(before)); d && d->agendaView) {
    fuzzProgram::paint(d);
    Ref<trovAgendaView> v = d->agendaView;
    Ref<uiCanvas> canvas = d->theCanvas();
    if (canvas && !canvas->eventDraw) canvas->snapEventDraw();
    const Integer days = v->totalOfDays();
    // A day of every month or so, each brought into view as the calendar's month buttons bring it.
    for (Integer day = 0; day < days && day < 800; day += 30) {
      if (canvas) v->scrollToDateIndex(canvas->eventDraw, day, true);
      fuzzProgram::paint(d);
    }
    fuzzProgram::tell("opened in a window over " + Str(days) + " days");
    fuzzProgram::saveAndClose(d, "saved.agda");
  }
  fuzzProgram::closeAll();

  if (auto d = trovAgendaDocument::open(file, false); d && !d->errorReadingDoc) {
    fuzzProgram::saveAndClose(d, "savedWithoutWindow.agda");
    fuzzProgram::tell("opened without a window and saved");
  }
  return 0;
}
