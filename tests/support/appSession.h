#pragma once
// The program started as its entry starts it: the application object of the program's class, the layers'
// plug-in points, the menu bar, then the event loop's Open, which runs the whole start-up and makes the
// start-up document. It runs in a folder of its own: a temporary home, preferences, desktop and temporary
// folders, and an application folder holding the data files the build writes beside the program (the
// interface picture library, the help texts and whatever else lies there), with the edition's marker.
//
// Headless (QT_QPA_PLATFORM=offscreen) unless E2E_DISPLAY names an X display, where the windows show
// (the test program's entry picks the display). Everything the start-up sets is put back when the session
// ends, so a test program may start the program again in its next test.
//
// A pupil works it through the front window's canvas with a driver that sends Qt's events to the canvas's
// widget, through the menu bar by labels, and answers the dialogs drawn on canvases by playing them with
// a driver of their own; the platform's questions (message boxes, file choosers) go to the scripted
// responder.

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/FolderItem.h"
#include "support/scriptedResponder.h"
#include "support/uiDriver.h"

class App;
class QWidget;
class Window;
class qelDocWindow;
class uiCanvas;

namespace appSession {

enum class Edition { English, French };

class Session {
 public:
  using Steps = std::function<void(uiDriver::Driver&)>;

  // Starts the program and runs the event loop until the start-up document shows. The data files named in
  // leftOut are not put in the application folder (an installation without them). With shippedContent the
  // templates and knowledge bases the build writes are put in too, as a full installation holds them.
  explicit Session(Edition edition = Edition::English, const std::vector<String>& leftOut = {},
                   bool shippedContent = false);
  // What a start needs that the tests of its first questions set before it: the folder of the recovery
  // copies (one that outlives the session, so that a next start finds what this one left; empty: one of
  // the session's own) and the labels of the buttons the pupil clicks in the start-up's questions.
  struct Start {
    String stateFolder;
    std::vector<String> answers;
    std::vector<String> leftOut;
  };
  Session(Edition edition, const Start& start);
  // Closes every window without saving and puts back what the start-up set.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Edition edition() const { return edition_; }
  bool french() const { return edition_ == Edition::French; }
  // The text of the edition.
  String say(const String& english, const String& french) const { return french_ ? french : english; }
  App& app();

  // --- Folders
  // The pupil's home, and a file or folder inside it.
  String home() const;
  Ref<FolderItem> inHome(const String& name) const;
  Ref<FolderItem> appFolder() const;

  // --- Windows
  // The front document window, its canvas and the canvas's Qt widget; nil when none is open.
  Ref<qelDocWindow> frontWindow() const;
  Ref<uiCanvas> canvas() const;
  QWidget* canvasWidget() const;
  // The document windows open now.
  size_t windowCount() const;
  // The driver on the front window's canvas, through Qt's events; made afresh when the front window
  // changed. A failure, and nothing to work with, when no window is open.
  uiDriver::Driver& driver();

  // --- Time and events
  // Runs the event loop until nothing is pending, then draws the front canvas.
  void runUntilIdle();

  // --- Menus and dialogs
  // Chooses the menu item by its labels, as a click does, then runs the events it left.
  bool choose(std::initializer_list<String> path);
  // The answers of the platform's questions, in order.
  ScriptedResponder& dialogs();
  // The steps play the next dialog window drawn on a canvas, with a driver on its canvas, once it runs
  // modally; queued in order. A dialog with no steps queued stays open until the loop's time limit and
  // fails the test.
  void playDialog(Steps steps);
  // Dialogs that ran with steps, and the ones still queued.
  Integer dialogsPlayed() const { return played_; }
  size_t dialogsQueued() const { return steps_.size(); }

  // --- Looks
  // Saves what the front window's canvas shows as name.png in $E2E_LOOK_DIR when it is set.
  void look(const String& name);

  // --- Quitting
  // The program's Quit; true when it got past every window's close question.
  bool quit();

 private:
  struct Kept;
  void playNext();
  // On a desktop the window system maps and activates a window in its own time, after the program showed
  // it; until then a click on it only brings it forward, and a late activation of the window before may
  // put that one in front again. The session waits for the window system to show the window the program
  // brought forward and give it the keyboard, as a pupil waits for a window to come. Headless, it is there
  // at once.
  void awaitFrontWindow();
  std::vector<const Window*> shown_;
  Edition edition_;
  bool french_;
  String root_;
  std::unique_ptr<Kept> kept_;
  void begin(const std::vector<String>& leftOut, bool shippedContent, const Start& start);
  std::unique_ptr<App> app_;
  std::unique_ptr<ScriptedDialogs> responder_;
  std::deque<Steps> steps_;
  Integer played_ = 0;
  const uiCanvas* driven_ = nullptr;
  Ref<uiCanvas> none_;
  std::unique_ptr<uiDriver::Driver> driver_;
};

}  // namespace appSession
