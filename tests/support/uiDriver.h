#pragma once
// Works a window's canvas as a pupil does. The driver finds a sprite by what it says of itself (its
// command, label, tip or help code) among the sprites of the canvas's finder picture, that is among what
// can be clicked right now; clicks the centre of the sprite's area through the canvas's mouse entry points,
// so that the finder's hit test picks the sprite as it would under a real mouse; presses keys and chords,
// drags, holds, scrolls with the wheel; lets time pass on the platform's test clock, with the frames and
// the drag repeat that would run meanwhile; answers dialogs through the scripted responder; and reads back
// what the view picture shows inside the rectangle it found.
//
// For its life the driver owns the platform's test clock (starting where the clock stands) and the live
// key state (every key up unless a chord or a held key says otherwise); the last driver to end gives both
// back to the real ones, so that a driver on a dialog opened meanwhile keeps the same time.
//
// Through Qt, the mouse and the keys go as Qt's events to the canvas's widget (QTest), so the whole path
// from the toolkit's event to the sprite runs, menu shortcuts included; menus are chosen by their labels
// through the menu bar's model, as a click on them does.

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "platform/Color.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "support/scriptedResponder.h"

class MenuItem;
class QWidget;
class uiCanvas;
class uiSprite;

namespace uiDriver {

// What a sprite says of itself; empty where it says nothing. A field's label is the caption above it,
// its text what the pupil typed in it.
struct SpriteTexts {
  String command;
  String label;
  String tip;
  String help;
  String text;
};

// Tells the texts of the sprite kinds it knows into the record (it leaves the others alone). The driver
// knows the buttons, menu entries and letter buttons of the canvas and menus, and the text parts and
// fields of the editing layer; a later layer adds its
// own kinds (help codes of help buttons, say) with a Describer guard.
using Describe = std::function<void(const Ref<uiSprite>&, SpriteTexts&)>;
SpriteTexts textsOf(const Ref<uiSprite>& sprite);

// Adds a describer for the guard's life.
class Describer {
 public:
  explicit Describer(Describe d);
  ~Describer();
  Describer(const Describer&) = delete;
  Describer& operator=(const Describer&) = delete;
};

// A rectangle of canvas pixels.
struct Box {
  Integer x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  Integer right() const { return x + w; }
  Integer bottom() const { return y + h; }
  Integer centreX() const { return x + w / 2; }
  Integer centreY() const { return y + h / 2; }
  bool contains(Integer px, Integer py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  // The same box with n pixels less on every side.
  Box inset(Integer n) const { return {x + n, y + n, w - 2 * n, h - 2 * n}; }
  bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Box& b);

// A sprite of the finder and the rectangle round its clickable pixels.
struct Found {
  Ref<uiSprite> sprite;
  Box bounds;
  explicit operator bool() const { return sprite != nullptr; }
};

// The colours that the view picture shows inside a box, counted.
struct Probe {
  Box box;
  Integer pixels = 0;
  std::map<uint32_t, Integer> colours;
  Integer count(Color c) const;
  // The pixels of any other colour.
  Integer countOtherThan(Color c) const { return pixels - count(c); }
  // The part of the box in that colour, from 0 to 1.
  double share(Color c) const { return pixels > 0 ? double(count(c)) / double(pixels) : 0; }
  // The colour most of the box shows.
  Color dominant() const;
};

// The colours the view shows inside a box, read at once as pixel() reads each: for a test that walks a
// box pixel by pixel, which through pixel() looks the view picture up at every pixel.
struct Pixels {
  Box box;
  // Row by row; black outside the view picture, as pixel() reads it.
  std::vector<uint32_t> values;
  // A point outside the box reads black.
  Color at(Integer x, Integer y) const {
    return Color(box.contains(x, y) ? values[size_t((y - box.y) * box.w + (x - box.x))] : 0u);
  }
};

// How the mouse and the keys reach the canvas: its entry points, or Qt's events to its widget.
enum class Through { Canvas, Qt };

// The menu item at the end of the path of labels through the application's menu bar ("File", "Save
// as..."), compared case-blind with the access marks left out; nil (and a failure) when there is none.
Ref<MenuItem> menuItem(std::initializer_list<String> path);
// Opens the menus along the path as a click does (their items are enabled afresh) and chooses the item;
// false, and a failure, when it is missing or disabled.
bool chooseMenu(std::initializer_list<String> path);

class Driver {
 public:
  // Opens and paints the canvas when it never was, gives it the focus and draws it.
  explicit Driver(const Ref<uiCanvas>& canvas, Through through = Through::Canvas);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  const Ref<uiCanvas>& canvas() const { return canvas_; }
  Through through() const { return through_; }
  // The canvas's Qt widget; nullptr when it has none.
  QWidget* widget() const;
  // The scripted responder that answers the dialogs, installed on first use for the driver's life.
  ScriptedResponder& dialogs();

  // --- What is shown (after a redraw, as the pupil sees it) ---
  // A full redraw now, as a frame does when the canvas was asked for one.
  void redraw();
  // Every sprite of the finder with its rectangle, in the order their first pixel comes (top row first).
  std::vector<Found> sprites();
  // The first sprite the test accepts; nothing found is a failure of the test, and an empty Found.
  Found find(const std::function<bool(const Ref<uiSprite>&)>& accept, const String& what = "a sprite");
  // By what the sprite says, without regard to case.
  Found byCommand(const String& command);
  Found byLabel(const String& label);
  Found byTip(const String& tip);
  Found byHelp(const String& code);
  // The text field of that caption, and the sprite that shows that text (a text part, or a kind a
  // describer tells).
  Found byField(const String& caption);
  Found byText(const String& text);
  // The first sprite of that kind.
  template <class T>
  Found byKind() {
    return find([](const Ref<uiSprite>& s) { return cast<T>(s) != nullptr; }, "a sprite of the kind");
  }
  // The sprite the finder names at the point; nil when none.
  Ref<uiSprite> at(Integer x, Integer y);
  // The rectangle round the sprite's finder pixels now; empty when it shows none.
  Box boundsOf(const Ref<uiSprite>& sprite);
  // The rectangle of what the sprite shows: the pixels inside its finder rectangle, widened by reach on
  // every side, that differ from the colour most of that area shows (its text, placeholder or picture);
  // the finder rectangle when it shows nothing there.
  Box seenBox(const Found& f, Integer reach = 0) const;
  // The rectangle round what the area shows besides its ground; empty when it shows nothing.
  Box inkIn(const Box& area) const;
  // The colour the view shows at a canvas point.
  Color pixel(Integer x, Integer y) const;
  Pixels pixels(const Box& box) const;
  Probe probe(const Box& box) const;
  Probe probe(const Found& f) const { return probe(f.bounds); }

  // --- The mouse (keys: what is held meanwhile) ---
  // Press and release where the sprite is: its pixel nearest the centre of its rectangle. Each click
  // comes after a pause longer than the double-click delay, so two clicks stay two. The answer is
  // whether the press was taken.
  bool click(const Found& f, const InputState& keys = {});
  bool click(Integer x, Integer y, const InputState& keys = {});
  // Where the pupil sees the sprite: the middle of what it shows (seenBox), whatever the finder has
  // there.
  bool clickSeen(const Found& f, Integer reach = 0, const InputState& keys = {});
  bool doubleClick(const Found& f, const InputState& keys = {});
  bool doubleClick(Integer x, Integer y, const InputState& keys = {});
  // The right button.
  bool contextClick(const Found& f);
  bool press(Integer x, Integer y, const InputState& keys = {}, bool contextual = false);
  // A move: a drag while a press is held, a hover otherwise.
  void moveTo(Integer x, Integer y);
  void release(Integer x, Integer y);
  // Press, stay at rest for the time while the canvas repeats the drag, then release.
  bool hold(Integer x, Integer y, double milliseconds, const InputState& keys = {});
  // Press at one point, move to the other in steps, release there.
  bool drag(Integer fromX, Integer fromY, Integer toX, Integer toY, Integer steps = 8,
            const InputState& keys = {});
  // Whole wheel steps over the point; a positive dy is turned towards the pupil.
  bool wheel(Integer x, Integer y, Integer dx, Integer dy);
  // The point where the sprite is clicked.
  std::pair<Integer, Integer> clickPoint(const Found& f);

  // --- The keyboard ---
  // One key as the canvas gets it: a character, or a name (Return, Enter, Tab, Escape, Backspace, Delete,
  // Left, Right, Up, Down, Home, End, PageUp, PageDown, Space). Through Qt the answer is true once sent:
  // Qt does not tell whether the widget used it.
  bool key(const String& k, const InputState& keys = {});
  // Each character of the text as one key.
  void type(const String& text);
  // Keys with modifiers, written as "Cmd+Shift+Z" (Cmd or Ctrl, Shift, Alt or Option, Control or Meta).
  bool chord(const String& keys);

  // --- Time ---
  // Time passes on the test clock: a frame every frame period, and while a press is held the drag
  // repeat at its own period.
  void wait(double milliseconds);
  // The clock moves on by the double-click delay and a bit, without frames.
  void pause();

 private:
  struct Scan;
  const Scan& scan();
  void setKeys(const InputState& keys);
  // Qt's events.
  void qtMouse(int action, Integer x, Integer y, const InputState& keys, bool contextual);
  bool qtKey(const String& k, const InputState& keys);
  Ref<uiCanvas> canvas_;
  Through through_;
  bool contextualHeld_ = false;
  double nextFrame_ = 0;
  bool held_ = false;
  std::unique_ptr<Scan> scan_;
  std::unique_ptr<ScriptedDialogs> dialogs_;
};

}  // namespace uiDriver
