// The record field's drawing: its decoration by code, at zoom 1 and 2, the hidden field, the selection
// halo on screen and on paper; and a look at a field of each decoration code.

#include <gtest/gtest.h>

#include "foundation/mathAndGraphics.h"
#include "framework/documents/winFactory.h"
#include "graphics/bGraphics.h"
#include "recordsSupport.h"
#include "study/records/LiDB.h"
#include "study/records/LiDBcolorPalette.h"
#include "support/pixelSupport.h"

namespace {

// A surface over a picture that also keeps the rectangles drawn in one colour, with the pen of each.
class Recording : public bGraphics {
 public:
  Recording(const Ref<Graphics>& gr, const Ref<bGContext>& ctx, Color watched)
      : bGraphics(gr, ctx), watched_(watched) {}
  struct Shape {
    String kind;
    double x, y, w, h, pen;
  };
  std::vector<Shape> shapes;
  Integer halos = 0;
  Integer anything = 0;

  void setPen(double w) override {
    pen_ = w;
    bGraphics::setPen(w);
  }
  void fillRect(double x, double y, double w, double h, double radius, bool oval) override {
    note("fill", x, y, w, h);
    bGraphics::fillRect(x, y, w, h, radius, oval);
  }
  void drawRect(double x, double y, double w, double h, double radius, bool oval) override {
    note("frame", x, y, w, h);
    bGraphics::drawRect(x, y, w, h, radius, oval);
  }
  void drawHalo(double x, double y, double w, double h, Color c1, Color c2) override {
    ++halos;
    ++anything;
    bGraphics::drawHalo(x, y, w, h, c1, c2);
  }
  void drawString(const String& text, double x, double y, double wrapWidth) override {
    ++anything;
    bGraphics::drawString(text, x, y, wrapWidth);
  }

 private:
  void note(const String& kind, double x, double y, double w, double h) {
    ++anything;
    if (foreColor() == watched_) shapes.push_back({kind, x, y, w, h, pen_});
  }
  Color watched_;
  double pen_ = 1;
};

class FieldDrawing : public recordsTest::Fields {
 protected:
  Ref<LiDBcolorPalette> colours = LiDB::newLiDBcolorPalette("zon1");

  // A shown field whose value box and selection box are given, so that the decoration's place is known.
  Ref<qelFldText> laidOut(Integer code, double lineSize) {
    Ref<qelFldText> field = newField("tplNom", "Sam");
    field->decorationCode = code;
    if (lineSize > 0)
      field->paintInfo->lineSize = lineSize;
    else
      field->paintInfo = nullptr;
    field->moveAndResizeLabel(40, 30 + field->myLabel->topA, 100, 0, -1);
    field->moveAndResize(40, 60 + field->topA(), 120, 0);
    field->bounds->becomes(40, 60, 120, 30);
    field->selectBounds->becomes(40, 30, 120, 60);
    return field;
  }
  Ref<Recording> surface(double zoom, Ref<Picture>& pic) {
    pic = Picture::create(Integer(240 * zoom), Integer(140 * zoom), 32);
    mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
    auto ctx = make<bGContext>();
    ctx->z = zoom;
    return make<Recording>(pic->Graphics(), ctx, colours->headerColor);
  }
  // The pixels of the header colour.
  static PixelSet headerPixels(const Ref<Picture>& pic, Color c) {
    PixelSet s;
    Ref<Graphics> g = pic->Graphics();
    for (int y = 0; y < g->Height(); ++y)
      for (int x = 0; x < g->Width(); ++x)
        if (g->Pixel(x, y) == c) s.insert({x, y});
    return s;
  }
};

}  // namespace

TEST_F(FieldDrawing, EachDecorationCodeDrawsItsBarOrFrameInTheHeaderColour) {
  struct Case {
    Integer code;
    double lineSize;
    String kind;
    double x, y, w, h, pen;
  };
  const std::vector<Case> cases = {
      {3, 2, "frame", 38, 28, 124, 64, 2},  // the selection box grown by the pen
      {3, 0, "frame", 39, 29, 122, 62, 1},  // no paint style: a pen of 1
      {4, 2, "frame", 38, 58, 124, 34, 2},  // the value box grown by the pen
      {2, 2, "fill", 40, 88, 120, 2, 1},    // inside the value box, along its bottom
      {1, 2, "fill", 40, 28, 120, 2, 1},    // above the selection box
      {0, 2, "", 0, 0, 0, 0, 0},           {5, 2, "", 0, 0, 0, 0, 0}, {-1, 2, "", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    for (double zoom : {1.0, 2.0}) {
      SCOPED_TRACE("code " + Str(c.code) + " line " + Str(c.lineSize) + " zoom " + Str(zoom));
      Ref<qelFldText> field = laidOut(c.code, c.lineSize);
      Ref<Picture> pic;
      Ref<Recording> view = surface(zoom, pic);
      field->draw(ev, view, nullptr);
      const PixelSet inked = headerPixels(pic, colours->headerColor);
      if (c.kind.empty()) {
        EXPECT_TRUE(view->shapes.empty());
        EXPECT_TRUE(inked.empty());
        continue;
      }
      ASSERT_EQ(view->shapes.size(), 1u);
      const Recording::Shape& s = view->shapes[0];
      EXPECT_EQ(s.kind, c.kind);
      EXPECT_DOUBLE_EQ(s.x, c.x);
      EXPECT_DOUBLE_EQ(s.y, c.y);
      EXPECT_DOUBLE_EQ(s.w, c.w);
      EXPECT_DOUBLE_EQ(s.h, c.h);
      if (c.kind == "frame") {
        EXPECT_DOUBLE_EQ(s.pen, c.pen);
      }
      // On the picture: the decoration's pixels fill exactly that rectangle's outline or area.
      const Bounds b = boundsOf(inked);
      EXPECT_EQ(b, (Bounds{int(c.x * zoom), int(c.y * zoom), int((c.x + c.w) * zoom) - 1,
                           int((c.y + c.h) * zoom) - 1}));
      if (c.kind == "frame") {
        // The frame is pen wide: nothing of it inside the box it surrounds.
        const double inset = c.pen * zoom;
        EXPECT_EQ(inked.count({int(c.x * zoom + inset + 1), int(c.y * zoom + inset + 1)}), 0u);
        EXPECT_EQ(inked.count({int(c.x * zoom + inset - 1), int(c.y * zoom + inset + 3)}), 1u);
      }
    }
  }
}

TEST_F(FieldDrawing, WithoutTheStudyStylesTheFieldDrawsNoDecoration) {
  globLiDB::fieldsAreStylingThemselves = false;
  Ref<Picture> pic;
  Ref<Recording> view = surface(1, pic);
  laidOut(3, 2)->draw(ev, view, nullptr);
  EXPECT_TRUE(view->shapes.empty());
}

TEST_F(FieldDrawing, AHiddenFieldDrawsNothingUnlessAuthoringAndPaperHasNoHalo) {
  Ref<Picture> finderPic = Picture::create(240, 140, 32);
  auto finder = make<bGraphics>(finderPic->Graphics(), make<bGContext>());
  Ref<qelFldText> field = laidOut(3, 2);
  field->isSelected = true;

  // On screen a selected field has its halo; on paper (no finder) it has none.
  Ref<Picture> pic;
  Ref<Recording> screen = surface(1, pic);
  field->draw(ev, screen, finder);
  EXPECT_EQ(screen->halos, 1);
  Ref<Recording> paper = surface(1, pic);
  field->draw(ev, paper, nullptr);
  EXPECT_EQ(paper->halos, 0);
  EXPECT_GT(paper->anything, 0);

  field->hidden = true;
  Ref<Recording> hidden = surface(1, pic);
  field->draw(ev, hidden, finder);
  EXPECT_EQ(hidden->anything, 0);
  EXPECT_TRUE(inkedPixels(*pic->Graphics()).empty());

  testSupport::Restore<bool> authoring{generalUtils::APPfullUnlockEdit, true};
  Ref<Recording> unlocked = surface(1, pic);
  field->draw(ev, unlocked, finder);
  EXPECT_EQ(unlocked->halos, 1);
  EXPECT_EQ(unlocked->shapes.size(), 1u);
}

TEST_F(FieldDrawing, LookAFieldOfEachDecorationCode) {
  Ref<Picture> pic = Picture::create(910, 190, 32);
  mathAndGraphics::fillWithColor(pic, mathAndGraphics::HSB(70, 10, 100));
  auto view = make<bGraphics>(pic->Graphics(), make<bGContext>());
  const std::vector<std::pair<String, String>> labels = {
      {"tplNom", "Sam Porter"}, {"tplTit", "The lighthouse"}, {"tplNom", "Alex\rand Jo"},
      {"tplTit", "Maths test"}, {"tplNom", "Friday"},         {"tplTit", "Cleared"}};
  // The last is a bar along the bottom over a ground cleared in the card colour.
  for (Integer i = 0; i <= 5; ++i) {
    const Integer code = i == 5 ? 2 : i;
    const auto& [tag, text] = labels[size_t(i)];
    Ref<qelFldText> field = newField(tag, text);
    field->decorationCode = code;
    field->doClearUnderneath = i == 5;
    field->isSelected = i == 2;
    const double x = 20 + 150 * i;
    field->moveAndResizeLabel(x, 40 + field->myLabel->topA, 120, 0, -1);
    field->moveAndResize(x, 70 + field->topA(), 120, 0);
    Ref<Picture> finderPic = Picture::create(910, 190, 32);
    field->draw(ev, view, make<bGraphics>(finderPic->Graphics(), make<bGContext>()));
    view->setForeColor(Color(0x000000));
    view->textSettings(generalUtils::theFontSystem, 12, false, false, false);
    view->drawString("code " + Str(code), x, 170, -999);
  }
  testSupport::saveLook(pic, "record_fields_zoom1.png");
}
