// The plain card decorator: one column, two with pictures, the card grown and never shrunk, the tabs on
// the card's edge, the label rules, and the card and its header as the view paints them.

#include <gtest/gtest.h>

#include "editing/bClipboard.h"
#include "framework/objects/qelNote.h"
#include "graphics/bGraphics.h"
#include "recordsSupport.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/plixDecoratorPlain.h"
#include "study/records/plixLiDBView.h"
#include "study/records/plixLiDBnavigator.h"

namespace {

// A surface over a picture that keeps each drawing call with the colour it was made in.
class callSurface : public bGraphics {
 public:
  using bGraphics::bGraphics;
  // One drawing call. For "text" the w holds the text size and h is 0, since a string has no box
  // here; the text is empty for the other kinds.
  struct Call {
    String kind;
    double x, y, w, h;
    Color colour;
    String text;
  };
  std::vector<Call> calls;
  // Each override notes the call first and then lets the base class draw, so the picture is
  // painted as usual. The colour is read at that moment because the surface's current colour
  // changes between calls.
  void fillRect(double x, double y, double w, double h, double radius, bool oval) override {
    calls.push_back({"fill", x, y, w, h, foreColor(), ""});
    bGraphics::fillRect(x, y, w, h, radius, oval);
  }
  void drawRect(double x, double y, double w, double h, double radius, bool oval) override {
    calls.push_back({"frame", x, y, w, h, foreColor(), ""});
    bGraphics::drawRect(x, y, w, h, radius, oval);
  }
  void drawString(const String& text, double x, double y, double wrap) override {
    calls.push_back({"text", x, y, privTextSize, 0, foreColor(), text});
    bGraphics::drawString(text, x, y, wrap);
  }
  // The chosen calls keep the order in which they were drawn.
  std::vector<Call> of(const String& kind) const {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.kind == kind) out.push_back(c);
    return out;
  }
};

class PlainCards : public recordsTest::Records {
 protected:
  // The new view also becomes the fixture's view and the canvas's world, so a test that asks for a
  // second page works on that one from then on.
  Ref<plixLiDBView> page(const String& header = "") {
    Ref<plixLiDBView> v = plixLiDBView::create(doc->depot->asIDsystem(), "zon1", header);
    view = v;
    canvas->theWorld = v;
    return v;
  }
  // The view shows a record of those fields, on a card 0 high so that the height is the arrangement's.
  static void show(const Ref<plixLiDBView>& v, const std::vector<Ref<qelField>>& fields) {
    auto r = make<qelRecord>();
    for (const Ref<qelField>& f : fields) r->content->add(f);
    // The record gets its identifier and its place in the stack before the view is told to show
    // it.
    v->newIDforObject(r);
    v->stack->content->add(r);
    v->showRecord(r);
  }
  // The picture comes back through the parameter so that the caller holds it for as long as the
  // surface draws on it.
  Ref<callSurface> surface(Ref<Picture>& pic) {
    pic = Picture::create(700, 700, 32);
    auto ctx = make<bGContext>();
    ctx->z = 1;
    return make<callSurface>(pic->Graphics(), ctx);
  }
};

TEST_F(PlainCards, AnEmptyRecordGrowsTheCardToItsMarginsOrTheSmallestHeight) {
  struct Case {
    String header;
    Integer decoCorrY;
    double minHeight, startHeight, expected;
  };
  // With no fields the margins alone give 80. A header adds 28 and the correction takes 10 off,
  // giving 98. A smallest height of 200 wins over 80, and a card already 300 high is not shrunk.
  for (const Case& c : {Case{"", 0, 10, 0, 80}, Case{"H", 10, 10, 0, 80 + 28 - 10}, Case{"", 0, 200, 0, 200},
                        Case{"", 0, 10, 300, 300}}) {
    Ref<plixLiDBView> v = page(c.header);
    v->decoCorrY = c.decoCorrY;
    cast<plixDecoratorPlain>(v->recDecorator)->minHeight = c.minHeight;
    show(v, {});
    // Set after the record is shown and before the arrangement, which starts from this height and
    // can only raise it.
    v->paperZone->setH(c.startHeight);
    v->redecorateNow();
    EXPECT_DOUBLE_EQ(v->paperZone->h(), c.expected) << c.header << c.minHeight << c.startHeight;
    EXPECT_FALSE(v->needDecoration);
  }
}

TEST_F(PlainCards, APictureFieldMakesTwoColumns) {
  Ref<plixLiDBView> v = page();
  auto pic = newPictureField("tplNom", filled(40, 30, Color(0xFF0000)));
  std::vector<Ref<qelField>> fields = texts({{"Name", "Ann"}, {"Role", "Hero"}});
  // The picture is put between the two texts, so the record's order is Name, picture, Role and the
  // columns must sort them apart.
  fields.insert(fields.begin() + 1, pic);
  show(v, fields);
  v->redecorateNow();
  const double cardX = v->paperZone->x();
  EXPECT_NEAR(fields[0]->getBounds()->x(), cardX + 20, 0.5);
  EXPECT_NEAR(fields[2]->getBounds()->x(), cardX + 20, 0.5);
  EXPECT_NEAR(pic->getBounds()->x(), cardX + 408.571, 0.5);
  // Texts keep their order down the left column; the picture starts at the top of the right one.
  EXPECT_GT(fields[2]->getBounds()->y(), fields[0]->getBounds()->y());
  // The columns fill separately: the picture does not wait below the Name field, so it starts
  // above the Role field.
  EXPECT_LT(pic->getBounds()->y(), fields[2]->getBounds()->y());
  // Only pictures: the left column stays empty and the height comes from the right one.
  Ref<plixLiDBView> w = page();
  auto lone = newPictureField("tplNom", filled(40, 300, Color(0xFF0000)));
  show(w, {lone});
  // The card starts from 0, so its height can only come from the arrangement of the lone picture.
  w->paperZone->setH(0);
  w->redecorateNow();
  EXPECT_NEAR(lone->getBounds()->x(), w->paperZone->x() + 408.571, 0.5);
  // The picture's lower edge, measured from the top of the card, has to fit inside the card.
  EXPECT_GE(w->paperZone->h(), lone->getBounds()->y() + lone->getBounds()->h() - w->paperZone->y());
}

TEST_F(PlainCards, AHiddenLabelTakesNoRoomAndNotesStayPut) {
  Ref<plixLiDBView> v = page();
  std::vector<Ref<qelField>> fields = texts({{"Name", "Ann"}});
  fields[0]->dontShowLabel = true;
  show(v, fields);
  Ref<qelNote> note = v->noteCreate(ev, 700, 5);
  v->content().objects()->add(note);
  const double noteX = note->getBounds()->x();
  v->paperZone->setH(0);
  v->redecorateNow();
  const double startY = v->paperZone->y() + 40;
  // The field may start from 0.5 above to 4.5 below the top margin of 40, which leaves no room for
  // a label line over the value.
  EXPECT_NEAR(fields[0]->getBounds()->y(), startY + 2, 2.5);
  EXPECT_DOUBLE_EQ(note->getBounds()->x(), noteX);
  const double withNote = v->paperZone->h();
  // The note was added last, so this takes it out again. The height must go back to 0, since a
  // card never shrinks, and the flag asks for a new arrangement; an equal height then shows that
  // the note had no part in it.
  v->content().objects()->spList.pop_back();
  v->paperZone->setH(0);
  v->needDecoration = true;
  v->redecorateNow();
  EXPECT_DOUBLE_EQ(v->paperZone->h(), withNote);
}

TEST_F(PlainCards, AShortRecordAfterALongOneKeepsTheLongHeight) {
  Ref<plixLiDBView> v = page();
  std::vector<std::pair<String, String>> many;
  for (int i = 0; i < 20; ++i) many.push_back({"F" + Str(i), "v"});
  show(v, texts(many));
  v->redecorateNow();
  const double tall = v->paperZone->h();
  EXPECT_GT(tall, 480);
  // The second record has one field and would need far less room, but the card keeps the height
  // the first one gave it.
  show(v, texts({{"Name", "Ann"}}));
  v->redecorateNow();
  EXPECT_DOUBLE_EQ(v->paperZone->h(), tall);
}

TEST_F(PlainCards, TabsStandOnTheCardsTopEdge) {
  Ref<plixLiDBView> v = page();
  // The page already has its first tab, so this one becomes the second.
  v->navigators->add(plixLiDBnavigator::create(Ref<plixLiDBViewABLE>(v), "Second", 0));
  show(v, {});
  v->redecorateNow();
  Ref<bRect> first = v->navigators->spList[0]->getBounds();
  Ref<bRect> second = v->navigators->spList[1]->getBounds();
  EXPECT_DOUBLE_EQ(first->x(), v->paperZone->x() + 12);
  // The tab's lower edge lies on the card's top edge. The first tab stands 12 in from the left,
  // and 12 also separates the two.
  EXPECT_DOUBLE_EQ(first->y(), v->paperZone->y() - globLiDB::navigHeight);
  EXPECT_DOUBLE_EQ(second->x(), first->x() + first->w() + 12);
}

TEST_F(PlainCards, LabelRulesAreDrawnUnlessFieldsStyleThemselves) {
  for (bool styling : {false, true}) {
    // The flag is shared by all cards, so it is set before the page is made, arranged and drawn.
    globLiDB::fieldsAreStylingThemselves = styling;
    Ref<plixLiDBView> v = page();
    show(v, texts({{"Name", "Ann"}, {"Role", "Hero"}}));
    v->redecorateNow();
    Ref<Picture> pic;
    Ref<callSurface> g = surface(pic);
    v->recDecorator->draw(ev, g, nullptr);
    Integer rules = 0;
    // A rule is a frame 1 high in the header colour; the other frames are left out of the count.
    // Two labelled fields give two rules.
    for (const auto& c : g->of("frame"))
      if (c.h == 1 && c.colour == v->palette()->headerColor) ++rules;
    EXPECT_EQ(rules, styling ? 0 : 2) << styling;
  }
}

TEST_F(PlainCards, TheCardIsFilledOutlinedAndHeadedInItsPaletteColours) {
  for (const String& header : {String(""), String("Places")}) {
    Ref<plixLiDBView> v = page(header);
    Ref<Picture> pic;
    Ref<callSurface> g = surface(pic);
    v->drawPlainCard(ev, g, nullptr);
    const Ref<bRect>& r = v->paperZone;
    // The checks below take the first, the last and, with a header, the second call, so there must
    // be at least two.
    ASSERT_GE(g->calls.size(), 2u);
    const auto& fill = g->calls.front();
    EXPECT_EQ(fill.kind, "fill");
    EXPECT_EQ(fill.colour, v->palette()->cardColor);
    EXPECT_DOUBLE_EQ(fill.x, r->x());
    const auto& frame = g->calls.back();
    EXPECT_EQ(frame.kind, "frame");
    EXPECT_EQ(frame.colour, v->palette()->borderColor);
    // The outline runs 1 outside the card on the left and on the right, hence x less 1 and a width
    // greater by 2.
    EXPECT_DOUBLE_EQ(frame.x, r->x() - 1);
    EXPECT_DOUBLE_EQ(frame.w, r->w() + 2);
    const auto texts = g->of("text");
    if (header.empty()) {
      EXPECT_TRUE(texts.empty());
      continue;
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(g->calls[1].kind, "text");  // over the fill, under the outline
    EXPECT_DOUBLE_EQ(texts[0].x, r->x() + 5);
    // For a text call w is the text size, so the header is written at size 66.
    EXPECT_DOUBLE_EQ(texts[0].w, 66);
    EXPECT_EQ(texts[0].colour, v->palette()->textBigColor);
    // The ascent is asked of the surface after the drawing, so it is that of the font left set
    // there.
    EXPECT_DOUBLE_EQ(texts[0].y, r->y() + g->textAscent() - 10);
  }
}

TEST_F(PlainCards, TheIndexTabLeadsBackFromARecordPageAndAClipboardKeepsThePage) {
  Ref<plixLiDBView> v = page();
  show(v, texts({{"Name", "Ann"}}));
  Ref<plixLiDBnavigator> tab = cast<plixLiDBnavigator>(v->navigators->spList[0]);
  ASSERT_TRUE(tab);
  tab->checkInactive(ev);
  // While a record is shown the index tab can be used, as it leads somewhere else.
  EXPECT_FALSE(tab->inactif);
  auto clip = make<bClipboard>();
  clip->open(ev);
  // The clipboard notes the page by record index: 0 for the first record here, and -1 for the
  // index page further down.
  EXPECT_EQ(clip->cViewPG, 0);
  v->actionNavig(ev, tab, -1);
  EXPECT_EQ(v->currentRecIndex(), -1);
  tab->checkInactive(ev);
  EXPECT_TRUE(tab->inactif);
  clip->open(ev);
  EXPECT_EQ(clip->cViewPG, -1);
}

}  // namespace

namespace {

TEST_F(PlainCards, ARecordPageAndTheIndexPageAsTheyLook) {
  // The flag is global and the test of the label rules changes it, so it is set here to have the
  // rules drawn.
  globLiDB::fieldsAreStylingThemselves = false;
  Ref<plixLiDBView> v = page("Places");
  v->navigators->add(plixLiDBnavigator::create(Ref<plixLiDBViewABLE>(v), "Place 1", 0));
  std::vector<Ref<qelField>> fields = texts({{"Name", "Ann"}, {"Role", "Hero of the story"}});
  fields.push_back(newPictureField("tplNom", filled(60, 40, Color(0x3060C0))));
  show(v, fields);
  show(v, texts({{"Name", "Bob"}, {"Role", "Friend"}}));
  // Showing Bob put a second record in the stack; this goes back to the first, the one with the
  // picture.
  v->showRecord(0);
  for (const char* name : {"card_view_record.png", "card_view_index.png"}) {
    v->recalcBounds();
    Ref<Picture> pic = Picture::create(700, 620, 32);
    mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
    auto ctx = make<bGContext>();
    // The offset moves the view's origin to pixel (350, 300), so a view coordinate becomes a pixel
    // by adding 350 across and 300 down.
    ctx->sx = 350;
    ctx->sy = 300;
    auto g = make<bGraphics>(pic->Graphics(), ctx);
    // Drawing a sprite takes a second surface, which has a picture of its own but the same
    // offsets.
    Ref<Picture> found = Picture::create(700, 620, 32);
    auto finder = make<bGraphics>(found->Graphics(), ctx);
    for (Integer slot = 0; slot < 3; ++slot)
      if (Ref<uiSprite> s = v->spriteVisible(slot)) s->draw(ev, g, finder);
    // The card's fill lies under everything else: its colour shows inside the card.
    const Integer inside = Integer(v->paperZone->x() + v->paperZone->w() - 4 + 350);
    // The point lies 4 in from the card's right and lower edges, clear of the fields and of the
    // outline.
    EXPECT_EQ(pic->Graphics()->Pixel(inside, Integer(v->paperZone->y() + v->paperZone->h() - 4 + 300)),
              v->palette()->cardColor)
        << name;
    testSupport::saveLook(pic, name);
    // The first pass saves the record page; this turns to the index page for the second pass.
    v->showIndex();
  }
}

}  // namespace
