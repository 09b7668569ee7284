#pragma once
// The application object: the Qt runtime under the program's own events. The program's application class
// derives from it and answers the events; the runtime posts Open once the event loop runs, then each file
// named on the command line (or forwarded by a second launch) as OpenDocument, or NewDocument when there is
// none.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/FolderItem.h"
#include "platform/Object.h"

class Application {
 public:
  // While it lives, a write past the file-size limit fails with EFBIG instead of ending the process.
  Application(int& argc, char** argv);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* instance();
  // Runs the event loop until the program quits; the value is the exit code.
  int exec();
  // The ordinary quit: CancelClose, then every window's close check front to back (a window kept open
  // stops the quit), then Close, then the event loop ends with the code. A quit already running is not
  // started again.
  void Quit(int code = 0);
  // True from the moment a quit got past every close check.
  bool hasQuit() const;

  // --- the version, build settings the program only reads
  struct VersionInfo {
    Integer major = 0, minor = 0, bug = 0;
    // 3: a final release.
    Integer stage = 0;
    String shortVersion;
    String packageInfo;
  };
  // The build's settings; tests may replace them.
  static VersionInfo& version();
  static Integer MajorVersion() { return version().major; }
  static Integer MinorVersion() { return version().minor; }
  static Integer BugVersion() { return version().bug; }
  static Integer StageCode() { return version().stage; }
  static String ShortVersion() { return version().shortVersion; }
  static String PackageInfo() { return version().packageInfo; }

  // --- the application's events, run on the event thread through the guard
  virtual void eventOpen() {}
  virtual void eventOpenDocument(const Ref<FolderItem>&) {}
  virtual void eventNewDocument() {}
  virtual void eventEnableMenuItems() {}
  // True stops the quit.
  virtual bool eventCancelClose() { return false; }
  // The quit stopped: CancelClose or a window's close check kept the application running.
  virtual void eventQuitCancelled() {}
  virtual void eventClose() {}
  // An exception reached the event loop (its report is on the error output already); false shows the
  // report in a stop box and then runs the ordinary quit.
  virtual bool eventUnhandledException(const String&) { return true; }
  virtual void eventActivate() {}
  virtual void eventDeactivate() {}

  // Starts the application's life once the event loop runs: Open, then one OpenDocument per file, or
  // NewDocument when there is none. Files are kept as given (absolute paths).
  void launch(const std::vector<Ref<FolderItem>>& files);
  // The command line as the program receives it, after Qt took the options it knows ("-platform" …).
  std::vector<String> arguments() const;
  // Qt's own windows (file, print and page set-up dialogs, message box buttons) speak the edition's
  // language: 1 French, from Qt's translations; any other value English, Qt's own.
  static void useQtTranslations(Integer language);
  // Files the user asked to open from outside (dropped on a window): one OpenDocument each, as a second
  // launch's files.
  void openDocuments(const std::vector<Ref<FolderItem>>& files);
  // The files named on the command line (options, which begin with "-", left out), made absolute against
  // the working folder.
  std::vector<Ref<FolderItem>> commandLineFiles() const;
  // The files named by the arguments (the program's name first), made absolute against the folder: the
  // arguments beginning with "-" are options, up to a "--", after which every argument is a file.
  static std::vector<Ref<FolderItem>> filesOfArguments(const std::vector<String>& arguments,
                                                       const String& folder);
  // The menus are about to be shown or used: the enabling pass runs EnableMenuItems.
  void enableMenuItems();
  // The application's own handler of a menu item, by the item's name (compared case-blind); replaces one of
  // the same name. Nil removes it.
  void setMenuHandler(const String& itemName, std::function<bool()> handler);
  bool hasMenuHandler(const String& itemName) const;
  // Runs the handler of that item: false when there is none or it did not handle the item.
  bool menuHandler(const String& itemName);
  // After a window closes, once the event loop is back: when anyLeft answers false, the ordinary quit
  // starts (the last document window closing quits the program). Nil stops watching.
  void quitWhenNoneLeft(std::function<bool()> anyLeft);
  // Asks for that look once the event loop is back, as a window's close does.
  void checkWindowsLeft();

  // --- the desktop around the program
  // The program's name as the desktop shows it: the window system writes it in the title of a window
  // without a title of its own (message boxes, progress boxes) and after a window's own title.
  void setDisplayName(const String& name);
  String displayName() const;
  // The name of the program's installed desktop entry, without ".desktop": the window system matches the
  // program's windows to that entry (its name and icon in task bars and docks). Set before the first window
  // is shown.
  void setDesktopFileName(const String& name);
  String desktopFileName() const;
  // The language the desktop asks for: the first of LC_ALL, LC_MESSAGES and LANG that is set (as the C
  // library takes them), "" when none is.
  static String desktopLocale();
  // From here on SIGTERM, SIGHUP and SIGINT (Ctrl+C in the terminal), and the session manager's request to
  // save at logout, run the ordinary quit with its save questions, from the event loop (never inside the
  // signal handler).
  void quitOnRequestsFromOutside();
  // The session ends: the ordinary quit. False when a window or the application kept the program open.
  bool quitForLogout();

  // --- one running program per desktop session
  // The path of the program's local socket for this session: in $XDG_RUNTIME_DIR (else a folder of the
  // user's own in the temporary folder), named after the display, so that a launch on another display or
  // session starts a program of its own. "" when no folder private to the user can be had.
  static String defaultInstanceName();
  // The same from given values: the session's runtime folder ("" for none) and its display.
  static String instanceNameFor(const String& runtimeFolder, const String& display);
  // When a program already listens under the name, hands it the files (their absolute paths, one a line)
  // and answers true: this launch then exits. Otherwise listens under the name, only for this user, and
  // answers false; the files forwarded later arrive as OpenDocument events (a launch without files as
  // NewDocument).
  bool forwardToRunning(const String& name, const std::vector<Ref<FolderItem>>& files);
  // Stops listening.
  void stopListening();

  // Reports an exception that reached the event loop instead of letting it unwind through Qt.
  static void reportUnhandled(const char* where, const std::exception* e);
  // Tests and the shell may replace the report; when it is set, the application's own event is not asked.
  static inline std::function<void(const String&)> unhandledHandler;

  // Runs when the application ends, before the Qt runtime goes (the last added first): the holders of
  // windows and other platform objects release them here, while they can still be torn down.
  void atEnd(std::function<void()> step);
  // Runs the end steps now (the destructor runs any that remain).
  void end();

 private:
  void runGuarded(const char* where, const std::function<void()>& f);
  void unhandled(const String& report);
  void receiveForwarded(const String& text);
  struct Impl;
  std::unique_ptr<Impl> const impl_;
};

// Runs f as an entry from Qt into the system: any exception goes to Application::reportUnhandled.
template <class F>
void guardedCall(const char* where, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Application::reportUnhandled(where, &e);
  } catch (...) {
    Application::reportUnhandled(where, nullptr);
  }
}
