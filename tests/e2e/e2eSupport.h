#pragma once
// What the sessions share: the editions' names and what the pupil reads off the canvas.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <typeinfo>

#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "diagram/trovTopoView.h"
#include "editing/uiTextEditor.h"
#include "framework/documents/qelDocWindow.h"
#include "graphics/textMetrics.h"
#include "menus/btnPopMenu.h"
#include "menus/menuPopupText.h"
#include "platform/testing/platformTesting.h"
#include "scales/trovScaleView.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "support/appSession.h"
#include "support/testSupport.h"
#include "support/uiDriver.h"
#include "tools/buttons/btnPlainText.h"

namespace e2e {

// A day of the calendar.
struct Day {
  Integer year, month, day;
};

// Today is that day while it lives.
struct TodayIs {
  explicit TodayIs(const Day& d) { platformTesting::setToday(d.year, d.month, d.day); }
  ~TodayIs() { platformTesting::useRealToday(); }
  TodayIs(const TodayIs&) = delete;
  TodayIs& operator=(const TodayIs&) = delete;
};

// The day of the sessions that click a work made today or type a due date: in mid-month, since a new planner
// starts on the month's 1st and a work made on that day stands at the strip's left edge, its icon left of the
// days in view; and before "2027/01/15", the due date those sessions type after a start of today.
inline constexpr Day sessionDay{2027, 1, 11};

// Frames pass on the test clock until what the pupil waits for shows, at most that many frames.
inline bool framesUntil(uiDriver::Driver& d, const std::function<bool()>& shows, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    if (shows()) return true;
    d.wait(double(uiCanvas::framePeriod));
  }
  return shows();
}

inline String editionName(appSession::Edition e) {
  return e == appSession::Edition::French ? "French" : "English";
}
inline std::string editionParamName(const ::testing::TestParamInfo<appSession::Edition>& info) {
  return editionName(info.param);
}

// Opens the index of content pages and adds pages of one kind there ("dlDG" diagrams, "dIRC" record
// cards ...) through its button, as a pupil clicks it, beside the pages a new document has.
inline void addContentPages(appSession::Session& s, const char* kind, int count) {
  auto& d = s.driver();
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  for (int i = 0; i < count; ++i) {
    d.click(d.byCommand(kind));
    s.runUntilIdle();
  }
}

// An index's rows tell the title they show, and a text button its label, for the guard's life.
class TextParts {
 public:
  TextParts()
      : d_([](const Ref<uiSprite>& s, uiDriver::SpriteTexts& t) {
          if (auto row = cast<trovViewObject>(s)) t.text = row->rowTitle();
          if (auto b = cast<btnPlainText>(s); b && b->text) t.label = b->text->tData;
        }) {}

 private:
  uiDriver::Describer d_;
};

// The text parts in the order they show, top row first.
inline std::vector<uiDriver::Found> textParts(uiDriver::Driver& d) {
  std::vector<uiDriver::Found> parts;
  for (const auto& f : d.sprites())
    if (cast<uiTextEditor>(f.sprite)) parts.push_back(f);
  return parts;
}

// The text part of the work page's first step, the one after its "Step" label; an empty find when the
// page shows none.
inline uiDriver::Found firstStepText(appSession::Session& s) {
  const auto parts = textParts(s.driver());
  size_t label = 0;
  while (label < parts.size() && uiDriver::textsOf(parts[label].sprite).text != s.say("Step", "Étape"))
    ++label;
  return label + 1 < parts.size() ? parts[label + 1] : uiDriver::Found{};
}

// What the canvas shows, a sprite a line, for a failure's message or a developer's eyes.
inline String describe(uiDriver::Driver& d) {
  String out;
  for (const auto& f : d.sprites()) {
    const auto t = uiDriver::textsOf(f.sprite);
    std::ostringstream line;
    line << typeid(*f.sprite).name() << " command \"" << t.command << "\" label \"" << t.label << "\" tip \""
         << t.tip << "\" help \"" << t.help << "\" text \"" << t.text << "\" at " << f.bounds << "\n";
    out += line.str();
  }
  return out;
}

// No sprite on the canvas says what the test looks for.
inline bool none(uiDriver::Driver& d, const std::function<bool(const uiDriver::SpriteTexts&)>& says) {
  for (const auto& f : d.sprites())
    if (says(uiDriver::textsOf(f.sprite))) return false;
  return true;
}

// No sprite of that kind shows.
template <class T>
bool noneOfKind(uiDriver::Driver& d) {
  for (const auto& f : d.sprites())
    if (cast<T>(f.sprite)) return false;
  return true;
}

// The bands of rows inside the box that show the colour, top first, each as wide as the colour runs.
// The colour the help bubbles draw their links in.
inline const Color kHelpLink(0x4444FF);

inline std::vector<uiDriver::Box> bandsOf(uiDriver::Driver& d, const uiDriver::Box& box, Color colour) {
  std::vector<uiDriver::Box> bands;
  bool open = false;
  const uiDriver::Pixels shown = d.pixels(box);
  for (Integer y = box.y; y < box.bottom(); ++y) {
    Integer left = box.right(), right = box.x - 1;
    for (Integer x = box.x; x < box.right(); ++x)
      if (shown.at(x, y).value == colour.value) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    if (right < left) {
      open = false;
      continue;
    }
    if (!open) bands.push_back({left, y, right - left + 1, 1});
    uiDriver::Box& b = bands.back();
    const Integer r = std::max(b.right(), right + 1);
    b.x = std::min(b.x, left);
    b.w = r - b.x;
    b.h = y - b.y + 1;
    open = true;
  }
  return bands;
}

// The bands of rows inside the box that show anything but the box's ground, top first.
inline std::vector<uiDriver::Box> inkBands(uiDriver::Driver& d, const uiDriver::Box& box) {
  const Color ground = d.probe(box).dominant();
  std::vector<uiDriver::Box> bands;
  bool open = false;
  const uiDriver::Pixels shown = d.pixels(box);
  for (Integer y = box.y; y < box.bottom(); ++y) {
    bool ink = false;
    for (Integer x = box.x; x < box.right() && !ink; ++x) ink = shown.at(x, y).value != ground.value;
    if (!ink) {
      open = false;
      continue;
    }
    if (!open) bands.push_back({box.x, y, box.w, 0});
    bands.back().h = y - bands.back().y + 1;
    open = true;
  }
  return bands;
}

// The pixels inside the box dark enough to be ink (a text, a tick, a line).
inline Integer darkPixels(uiDriver::Driver& d, const uiDriver::Box& box) {
  Integer n = 0;
  for (const auto& [c, k] : d.probe(box).colours) {
    const Color col(c);
    if (col.Red() + col.Green() + col.Blue() < 3 * 110) n += k;
  }
  return n;
}

// Something is drawn in the box besides its ground.
inline bool inked(uiDriver::Driver& d, const uiDriver::Box& box) {
  return d.probe(box).colours.size() > 1;
}

// The first row of an index page's list, under the header of its name column (the widest header).
inline uiDriver::Box firstIndexRow(uiDriver::Driver& d) {
  uiDriver::Box header;
  for (const auto& f : d.sprites())
    if (cast<uiButton>(f.sprite) && uiDriver::textsOf(f.sprite).command.empty() && f.bounds.w > header.w &&
        f.bounds.h < 30)
      header = f.bounds;
  return {header.x + 2, header.bottom() + 2, header.w - 4, 14};
}

// The study document of the front window; nil when another document is in front.
// File > Save as... to that file of the session's home; its bytes as written.
inline String saveAsInHome(appSession::Session& s, const String& name) {
  s.dialogs().files.push_back(s.inHome(name));
  EXPECT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Save as...", "Enregistrer sous...")}));
  return testSupport::readBytes(s.inHome(name));
}

inline Ref<trovDocument> studyOf(appSession::Session& s) {
  Ref<qelDocWindow> w = s.frontWindow();
  return w ? cast<trovDocument>(w->theDocument.lock()) : nullptr;
}

// Where that sprite shows on the canvas.
inline uiDriver::Found spriteOf(uiDriver::Driver& d, const Ref<uiSprite>& wanted) {
  return d.find([&](const Ref<uiSprite>& s) { return s == wanted; }, "the sprite");
}

// The diagram page the front window shows; nil when it shows another page.
inline Ref<trovTopoView> frontDiagram(appSession::Session& s) {
  return s.canvas() ? cast<trovTopoView>(s.canvas()->theWorld) : nullptr;
}

// A new page of the kind from the content index's quick button, opened from its row, which shows its name.
inline void openNewPage(appSession::Session& s, uiDriver::Driver& d, const String& kind, const String& name) {
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  d.click(d.byCommand(kind));
  s.runUntilIdle();
  d.doubleClick(d.byText(name));
  s.runUntilIdle();
}

// A new diagram so opened: the page shown then.
inline Ref<trovTopoView> openNewDiagram(appSession::Session& s, uiDriver::Driver& d) {
  openNewPage(s, d, "dlDG", s.say("Diagram 001", "Diagramme 001"));
  return frontDiagram(s);
}

// A new record card so opened.
inline void openNewCard(appSession::Session& s, uiDriver::Driver& d) {
  openNewPage(s, d, "dIRC", s.say("Card 001", "Fiche 001"));
}

// A new page of the scale kind from the timeline button's menu in the content index, opened from its row:
// the page shown then.
inline Ref<trovScaleView> openNewScale(appSession::Session& s, uiDriver::Driver& d, const String& kind,
                                       const String& row) {
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  // The tab shows the content page last shown; its index is one up.
  if (!cast<trovGroupView>(s.canvas()->theWorld)) {
    d.click(d.byTip(s.say("Up to index", "Monter à l'index")));
    s.runUntilIdle();
  }
  // The timeline button's click opens its menu of the three kinds.
  d.click(d.byKind<btnPopMenu>());
  s.runUntilIdle();
  const uiDriver::Found item = d.find(
      [&](const Ref<uiSprite>& sp) {
        auto m = cast<menuPopupText>(sp);
        return m && sameText(m->myKey, kind);
      },
      "the menu's " + kind);
  if (!item) return nullptr;
  d.click(item);
  s.runUntilIdle();
  d.doubleClick(d.byText(row));
  s.runUntilIdle();
  return s.canvas() ? cast<trovScaleView>(s.canvas()->theWorld) : nullptr;
}

}  // namespace e2e
