#pragma once
// The random draw's tests: a manuscript window whose canvas can show the dialog, fixture decks of the
// three kinds with small pictures, an owner that records what it is handed, and frames played by hand.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "canvas/btnText.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "study/document/hazardable.h"
#include "support/scriptedResponder.h"
#include "workshop/draw/hazBucket.h"
#include "workshop/draw/hazBucketKinds.h"
#include "workshop/draw/hazDialog.h"
#include "workshop/draw/hazShowcard.h"
#include "workshop/manuscript/manuscriptSupport.h"

namespace hazTest {

struct Report {
  Integer viewNo;
  String fieldTag;
  Ref<hazCard> card;
  Ref<hazCard> labels;
};

class RecordingOwner : public Object, public hazardable {
 public:
  std::vector<Report> reports;
  // What the canvas showed as its page when the owner was told.
  Ref<uiLayer> worldAtReport;
  WeakRef<uiCanvas> stage;
  void hazardHasHappened(Integer viewNo, const String& fieldTag, const Ref<hazCard>& card,
                         const Ref<hazCard>& labels) override {
    reports.push_back({viewNo, fieldTag, card, labels});
    if (Ref<uiCanvas> c = stage.lock()) worldAtReport = c->theWorld;
  }
};

// A plain picture of one colour.
inline Ref<Picture> solid(Integer w, Integer h, Color c) {
  Ref<Picture> p = Picture::create(w, h, 32);
  mathAndGraphics::fillWithColor(p, c);
  return p;
}

inline Ref<hazCard> card(std::vector<String> values, std::vector<Ref<Picture>> pictures = {}) {
  auto c = make<hazCard>();
  c->values = std::move(values);
  c->pictures = std::move(pictures);
  return c;
}

inline Ref<hazDeck> deckOf(std::vector<Ref<hazCard>> cards, Ref<hazCard> labels = nullptr) {
  auto d = make<hazDeck>();
  d->cards = std::move(cards);
  d->labels = std::move(labels);
  return d;
}

// A surface that records what is drawn on it, over a real picture so text measures work; a text can be
// given a width of its own.
class RecordingSurface : public bGraphics {
 public:
  struct Text {
    String text;
    double x, y;
  };
  struct Pic {
    Ref<Picture> pic;
    double x, y, w, h;
    Integer sx, sy, sw, sh;
  };
  struct Fill {
    double x, y, w, h;
    Color colour;
  };
  std::vector<Text> texts;
  std::vector<Pic> pics;
  std::vector<Fill> fills, frames;
  std::map<String, double> widths;

  using bGraphics::drawPicture;
  using bGraphics::drawRect;
  using bGraphics::fillRect;
  explicit RecordingSurface(const Ref<Picture>& on) : bGraphics(on->Graphics(), make<bGContext>()) {}
  double stringWidth(const String& text, bool flag) override {
    auto it = widths.find(text);
    return it != widths.end() ? it->second : bGraphics::stringWidth(text, flag);
  }
  void drawString(const String& text, double x, double y, double wrap) override {
    texts.push_back({text, x, y});
    bGraphics::drawString(text, x, y, wrap);
  }
  void drawPicture(const Ref<Picture>& p, double x, double y) override {
    if (p) pics.push_back({p, x, y, double(p->Width()), double(p->Height()), 0, 0, p->Width(), p->Height()});
  }
  void drawPicture(const Ref<Picture>& p, double x, double y, double w, double h, Integer sx, Integer sy,
                   Integer sw, Integer sh) override {
    pics.push_back({p, x, y, w, h, sx, sy, sw, sh});
  }
  void fillRect(double x, double y, double w, double h, double radius, bool oval) override {
    fills.push_back({x, y, w, h, foreColor()});
    bGraphics::fillRect(x, y, w, h, radius, oval);
  }
  void drawRect(double x, double y, double w, double h, double radius, bool oval) override {
    frames.push_back({x, y, w, h, foreColor()});
    bGraphics::drawRect(x, y, w, h, radius, oval);
  }
};

inline Ref<RecordingSurface> recorder(Integer w = 400, Integer h = 300) {
  return make<RecordingSurface>(solid(w, h, Color(0xFFFFFF)));
}

class Draws : public manuscriptTest::Manuscript {
 protected:
  ScriptedDialogs dialogs;
  Ref<RecordingOwner> owner;
  Ref<hazDialog> dialog;

  void SetUp() override {
    Manuscript::SetUp();
    Random::seed(7);
    owner = make<RecordingOwner>();
    owner->stage = canvas;
    dialog = hazDialog::create(owner);
  }
  struct Frame {
    Ref<Picture> shown, found;
    Ref<bGraphics> g, finder;
    Color at(Integer x, Integer y) const { return shown->Graphics()->Pixel(x, y); }
  };
  Frame surfaces() const {
    Frame f;
    f.shown = solid(canvas->Width(), canvas->Height(), Color(0xFFFFFF));
    f.found = solid(canvas->Width(), canvas->Height(), Color(0xFFFFFF));
    f.g = make<bGraphics>(f.shown->Graphics(), make<bGContext>());
    f.finder = make<bGraphics>(f.found->Graphics(), make<bGContext>());
    f.finder->initIDALL();
    return f;
  }
  // The canvas drawn as it stands: its page layer, then its dialog.
  Frame drawCanvas() {
    Frame f = surfaces();
    if (Ref<uiLayer> world = canvas->theWorld) world->draw(ev, f.g, f.finder);
    if (Ref<uiSprite> d = canvas->theDialog) d->draw(ev, f.g, f.finder);
    return f;
  }
  Frame tick() {
    if (Ref<uiSprite> d = canvas->theDialog) d->nextFrame(ev);
    return drawCanvas();
  }
  // Opened and on its index.
  void openOnIndex() {
    dialog->screenGrabControl(ev);
    drawCanvas();
    tick();
    ASSERT_EQ(dialog->phase, 1);
  }
  // A click on a sprite as the canvas makes it: a press, then a release over the same sprite.
  void click(const Ref<uiSprite>& sp) {
    auto press = make<uiEvent>(canvas);
    press->sp = sp;
    sp->mouseDown(press);
    auto release = make<uiEvent>(canvas);
    release->sp = sp;
    sp->mouseUp(press, release);
  }
  static String key(int code) { return String(1, char(code)); }
};

}  // namespace hazTest
