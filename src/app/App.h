#pragma once
// The application object: it hands the application's events to the start-up, the registry of documents
// and the commands, and receives the ticks of the application beacon.

#include <functional>
#include <vector>

#include "canvas/uiBeaconable.h"
#include "platform/Application.h"

class App : public Application, public uiBeaconable {
 public:
  App(int& argc, char** argv);

  // The steps that the menus give (set where they are built; nil does nothing): the enabling pass of all
  // menus from the front window, and the program coming to the front or leaving it.
  static inline std::function<void()> enableAllMenuItems;
  // An open or new-document request is being served (its boxes may run the event loop meanwhile): the
  // program does not count as left without a window.
  static inline Integer servingRequests = 0;

  // The command line's own answers, in the desktop's language: "--help" (or "-h") and "--version" write
  // their text to out and give 0; with optionsLeft (the arguments Qt left), any other argument beginning
  // with "-" writes a usage line to err and gives 2. A "--" ends the options: what follows it is a file.
  // -1: the program goes on.
  static int commandLineAnswer(const std::vector<String>& arguments, bool optionsLeft, String& out,
                               String& err);

  void eventOpen() override;
  void eventOpenDocument(const Ref<FolderItem>& file) override;
  void eventNewDocument() override;
  void eventEnableMenuItems() override;
  bool eventCancelClose() override;
  void eventQuitCancelled() override;
  void eventClose() override;
  bool eventUnhandledException(const String& report) override;
  void eventActivate() override;
  void eventDeactivate() override;
  // The About item: the credits box, except while the start-up runs (then false: not handled).
  bool AppleAboutMe_Action();
  void nextFrame() override;
};
