#pragma once
// The answers of a benchmark that saves documents through their own save: the save dialog names the file
// given, the print dialog takes the whole range once, and every other question is answered no.
#include "platform/FolderItem.h"
#include "platform/Modal.h"
#include "platform/Printer.h"

namespace bench {

class savingAnswers : public ModalResponder {
 public:
  Ref<FolderItem> saveTo;
  void msgBox(const String&, Integer, const String&) override {}
  DialogButton messageDialog(const MessageDialogAsk&) override { return DialogButton::Cancel; }
  Ref<FolderItem> openFile(const String&, const String&) override { return nullptr; }
  Ref<FolderItem> saveFile(const String&, const String&, const String&) override { return saveTo; }
  Ref<FolderItem> selectFolder(const String&) override { return nullptr; }
  bool selectColor(const String&, Color, Color&) override { return false; }
  bool printDialog(PrinterSetup& setup) override {
    setup.FirstPage = 1;
    setup.LastPage = 99999;
    setup.Copies = 1;
    return true;
  }
  bool pageSetupDialog(PrinterSetup&) override { return true; }
};

}  // namespace bench
