#pragma once
// A modal responder for tests: it answers from a queue and records every question. A question with no
// answer queued fails the test and is answered as cancelled; no test ever blocks on a dialog.

#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <functional>

#include "platform/Modal.h"

struct AskedQuestion {
  // "msgBox", "messageDialog", "openFile", "saveFile", "selectFolder", "selectColor", "printDialog",
  // "pageSetupDialog"
  String kind;
  String message;
  String title;
  Integer style = 0;
  MessageDialogAsk dialog;
};

class ScriptedResponder : public ModalResponder {
 public:
  std::vector<AskedQuestion> asked;
  std::deque<DialogButton> buttons;
  std::deque<Ref<FolderItem>> files;
  std::deque<std::pair<bool, Color>> colors;
  // Answers of the print and page-setup dialogs: true confirms.
  std::deque<bool> printAnswers;
  // Answers of three-button dialogs by the label of the button the pupil clicks (compared case-blind,
  // spaces around left out); taken before the buttons queued by kind.
  std::deque<String> labels;
  void answer(const String& label) { labels.push_back(label); }
  // Runs while each message box or dialog shows, with the question just recorded.
  std::function<void(const AskedQuestion&)> whileShown;

  void msgBox(const String& message, Integer style, const String& title) override {
    asked.push_back({"msgBox", message, title, style, {}});
    if (whileShown) whileShown(asked.back());
  }
  DialogButton messageDialog(const MessageDialogAsk& ask) override {
    asked.push_back({"messageDialog", ask.message, ask.title, 0, ask});
    if (whileShown) whileShown(asked.back());
    if (!labels.empty()) {
      const String label = labels.front();
      labels.pop_front();
      if (sameLabel(ask.actionCaption, label)) return DialogButton::Action;
      if (ask.cancelVisible && sameLabel(ask.cancelCaption, label)) return DialogButton::Cancel;
      if (ask.alternateVisible && sameLabel(ask.alternateCaption, label)) return DialogButton::Alternate;
      ADD_FAILURE() << "no button \"" << label << "\" in the dialog \"" << ask.message << "\": it has \""
                    << ask.actionCaption << "\""
                    << (ask.cancelVisible ? ", \"" + ask.cancelCaption + "\"" : "")
                    << (ask.alternateVisible ? ", \"" + ask.alternateCaption + "\"" : "");
      return DialogButton::Cancel;
    }
    if (buttons.empty()) {
      ADD_FAILURE() << "unexpected dialog: " << ask.message;
      return DialogButton::Cancel;
    }
    auto b = buttons.front();
    buttons.pop_front();
    return b;
  }
  Ref<FolderItem> openFile(const String& title, const String& filter) override {
    asked.push_back({"openFile", filter, title, 0, {}});
    return nextFile();
  }
  Ref<FolderItem> saveFile(const String& title, const String& defaultName, const String&) override {
    asked.push_back({"saveFile", defaultName, title, 0, {}});
    return nextFile();
  }
  Ref<FolderItem> selectFolder(const String& title) override {
    asked.push_back({"selectFolder", "", title, 0, {}});
    return nextFile();
  }
  bool selectColor(const String& prompt, Color, Color& chosen) override {
    asked.push_back({"selectColor", prompt, "", 0, {}});
    if (colors.empty()) {
      ADD_FAILURE() << "unexpected colour picker: " << prompt;
      return false;
    }
    auto [ok, c] = colors.front();
    colors.pop_front();
    if (ok) chosen = c;
    return ok;
  }

  bool printDialog(PrinterSetup&) override {
    asked.push_back({"printDialog", "", "", 0, {}});
    return nextPrintAnswer();
  }
  bool pageSetupDialog(PrinterSetup&) override {
    asked.push_back({"pageSetupDialog", "", "", 0, {}});
    return nextPrintAnswer();
  }

 private:
  static String trimmed(const String& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == String::npos) return String();
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
  }
  static bool sameLabel(const String& caption, const String& label) {
    const String a = trimmed(caption), b = trimmed(label);
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
        return false;
    return true;
  }
  bool nextPrintAnswer() {
    if (printAnswers.empty()) {
      ADD_FAILURE() << "unexpected printer dialog";
      return false;
    }
    bool ok = printAnswers.front();
    printAnswers.pop_front();
    return ok;
  }
  Ref<FolderItem> nextFile() {
    if (files.empty()) {
      ADD_FAILURE() << "unexpected file dialog";
      return nullptr;
    }
    auto f = files.front();
    files.pop_front();
    return f;
  }
};

// Installs a scripted responder for the life of a test.
class ScriptedDialogs {
 public:
  ScriptedDialogs() : r(std::make_shared<ScriptedResponder>()) { Modal::setResponder(r); }
  ~ScriptedDialogs() { Modal::setResponder(std::make_shared<ScriptedResponder>()); }
  ScriptedResponder* operator->() const { return r.get(); }
  std::shared_ptr<ScriptedResponder> r;
};
