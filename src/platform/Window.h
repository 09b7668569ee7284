#pragma once
// A top-level window and the controls placed in it. Closing asks the cancel-close handler first; a window
// kept open that way stays as it was.

#include <functional>
#include <memory>
#include <optional>

#include "platform/Object.h"

class MenuBar;
class Picture;
class Window;

// A control placed at a pixel position inside a window, from the window's content top left. The locks
// name the window edges whose distance the control keeps when the window is resized: locked left and
// right it widens with the window, locked right only it moves along; likewise top and bottom.
class Control : public Object {
 public:
  ~Control() override;

  Integer Left() const;
  Integer Top() const;
  Integer Width() const;
  Integer Height() const;
  void setBounds(Integer left, Integer top, Integer width, Integer height);
  void setSize(Integer width, Integer height);
  // Left and top are locked unless told otherwise.
  void setLocks(bool left, bool top, bool right, bool bottom);

  // The font by family and size in pixels (0 keeps the default size). "System" is the interface font; a
  // family that is not installed gives the default family.
  void setFont(const String& family, Integer size);
  // The family as asked.
  String TextFont() const;
  Integer TextSize() const;
  // The family the control draws with.
  String FontFamilyInUse() const;

  // The window the control was placed in; nil before that or once the window is gone.
  Ref<Window> ParentWindowOfControl() const;

  // The name the window finds the control by.
  String Name() const;
  void setName(const String& name);

 protected:
  // The subclass hands over the widget it made (platform-internal).
  Control();
  // The window is closing: controls close before their window.
  virtual void windowClosing() {}

 private:
  friend class Window;
  friend struct Native;
  // Called by the window each time its size changes.
  void followWindow(Integer windowWidth, Integer windowHeight);
  void rememberMargins();
  struct Impl;
  std::unique_ptr<Impl> const impl_;
};

// The widths of a frame round a window's content, in pixels.
struct FrameMargins {
  Integer left = 0;
  Integer top = 0;
  Integer right = 0;
  Integer bottom = 0;
  bool operator==(const FrameMargins&) const = default;
};

class Window : public Object {
 public:
  Window();
  ~Window() override;

  String Title() const;
  void setTitle(const String& title);
  // The size of the content, in pixels.
  Integer Width() const;
  Integer Height() const;
  void setSize(Integer width, Integer height);
  void setMinimumSize(Integer width, Integer height);
  Integer MinWidth() const;
  Integer MinHeight() const;
  void setMaximumSize(Integer width, Integer height);
  Integer MaxWidth() const;
  Integer MaxHeight() const;
  // The place of the content's top left corner on the screen (the title bar lies above it).
  Integer Left() const;
  Integer Top() const;
  void setPosition(Integer left, Integer top);
  // The window's menu bar; nil when it has none. Set, the window shows a Qt bar above its content that
  // mirrors the bar's model; Width, Height, Left and Top stay those of the content.
  Ref<MenuBar> menuBar() const;
  void setMenuBar(const Ref<MenuBar>& bar);
  // The height of that bar above the content; 0 without one.
  Integer menuBarHeight() const;
  // The frame the window system draws round the window (its title bar and borders): this window's once it
  // is framed, before that the one of the window framed last. Nothing while the window system has framed
  // none of the program's windows; a headless platform frames none.
  std::optional<FrameMargins> systemFrame() const;
  // While eventResized or eventMoved runs: whether the window system made that change by itself, placing
  // the window rather than the user moving or sizing it: before it showed the window, when the window's
  // frame or the screens changed. False for the user's moves and resizes and for the program's own.
  bool placedByWindowSystem() const;

  // The window's own answer to the menu items of a name (case-blind); nullptr removes it. A window without
  // a menu bar answers the shortcut of the application bar's item of that name itself.
  void setMenuHandler(const String& name, std::function<bool()> handler);
  bool hasMenuHandler(const String& name) const;
  // True when a handler of that name ran and acted.
  bool runMenuHandler(const String& name);

  // Tests: what the Qt bar shows, a line per entry: the menu path joined by " > ", then "|" and the
  // shortcut, "|off" when disabled, "|checked"; separators read "-". Empty without a bar.
  String menuMirrorText() const;
  // The window's picture with its bar's menu of that title or name opened beside it; nil without it.
  Ref<Picture> pictureWithMenuOpen(const String& menu);
  // Unhides the window and brings it to the front.
  void Show();
  void Hide();
  // Closes as the user does: the cancel-close handler hears appQuitting false.
  void Close();
  // Closes as the application's quit does: the cancel-close handler hears appQuitting true. True when the
  // window closed.
  bool CloseForQuit();
  bool Visible() const;
  // The unsaved-changes mark (shown by the window system beside the title or in the close button).
  void setModified(bool modified);
  bool Modified() const;

  // Places a control in the window at its bounds; the window keeps it.
  void addControl(const Ref<Control>& control);
  // The control of that name (compared case-blind), or nil.
  Ref<Control> controlNamed(const String& name) const;

  // The open windows, front to back: 0 is the frontmost. A window joins at the front when it is made,
  // comes to the front again when it is shown or activated, and leaves when it closes.
  static Integer WindowCount();
  // Nil out of range.
  static Ref<Window> WindowAt(Integer i);

  // The handlers reach the window weakly (weakHandler): a handler that held it would keep it for ever.
  // Runs once each time the window becomes the active one.
  std::function<void()> onActivate;
  // Answers true to keep the window open.
  std::function<bool(bool appQuitting)> onCancelClose;
  // Runs when the window has closed.
  std::function<void()> onClose;

 protected:
  // The window's events; subclasses extend them. By default each runs its handler above.
  virtual void eventActivate();
  // The window stopped being the active one.
  virtual void eventDeactivate() {}
  virtual bool eventCancelClose(bool appQuitting);
  virtual void eventClose();
  // The content's size or the window's place changed (by the user, the program or the window system).
  virtual void eventResized() {}
  virtual void eventMoved() {}

 private:
  friend class WindowEvents;
  friend struct Native;
  void layoutControls();
  void leaveWindowList();
  void closeControls();
  // Runs the activate event unless the window is already the active one.
  void becameActive();
  void becameInactive();
  // Judges the change the window's geometry event reports (reported: it came from the window system) and
  // keeps the frame and screens it found for the next one.
  void judgePlacing(bool reported);
  // Keeps the frame, screens and geometry of now as the ones the next change starts from.
  void notePlacing();
  // The window system shows the window: where it put it and the frame it gave it are its own placing.
  void shownPlaced();
  struct Impl;
  std::unique_ptr<Impl> const impl_;
};
