#pragma once
// The application shell's side of documents: the making of a document of a kind, and the Help menu.

#include "framework/documents/qelDocument.h"
#include "platform/MenuBar.h"

class bDate;
class qelDocWindow;
class trovDocument;

namespace actionCentral {

// The document of a kind (0 study document, 1 planner; a negative kind: a planner for a planner file, or
// without a file when "a1.ok" stands beside the program, else a study document) opened from the file, or
// new with that untitled number when there is no file (a study document through the new-document
// dialog). Nil when the user cancelled or the kind cannot be made; the caller registers the rest.
Ref<qelDocument> newApplicationDocument(Integer number, const Ref<FolderItem>& file, Integer kind);
// Asks the new-document dialog: a template gives an untitled copy due at the dialog's end date (not
// registered); the knowledge-base answer an untitled copy of the knowledge-base template at its begin
// date, registered, when that template is there and readable; any other blank answer newEmptyDocument at
// its begin date. Nil when cancelled.
Ref<qelDocument> newProjectDocument(Integer number);
// The untitled blank study document, even with the knowledge-base template beside the program; registered,
// linked to no planner, on the page its opening chose.
Ref<trovDocument> newEmptyDocument(Integer number, const Ref<bDate>& dueDate, const String& name);

// --- the Help menu (actionCentral_help.cpp)
// The maker's home page.
String makerHomePage();
// The Help menu's items, told by name: true when the item was one of them (for the user guide, when it
// opened). The window is the front document window, nil when none.
bool actionHelp(const Ref<qelDocWindow>& window, const Ref<MenuItem>& item);
}  // namespace actionCentral
