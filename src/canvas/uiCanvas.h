#pragma once
// The one drawing control of a window. Everything the window shows is drawn by sprites into two pictures
// the canvas owns: the view picture (what the user sees) and the finder picture, in which every clickable
// sprite paints its area in its identifier colour, so that one pixel read tells which sprite lies under
// the mouse. Five roots are drawn back to front: the world (the page), the interface (the chrome), a
// dialog, a roll-over tip (view only, never clickable) and a pop-up. The canvas redraws only when asked,
// from its frame beacon; a platform paint shows the last frame.
//
// On a high-density screen the view picture has the screen's resolution (its painter scaled); every
// coordinate the sprites see is in logical pixels, and the finder keeps one pixel per logical pixel.

#include "canvas/focusABLE.h"
#include "canvas/uiBeaconable.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "canvas/uiTimer.h"
#include "platform/Canvas.h"
#include "platform/MouseCursor.h"

class bGraphics;
class paragStyle;
class someParams;
class textStyle;

class uiCanvas : public Canvas, public uiBeaconable {
 public:
  uiCanvas();
  ~uiCanvas() override;

  // The frame rate of every canvas.
  static constexpr Integer framePeriod = 50;

  bool animateInBackground = false;
  Ref<uiTimer> beacon;
  Ref<bGraphics> BFG;
  Ref<Picture> bufferFinder;
  Ref<Picture> bufferView;
  Ref<bGraphics> BVG;
  Integer countOfRedraws = 0;
  // True only while the world root draws itself.
  bool drawingDocument = false;
  Integer emptyRefresh = 0;
  bool enableInBackground = false;
  Ref<uiEvent> eventClic;
  Ref<uiEvent> eventDraw;
  Ref<uiEvent> eventOver;
  Ref<MouseCursor> flyCursor;
  bool forceRedraw = false;
  // Asleep: frames do nothing.
  bool havingBadDreams = false;
  bool IAmThePopup = false;
  bool iHaveTheFocus = false;
  bool justResized = false;
  Ref<MouseCursor> lastCursor;
  bool noCursorChange = false;
  bool redrawNeeded = false;
  Ref<uiSprite> theDialog;
  Ref<uiLayer> theWorld;
  Ref<focusABLE> theEditor;
  Ref<uiLayer> theInterface;
  Ref<uiSprite> thePopup;
  Ref<uiSprite> theRollOver;
  Ref<uiSprite> wasClicked;
  Ref<uiEvent> wasOverThis;
  Ref<Picture> shadeOfPassivemess;
  bool liveStyleChecked = false;
  Ref<textStyle> liveStyleText;
  Ref<paragStyle> liveStyleParag;
  Ref<focusABLE> theEditorOnHold;
  bool duringDragging = false;

  // --- refresh, drawing and painting ---
  // Passed on with the Boolean inverted: refresh(false) erases the background.
  void refresh(bool b);
  void refreshRect(Integer x, Integer y, Integer w, Integer h, bool b);
  void checkWindowResize();
  // The finder becomes white and its table empty: no sprite is found until the next full redraw.
  void clearFinder();
  // Shows a cursor (nil: the arrow); only with the focus or enableInBackground, and only on a change.
  void cursor(const Ref<MouseCursor>& c);
  void draw(const Ref<::Graphics>& g, bool snap, bool checkResize);
  void drawInternal(const Ref<::Graphics>& g, bool snap);
  // A full redraw and paint now, outside the frames.
  void drawRemote();
  // Copies the rectangle of the view picture to the same place of g.
  void drawSnapShot(const Ref<::Graphics>& g, Integer x, Integer y, Integer w, Integer h);
  void init();
  void paintTheBuffer(const Ref<::Graphics>& g);
  // Redraws on each of the next n + 1 frames.
  void pleaseRedraw(Integer n);
  // The roll-over tip goes at once, drawn away now: the pointer left the canvas or the window its focus,
  // and no frame may come to end it.
  void dropRollOver();
  void showDialog(const Ref<uiSprite>& sp);
  void showPopup(const Ref<uiSprite>& sp);
  void snapEventDraw();
  void paintTheShade(const Ref<::Graphics>& g);
  // Drops every reference the canvas holds (the timers and the drag repeat stop first).
  void cleanUpAfterClose();
  void liveStyleUpdate(const Ref<textStyle>& text, const Ref<paragStyle>& parag);
  void liveStyleUpdate(const Ref<someParams>& style);
  // Device pixels per logical pixel of the view picture.
  double viewRatio() const;

  // --- mouse (uiCanvas_mouse.cpp) ---
  void snapThisEvent(const Ref<uiEvent>& ev, Integer x, Integer y);
  Ref<uiSprite> locateInFinder(Integer x, Integer y);
  bool mouseDownInternal(Integer x, Integer y);
  void mouseDownPopup(Integer x, Integer y, const Ref<uiSprite>& sp);
  void mouseDragInternal(Integer x, Integer y);
  void mouseUpInternal(Integer x, Integer y);
  bool mouseWheelInternal(Integer x, Integer y, Integer dx, Integer dy);
  void mouseLeaveAndEnter(bool again);

  // --- keys, focus and sleep (uiCanvas_keys.cpp) ---
  // Always true: the platform never handles a key typed into a canvas.
  bool keyDownInternal(const String& key);
  void activateEditor(const Ref<uiEvent>& ev, const Ref<focusABLE>& editor, bool temporary);
  void bringIntoFocus();
  void restoreFocus();
  void sleep();
  void wake();

  // --- frames ---
  void nextFrame() override;

 protected:
  void eventOpen() override;
  void eventPaint(const Ref<::Graphics>& g) override;
  void eventClose() override;
  void eventGotFocus() override;
  void eventLostFocus() override;
  bool eventKeyDown(const String& key) override;
  bool eventMouseDown(Integer x, Integer y) override;
  void eventMouseDrag(Integer x, Integer y) override;
  void eventMouseUp(Integer x, Integer y) override;
  void eventMouseMove(Integer x, Integer y) override;
  void eventMouseExit() override;
  bool eventMouseWheel(Integer x, Integer y, Integer dx, Integer dy) override;

 private:
  Ref<uiCanvas> self();
  bool cleanedUp_ = false;
};
