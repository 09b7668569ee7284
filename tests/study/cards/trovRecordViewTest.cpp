// The card page: its blank content, the paper that is the stored size, the width property and its undo,
// titles from the title field, pasting a picture, the field order, hostile records and the lazy layout.

#include <gtest/gtest.h>

#include "canvas/undoStack.h"
#include "cardPagesSupport.h"
#include "editing/bClipboard.h"
#include "foundation/bGContext.h"
#include "framework/objects/qelNote.h"
#include "graphics/bGraphics.h"
#include "platform/Beep.h"
#include "platform/FolderItem.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "store/pPoint.h"
#include "study/records/LiDBcolorPalette.h"

namespace {

using cardPagesTest::CardPages;

// Checks the card page on a blank page that SetUp builds anew for each test, and gives the tests
// short ways to reach its text fields, hints, styles and undo label. Changes go through the page's
// own entry points, such as clipPaste, keyDown and propViewApply, and are then read back from the
// content list, the undo stack or a second page opened on the same record. The layout is not
// redone by the change itself: needDecoration marks it as due and recalcBounds carries it out, so
// a test calls recalcBounds before it measures the paper.
class CardPage : public CardPages {
 protected:
  Ref<trovRecordView> page;
  void SetUp() override {
    CardPages::SetUp();
    page = newPage<trovRecordView>("dIRC");
  }
  // The index counts text and picture fields together. An index outside the list throws through
  // at(), and a picture field gives a null reference, so callers that mix the two kinds must know
  // the order.
  Ref<qelFldText> text(Integer i) { return cast<qelFldText>(fieldsOf(page).at(size_t(i))); }
  static String hint(const Ref<qelTextObjectPart>& part) {
    return part && part->explicText ? part->explicText->tData : String("<none>");
  }
  // Collects the style at position 1 of the part's text into a parameter bag. itHas must be asked
  // first, because it leaves the value it found in itis. A missing part source or key gives an
  // empty Variant.
  static Variant styleOf(const Ref<qelTextObjectPart>& part, const String& key) {
    Ref<someParams> bag = part->src ? make<someParams>() : nullptr;
    if (bag) part->src->styleExtract(1, bag);
    return bag && bag->itHas(key) ? bag->itis : Variant();
  }
  String undoName() { return doc->undoMem->undoGetText(ev); }
};

TEST_F(CardPage, ABlankCardHoldsATitleFieldAndOneFieldInEitherLanguage) {
  struct Case {
    Integer language;
    const char *label, *labelHint, *valueHint, *fieldHint, *contentHint;
  } cases[] = {{0, "Card", "Card", "Card title", "Field", "Content"},
               {1, "Fiche", "Fiche", "Titre de la fiche", "Champ", "Contenu"}};
  for (const Case& c : cases) {
    // Set before the page is built, because labels and hints are taken from the language in force
    // when the fields are created.
    generalUtils::theApplicationLanguage = c.language;
    page = newPage<trovRecordView>("dIRC");
    ASSERT_EQ(fieldsOf(page).size(), 2u);
    Ref<qelFldText> title = text(0), field = text(1);
    ASSERT_TRUE(title && field);
    EXPECT_EQ(page->findFirstField(), title);
    EXPECT_EQ(title->label(), c.label);
    // The tag is the same in both languages, so it identifies the title field whatever its label
    // says.
    EXPECT_EQ(title->myTag->text, "ficheTitle");
    EXPECT_TRUE(title->sideLabel);
    EXPECT_EQ(title->decorationCode, 4);
    EXPECT_EQ(hint(title->myLabel), c.labelHint);
    EXPECT_EQ(hint(title->myValue), c.valueHint);
    EXPECT_EQ(styleOf(title->myLabel, "size").integerValue(), 16);
    EXPECT_TRUE(styleOf(title->myLabel, "bold").booleanValue());
    EXPECT_EQ(styleOf(title->myValue, "size").integerValue(), 18);
    EXPECT_TRUE(styleOf(title->myValue, "bold").booleanValue());
    // Unlike the title, this field has no label of its own: "Field" or "Champ" is only the
    // placeholder shown in its place.
    EXPECT_EQ(field->label(), "");
    EXPECT_FALSE(field->sideLabel);
    EXPECT_EQ(field->decorationCode, 4);
    EXPECT_EQ(hint(field->myLabel), c.fieldHint);
    EXPECT_EQ(hint(field->myValue), c.contentHint);
  }
}

TEST_F(CardPage, ThePaperIsTheStoredSizeAndItsWidthIsAnUndoableProperty) {
  page->recalcBounds();
  // The paper is centred on the world origin: -580 / 2 = -290 and -480 / 2 = -240.
  EXPECT_EQ(page->paperZone->toStr(), bRect(-290, -240, 580, 480).toStr());
  // The paper's size and the saved size are one object, not two equal ones, so resizing the paper
  // changes what the record stores. This is also why stored->x below follows the new width without
  // being fetched again.
  EXPECT_EQ(page->paperZone->wh.get(), static_cast<bPoint*>(page->whSaved.get()));
  auto stored = page->stuff->at("whSAVED").objectAs<pPoint>();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored.get(), page->whSaved.get());
  EXPECT_DOUBLE_EQ(stored->x, 580);
  EXPECT_DOUBLE_EQ(stored->y, 480);

  auto props = make<someParams>();
  props->setValue("paperWidth", Variant(Integer(601)));
  page->propViewApply(ev, props);
  page->recalcBounds();
  // Half of 601 is 300.5, so an odd width cannot be centred on whole units: the left edge goes to
  // -301 and the right edge to 300, with the extra unit on the left.
  EXPECT_DOUBLE_EQ(page->paperZone->x(), -301);
  EXPECT_DOUBLE_EQ(page->paperZone->x() + page->paperZone->w(), 300);
  EXPECT_DOUBLE_EQ(stored->x, 601);
  EXPECT_EQ(page->propExtract(ev, nullptr)->def("paperWidth", Variant()).doubleValue(), 601);
  EXPECT_EQ(undoName(), "Modify settings");
  doc->undoMem->undo(ev);
  EXPECT_DOUBLE_EQ(page->paperZone->w(), 580);
  EXPECT_DOUBLE_EQ(page->paperZone->x(), -290);
  doc->undoMem->redo(ev);
  EXPECT_DOUBLE_EQ(page->paperZone->w(), 601);

  // Saved and opened again: the stored width, the left edge where a new paper has it.
  Ref<FolderItem> file = rootItem()->Child("card.vyx");
  studyPagesTest::saveStore(store(), file);
  Ref<ddDepot> opened = studyPagesTest::openStore(file);
  auto again = trovRecordView::create(opened->toID(page->pID()), "dIRC", "Card");
  again->ConstructName("x");
  again->recalcBounds();
  EXPECT_DOUBLE_EQ(again->paperZone->w(), 601);
  // The left edge is not stored with the size. Centring on 601 happened when the property was
  // applied, while a reopened paper starts at -290 and reaches 311 on the right.
  EXPECT_DOUBLE_EQ(again->paperZone->x(), -290);
}

TEST_F(CardPage, TitlesComeFromTheTitleField) {
  Ref<qelFldText> title = text(0);
  // A title made only of a number says little by itself, so myTitle falls back to "Card" and
  // myBetterTitle joins the two as "Card 12".
  title->setValue("12");
  EXPECT_EQ(page->myTitle(), "Card");
  EXPECT_EQ(page->myBetterTitle(), "Card 12");
  title->setValue("Volcano");
  EXPECT_EQ(page->myTitle(), "Volcano");
  title->setValue("");
  EXPECT_EQ(page->myInsideTitle(), page->myDefaultTitle->text);
}

TEST_F(CardPage, PastingAPictureAddsASelectedPictureFieldAndNoPictureBeeps) {
  auto clip = make<bClipboard>();
  const Integer beeps = Beep::count();
  // The clipboard holds neither objects nor a picture at this point, so the paste is refused with
  // one beep and the two default fields stay alone.
  EXPECT_FALSE(page->clipPaste(ev, clip));
  EXPECT_EQ(Beep::count(), beeps + 1);
  EXPECT_EQ(fieldsOf(page).size(), 2u);

  clip->cPic = Picture::create(30, 20, 32);
  ASSERT_TRUE(page->clipPaste(ev, clip));
  ASSERT_EQ(fieldsOf(page).size(), 3u);
  Ref<qelFldImage> picture = cast<qelFldImage>(fieldsOf(page).back());
  ASSERT_TRUE(picture);
  // has() answers with a position, not a yes or no: 0 means that the new field is the first thing
  // selected.
  EXPECT_EQ(page->content().selection->has(picture), 0);
  EXPECT_EQ(undoName(), "New Field");
  generalUtils::theApplicationLanguage = 1;
  EXPECT_EQ(generalUtils::MU("undoNewFld"), "Créer un champ");
  doc->undoMem->undo(ev);
  EXPECT_EQ(fieldsOf(page).size(), 2u);
}

TEST_F(CardPage, ArrowsMoveTheSelectedFieldsAmongTheirSortInOneUndoStep) {
  // Content A, N, B, C: the title field A, a note N and text fields B and C.
  Ref<qelFldText> a = text(0), b = text(1);
  Ref<qelNote> n = page->noteCreate(ev, 0, 0);
  page->selectClear(ev);
  Ref<qelFldText> c = page->addCreateNewField();
  page->content().objects()->add(c);
  // The note is taken out and put back at index 1 so that it stands between two text fields. The
  // moves below can then show that text fields step over it instead of counting it as a neighbour.
  page->content().objects()->remove(n);
  page->content().objects()->insert(1, n);
  const std::vector<Ref<uiSprite>> start = page->content().objects()->spList;
  ASSERT_EQ(start, (std::vector<Ref<uiSprite>>{a, n, b, c}));
  using order = std::vector<Ref<uiSprite>>;
  // From A, N, B, C, moving B and C up puts B before A, then C before A, giving B, C, A, N. With A
  // and B, A is already first and only B passes it, giving B, A, N, C. Going down, the lower field
  // has to go first: B passes C, then A passes C, giving N, C, A, B.
  struct Case {
    std::vector<Ref<uiSprite>> selected;
    Integer direction;
    order expected;
  } cases[] = {{{b, c}, -1, {b, c, a, n}}, {{a, b}, -1, {b, a, n, c}}, {{a, b}, 1, {n, c, a, b}}};
  for (const Case& k : cases) {
    // The list is reset by hand because each pass ends with a redo, which leaves the moved order
    // in place.
    page->content().objects()->spList = start;
    page->selectClear(ev);
    for (const auto& s : k.selected) page->content().selection->add(s);
    // Character 30 is the up arrow and 31 the down arrow.
    page->keyDown(ev, Chr(k.direction < 0 ? 30 : 31));
    EXPECT_EQ(page->content().objects()->spList, k.expected);
    // The name counts the selected fields, not those that changed place: in the second case A
    // stays first among the text fields and the step still says 2.
    EXPECT_EQ(undoName(), "Move 2 Object(s)");
    EXPECT_TRUE(page->needDecoration);
    doc->undoMem->undo(ev);
    EXPECT_EQ(page->content().objects()->spList, start);
    doc->undoMem->redo(ev);
    EXPECT_EQ(page->content().objects()->spList, k.expected);
  }
  page->content().objects()->spList = start;
  // The title field alone cannot go up, and nothing selected moves nothing: neither records a step.
  const Integer steps = doc->undoMem->undoQuantity();
  // Cleared so that the check on changed() below can tell whether the refused moves marked the
  // document as modified.
  doc->setChanged(false);
  page->selectClear(ev);
  page->content().selection->add(a);
  page->moveManyFld(ev, -1);
  EXPECT_EQ(page->content().objects()->spList, start);
  page->selectClear(ev);
  page->moveManyFld(ev, -1);
  EXPECT_EQ(doc->undoMem->undoQuantity(), steps);
  // The undo label is still that of the last real move, which together with the unchanged count
  // shows that no empty step was pushed.
  EXPECT_EQ(undoName(), "Move 2 Object(s)");
  EXPECT_FALSE(doc->changed());
  // The second text field moved up becomes the title.
  b->setValue("Bee");
  // The selection was emptied just above, so B moves alone, past the note and the title field.
  page->content().selection->add(b);
  page->moveManyFld(ev, -1);
  EXPECT_EQ(page->findFirstField(), b);
  EXPECT_EQ(page->myTitle(), "Bee");
}

TEST_F(CardPage, WhileAFieldsEditorIsOpenTheArrowsStayInItsText) {
  Ref<qelFldText> b = text(1);
  // Two lines, so that the up arrow has somewhere to go inside the text.
  b->setValue("one\rtwo");
  const std::vector<Ref<uiSprite>> start = page->content().objects()->spList;
  const String before = undoName();
  page->selectAndOpenEditor(ev, b, true);
  ASSERT_TRUE(b->myValue->inEdition);
  // Sent through the canvas and not to page->keyDown, because the point is who receives the key
  // while an editor is open.
  canvas->keyDownInternal(Chr(30));
  EXPECT_EQ(page->content().objects()->spList, start);
  EXPECT_EQ(undoName(), before);
}

TEST_F(CardPage, APictureFieldMovesOnlyAmongPictureFields) {
  Ref<qelFldImage> p1 = page->addCreateNewImgField();
  // The picture field now stands between the two text fields. As it is the only one of its kind it
  // has no neighbour to pass, so neither direction changes the list.
  page->content().objects()->insert(1, p1);
  const std::vector<Ref<uiSprite>> start = page->content().objects()->spList;
  for (Integer d : {-1, 1}) {
    page->moveFld(p1, d);
    EXPECT_EQ(page->content().objects()->spList, start);
  }
  Ref<qelFldImage> p2 = page->addCreateNewImgField();
  page->content().objects()->add(p2);
  // The content is title, p1, text, p2. The nearest picture field above p2 is p1, so p2 skips the
  // text field and takes index 1, which pushes p1 to 2.
  page->moveFld(p2, -1);
  EXPECT_EQ(page->getFieldIndex(p2, page->content().objects()), 1);
  EXPECT_EQ(page->getFieldIndex(p1, page->content().objects()), 2);
  // Without a list to search, the answer is -1, not a crash.
  EXPECT_EQ(page->getFieldIndex(p1, nullptr), -1);
}

TEST_F(CardPage, AddingAFieldColoursTheSharedLabelStyleAndTheLayoutIsLazy) {
  page->recalcBounds();
  ASSERT_FALSE(page->needDecoration);
  // Changed before the field is added, because adding a field is what copies the palette's first
  // text colour into the label style shared through globPlix.
  page->colorPalette->textColors[0] = Color(0x123456);
  page->addNewField(ev);
  EXPECT_EQ(globPlix::styLabel->def("color", Variant()).colorValue(), Color(0x123456));
  EXPECT_EQ(undoName(), "New Field");
  EXPECT_TRUE(page->needDecoration);
  page->recalcBounds();
  EXPECT_FALSE(page->needDecoration);
  // Enough lines make the paper taller; emptied, it shrinks back to 480.
  Ref<qelFldText> f = text(2);
  // f is the field that addNewField created, third after the two default ones.
  String lines;
  for (int i = 0; i < 40; ++i) lines += "line\r";
  f->setValue(lines);
  // Raised by hand so that the next recalcBounds really lays the page out again. With the flag
  // down, the paper could keep its former height.
  page->needDecoration = true;
  page->recalcBounds();
  EXPECT_GT(page->paperZone->h(), 480);
  f->setValue("");
  page->needDecoration = true;
  page->recalcBounds();
  // 480 is the least height of the paper: it grows with its content but does not shrink below
  // this.
  EXPECT_DOUBLE_EQ(page->paperZone->h(), 480);
}

TEST_F(CardPage, TranslatingGivesMessageLabelsTheOtherLanguage) {
  Ref<qelFldText> field = text(1);
  // A label without a tag is recognised by its text. "Field" matches a known message in language
  // 0, so it becomes "Champ" and receives that message's tag, while "My own words" matches none
  // and keeps both its text and its empty tag.
  field->setLabel("Field");  // the text of a message key, without a tag
  Ref<qelFldText> own = page->addCreateNewField();
  own->setLabel("My own words");
  page->content().objects()->add(own);
  page->translateContent(0, 1);
  EXPECT_EQ(text(0)->label(), "Fiche");
  EXPECT_EQ(field->label(), "Champ");
  EXPECT_FALSE(field->myTag->text.empty());
  EXPECT_EQ(own->label(), "My own words");
  EXPECT_EQ(own->myTag->text, "");
}

TEST_F(CardPage, HostileRecordsOpenWithoutACrash) {
  // The paper size is a text, and the content lists an object of an unknown class.
  page->stuff->setAt("whSAVED", Variant(String("wide")));
  Ref<ddID> stray = store()->asIDsystem();
  {
    auto bag = make<ddStuff>();
    bag->setGather(stray);
    bag->setAt("CLASS", Variant(make<pClassID>("zzzz")));
  }
  page->prepareSerialize(page->content().contentID);
  // Appended after prepareSerialize, which writes the list from the objects the page holds. The
  // stray record is not one of them, so it has to be appended again after the second call.
  page->content().contentID->append(stray->no);
  // A stored card whose text fields were all deleted.
  for (const Ref<qelField>& f : fieldsOf(page)) page->content().objects()->remove(f);
  page->prepareSerialize(page->content().contentID);
  page->content().contentID->append(stray->no);
  auto again = trovRecordView::create(page->privID, "dIRC", "Card");
  again->ConstructName("x");
  again->loadDefaultContent();
  EXPECT_DOUBLE_EQ(again->paperZone->w(), 580);
  EXPECT_DOUBLE_EQ(again->paperZone->h(), 480);
  // With no text field left in the record, the page builds its title field and blank field again.
  // The object of unknown class is skipped and adds nothing.
  EXPECT_EQ(fieldsOf(again).size(), 2u);
  EXPECT_TRUE(again->stuff->at("whSAVED").objectAs<pPoint>());
  // Lookups of what the page does not hold answer nothing.
  EXPECT_FALSE(again->findField("nothing"));
  EXPECT_EQ(again->findFieldValue("nothing"), "");
}

TEST_F(CardPage, AFieldListedTwiceInTheStoredContentOpensAsOneField) {
  page->prepareSerialize(page->content().contentID);
  const Integer twice = text(1)->pID()->no;
  // The same number now stands twice in the stored list. Loading must not make two objects that
  // share one identity, since editing or deleting one would then affect the other.
  page->content().contentID->append(twice);
  auto again = trovRecordView::create(page->privID, "dIRC", "Card");
  again->ConstructName("x");
  again->loadDefaultContent();
  const std::vector<Ref<qelField>> fields = fieldsOf(again);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_NE(fields[0]->pID()->no, fields[1]->pID()->no);
  // The next save lists it once.
  again->prepareSerialize(again->content().contentID);
  Integer listed = 0;
  // uBound is the last valid index, not the size, hence the <= in the loop.
  for (Integer i = 0; i <= again->content().contentID->uBound(); ++i)
    listed += again->content().contentID->get(i) == twice;
  EXPECT_EQ(listed, 1);
}

TEST_F(CardPage, LookACardWithATitleTwoFieldsAndAPicture) {
  text(0)->setValue("Volcano");
  text(1)->setLabel("Where");
  text(1)->setValue("On the Pacific ring of fire,\ralong the edges of the plates");
  Ref<qelFldText> more = page->addCreateNewField();
  more->setLabel("Why");
  more->setValue("Magma rises where the crust is thin");
  page->content().objects()->add(more);
  auto clip = make<bClipboard>();
  clip->cPic = Picture::create(120, 90, 32);
  mathAndGraphics::fillWithColor(clip->cPic, Color(0xC8502D));
  ASSERT_TRUE(page->clipPasteSpecial(ev, clip));
  // The pasted field is left selected, so the selection is cleared to keep its marks out of the
  // saved picture and the sampled pixels.
  page->selectClear(ev);
  Ref<Picture> pic = picture(page);
  // The dark header behind the title, the light body below it.
  EXPECT_EQ(pic->Graphics()->Pixel(450 - 280, 320 - 230), page->palette()->cardColorDK);
  // The origin is at pixel (450, 320), so the two samples are the world points (-280, -230), ten
  // units inside the paper's top left corner, and (-280, 100), well below the header.
  EXPECT_EQ(pic->Graphics()->Pixel(450 - 280, 320 + 100), page->palette()->cardColor);
  testSupport::saveLook(pic, "card_page.png");
}

// The paper's rectangles as the page asks for them.
class recordingCard : public trovRecordView {
 public:
  using trovRecordView::trovRecordView;
  // fill and line keep only whether a colour was passed, not which one, since a null colour means
  // that this part of the rectangle is not drawn.
  struct rect {
    Integer x, y, w, h, radius;
    bool fill, line;
  };
  // Kept in the order of the calls, which the tests rely on: they pick out the header, tabs and
  // frame by index.
  std::vector<rect> drawn;
  // Records the request, then hands it to the base class, so the card still paints as usual and
  // tests can compare pixels as well.
  void drawSomeRect(const Ref<bGraphics>& g, Integer x, Integer y, Integer w, Integer h,
                    const Ref<bColor>& fill, const Ref<bColor>& line, Integer radius) override {
    drawn.push_back({x, y, w, h, radius, bool(fill), bool(line)});
    trovRecordView::drawSomeRect(g, x, y, w, h, fill, line, radius);
  }
};

class CardDrawing : public CardPage {
 protected:
  Ref<recordingCard> card;
  Ref<Picture> pic = Picture::create(800, 700, 32);
  Ref<bGraphics> g;
  void SetUp() override {
    CardPage::SetUp();
    card = make<recordingCard>("dIRC", "Card");
    // The recording subclass is built by hand, so the steps are spelled out in order: identity and
    // class code, name, content, then the layout that drawing needs.
    card->Constructor(store()->asIDsystem(), "dIRC", "Card");
    card->ConstructName("drawn");
    card->loadDefaultContent();
    card->recalcBounds();
    auto ctx = make<bGContext>();
    // Half of the 800 by 700 picture, which puts the world origin at its centre: world (x, y)
    // lands on pixel (400 + x, 350 + y).
    ctx->sx = 400;
    ctx->sy = 350;
    g = make<bGraphics>(pic->Graphics(), ctx);
  }
};

TEST_F(CardDrawing, TheDefaultPaperHasItsHeaderBodyAndThreeTabs) {
  // A fixed title height makes the header's measures below independent of the fonts installed.
  card->findFirstField()->selectBounds->setH(50);
  card->drawPlainCard(ev, g, g);
  ASSERT_EQ(card->drawn.size(), 9u);
  const auto& header = card->drawn[0];
  EXPECT_EQ(header.x, -290);
  EXPECT_EQ(header.y, -240);
  EXPECT_EQ(header.w, 580);
  EXPECT_EQ(header.h, 114);
  EXPECT_EQ(header.radius, 24);
  // The tabs share the paper's 580 units: they cover -290 to -109, -91 to 90 and 109 to 290, with
  // gaps of 18 and 19 because of whole units. Their foot, 182 + 58 = 240, is the paper's lower
  // edge.
  const Integer tabX[3] = {-290, -91, 109};
  for (int i = 0; i < 3; ++i) {
    const auto& tab = card->drawn[size_t(1 + i)];
    EXPECT_EQ(tab.x, tabX[i]);
    EXPECT_EQ(tab.y, 182);
    EXPECT_EQ(tab.w, 181);
    EXPECT_EQ(tab.h, 58);
  }
  const auto& frame = card->drawn[4];
  // The frame starts at -150 while the header, 114 high, ends at -126: the overlap of 24 equals
  // the corner radius. The lower end, 211, is halfway down the tabs.
  EXPECT_EQ(frame.y, -240 + 90);
  EXPECT_EQ(frame.y + frame.h, 211);
  EXPECT_FALSE(frame.fill);
  EXPECT_TRUE(card->drawn[5].fill && !card->drawn[5].line);
}

TEST_F(CardDrawing, LessColourFillsWhiteAndFramesLightGreyAndThePaperTakesNoClick) {
  g->useLessColor = true;
  auto finderPic = Picture::create(800, 700, 32);
  // It shares the context of g, so a given world point falls on the same pixel in both pictures.
  auto finder = make<bGraphics>(finderPic->Graphics(), g->c);
  finderPic->Graphics()->setForeColor(Color(0));
  // A uniform ground of colour 0, so that anything the paper painted into the finder picture would
  // show at the sampled pixel.
  finderPic->Graphics()->FillRect(0, 0, 800, 700);
  card->drawPlainCard(ev, g, finder);
  // Inside the body, at the world origin's pixel, the fill is white; the header frame light grey.
  EXPECT_EQ(pic->Graphics()->Pixel(400, 350 + 200), Color(0xFFFFFF));
  EXPECT_EQ(pic->Graphics()->Pixel(400, 350 - 240), Color(0xE9E9E9));
  EXPECT_EQ(finderPic->Graphics()->Pixel(400, 350 + 200), Color(0));
}

TEST_F(CardDrawing, ANewCardExportsUnderItsTitleWithTheLabelsItShows) {
  // Heading: the page's title, as its index row shows it; every field under the label the pupil sees,
  // the placeholder of a label left as it came included.
  const String& eol = EndOfLine();
  const String header = card->makeExportTXTHeader(ev);
  // Guards the subtraction below: sizes are unsigned, so a header that is too short would wrap to
  // a huge start position and make substr throw.
  ASSERT_GE(header.size(), card->myBetterTitle().size() + 2 * eol.size());
  EXPECT_EQ(header.substr(header.size() - card->myBetterTitle().size() - 2 * eol.size()),
            card->myBetterTitle() + eol + eol);
  EXPECT_EQ(card->exportTitle(), card->myBetterTitle());
  // One line per field: label, tab, value. An empty value still leaves its label and tab, as in
  // "Card\t\n".
  EXPECT_EQ(card->exportAsTXT(ev), header + "Card\t\nField\t\n");
  card->findFirstField()->setValue("Volcano");
  EXPECT_EQ(card->exportTitle(), "Volcano");
  EXPECT_EQ(card->exportAsTXT(ev), card->makeExportTXTHeader(ev) + "Card\tVolcano\nField\t\n");
  // A study document has no story: the heading is the page's name alone.
  EXPECT_EQ(card->makeExportTXTHeader(ev), "Volcano" + eol + eol);
}

TEST_F(CardDrawing, TheExportIsOneLinePerTextField) {
  Ref<qelFldText> title = card->findFirstField();
  title->setValue("Volcano");
  Ref<qelFldText> field = cast<qelFldText>(card->content().objects()->getBlindly(1));
  field->setLabel("Field");
  // The return inside the value becomes a new line that starts with a tab, so "red" stays in the
  // value column under "hot" and is not read as a label.
  field->setValue("hot\rred");
  Ref<qelFldText> bare = card->addCreateNewField();
  bare->setValue("é中");
  card->content().objects()->add(bare);
  // Added to show that a picture field contributes no line: the expected text holds the three text
  // fields only.
  card->content().objects()->add(card->addCreateNewImgField());
  const String header = card->makeExportTXTHeader(ev);
  const String text = card->exportAsTXT(ev);
  // The field whose label is empty shows its placeholder, which stands for its label.
  EXPECT_EQ(text, header + "Card\tVolcano\nField\thot\n\tred\nField\té中\n");
  // Written as a text file in UTF-8: every character as it is.
  Ref<FolderItem> file = rootItem()->Child("card.txt");
  ASSERT_TRUE(generalUtils::saveAsTXT(file, text));
  const String bytes = testSupport::readBytes(file);
  // C3 A9 and E4 B8 AD are the UTF-8 bytes of the two characters in the last field. Searching the
  // raw bytes avoids any decoding that could hide a wrong encoding.
  EXPECT_NE(bytes.find("\t\xC3\xA9\xE4\xB8\xAD\n"), String::npos);
  // A page without text field exports its header alone.
  for (const Ref<qelField>& f : fieldsOf(card)) card->content().objects()->remove(f);
  // (Its heading is its title, no longer the title field's value.)
  EXPECT_EQ(card->exportAsTXT(ev), card->makeExportTXTHeader(ev));
  EXPECT_NE(card->makeExportTXTHeader(ev), header);
}

}  // namespace
