// The fonts the text engine asks for, and a look at real drawing: a styled paragraph with a link, a
// selection and a caret drawn at zoom 1 and 2 into PNG files (also into $ZIB_LOOK_DIR when it is set).
#include <gtest/gtest.h>

#include "../support/pixelSupport.h"
#include "../support/testSupport.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/FontList.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"
#include "text/hyperString.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"

namespace {

bool installed(const String& family) {
  for (Integer i = 0; i < FontList::FontCount(); ++i)
    if (sameText(FontList::Font(i), family)) return true;
  return false;
}

String resolved(const String& font) {
  Ref<Picture> pic = Picture::create(4, 4);
  Ref<Graphics> g = pic->Graphics();
  g->setTextFont(font);
  g->setTextSize(14);
  return g->ResolvedFontFamily();
}

TEST(TextFonts, TheNamedFontsResolveToInstalledFamilies) {
  platformTesting::useInstalledFonts();
  // The fonts the project installs stand in for the named ones, whatever else the machine has.
  const std::vector<std::pair<String, String>> cases = {
      {"Verdana", "DejaVu Sans"},       {"Times New Roman", "Liberation Serif"},
      {"Times", "Liberation Serif"},    {"times new roman", "Liberation Serif"},
      {"Courier", "Liberation Mono"},   {"Courier New", "Liberation Mono"},
      {"Helvetica", "Liberation Sans"}, {"Arial", "Liberation Sans"},
  };
  for (const auto& [named, drawn] : cases) {
    SCOPED_TRACE(named);
    const String family = resolved(named);
    EXPECT_TRUE(installed(family)) << family;
    EXPECT_TRUE(sameText(family, drawn)) << family;
  }
}

struct Scene {
  Ref<textPresenter> t = make<textPresenter>();
  Ref<textLocator> a = make<textLocator>();
  Ref<textLocator> b = make<textLocator>();
  Ref<textLocator> caret = make<textLocator>();
  Ref<hyperString> link;

  Scene() {
    Ref<textStyle> body = make<textStyle>();
    body->set("Verdana", 14, false, false, false, Color(0x202020));
    Ref<textStyle> bold = make<textStyle>(body);
    bold->tBold = true;
    Ref<textStyle> italic = make<textStyle>(body);
    italic->tItalic = true;
    italic->tColor = Color(0xA03000);
    Ref<textStyle> big = make<textStyle>();
    big->set("Times New Roman", 22, false, false, false, Color(0x003080));
    t->defaultTextStyle = body;
    t->wrap = true;
    t->width = 300;
    t->chopInParags("Le petit ", nullptr, body);
    t->addQuickStr(0, "chat ", bold);
    t->addQuickStr(0, "dort ", italic);
    t->addQuickStr(0, "sous la table ", big);
    link = make<hyperString>(1, "page2", "voir la suite", body);
    t->addQuickTxt(0, link);
    t->addQuickStr(0, " et rêve de souris bleues.", body);
  }

  // Draws the scene at the zoom into a new picture.
  Ref<Picture> draw(double zoom) {
    Ref<bGContext> ctx = make<bGContext>();
    ctx->z = zoom;
    t->setCtx(ctx);
    Ref<Picture> pic = Picture::create(Integer(340 * zoom), Integer(120 * zoom));
    mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
    Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), ctx);
    t->char2Loc(4, a);
    t->char2Loc(50, b);
    t->char2Loc(20, caret);
    t->drawSelection(g, 20, 20, Color(0xB4D5FF), a, b);
    t->draw(g, 20, 20, 0);
    t->drawCaret(g, 20, 20, true, Color(0xFF0000), caret);
    return pic;
  }
};

// The box of the pixels of one colour.
struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int count = 0;
};
Box boxOf(Graphics& g, Color c) {
  Box b;
  for (int y = 0; y < g.Height(); ++y)
    for (int x = 0; x < g.Width(); ++x)
      if (g.Pixel(x, y) == c) {
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x);
        b.bottom = std::max(b.bottom, y);
        ++b.count;
      }
  return b;
}

TEST(TextLook, AStyledParagraphAtTwoZooms) {
  Scene scene;
  Ref<Picture> one = scene.draw(1);
  testSupport::saveLook(one, "styledText_zoom1.png");
  const double width1 = scene.t->width, height1 = scene.t->height;
  ASSERT_GT(scene.t->chops.size(), 0u);
  Box caret1 = boxOf(*one->Graphics(), Color(0xFF0000));
  Ref<Picture> two = scene.draw(2);
  testSupport::saveLook(two, "styledText_zoom2.png");
  Box caret2 = boxOf(*two->Graphics(), Color(0xFF0000));

  // The caret is one world unit wide, a line high, and scales with the zoom.
  ASSERT_GT(caret1.count, 0);
  ASSERT_GT(caret2.count, 0);
  EXPECT_EQ(caret1.right - caret1.left + 1, 1);
  EXPECT_EQ(caret2.right - caret2.left + 1, 2);
  EXPECT_NEAR(caret2.top, 2 * caret1.top, 8);
  EXPECT_NEAR(caret2.left, 2 * caret1.left, 8);
  // The paragraph wraps onto several lines, and the selection spans from line 1 into a later line.
  EXPECT_GT(scene.b->wrapLine, scene.a->wrapLine);
  EXPECT_EQ(scene.t->width, width1);
  EXPECT_NEAR(scene.t->height, height1, height1 * 0.25) << "laid out at each zoom, in world units";
  Box sel = boxOf(*two->Graphics(), Color(0xB4D5FF));
  EXPECT_GT(sel.count, 0);
  // The link was drawn and listed: its zone lies inside the text.
  ASSERT_TRUE(scene.link->zone);
  EXPECT_GT(scene.link->zone->w(), 0);
  // Something was written in the link colour.
  EXPECT_GT(boxOf(*two->Graphics(), hyperString::normalColor).count, 0);
}

}  // namespace
