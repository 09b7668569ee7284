#pragma once
// What every target shares: the program started as its main starts it (the application object, the
// plug-ins, the menu bar, the start-up), headless, in a folder of its own, with every question answered at
// once; then the input written to a file, and the documents a target opened closed again.

#include <cstddef>
#include <cstdint>

#include "platform/FolderItem.h"
#include "platform/Modal.h"

class qelDocument;
class uiCanvas;

namespace fuzzProgram {

// Once per process, before the first input.
void start(int* argc, char*** argv);
// The folder the program was started in (application, preferences, desktop and temporary folders below).
String root();
// The bytes of the input in a file of that name on the desktop, written again for every input.
Ref<FolderItem> inputFile(const uint8_t* data, size_t size, const String& name);
// A file of that name on the desktop, removed if it was there.
Ref<FolderItem> freshFile(const String& name);
// The document last registered, when the list grew past `before`; nil otherwise.
Ref<qelDocument> openedSince(size_t before);
// Draws the document's window as the screen would: the paint event, then the frames as the frame timer
// runs them, which draw the page.
void paint(const Ref<qelDocument>& doc);
// Saved under a new name on the desktop (the save dialog answered with it), then the window closed as the
// pupil closes it.
void saveAndClose(const Ref<qelDocument>& doc, const String& name);
// Every document the input left open, closed without a question.
void closeAll();
// The events the program's loop would have handled meanwhile, handled (windows closed are deleted).
void settle();
// The button the next message dialog answers with, when it has one (otherwise cancelled, or OK).
void answerNextDialogWith(DialogButton button);
// The file the next open dialog answers with (nil: cancelled).
void answerOpenWith(const Ref<FolderItem>& file);
// A new study document in its window with a diagram page added and shown: where pastes land.
Ref<qelDocument> documentWithADiagramPage();
// The help catalog's pages in the assistant's bubble of the document's window: each page shown and drawn
// with its HTML, then the index, back, and the help text export. The bubble keeps its page history.
void tourHelp(const Ref<qelDocument>& doc);
// With ZIB_FUZZ_VERBOSE set, a line on the error output telling how far the input went.
void tell(const String& what);

}  // namespace fuzzProgram
