/*
 * Works a canvas as a pupil would and reads back what it shows, under a clock that stands still
 * between the driver's own steps. Input goes straight to the canvas's deliver methods or, with
 * Through::Qt and a widget, as Qt events; press, moveTo, release, wheel and key choose between the
 * two. Sprites are found in the finder picture, where a colour identifies a sprite: scan() reads
 * it once per redraw and the find methods search the result. Shown colours come from the view
 * picture instead. wait() moves the time and delivers the drag repeats and frames due; pause()
 * moves it without them.
 */
#include "support/uiDriver.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <unordered_map>

#include "canvas/btnJumbo.h"
#include "canvas/btnLiCircle.h"
#include "canvas/btnRadioCheck.h"
#include "canvas/btnText.h"
#include "canvas/btnTool.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "editing/uiField.h"
#include "editing/uiTextEditor.h"
#include "foundation/generalUtils.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "menus/menuPopupText.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/MenuBar.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "platform/internal/Native.h"
#include "platform/testing/platformTesting.h"

namespace uiDriver {

namespace {
// Built at its first use, so that a Describer made during static initialisation already finds the
// list.
std::vector<Describe>& added() {
  static std::vector<Describe> list;
  return list;
}

// The kinds of the canvas and menus layers.
void describeKnown(const Ref<uiSprite>& s, SpriteTexts& t) {
  // The casts do not exclude one another: a sprite that passes several gets the texts of each, and
  // a later one writes over the label of an earlier one.
  if (auto b = cast<uiButton>(s)) t.command = b->doThisPlease;
  if (auto b = cast<btnTool>(s)) t.tip = b->rollOverText;
  if (auto b = cast<btnText>(s)) t.label = b->title;
  // A big button's label is its command; a two-state button keeps its label as its kind.
  if (auto b = cast<btnJumbo>(s)) t.label = b->doThisPlease;
  if (auto b = cast<btnRadioCheck>(s)) t.label = b->kind;
  if (auto b = cast<btnLiCircle>(s)) t.label = b->letter;
  if (auto m = cast<menuPopupText>(s)) {
    t.label = m->myText;
    t.command = m->myKey;
  }
  if (auto e = cast<uiTextEditor>(s)) t.text = e->text();
  if (auto f = cast<uiField>(s); f && f->label) t.label = f->label->tData;
}

// The finder's ground: scan() passes over this colour without looking for a sprite.
const Integer kWhite = 0xFFFFFF;

// A pixel of a picture as the platform's Graphics reads it (black outside), straight from its image row:
// the driver reads whole pictures, which pixel by pixel through the Graphics costs the sessions seconds.
uint32_t rgbAt(const QImage& img, Integer x, Integer y) {
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return 0;
  const QImage::Format f = img.format();
  if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied) {
    const QRgb p = reinterpret_cast<const QRgb*>(img.constScanLine(int(y)))[x];
    // A premultiplied pixel stores its channels scaled by its alpha, so its bits are taken
    // directly only when it is opaque. The rest, and the other formats, are left to QImage::pixel.
    // The mask drops the alpha, so that colours compare as plain 24-bit values.
    if (f != QImage::Format_ARGB32_Premultiplied || qAlpha(p) == 255) return uint32_t(p) & 0xFFFFFFu;
  }
  return uint32_t(img.pixel(int(x), int(y))) & 0xFFFFFFu;
}

// Drivers alive now: the last to end gives the clock and the keys back.
int& liveDrivers() {
  static int n = 0;
  return n;
}

double clockNow() {
  return Clock::Microseconds();
}

// A menu's label as the pupil reads it: without the access mark.
String shownLabel(const String& text) {
  String out;
  for (size_t i = 0; i < text.size(); ++i) {
    // "&Save" reads "Save". In "A && B" the first mark is kept, since another follows it, and the
    // second is dropped, which leaves "A & B".
    if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&') continue;
    out += text[i];
  }
  return out;
}
}  // namespace

// Walks down one label at a time, with `at` null while the search is still on the bar itself. The
// first match at a level is taken. A miss fails the test with the labels that level does have; an
// empty path gives null without a failure.
Ref<MenuItem> menuItem(std::initializer_list<String> path) {
  Ref<MenuBar> bar = MenuBar::applicationBar();
  Ref<MenuItem> at;
  String walked;
  for (const String& label : path) {
    Ref<MenuItem> next;
    const Integer n = at ? at->Count() : bar->Count();
    for (Integer i = 0; i < n && !next; ++i) {
      Ref<MenuItem> item = at ? at->Item(i) : bar->Menu(i);
      if (item && sameText(shownLabel(item->Text), label)) next = item;
    }
    walked += (walked.empty() ? "" : " > ") + label;
    if (!next) {
      String shown;
      const Integer m = at ? at->Count() : bar->Count();
      for (Integer i = 0; i < m; ++i)
        shown += " \"" + shownLabel(at ? at->Item(i)->Text : bar->Item(i)) + "\"";
      ADD_FAILURE() << "no menu item " << walked << "; there are" << shown;
      return nullptr;
    }
    at = next;
  }
  return at;
}

bool chooseMenu(std::initializer_list<String> path) {
  // Opening a menu enables its items afresh.
  MenuBar::refresh();
  Ref<MenuItem> item = menuItem(path);
  if (!item) return false;
  String walked;
  for (const String& label : path) walked += (walked.empty() ? "" : " > ") + label;
  // A disabled item fails the test here rather than being chosen, since a pupil could not pick it
  // either.
  if (!item->Enabled) {
    ADD_FAILURE() << "the menu item " << walked << " is disabled";
    return false;
  }
  MenuBar::choose(item);
  return true;
}

SpriteTexts textsOf(const Ref<uiSprite>& sprite) {
  SpriteTexts t;
  if (!sprite) return t;
  describeKnown(sprite, t);
  // The added describers run after the known kinds, in the order they were made.
  for (const Describe& d : added()) d(sprite, t);
  return t;
}

Describer::Describer(Describe d) {
  added().push_back(std::move(d));
}
Describer::~Describer() {
  // This takes off the newest describer, whichever it is, so describers must end in the reverse
  // order of their making, as scoped ones do.
  added().pop_back();
}

std::ostream& operator<<(std::ostream& o, const Box& b) {
  return o << "(" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << ")";
}

Integer Probe::count(Color c) const {
  auto it = colours.find(c.value);
  return it == colours.end() ? 0 : it->second;
}

Color Probe::dominant() const {
  uint32_t best = 0;
  // Starting below zero lets the first colour win whatever its count. On a tie the colour met
  // first in the map stays; a probe without colours gives black.
  Integer n = -1;
  for (const auto& [c, k] : colours)
    if (k > n) {
      best = c;
      n = k;
    }
  return Color(best);
}

// The finder read once per redraw: each identifier colour with its rectangle and its first pixel.
struct Driver::Scan {
  // The redraw count and the finder's address tell whether the scan still holds. The address is
  // compared and not followed, and -1 stands for no scan yet.
  Integer redraws = -1;
  const Picture* finder = nullptr;
  std::vector<Found> found;
  // From a sprite's address to its place in found.
  std::unordered_map<const uiSprite*, size_t> index;
};

Driver::Driver(const Ref<uiCanvas>& canvas, Through through)
    : canvas_(canvas), through_(through), scan_(std::make_unique<Scan>()) {
  ++liveDrivers();
  const double now = clockNow();
  // The clock is frozen at the present moment, so that time goes on from here without a jump.
  // Frame periods are in milliseconds and the clock in microseconds, hence the factor 1000.
  platformTesting::setMicroseconds(now);
  nextFrame_ = now + uiCanvas::framePeriod * 1000.0;
  platformTesting::setInputState(InputState());
  if (through_ == Through::Qt && widget()) {
    QWidget* w = widget();
    w->window()->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
    // Lets Qt work through the activation and the focus change before any input is sent.
    QCoreApplication::processEvents();
  }
  if (!canvas_->Opened()) {
    // Opening sets the canvas up afresh, without roots: the ones the test gave it come back.
    Ref<uiLayer> world = canvas_->theWorld, chrome = canvas_->theInterface;
    canvas_->deliverOpen();
    if (world) canvas_->theWorld = world;
    if (chrome) canvas_->theInterface = chrome;
  }
  // Focus, paint and a forced frame come after the roots are back in place, so that the first
  // search reads a picture drawn from the test's own sprites.
  canvas_->deliverFocus(true);
  canvas_->deliverPaint();
  redraw();
}

Driver::~Driver() {
  if (--liveDrivers() > 0) return;
  platformTesting::useRealInputState();
  platformTesting::useRealClock();
}

// Without a widget the input methods fall back to direct delivery even when Through::Qt was asked
// for, as they test for both.
QWidget* Driver::widget() const {
  return canvas_ ? Native::widget(*canvas_) : nullptr;
}

// The responder is installed at the first call, and dialogs shown before that go to the one
// already in place. A test must therefore call this, and queue its answers, before the action that
// opens a dialog.
ScriptedResponder& Driver::dialogs() {
  if (!dialogs_) dialogs_ = std::make_unique<ScriptedDialogs>();
  return *dialogs_->r;
}

// Runs one frame at once, without moving the clock or the time of the next regular frame.
void Driver::redraw() {
  canvas_->pleaseRedraw(0);
  canvas_->nextFrame();
}

const Driver::Scan& Driver::scan() {
  Ref<Picture> finder = canvas_->bufferFinder;
  Scan& s = *scan_;
  // Searches between two redraws share one scan. The picture is compared as well as the count, so
  // that a replaced finder is read again.
  if (s.redraws == canvas_->countOfRedraws && s.finder == finder.get()) return s;
  s = Scan();
  s.redraws = canvas_->countOfRedraws;
  s.finder = finder.get();
  // The two marks are set before this return, so a missing finder also counts as scanned and gives
  // an empty result until the next redraw.
  if (!finder || !canvas_->BFG) return s;
  const QImage& pixels = Native::image(*finder);
  std::unordered_map<uint32_t, size_t> byColour;
  std::vector<Box> extents;
  // Row 0 and column 0 never find a sprite. A sprite's pixels come in runs along a row: the colour
  // of the run is looked up once, and its extent widened once. The picture's size and its rows are looked
  // up once a row, not once a pixel: a session scans the finder after every redraw.
  const Integer width = finder->Width(), height = finder->Height();
  const Integer imageWidth = pixels.width(), imageHeight = pixels.height();
  const QImage::Format format = pixels.format();
  const bool direct = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                      format == QImage::Format_ARGB32_Premultiplied;
  const bool premultiplied = format == QImage::Format_ARGB32_Premultiplied;
  std::vector<uint32_t> row(size_t(std::max<Integer>(width, 0)) + 1);
  uint32_t* const colours = row.data();
  for (Integer y = 1; y < height; ++y) {
    // The row as rgbAt reads it.
    const QRgb* line =
        direct && y < imageHeight ? reinterpret_cast<const QRgb*>(pixels.constScanLine(int(y))) : nullptr;
    // A row that cannot be read directly gets 1 here: the first loop then does nothing and the
    // second reads the row through rgbAt. The second loop also covers columns beyond the image,
    // which come out black.
    const Integer plainEnd = line ? std::min(width, imageWidth) : 1;
    for (Integer x = 1; x < plainEnd; ++x) {
      const uint32_t p = line[x];
      colours[x] = premultiplied && (p >> 24) != 255 ? rgbAt(pixels, x, y) : p & 0xFFFFFFu;
    }
    for (Integer x = plainEnd; x < width; ++x) colours[x] = rgbAt(pixels, x, y);
    // This value is 0x1000000, one more than 24 bits can hold, so no pixel equals it. The run loop
    // can thus look one column ahead without testing for the row's end; the row buffer has one
    // extra place for it.
    colours[width] = uint32_t(kWhite) + 1;  // ends the last run
    Integer x = 1;
    while (x < width) {
      const uint32_t c = colours[x];
      if (c == uint32_t(kWhite)) {
        ++x;
        continue;
      }
      const Integer first = x;
      while (colours[x + 1] == c) ++x;
      // A new colour gets the next place in extents, so the places follow the order in which the
      // colours' first pixels were met.
      auto [it, isNew] = byColour.try_emplace(c, extents.size());
      if (isNew) {
        extents.push_back({first, y, x, y});
      } else {
        Box& e = extents[it->second];  // x, y: least; w, h: greatest (made a size below)
        if (first < e.x) e.x = first;
        if (x > e.w) e.w = x;
        // Needs no comparison, since the rows are read from top to bottom.
        e.h = y;
      }
      ++x;
    }
  }
  std::vector<std::pair<size_t, uint32_t>> order;
  for (const auto& [c, i] : byColour) order.push_back({i, c});
  // The map gives its colours in no fixed order. Sorted by place they follow their first pixels,
  // row by row from the left, so that a search with several matches gives the same sprite on every
  // run.
  std::sort(order.begin(), order.end());
  for (const auto& [i, c] : order) {
    auto sprite = cast<uiSprite>(canvas_->BFG->findColor(Color(c)));
    // A colour that leads to no sprite is passed over, and so is a further colour of a sprite
    // already listed: its box is that of its first colour alone.
    if (!sprite || s.index.count(sprite.get())) continue;
    const Box& e = extents[i];
    s.index[sprite.get()] = s.found.size();
    // Runs from 5 to 9 on row 3 and from 4 to 7 on row 4 leave the extremes {4, 3, 9, 4}, which
    // become the box {4, 3, 6, 2}.
    s.found.push_back({sprite, {e.x, e.y, e.w - e.x + 1, e.h - e.y + 1}});
  }
  return s;
}

std::vector<Found> Driver::sprites() {
  // The list is copied, so the caller can keep it through redraws that replace the scan.
  return scan().found;
}

Found Driver::find(const std::function<bool(const Ref<uiSprite>&)>& accept, const String& what) {
  for (const Found& f : scan().found)
    if (accept(f.sprite)) return f;
  // The empty result lets the test run on: click() and clickSeen() then report that there is
  // nothing to click.
  ADD_FAILURE() << "no sprite on the canvas is " << what;
  return {};
}

Found Driver::byCommand(const String& command) {
  return find([&](const Ref<uiSprite>& s) { return sameText(textsOf(s).command, command); },
              "of the command \"" + command + "\"");
}
Found Driver::byLabel(const String& label) {
  return find([&](const Ref<uiSprite>& s) { return sameText(textsOf(s).label, label); },
              "labelled \"" + label + "\"");
}
Found Driver::byTip(const String& tip) {
  return find([&](const Ref<uiSprite>& s) { return sameText(textsOf(s).tip, tip); },
              "of the tip \"" + tip + "\"");
}
Found Driver::byHelp(const String& code) {
  return find([&](const Ref<uiSprite>& s) { return sameText(textsOf(s).help, code); },
              "of the help code \"" + code + "\"");
}

Found Driver::byField(const String& caption) {
  // The cast keeps out other sprites with the same label, such as a button beside the field.
  return find([&](const Ref<uiSprite>& s) { return cast<uiField>(s) && sameText(textsOf(s).label, caption); },
              "a field of the caption \"" + caption + "\"");
}
Found Driver::byText(const String& text) {
  // Compared exactly, unlike the labels, tips and commands, which go through sameText.
  return find([&](const Ref<uiSprite>& s) { return textsOf(s).text == text; },
              "a sprite showing \"" + text + "\"");
}

Ref<uiSprite> Driver::at(Integer x, Integer y) {
  return canvas_->locateInFinder(x, y);
}

Box Driver::boundsOf(const Ref<uiSprite>& sprite) {
  const Scan& s = scan();
  auto it = s.index.find(sprite.get());
  // A sprite absent from the finder gives an empty box without a failure, so a test can use this
  // to check that something is not shown.
  return it == s.index.end() ? Box() : s.found[it->second].bounds;
}

Color Driver::pixel(Integer x, Integer y) const {
  // The picture looked up once: its ratio is its image's.
  const QImage& image = Native::image(*canvas_->bufferView);
  // Coordinates are in canvas points and the image may be denser: at a ratio of 2 the point (10,
  // 4) reads the image's pixel (20, 8), the upper left of the four that cover it.
  const double r = image.devicePixelRatio();
  return Color(rgbAt(image, Integer(x * r), Integer(y * r)));
}

Pixels Driver::pixels(const Box& box) const {
  Pixels out;
  out.box = box;
  if (box.empty()) return out;
  // One value per canvas point, row after row from the box's upper left corner, whatever the ratio
  // of the image.
  out.values.resize(size_t(box.w * box.h));
  const QImage& image = Native::image(*canvas_->bufferView);
  const double r = image.devicePixelRatio();
  uint32_t* value = out.values.data();
  for (Integer y = box.y; y < box.bottom(); ++y)
    for (Integer x = box.x; x < box.right(); ++x) *value++ = rgbAt(image, Integer(x * r), Integer(y * r));
  return out;
}

Probe Driver::probe(const Box& box) const {
  Probe p;
  p.box = box;
  Ref<Picture> view = canvas_->bufferView;
  if (!view) return p;
  const double r = canvas_->viewRatio();
  const QImage& pixels = Native::image(*view);
  const Integer width = pixels.width(), height = pixels.height();
  // A colour's pixels come in runs along a row: counted once a run.
  for (Integer y = box.y; y < box.bottom(); ++y) {
    const Integer vy = Integer(y * r);
    uint32_t runColour = 0;
    Integer run = 0;
    for (Integer x = box.x; x < box.right(); ++x) {
      const Integer vx = Integer(x * r);
      // Points outside the picture are not counted, whereas pixels() reads them as black. A box
      // that lies wholly outside thus leaves p.pixels at 0, which inkIn() takes as nothing seen.
      if (vx < 0 || vy < 0 || vx >= width || vy >= height) continue;
      ++p.pixels;
      const uint32_t c = rgbAt(pixels, vx, vy);
      if (run > 0 && c != runColour) {
        p.colours[runColour] += run;
        run = 0;
      }
      runColour = c;
      ++run;
    }
    // Counts the run still open at the row's end; without it the last colour of each row would be
    // lost.
    if (run > 0) p.colours[runColour] += run;
  }
  return p;
}

Box Driver::seenBox(const Found& f, Integer reach) const {
  // With a reach of 3, bounds of (10, 10, 20, 8) are searched as (7, 7, 26, 14), which takes in
  // ink drawn a little outside the sprite's finder area. Where nothing stands out from the ground,
  // the bounds themselves are given.
  const Box seen =
      inkIn({f.bounds.x - reach, f.bounds.y - reach, f.bounds.w + 2 * reach, f.bounds.h + 2 * reach});
  return seen.empty() ? f.bounds : seen;
}

Box Driver::inkIn(const Box& area) const {
  const Probe p = probe(area);
  if (p.pixels == 0) return {};
  // The most frequent colour is taken as the ground and every other colour as ink, so the area
  // must hold more ground than any single ink colour.
  const Color ground = p.dominant();
  // The edges start crossed over: the first ink sets all four, and if right is still less than
  // left at the end there was none.
  Integer left = area.right(), top = area.bottom(), right = area.x - 1, bottom = area.y - 1;
  const Pixels shown = pixels(area);
  for (Integer y = area.y; y < area.bottom(); ++y)
    for (Integer x = area.x; x < area.right(); ++x) {
      if (x < 0 || y < 0 || shown.at(x, y).value == ground.value) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  if (right < left) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

bool Driver::clickSeen(const Found& f, Integer reach, const InputState& keys) {
  if (!f) {
    ADD_FAILURE() << "nothing to click";
    return false;
  }
  // Aims at the middle of what is drawn rather than at a pixel the finder gives to the sprite, so
  // the click lands on whatever the canvas has there.
  const Box seen = seenBox(f, reach);
  return click(seen.centreX(), seen.centreY(), keys);
}

std::pair<Integer, Integer> Driver::clickPoint(const Found& f) {
  const Box& b = f.bounds;
  const Integer cx = b.centreX(), cy = b.centreY();
  // The sprite's own pixel nearest the centre: a frame or a ring has none there.
  Integer bestX = cx, bestY = cy;
  int64_t best = -1;
  for (Integer y = b.y; y < b.bottom(); ++y)
    for (Integer x = b.x; x < b.right(); ++x) {
      // Another sprite may cover part of the box, so each point is checked with the canvas. If no
      // point belongs to the sprite, the centre is returned after all.
      if (at(x, y) != f.sprite) continue;
      const int64_t d = int64_t(x - cx) * (x - cx) + int64_t(y - cy) * (y - cy);
      if (best < 0 || d < best) {
        best = d;
        bestX = x;
        bestY = y;
      }
      // Nothing can be nearer than the centre itself, which spares the rest of the box in the
      // common case.
      if (best == 0) return {bestX, bestY};
    }
  return {bestX, bestY};
}

void Driver::setKeys(const InputState& keys) {
  InputState s = keys;
  // The position is worked out afresh from the canvas's mouse, and any in `keys` is ignored. A
  // caller that moves the mouse must do so first, or the state would hold the old place.
  s.screenX = canvas_->WindowLeft() + canvas_->MouseX();
  s.screenY = canvas_->WindowTop() + canvas_->MouseY();
  platformTesting::setInputState(s);
}

bool Driver::click(const Found& f, const InputState& keys) {
  if (!f) {
    ADD_FAILURE() << "nothing to click";
    return false;
  }
  auto [x, y] = clickPoint(f);
  return click(x, y, keys);
}

bool Driver::click(Integer x, Integer y, const InputState& keys) {
  // Sets this press apart from an earlier click, with which it could otherwise count as a double
  // click.
  pause();
  const bool taken = press(x, y, keys);
  release(x, y);
  return taken;
}

bool Driver::doubleClick(const Found& f, const InputState& keys) {
  auto [x, y] = clickPoint(f);
  return doubleClick(x, y, keys);
}

bool Driver::doubleClick(Integer x, Integer y, const InputState& keys) {
  pause();
  bool taken = press(x, y, keys);
  release(x, y);
  // The second press follows 100000 microseconds, a tenth of a second, after the first. A pause()
  // here would make two single clicks of them.
  platformTesting::setMicroseconds(clockNow() + 100000);
  if (through_ == Through::Qt && widget()) {
    // Qt sends the second press of a double click as a double-click event.
    setKeys(keys);
    qtMouse(int(QTest::MouseDClick), x, y, keys, false);
    // Qt gives no answer for the second press, so the result stays that of the first; in the
    // direct way both presses must be taken.
    held_ = canvas_->dragRepeatRunning();
  } else {
    taken = press(x, y, keys) && taken;
  }
  release(x, y);
  return taken;
}

bool Driver::contextClick(const Found& f) {
  auto [x, y] = clickPoint(f);
  pause();
  const bool taken = press(x, y, {}, true);
  release(x, y);
  return taken;
}

namespace {
// Command travels as Qt's Control and control as Qt's Meta, which is how Qt names these keys on a
// Mac. chord() pairs its names in the same way.
Qt::KeyboardModifiers modifiersOf(const InputState& keys) {
  Qt::KeyboardModifiers m;
  if (keys.shift) m |= Qt::ShiftModifier;
  if (keys.command) m |= Qt::ControlModifier;
  if (keys.option) m |= Qt::AltModifier;
  if (keys.control) m |= Qt::MetaModifier;
  return m;
}
}  // namespace

void Driver::qtMouse(int action, Integer x, Integer y, const InputState& keys, bool contextual) {
  QWidget* w = widget();
  const QPoint at{int(x), int(y)};
  const Qt::MouseButton button = contextual ? Qt::RightButton : Qt::LeftButton;
  switch (QTest::MouseAction(action)) {
    case QTest::MousePress:
      // release() does not say which button it means, so the press notes it and the release lets
      // the same one go.
      contextualHeld_ = contextual;
      QTest::mousePress(w, button, modifiersOf(keys), at);
      break;
    case QTest::MouseRelease:
      QTest::mouseRelease(w, contextualHeld_ ? Qt::RightButton : Qt::LeftButton, modifiersOf(keys), at);
      break;
    case QTest::MouseDClick:
      QTest::mouseDClick(w, button, modifiersOf(keys), at);
      break;
    case QTest::MouseMove:
      if (held_) {
        QTest::mouseMove(w, at);
      } else {
        // A hover: QTest would move the system's pointer, which a headless screen does not follow.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton,
                         Qt::NoButton, modifiersOf(keys));
        QApplication::sendEvent(w, &move);
      }
      break;
    default:
      break;
  }
}

bool Driver::press(Integer x, Integer y, const InputState& keys, bool contextual) {
  if (through_ == Through::Qt && widget()) {
    // The pointer arrives before the button goes down, as with a real mouse, and setKeys() needs
    // the position this move leaves.
    qtMouse(int(QTest::MouseMove), x, y, keys, false);
    setKeys(keys);
    held_ = false;
    qtMouse(int(QTest::MousePress), x, y, keys, contextual);
    // A press the canvas took runs its drag repeat until the release.
    held_ = canvas_->dragRepeatRunning();
    return held_;
  }
  canvas_->deliverMouseMove(x, y);
  setKeys(keys);
  held_ = canvas_->deliverMouseDown(x, y, contextual);
  return held_;
}

void Driver::moveTo(Integer x, Integer y) {
  if (through_ == Through::Qt && widget())
    qtMouse(int(QTest::MouseMove), x, y, Input::now(), false);
  else
    canvas_->deliverMouseMove(x, y);
}

void Driver::release(Integer x, Integer y) {
  if (through_ == Through::Qt && widget())
    qtMouse(int(QTest::MouseRelease), x, y, Input::now(), false);
  else
    canvas_->deliverMouseUp(x, y);
  // From here wait() sends no more drag repeats, and the keys held since the press are let go.
  held_ = false;
  setKeys({});
}

bool Driver::hold(Integer x, Integer y, double milliseconds, const InputState& keys) {
  pause();
  const bool taken = press(x, y, keys);
  // While the button is down the wait gives the canvas its frames and, if it took the press, its
  // drag repeats.
  wait(milliseconds);
  release(x, y);
  return taken;
}

bool Driver::drag(Integer fromX, Integer fromY, Integer toX, Integer toY, Integer steps,
                  const InputState& keys) {
  pause();
  const bool taken = press(fromX, fromY, keys);
  // At least one step, which also keeps the division below from dividing by zero. From 0 to 10 in
  // 4 steps the pointer visits 2, 5, 7 and 10: multiplying before dividing makes the last step
  // land exactly on the target.
  steps = std::max<Integer>(1, steps);
  for (Integer i = 1; i <= steps; ++i) {
    // The repeat comes before the move, so it sees the place the pointer reached in the step
    // before.
    wait(Canvas::dragRepeatPeriod);
    moveTo(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
  }
  release(toX, toY);
  return taken;
}

// A step of dx or dy is one notch, 120 in Qt's units: a dy of 2 goes out as -240. The result is
// the canvas's own answer or, through Qt, whether the event was accepted.
bool Driver::wheel(Integer x, Integer y, Integer dx, Integer dy) {
  if (through_ == Through::Qt && widget()) {
    QWidget* w = widget();
    const QPointF at{double(x), double(y)};
    moveTo(x, y);
    // Qt's wheel turns away from the pupil are positive.
    QWheelEvent turn(at, w->mapToGlobal(at), QPoint(), QPoint(int(-dx * 120), int(-dy * 120)), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &turn);
    return turn.isAccepted();
  }
  canvas_->deliverMouseMove(x, y);
  return canvas_->deliverMouseWheel(x, y, dx, dy);
}

namespace {
// The framework's control codes of the named keys.
String namedKey(const String& name) {
  // qtNamedKey() lists the same names; a name added to one list alone would work in one way of
  // input and not in the other.
  static const std::vector<std::pair<String, Integer>> names = {
      {"Return", 13},  {"Enter", 3},   {"Tab", 9},       {"Escape", 27}, {"Esc", 27},  {"Backspace", 8},
      {"Delete", 127}, {"Left", 28},   {"Right", 29},    {"Up", 30},     {"Down", 31}, {"Home", 1},
      {"End", 4},      {"PageUp", 11}, {"PageDown", 12}, {"Space", 32}};
  for (const auto& [n, code] : names)
    if (sameText(n, name)) return String(1, char(code));
  return name;
}
}  // namespace

namespace {
// Qt's keys of the named keys.
int qtNamedKey(const String& name) {
  static const std::vector<std::pair<String, int>> names = {
      {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},   {"Tab", Qt::Key_Tab},
      {"Escape", Qt::Key_Escape}, {"Esc", Qt::Key_Escape},    {"Backspace", Qt::Key_Backspace},
      {"Delete", Qt::Key_Delete}, {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},
      {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},     {"Home", Qt::Key_Home},
      {"End", Qt::Key_End},       {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
      {"Space", Qt::Key_Space}};
  for (const auto& [n, code] : names)
    if (sameText(n, name)) return code;
  // Zero is no key of Qt, and qtKey() takes it as a sign that the text is to be typed as it
  // stands.
  return 0;
}
}  // namespace

bool Driver::qtKey(const String& k, const InputState& keys) {
  QWidget* w = widget();
  const Qt::KeyboardModifiers m = modifiersOf(keys);
  if (const int named = qtNamedKey(k)) {
    QTest::keyClick(w, Qt::Key(named), m);
  } else if (Len(k) == 1 && (keys.command || keys.control) &&
             std::isalpha(static_cast<unsigned char>(k[0]))) {
    // A letter with Command goes by its key, as a shortcut does.
    QTest::keyClick(w, Qt::Key(Qt::Key_A + (std::toupper(static_cast<unsigned char>(k[0])) - 'A')), m);
  } else {
    const QString text = QString::fromStdString(k);
    // QTest finds the key for an ASCII character by itself. Other text, such as "é" with its code
    // 233, is sent as an event that carries the text and an unknown key.
    if (text.size() == 1 && text.at(0).unicode() < 128)
      QTest::keyClicks(w, text, m);
    else
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text, m);
  }
  // Qt does not tell whether the widget used the key.
  return true;
}

bool Driver::key(const String& k, const InputState& keys) {
  // The state is set besides the event, for code that asks for the keys held now rather than
  // reading them from the event. It is cleared once the key is done.
  setKeys(keys);
  bool taken = false;
  if (through_ == Through::Qt && widget())
    taken = qtKey(k, keys);
  else
    taken = canvas_->deliverKey(namedKey(k));
  setKeys({});
  return taken;
}

void Driver::type(const String& text) {
  // Goes by whole characters rather than bytes, so an accented letter is one key. Capitals are
  // sent without Shift held.
  for (CharCursor c(text); !c.atEnd(); c.next()) key(String(c.current()));
}

bool Driver::chord(const String& keys) {
  InputState held;
  String last;
  // The parts may come in any order, and the last one that is no modifier is the key. "Ctrl" means
  // Command here, while "Control" means the control key.
  for (const String& part : Split(keys, "+")) {
    if (sameText(part, "Cmd") || sameText(part, "Ctrl") || sameText(part, "Command"))
      held.command = true;
    else if (sameText(part, "Shift"))
      held.shift = true;
    else if (sameText(part, "Alt") || sameText(part, "Option"))
      held.option = true;
    else if (sameText(part, "Control") || sameText(part, "Meta"))
      held.control = true;
    else
      last = part;
  }
  // A named key must reach qtKey() under its name: namedKey() would turn "Left" into character 28,
  // which qtNamedKey() does not know.
  if (through_ == Through::Qt && widget() && qtNamedKey(last)) return key(last, held);
  String k = namedKey(last);
  // A letter with Command comes as the letter, upper case with Shift; without, Shift gives the capital.
  if (Len(k) == 1 && held.shift) k = Uppercase(k);
  // In the end "Cmd+Z" sends "z", "Cmd+Shift+z" sends "Z" and "Shift+a" sends "A".
  if (Len(k) == 1 && held.command && !held.shift) k = Lowercase(k);
  return key(k, held);
}

void Driver::wait(double milliseconds) {
  double now = clockNow();
  const double end = now + milliseconds * 1000.0;
  const double step = Canvas::dragRepeatPeriod * 1000.0;
  while (now < end) {
    // The last step is cut to end exactly on time: a wait of 2.5 repeat periods stops at 1, 2 and
    // 2.5 of them. A wait of zero does nothing.
    now = std::min(end, now + step);
    // The clock moves before the repeat and the frames, so that they see the new time.
    platformTesting::setMicroseconds(now);
    if (held_) canvas_->dragRepeatTick();
    // Catches up on frames one by one when several fell due within the step.
    while (nextFrame_ <= now) {
      nextFrame_ += uiCanvas::framePeriod * 1000.0;
      canvas_->nextFrame();
    }
  }
}

void Driver::pause() {
  // One millisecond more than the delay for multiple clicks, so that the next press stands alone.
  const double now = clockNow() + generalUtils::multipleClickDelay + 1000;
  // The frames of the skipped time are dropped; otherwise the next wait() would run them in one
  // burst.
  nextFrame_ = std::max(nextFrame_, now);
  platformTesting::setMicroseconds(now);
}

}  // namespace uiDriver
