// Sticky notes placed on a page view: where they stand open and minimised, what the minimised box shows,
// how they switch state, their numbering and copies, and what a saved and reopened document gives back.

#include <cmath>

#include "canvas/btnHandOverToTool.h"
#include "canvas/btnLiCircle.h"
#include "canvas/uiCanvas.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/closeDocuments.h"
#include "framework/documents/docManagement.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/pageSupport.h"
#include "graphics/bGraphics.h"
#include "platform/Screen.h"
#include "platform/testing/platformTesting.h"
#include "store/pPoint.h"
#include "store/storedValueSupport.h"
#include "support/uiDriver.h"
#include "text/textPresenter.h"

namespace {

class Notes : public pageTest::Pages {
 protected:
  storedValues::Factories factories;

  // The base fixture is set up first, then the note globals, and both before a test makes its
  // first note.
  void SetUp() override {
    Pages::SetUp();
    globNotes::initGlobNotes();
  }
  // A note made as the page view makes one for a click of the note tool.
  Ref<qelNote> place(double x, double y) {
    // The note goes into the view's content before prepareNew gives it its place. What comes back
    // already has a record, so tests can read its pID and stuff at once.
    Ref<qelNote> note = qelNote::create(view);
    view->contentObjectInsert(note, -1);
    note->prepareNew(x, y);
    return note;
  }
  // Replaces the note's text, then tells the note as its text part does after a change.
  void write(const Ref<qelNote>& note, const String& text) {
    // The paste goes straight to the presenter and replaces characters 1 to length. The editor
    // must then lay the text out again before the note is told, because the open frame takes its
    // height from the laid-out text. Telling the note also opens it, so a test that wants it
    // minimised calls escape after write.
    Ref<textPresenter> t = note->myEditor->src;
    t->paste(1, t->length(), text, globNotes::sty);
    note->myEditor->recalcIntern();
    note->internalChange(ev, Variant());
  }
  void escape(const Ref<qelNote>& note) { note->keyDown(ev, String(1, char(27))); }
  // The null check leaves only this helper, not the calling test; it keeps the four reads below
  // from following a null rectangle.
  static void expectRect(const Ref<bRect>& r, double x, double y, double w, double h) {
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->x(), x);
    EXPECT_DOUBLE_EQ(r->y(), y);
    EXPECT_DOUBLE_EQ(r->w(), w);
    EXPECT_DOUBLE_EQ(r->h(), h);
  }
};

}  // namespace

TEST_F(Notes, APlacedNoteIsOpenTwoHundredBy166WithItsTextAnchoredAtThePoint) {
  // The origin, a fractional point and a negative one are included to show that a position is
  // neither rounded nor held inside the page.
  const std::vector<std::pair<double, double>> points = {{120, 80}, {0, 0}, {33.5, 410.25}, {-40, -12}};
  for (const auto& [x, y] : points) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    Ref<qelNote> note = place(x, y);
    EXPECT_TRUE(note->maximized);
    // The same object, not an equal point: loc is switched between noteLoc when open and miniLoc
    // when minimised.
    EXPECT_EQ(note->loc.get(), note->noteLoc.get());
    EXPECT_DOUBLE_EQ(note->noteLoc->x, x);
    EXPECT_DOUBLE_EQ(note->noteLoc->y, y);
    EXPECT_DOUBLE_EQ(note->myEditor->loc->x, x);
    EXPECT_DOUBLE_EQ(note->myEditor->loc->y, y);
    EXPECT_DOUBLE_EQ(note->myEditor->topX, x);
    Ref<bRect> open = note->getBounds();
    // Slot 1 of bounds is the open frame and slot 0 the minimised box; getBounds answers the one
    // for the present state.
    EXPECT_EQ(open.get(), note->bounds[1].get());
    // The frame starts 8 left of the text and 25 above its top, which is the 17 of the header band
    // and a margin of 8. A note placed at x = 120 thus spans 112 to 312. The vertical place is
    // taken from topY, since the anchor's y lies lower than the top of the text.
    expectRect(open, x - 8, note->myEditor->topY - 25, 200, 166);
    // The text's first line stands under the header band, inside the frame.
    EXPECT_LT(open->y() + 17, y);
    EXPECT_DOUBLE_EQ(note->miniLoc->x, x);
    EXPECT_DOUBLE_EQ(note->miniLoc->y, y);
    EXPECT_EQ(note->category, 5);
    EXPECT_TRUE(note->dontQuestion);
    EXPECT_EQ(note->myKind()->k4, "vNOT");
  }
}

TEST_F(Notes, MinimisedANoteIs52By26CentredOnThePointAndShowsTheStartOfItsFirstParagraph) {
  struct Case {
    String text;
    String extract;
  };
  // The extract ends at 15 characters or at the first paragraph break, whichever comes first.
  // "Revise chapter " is 15 long with its trailing space, "exactly fifteen" just fits, and a text
  // that opens with a break gives an empty extract.
  const std::vector<Case> cases = {
      {"Revise chapter three before Friday", "Revise chapter "},
      {"Maths", "Maths"},
      {"exactly fifteen", "exactly fifteen"},
      {"Page 12\rthen page 13", "Page 12"},
      {"\rstarts with a break", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Ref<qelNote> note = place(150, 90);
    write(note, c.text);
    // Minimising is the step that computes the extract, so it has to follow the write.
    escape(note);
    EXPECT_FALSE(note->maximized);
    EXPECT_EQ(note->loc.get(), note->miniLoc.get());
    EXPECT_EQ(note->extract, c.extract);
    // Half of 52 by 26 is taken off the anchor: for (150, 90) the box starts at (124, 77).
    expectRect(note->getBounds(), 150 - 26, 90 - 13, 52, 26);
    EXPECT_EQ(note->getBoundsMini().get(), note->bounds[0].get());
  }
}

TEST_F(Notes, TheOpenerEscapeAndTypingSwitchTheState) {
  Ref<qelNote> note = place(60, 70);
  write(note, "first words");
  ASSERT_TRUE(note->opener[0]);
  // The array has room for four openers, but a note fills slot 0 only.
  for (Integer i = 1; i <= 3; ++i) EXPECT_FALSE(note->opener[i]);

  // Another sprite's event is ignored.
  ev->sp = note->funkyHeader;
  note->action(ev, note->opener[0], Variant());
  EXPECT_TRUE(note->maximized);

  ev->sp = note->opener[0];
  // The flag is set by hand to show that a click on the opener clears it; the user's own choice
  // replaces a temporary opening.
  note->tempOpened = true;
  note->action(ev, note->opener[0], Variant());
  EXPECT_FALSE(note->maximized);
  EXPECT_FALSE(note->tempOpened);
  EXPECT_EQ(note->extract, "first words");
  // ev->sp is still the opener, so the same call now switches the other way.
  note->action(ev, note->opener[0], Variant());
  EXPECT_TRUE(note->maximized);

  // Esc minimises an open note only; any key answers false, so the text still gets it.
  EXPECT_FALSE(note->keyDown(ev, "a"));
  EXPECT_TRUE(note->maximized);
  escape(note);
  EXPECT_FALSE(note->maximized);
  // A second Esc must not act as a toggle and open the note again.
  escape(note);
  EXPECT_FALSE(note->maximized);

  // The extract is refreshed at minimising only; a change of the text opens the note.
  write(note, "new text here");
  EXPECT_TRUE(note->maximized);
  EXPECT_EQ(note->extract, "first words");
  escape(note);
  EXPECT_EQ(note->extract, "new text here");
}

TEST_F(Notes, TakingTheFocusOpensAMinimisedNoteUntilItLosesTheFocus) {
  Ref<qelNote> note = place(200, 100);
  escape(note);
  EXPECT_TRUE(note->focusGetting(ev));
  EXPECT_TRUE(note->maximized);
  // tempOpened remembers that the focus opened the note, and focusLoosing minimises only when it
  // is set.
  EXPECT_TRUE(note->tempOpened);
  note->focusLoosing(ev);
  EXPECT_FALSE(note->maximized);

  // A note that was open already stays open.
  ev->sp = note->opener[0];
  note->action(ev, note->opener[0], Variant());
  EXPECT_TRUE(note->maximized);
  EXPECT_TRUE(note->focusGetting(ev));
  EXPECT_FALSE(note->tempOpened);
  note->focusLoosing(ev);
  EXPECT_TRUE(note->maximized);
}

TEST_F(Notes, ALongTextMakesTheOpenNoteTallerAndKeepsItsWidth) {
  Ref<qelNote> note = place(40, 40);
  String many;
  // Thirty times 37 characters make 1110 without a single paragraph break, so all the added height
  // comes from wrapping.
  for (Integer i = 0; i < 30; ++i) many += "Another line of homework to remember ";
  write(note, many);
  Ref<bRect> open = note->getBounds();
  EXPECT_DOUBLE_EQ(open->w(), 200);
  EXPECT_GT(open->h(), 166);
  // The height is the text's height rounded down, plus 17 for the header band and 16 for the
  // margins of 8 above and below. A text 200.7 high would give 200 + 33 = 233.
  EXPECT_DOUBLE_EQ(open->h(), std::floor(note->myEditor->src->height) + 17 + 16);
  // The frame's 200 less the two side margins of 8.
  EXPECT_DOUBLE_EQ(note->myEditor->src->width, 184);
  EXPECT_TRUE(note->myEditor->src->wrap);
  // The minimised box does not grow.
  escape(note);
  expectRect(note->getBounds(), 40 - 26, 40 - 13, 52, 26);
}

TEST_F(Notes, MovingBringsTheTextAnchorAndTheMinimisedCentreTogether) {
  Ref<qelNote> note = place(10, 20);
  escape(note);
  // The note is moved while minimised, so the checks below show that the hidden open frame and the
  // text follow as well.
  note->moveTo(300, 150);
  expectRect(note->getBounds(), 300 - 26, 150 - 13, 52, 26);
  EXPECT_DOUBLE_EQ(note->noteLoc->x, 300);
  EXPECT_DOUBLE_EQ(note->myEditor->loc->y, 150);
  // The stored point is the note's own anchor.
  auto stored = note->stuff->at("POSITION").objectAs<pPoint>();
  ASSERT_TRUE(stored);
  // The stored value and the note's anchor are one object, so a move changes the record's value in
  // place. The cast is there to compare the two pointers as the same type.
  EXPECT_EQ(static_cast<bPoint*>(stored.get()), note->noteLoc.get());
  EXPECT_DOUBLE_EQ(stored->x, 300);
  // The open frame is up to date although it is not showing: 300 - 8 = 292.
  EXPECT_DOUBLE_EQ(note->bounds[1]->x(), 292);
  EXPECT_DOUBLE_EQ(note->bounds[1]->w(), 200);
}

TEST_F(Notes, NotesAreNumberedFromOneInTheOrderTheyAreMadeAndCopiesTakeTheNextNumber) {
  Ref<qelNote> a = place(10, 10);
  Ref<qelNote> b = place(50, 10);
  EXPECT_EQ(a->uniqueNote, 1);
  EXPECT_EQ(b->uniqueNote, 2);
  write(a, "copy me");
  escape(a);
  // The copy takes over the minimised state and both rectangles, but gets a number of its own and
  // no host.
  auto copy = cast<qelNote>(a->clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->uniqueNote, 3);
  EXPECT_FALSE(copy->maximized);
  EXPECT_FALSE(copy->host);
  expectRect(copy->bounds[0], a->bounds[0]->x(), a->bounds[0]->y(), 52, 26);
  expectRect(copy->bounds[1], a->bounds[1]->x(), a->bounds[1]->y(), 200, 166);
  // Its text is its own and answers to the copy.
  ASSERT_TRUE(copy->myEditor);
  EXPECT_NE(copy->myEditor.get(), a->myEditor.get());
  // Changes of the text are reported to resp. If it still named the original, typing in the copy
  // would update the wrong note.
  EXPECT_EQ(copy->myEditor->resp.lock().get(), static_cast<uiSprite*>(copy.get()));
  EXPECT_EQ(copy->myEditor->src->peekAt(1, 20), "copy me");
  EXPECT_NE(copy->myEditor->src.get(), a->myEditor->src.get());
  // A shared point would make moving one note move the other.
  EXPECT_NE(copy->miniLoc.get(), a->miniLoc.get());

  // Without a view the copy is still made, without a view either.
  Ref<qelNote> alone = qelNote::create(nullptr);
  auto lone = cast<qelNote>(alone->clone());
  ASSERT_TRUE(lone);
  EXPECT_FALSE(lone->myView.lock());
}

TEST_F(Notes, ANewNoteTextTakesTheNoteStyle) {
  Ref<qelNote> note = place(80, 60);
  EXPECT_TRUE(note->myEditor->createdAtLinkStuff);
  // The note's text refers to the shared style object itself, not to a copy of it.
  EXPECT_EQ(note->myEditor->styleRestrictions.get(), globNotes::sty.get());
  EXPECT_EQ(note->myEditor->src->lockStyle(), 1);
  EXPECT_FALSE(note->myEditor->singleLineOnly);
  // The style is read back through the editor, so the test covers what the empty text reports and
  // not only what was assigned to it.
  Ref<someParams> got = note->myEditor->styleExtract(ev, make<someParams>());
  ASSERT_TRUE(got);
  ASSERT_TRUE(got->HasKey("size"));
  EXPECT_EQ(got->Value("size").integerValue(), 14);
  ASSERT_TRUE(got->HasKey("font"));
  EXPECT_EQ(got->Value("font").stringValue(), globNotes::fontName);
}

TEST_F(Notes, ASavedAndReopenedNoteIsOpenAgainAtItsPlaceWithItsText) {
  Ref<qelNote> note = place(130, 95);
  write(note, "Bring the atlas\rand a ruler");
  // Minimised before saving on purpose: the reopened note is open again, so this state does not
  // survive in the record.
  escape(note);
  ASSERT_FALSE(note->maximized);
  Ref<ddID> id = note->pID();
  ASSERT_TRUE(id);

  Ref<ddDepot> reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));
  ASSERT_TRUE(reopened);
  auto bag = make<ddStuff>();
  // The record's number is the same in the reopened store, which is how the note is found there.
  Ref<ddID> same = reopened->toID(Variant(id->no));
  ASSERT_TRUE(same);
  bag->setGather(same);
  EXPECT_EQ(bag->at("CLASS").objectAs<pClassID>()->k4, "vNOT");

  Ref<qelNote> again = qelNote::create(view);
  // Reading the bag binds the position and the text. The text is found in the record, so
  // createdAtLinkStuff is false here, while it is true for a new note.
  again->pSTUFF(bag);
  EXPECT_TRUE(again->maximized);
  EXPECT_FALSE(again->myEditor->createdAtLinkStuff);
  EXPECT_DOUBLE_EQ(again->noteLoc->x, 130);
  EXPECT_DOUBLE_EQ(again->noteLoc->y, 95);
  EXPECT_DOUBLE_EQ(again->myEditor->loc->x, 130);
  // Forty characters are asked for, but the answer stops at the paragraph break. Comparing the
  // lengths on the next line covers the second paragraph.
  EXPECT_EQ(again->myEditor->src->peekAt(1, 40), "Bring the atlas");
  EXPECT_EQ(again->myEditor->src->length(), note->myEditor->src->length());
  expectRect(again->getBounds(), 122, again->myEditor->topY - 25, 200, 166);
  EXPECT_DOUBLE_EQ(again->myEditor->topY, note->myEditor->topY);
  escape(again);
  expectRect(again->getBounds(), 130 - 26, 95 - 13, 52, 26);
  // The extract is worked out again from the reopened text when the note is minimised.
  EXPECT_EQ(again->extract, "Bring the atlas");
}

TEST_F(Notes, ARecordWhosePositionIsDamagedGetsTheNoteOwnPoint) {
  Ref<qelNote> note = place(20, 30);
  auto bag = make<ddStuff>();
  bag->setGather(note->pID());
  // A string takes the place of the point, so reading POSITION as a pPoint fails when the bag is
  // loaded.
  bag->setAt("POSITION", Variant(String("not a point")));
  Ref<qelNote> again = qelNote::create(view);
  again->pSTUFF(bag);
  // Loading put a real point back under the key, so the record is usable again and the note still
  // gets its full width.
  EXPECT_TRUE(bag->at("POSITION").objectAs<pPoint>());
  EXPECT_DOUBLE_EQ(again->getBounds()->w(), 200);
}

TEST_F(Notes, OpenAndMinimisedNotesDrawnAtZoomOneAndTwo) {
  Ref<qelNote> open = place(30, 50);
  write(open, "Science test on Monday\rLearn the water cycle");
  Ref<qelNote> small = place(300, 60);
  write(small, "Buy a new notebook");
  escape(small);
  Ref<qelNote> chosen = place(300, 140);
  write(chosen, "Selected");
  escape(chosen);
  // The flag is set directly, so the note is drawn as selected without being in the view's
  // selection.
  chosen->isSelected = true;

  for (double zoom : {1.0, 2.0}) {
    SCOPED_TRACE(zoom);
    Ref<Picture> pic = Picture::create(Integer(380 * zoom), Integer(220 * zoom), 32);
    mathAndGraphics::fillWithColor(pic, Color(0xF4F1EA));
    // The second picture is the one that answers clicks: each part paints its area there in its
    // own active colour, over black where nothing stands. Reading one pixel tells which part is on
    // top at that place.
    Ref<Picture> findPic = Picture::create(Integer(380 * zoom), Integer(220 * zoom), 32);
    mathAndGraphics::fillWithColor(findPic, Color(0x000000));
    Ref<bGContext> ctx = make<bGContext>();
    ctx->z = zoom;
    Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), ctx);
    Ref<bGraphics> finder = make<bGraphics>(findPic->Graphics(), ctx);
    for (const Ref<qelNote>& n : {open, small, chosen}) n->draw(ev, g, finder);
    testSupport::saveLook(pic, zoom == 1 ? "notes_zoom1.png" : "notes_zoom2.png");

    // Takes page coordinates and reads the scaled pixel, so the same offsets serve both zooms:
    // page x 122 is pixel 122 at zoom 1 and 244 at zoom 2.
    auto at = [&](double x, double y) {
      return pic->Graphics()->Pixel(Integer(x * zoom), Integer(y * zoom));
    };
    auto found = [&](double x, double y) {
      return findPic->Graphics()->Pixel(Integer(x * zoom), Integer(y * zoom));
    };
    Ref<bRect> r = open->getBounds();
    // Header band, white sheet, frame.
    EXPECT_EQ(at(r->x() + 100, r->y() + 8), Color(0xE4E4F4));
    // Four above the lower edge lies below the two short lines of text and inside the frame line,
    // so plain sheet shows.
    EXPECT_EQ(at(r->x() + 150, r->y() + r->h() - 4), Color(0xFFFFFF));
    EXPECT_EQ(at(r->x() + 100, r->y()), Color(0x222299));
    // Clicks: the text reaches the text part, the header the hand-over to the selecting tool, the
    // corner the opener.
    EXPECT_EQ(found(r->x() + 100, r->y() + 8), open->funkyHeader->activeColor(false));
    EXPECT_EQ(found(r->x() + 100, r->y() + 60), open->myEditor->activeColor(false));
    EXPECT_EQ(found(r->x() + 11, r->y() + 8), open->opener[0]->activeColor(false));
    Ref<bRect> m = small->getBounds();
    EXPECT_EQ(at(m->x() + 40, m->y() + 4), Color(0xE4E4F4));
    // The point is well below the band: in a minimised note the header part takes clicks on the
    // extract too, not the text editor.
    EXPECT_EQ(found(m->x() + 45, m->y() + 20), small->funkyHeader->activeColor(false));
    // Some ink of the extract under the band.
    Integer ink = 0;
    // The ranges leave out the frame line and the band. Half steps reach each pixel at zoom 2; at
    // zoom 1 they read each pixel four times, so a count above 4 still needs at least two inked
    // pixels.
    for (double x = m->x() + 2; x < m->x() + m->w() - 2; x += 0.5)
      for (double y = m->y() + 11; y < m->y() + m->h() - 1; y += 0.5)
        if (at(x, y) != Color(0xFFFFFF)) ++ink;
    EXPECT_GT(ink, 4);
  }
}

TEST_F(Notes, AMinimisedNoteOpenedByAClickOnItsOpenerTakesWhatIsTypedIntoIt) {
  Ref<qelNote> note = place(150, 100);
  escape(note);
  ASSERT_FALSE(note->maximized);
  uiDriver::Driver driver(canvas);
  // The minimised note shows its "+" letter button.
  uiDriver::Found opener = driver.byLabel("+");
  ASSERT_TRUE(opener);
  EXPECT_EQ(opener.sprite, Ref<uiSprite>(note->opener[0]));
  driver.click(opener);
  EXPECT_TRUE(note->maximized);
  // The note must be drawn in its new state before its new letter is looked up.
  driver.redraw();
  EXPECT_EQ(driver.byLabel("-").sprite, Ref<uiSprite>(note->opener[0]));

  // A click into the sheet gives the text the caret; the keys then go to it.
  uiDriver::Found text = driver.find(
      [&](const Ref<uiSprite>& s) { return s == Ref<uiSprite>(note->myEditor); }, "the note's text");
  ASSERT_TRUE(text);
  // Taken before typing, as the measure for the ink count at the end of the test.
  const uiDriver::Probe blank = driver.probe(text);
  EXPECT_EQ(blank.dominant(), Color(0xFFFFFF));
  driver.click(text);
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(note->myEditor));
  driver.type("Hello");
  EXPECT_EQ(note->myEditor->src->xtractData(""), "Hello");
  // The word shows on the sheet: ink where the sheet was blank.
  driver.redraw();
  // The margin of 20 keeps a few changed pixels from passing as a written word.
  EXPECT_GT(driver.probe(text).countOtherThan(Color(0xFFFFFF)), blank.countOtherThan(Color(0xFFFFFF)) + 20);
}

TEST_F(Notes, WithoutASelectingToolThePointerOverTheFrameAndAPressOnItDoNothing) {
  theTools::theToolSelecting = nullptr;
  // Starts collecting before the pointer moves, so a failure in any of the handlers below is
  // caught.
  testSupport::UnhandledReports failures;
  Ref<qelNote> note = place(150, 100);
  uiDriver::Driver driver(canvas);
  uiDriver::Found frame = driver.find(
      [&](const Ref<uiSprite>& s) { return s == Ref<uiSprite>(note->funkyHeader); }, "the note's frame");
  ASSERT_TRUE(frame);
  const auto [x, y] = driver.clickPoint(frame);
  driver.moveTo(x, y);
  // False tells that the press was not taken by the frame.
  EXPECT_FALSE(driver.click(frame));
  // Moving off the frame also runs whatever the note does when the pointer leaves it.
  driver.moveTo(frame.bounds.right() + 40, frame.bounds.bottom() + 40);
  EXPECT_EQ(driver.at(frame.bounds.right() + 40, frame.bounds.bottom() + 40), nullptr);
  EXPECT_TRUE(view->content().selection->spList.empty());
  EXPECT_TRUE(note->maximized);
  EXPECT_FALSE(canvas->theEditor);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(failures.reports.empty()) << failures.reports.front();
}

namespace {
// A document of the framework's base that shows one empty page in its window.
class notePageDocument : public qelDocument {
 public:
  // The document has a single page, so the requested number does not matter.
  Ref<qelView> viewSelect(Integer) override { return currentView; }
  void firstViewActivation() override {
    Ref<qelView> page = qelView::create(getMeThisID("PAGE"));
    page->backgroundColor = Color(0xFFFFFF);
    page->autoCentered = true;
    // The view is set before the canvas is asked for, so the document has its page even when there
    // is no canvas.
    currentView = page;
    if (Ref<uiCanvas> canvas = theCanvas()) {
      canvas->theWorld = page;
      // viewEntering is handed the canvas's draw event, so one has to exist by then.
      if (!canvas->eventDraw) canvas->snapEventDraw();
      page->viewEntering(canvas->eventDraw);
      canvas->pleaseRedraw(2);
    }
  }
};

// A document of the shell with its window, its chrome and its one page, as File > New makes it.
class NotesOfADocument : public FolderTest {
 protected:
  // These members put the shared lists and counters back when the test ends. The registry starts
  // empty, which lets the test expect it to be empty again after the close.
  testSupport::Restore<std::vector<Ref<qelDocument>>> registry{docManagement::documentList, {}};
  testSupport::Restore<Integer> numbers{docManagement::nextNumber, 0};
  testSupport::Restore<std::vector<Ref<uiSprite>>> tools{theTools::toolList};
  testSupport::Restore<Integer> currentTool{theTools::currentTool, 0};
  storedValues::Factories factories;

  // Set in the constructor, so the language and the document type are in place before SetUp runs.
  NotesOfADocument() {
    generalUtils::theApplicationLanguage = 0;
    documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
  }
  void SetUp() override {
    FolderTest::SetUp();
    platformTesting::setScreens({{0, 0, 1600, 1000}});
    globNotes::initGlobNotes();
  }
  void TearDown() override {
    // Documents left open by a failed test are closed while the screens and the folder of the test
    // still exist.
    closeEveryDocument();
    platformTesting::setScreens({});
    FolderTest::TearDown();
  }
};

}  // namespace

TEST_F(NotesOfADocument, ClosingTheDocumentFreesItWithItsPageNotesAndEditors) {
  // Weak references, as the test's own handles must not keep alive what it expects to be freed.
  WeakRef<qelDocument> doc;
  WeakRef<qelDocWindow> window;
  WeakRef<uiCanvas> canvas;
  WeakRef<qelView> page;
  std::vector<WeakRef<qelNote>> notes;
  // The block ends the life of each strong reference the test holds, the driver's included.
  // Without it the checks at the end would find the objects still in use.
  std::vector<WeakRef<uiEditor>> editors;
  {
    Ref<qelDocument> d = qelDocument::create<notePageDocument>(1);
    // The document is registered before its window, view and canvas are read.
    docManagement::documentRegister(d);
    ASSERT_TRUE(d->theWindow());
    ASSERT_TRUE(d->currentView);
    ASSERT_EQ(d->theCanvas()->theWorld, d->currentView);
    doc = d;
    window = d->theWindow();
    canvas = d->theCanvas();
    page = d->currentView;
    // One note placed on the page and clicked, one made by the note tool, selected and open for typing.
    Ref<qelView> v = d->currentView;
    Ref<qelNote> placed = qelNote::create(v);
    v->contentObjectInsert(placed, -1);
    placed->prepareNew(20, 120);
    uiDriver::Driver driver(d->theCanvas());
    // The view's own path for the note tool makes this note, while the first one is built step by
    // step; both ways have to be freed.
    Ref<qelNote> made = v->noteApplyingThere(make<uiEvent>(d->theCanvas()), 300, 120);
    ASSERT_TRUE(made);
    for (const Ref<qelNote>& n : {placed, made}) {
      notes.push_back(n);
      editors.push_back(Ref<uiEditor>(n->myEditor));
    }
    driver.redraw();
    uiDriver::Found text = driver.find(
        [&](const Ref<uiSprite>& s) { return s == Ref<uiSprite>(placed->myEditor); }, "the note's text");
    ASSERT_TRUE(text);
    driver.click(text);
    ASSERT_EQ(d->theCanvas()->theEditor, Ref<focusABLE>(placed->myEditor));
    driver.type("Hello");
    EXPECT_EQ(placed->myEditor->src->xtractData(""), "Hello");
    EXPECT_EQ(placed->myEditor->resp.lock(), Ref<uiSprite>(placed));
    EXPECT_TRUE(d->changed());
    // The made note: selected, its editor focused, typed into, its typing record still open.
    v->selectAddAlone(made);
    // Moves the focus from the first note's text to this one, so the typing that follows goes into
    // the second note.
    d->theCanvas()->activateEditor(make<uiEvent>(d->theCanvas()), made->myEditor, false);
    driver.type("Maths");
    EXPECT_EQ(made->myEditor->src->xtractData(""), "Maths");
    // uBound is the last index, so 0 means that exactly one object is selected.
    ASSERT_EQ(v->content().selection->uBound(), 0);
    EXPECT_EQ(v->content().selection->getObj(0), Ref<qelObject>(made));
    EXPECT_TRUE(made->myEditor->cancel);
    // Closed without saving, while a note is still open for typing.
    driver.dialogs().buttons = {DialogButton::Alternate};
    d->theWindow()->Close();
    EXPECT_FALSE(d->theWindow());
    EXPECT_TRUE(docManagement::documentList.empty());
  }
  EXPECT_TRUE(doc.expired());
  EXPECT_TRUE(window.expired());
  EXPECT_TRUE(canvas.expired());
  EXPECT_TRUE(page.expired());
  // A note is tied to its page, its editor, the selection and the typing record. One strong loop
  // among these would keep it alive and show up here.
  for (const auto& n : notes) EXPECT_TRUE(n.expired());
  for (const auto& e : editors) EXPECT_TRUE(e.expired());
}

TEST_F(Notes, ATextSizeGivenToASelectedNoteIsTheSizeItShowsEvenWhenItIsEmpty) {
  for (const char* text : {"Revise the poem", ""}) {
    SCOPED_TRACE(String("text \"") + text + "\"");
    Ref<qelNote> note = place(80, 60);
    // The empty case writes nothing at all, so the text stays as it was when the note was made.
    if (*text) write(note, text);
    // The note of the first round is still selected in the second; without clearing, the size
    // would go to it as well.
    view->selectClear(ev);
    view->content().selection->add(note);
    auto size = make<someParams>();
    size->setValue("size", Variant(Integer(20)));
    view->styleApply(ev, size);
    // Asked of the note after the change: 20 must come back instead of the 14 a new note starts
    // with, even when there are no characters to carry the size.
    Ref<someParams> got = note->styleExtract(ev, make<someParams>());
    ASSERT_TRUE(got && got->HasKey("size"));
    EXPECT_EQ(got->Value("size").integerValue(), 20);
  }
}
