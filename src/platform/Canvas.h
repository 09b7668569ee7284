#pragma once
// The canvas control: a control on which the program draws everything itself. Its events come as the
// framework delivered them: whole pixels from the control's top left (logical pixels on a high-density
// screen), a MouseDown that answers whether the drags and the release of that press follow, drags
// repeated at a steady rate while an accepted press is held (even with the mouse at rest), MouseUp only
// at the release, key strings with the framework's control codes, and a paint event that draws into the
// control's screen picture. No exception from a handler ever reaches the toolkit.
//
// Every event enters through one of the deliver* entry points: the toolkit calls them, and so do tests.

#include <memory>

#include "platform/Window.h"

class Graphics;
class MouseCursor;
class Picture;

class Canvas : public Control {
 public:
  Canvas();
  ~Canvas() override;

  // The window the canvas was placed in; nil before that or once it is gone.
  Ref<Window> ParentWindow() const;
  // The mouse position from the control's top left, as last seen by the control.
  Integer MouseX() const;
  Integer MouseY() const;
  // The top left of the canvas's window content on the screen.
  Integer WindowLeft() const;
  Integer WindowTop() const;
  // Device pixels per logical pixel of the screen the canvas shows on (QT_SCALE_FACTOR counts).
  double DevicePixelRatio() const;

  void setMouseCursor(const Ref<MouseCursor>& cursor);
  // Nil: the arrow.
  Ref<MouseCursor> CurrentCursor() const;
  // Gives the keyboard focus to the canvas.
  void SetFocus();
  bool HasFocus() const;
  // Asks for a paint; eraseBackground first paints the area white.
  void Refresh(bool eraseBackground);
  void RefreshRect(Integer x, Integer y, Integer w, Integer h, bool eraseBackground);
  // Whether the last Refresh asked to erase the background.
  bool LastRefreshErased() const;
  // Drawing outside the paint event: it goes into the screen picture and shows at the next paint.
  Ref<::Graphics> Graphics();
  // Puts the screen picture on the screen at once, for a box that shows the steps of a long task which
  // keeps the event loop from running. A window just shown is first let through the window system's own
  // events (no input, timer or socket) until it is on the screen, for at most a quarter of a second.
  void paintNow();
  // The screen picture (what the window shows of the canvas); nil before the first paint or Graphics.
  Ref<Picture> ScreenPicture() const;
  bool Opened() const;
  bool Closed() const;

  // --- entry points ---
  void deliverOpen();
  void deliverClose();
  // Paints now: the paint event draws into the screen picture.
  void deliverPaint();
  void deliverFocus(bool got);
  // A press; true when the canvas took it (drags and the release follow). A contextual press is the
  // right button.
  bool deliverMouseDown(Integer x, Integer y, bool contextual = false);
  // A move: a drag while an accepted press is held, a plain move when no button is down, nothing after a
  // refused press.
  void deliverMouseMove(Integer x, Integer y);
  void deliverMouseUp(Integer x, Integer y);
  void deliverMouseEnter();
  void deliverMouseExit();
  // Whole wheel steps; a positive dy is turned towards the user.
  bool deliverMouseWheel(Integer x, Integer y, Integer dx, Integer dy);
  // One key as the framework's string (a character, or a control code for a special key).
  bool deliverKey(const String& key);

  // The drag repeat: while an accepted press is held, a timer ticks every dragRepeatPeriod ms and each
  // tick repeats the last drag position once a whole period has passed (on the platform clock) since
  // the last drag. The timer calls the tick; tests call it with a manual clock.
  static constexpr Integer dragRepeatPeriod = 20;
  void dragRepeatTick();
  bool dragRepeatRunning() const;
  // Stops the drag repeat; the press stays held (a modal loop about to run calls it).
  void stopDragRepeat();
  // Stops the drag repeat of every canvas.
  static void stopEveryDragRepeat();

 protected:
  // The events. Open runs once, before any other event (at the first show, paint or input).
  virtual void eventOpen() {}
  virtual void eventPaint(const Ref<::Graphics>& g) { (void)g; }
  virtual void eventClose() {}
  virtual void eventGotFocus() {}
  virtual void eventLostFocus() {}
  virtual bool eventKeyDown(const String& key) { return (void)key, false; }
  virtual bool eventMouseDown(Integer x, Integer y) { return (void)x, (void)y, false; }
  virtual void eventMouseDrag(Integer x, Integer y) { (void)x, (void)y; }
  virtual void eventMouseUp(Integer x, Integer y) { (void)x, (void)y; }
  virtual void eventMouseMove(Integer x, Integer y) { (void)x, (void)y; }
  virtual void eventMouseEnter() {}
  virtual void eventMouseExit() {}
  virtual bool eventMouseWheel(Integer x, Integer y, Integer dx, Integer dy) {
    return (void)x, (void)y, (void)dx, (void)dy, false;
  }

  // Control: the window closes; the canvas closes first.
  void windowClosing() override;

 private:
  friend class CanvasWidget;
  friend struct Native;
  void ensureOpen();
  void ensureScreen();
  struct Impl;
  std::unique_ptr<Impl> const impl_;
};
