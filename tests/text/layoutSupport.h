#pragma once
// A measuring and drawing surface with exact metrics for layout tests: every character is 10 units wide,
// a style of size s has height s and ascent s - 3; it records what is drawn. Installed as the program's
// shared measuring surface for the life of a layoutSurface guard.

#include <vector>

#include "../support/testSupport.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "text/paragPresenter.h"
#include "text/textPresenter.h"

namespace layoutTest {

struct Drawn {
  String text;
  double x, y;
  double maxWidth;  // -1 when drawn whole
};
struct Filled {
  double x, y, w, h;
  bool oval;
  Color colour;
};

class gridGraphics : public bGraphics {
 public:
  double stringWidth(const String& text, bool) override { return 10.0 * Len(text); }
  double textAscent() const override { return privTextSize - 3; }
  double textHeight() const override { return privTextSize; }
  void setTextSize(double size) override { privTextSize = size; }
  void setForeColor(Color c) override { colour = c; }
  Color foreColor() const override { return colour; }
  void drawString(const String& text, double x, double y, double) override {
    drawn.push_back({text, x, y, -1});
  }
  void drawStringCropped(const String& text, double x, double y, double w, double) override {
    drawn.push_back({text, x, y, w});
  }
  void fillRect(double x, double y, double w, double h, double, bool oval) override {
    filled.push_back({x, y, w, h, oval, colour});
  }
  void fillOval(double x, double y, double w, double h) override {
    filled.push_back({x, y, w, h, true, colour});
  }
  bool inView(double, double y, double, double h) const override {
    return y + h >= viewTop && y <= viewBottom;
  }
  std::vector<Drawn> drawn;
  std::vector<Filled> filled;
  Color colour{0};
  double viewTop = -1e9, viewBottom = 1e9;
};

// The grid surface as the shared measuring surface, restored afterwards.
class layoutSurface {
 public:
  layoutSurface() : surface(make<gridGraphics>()), guard_(mathAndGraphics::PRIVbGraphics, surface) {}
  Ref<gridGraphics> surface;

 private:
  testSupport::Restore<Ref<bGraphics>> guard_;
};

inline Ref<textStyle> sized(Integer size, bool bold = false) {
  Ref<textStyle> s = make<textStyle>();
  s->tSize = size;
  s->tBold = bold;
  return s;
}

// A wrapped text of the given width whose paragraphs are built from runs.
inline Ref<textPresenter> presenter(double width, bool wrapOn = true) {
  Ref<textPresenter> t = make<textPresenter>();
  t->wrap = wrapOn;
  t->width = width;
  t->defaultTextStyle = sized(12);
  return t;
}

inline Ref<paragPresenter> layoutOf(const Ref<paragObj>& p) {
  return textPresenter::presenterOf(p);
}

}  // namespace layoutTest
