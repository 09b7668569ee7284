#pragma once
#include <utility>
#include <vector>
// Every modal question goes through one replaceable responder: the program shows Qt dialogs, tests install
// a scripted responder that answers and records each question.

#include <memory>
#include <vector>

#include "platform/Color.h"
#include "platform/FolderItem.h"

// The framework's three-button dialog.
struct MessageDialogAsk {
  Integer icon = 0;  // 0 note, 1 caution, 2 stop
  String title;
  String message;
  String explanation;
  String actionCaption = "OK";  // the default button (Return)
  String cancelCaption = "Cancel";
  bool cancelVisible = false;  // Escape when shown
  // Escape and the close button answer the action button, also when the cancel button is shown.
  bool escapeIsAction = false;
  String alternateCaption;
  bool alternateVisible = false;
};

enum class DialogButton { None, Action, Cancel, Alternate };

class PrinterSetup;

class ModalResponder {
 public:
  virtual ~ModalResponder() = default;
  // style 16: stop icon and OK.
  virtual void msgBox(const String& message, Integer style, const String& title) = 0;
  virtual DialogButton messageDialog(const MessageDialogAsk& ask) = 0;
  // Nil when cancelled. filter: ";"-separated extensions such as ".vyx;.agda", empty for all files.
  virtual Ref<FolderItem> openFile(const String& title, const String& filter) = 0;
  // The same dialog opened in a folder; a responder that does not tell folders apart asks openFile.
  virtual Ref<FolderItem> openFileIn(const Ref<FolderItem>&, const String& title, const String& filter) {
    return openFile(title, filter);
  }
  virtual Ref<FolderItem> saveFile(const String& title, const String& defaultName, const String& filter) = 0;
  virtual Ref<FolderItem> selectFolder(const String& title) = 0;
  // False when cancelled.
  virtual bool selectColor(const String& prompt, Color initial, Color& chosen) = 0;
  // The print and page-setup dialogs on a setup, which takes the user's choices; false when cancelled.
  // A responder that does not show them answers cancelled.
  virtual bool printDialog(PrinterSetup&) { return false; }
  virtual bool pageSetupDialog(PrinterSetup&) { return false; }
};

namespace Modal {
// The responder in force (the Qt dialogs unless one was installed).
ModalResponder& responder();
// Installs a responder; nil restores the Qt dialogs.
void setResponder(std::shared_ptr<ModalResponder> r);

// --- what the file dialogs offer (the Qt dialogs use these; tests look at them directly)
// The name an extension's filter shows ("Study documents" for ".vyx"), in the edition's language, and the
// name of the filter that shows every file. An extension without a name shares one filter with the other
// nameless ones. Set at start-up; a later call replaces.
void setFileFilterNames(const std::vector<std::pair<String, String>>& named, const String& allFiles);
// The dialog's filters for a ";"-list of extensions: one per named extension, the nameless ones together,
// then every file; "" for an empty list (the dialog then shows every file).
String fileDialogFilters(const String& extensions);
// Where a save dialog starts with that proposed name: a bare name goes into the folder of the last
// document chosen in a dialog of a named type, or the Documents folder the first time.
String saveDialogStart(const String& defaultName);
// The folder an open or save dialog starts in: that of the last document chosen in a dialog of a named
// type, else the Documents folder, else the home folder.
String dialogStartFolder();
// The extension a save dialog adds, without its dot, to a name typed without one: the first of the ";"-list;
// "" for an empty list.
String saveDialogSuffix(const String& extensions);
// Notes the file a dialog of those extensions answered.
void noteFileChosen(const String& path, const String& extensions);
// What the file dialogs keep for the run: the filters' names and the folder of the last document chosen.
// Taken and given back whole, so that a test harness puts it back after each test.
struct FileDialogMemory {
  std::vector<std::pair<String, String>> named;
  String allFiles = "All files";
  String lastDocumentFolder;
};
FileDialogMemory fileDialogMemory();
void setFileDialogMemory(const FileDialogMemory& memory);
}  // namespace Modal

inline void MsgBox(const String& message, Integer style = 0, const String& title = String()) {
  Modal::responder().msgBox(message, style, title);
}
