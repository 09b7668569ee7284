// Following a link: check boxes ticked and emptied with an undo that gives back their earlier text on
// their page, page links shown with their scroll and zoom or refused, and the one rule for what a link
// opens (web and mail addresses through the desktop, documents of the program in the program, files that
// are no program with their application, everything else refused with a message).

#include <gtest/gtest.h>

#include <filesystem>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "dialogs/dialogHyperlink.h"
#include "foundation/bGContext.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "foundation/theCursorUTILS.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "help/Hyper.h"
#include "help/hyperHelperSprite.h"
#include "hyperSupport.h"
#include "platform/Beep.h"
#include "platform/FileType.h"
#include "platform/Graphics.h"
#include "platform/MouseCursor.h"
#include "platform/Opener.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovScaleView.h"
#include "store/pClassID.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/trovView.h"
#include "study/pages/trovViewObject.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"
#include "support/uiDriver.h"
#include "text/hyperHelper.h"
#include "text/hyperString.h"
#include "text/paragObj.h"
#include "text/textObj.h"

namespace {

// Fixture for following links where no document is open: follow() hands Hyper a link on a bare
// canvas, and the tests then read what was passed on from the recorders, which are
// Opener::recorded() for the desktop, links.opened for documents the program opens itself,
// dialogs->asked for messages and Beep::count() for beeps. The recorders accumulate, so a test
// that checks several links must either reset them in between or count on from the earlier totals.
class FollowingLinks : public FolderTest {
 protected:
  hyperTest::LinkLayer links;
  testSupport::RecordedOpener opener;
  ScriptedDialogs dialogs;

  // Language 0 gives the English messages compared below. GoogleTest builds a new fixture for each
  // test, so a test that switches to French (1) does not pass that on to the next test of this
  // fixture.
  FollowingLinks() { generalUtils::theApplicationLanguage = 0; }
  void SetUp() override {
    FolderTest::SetUp();
    globQEL::initQELtranslationDict();
    // These two extensions are the ones the link table expects the program to open itself: .vyx as
    // document kind 0 and .agda as kind 1.
    FileType::Register(make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3"));
    FileType::Register(make<FileType>("agenda/vyx", ".agda", "QrA1", "Wrx3"));
  }
  // Writes the bytes under the test's root folder and returns the absolute path, which serves
  // directly as a link destination. With executable set, the owner's execute bit is added to the
  // permissions already there rather than replacing them.
  String file(const String& name, const String& bytes, bool executable = false) {
    Ref<FolderItem> f = rootItem()->Child(name);
    testSupport::writeBytes(f, bytes);
    if (executable)
      std::filesystem::permissions(std::filesystem::path(f->AbsolutePath()),
                                   std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    return f->AbsolutePath();
  }
  // The canvas is new and belongs to no document window, so a page link followed this way has no
  // page to show. Web and file links do not need one.
  void follow(Integer mode, const String& dest) {
    Hyper::hyperAction(make<uiEvent>(make<uiCanvas>()), make<hyperString>(mode, dest, "link", nullptr),
                       nullptr);
  }
};

}  // namespace

TEST_F(FollowingLinks, CheckBoxesAreTickedAllOrEmptiedAllOrOneIsPutInFront) {
  // Chr(28) is the empty box and Chr(29) the ticked one. One empty box is enough to tick them all,
  // so empty, empty, ticked becomes three ticked; only when no box is empty are they emptied. Text
  // without a box gets a ticked one in front, with no space added.
  const String e = Chr(28), t = Chr(29);
  struct Case {
    String before, after;
  } cases[] = {
      {e + " read", t + " read"},
      {t + " read", e + " read"},
      {e + e + t + " three", t + t + t + " three"},
      {"no box", t + "no box"},
      {"é " + e + " ü", "é " + t + " ü"},
  };
  for (const Case& c : cases) {
    auto run = make<hyperString>(0, "check", c.before, nullptr);
    // Called directly here, so the text rule is tested apart from the choice by destination, which
    // the second loop covers through hyperAction.
    Hyper::hyperActionCheckit(run);
    EXPECT_EQ(run->tData(), c.after) << c.before;
  }
  // The destination is compared without regard to case; any other one does nothing.
  for (const char* dest : {"check", "CHECK", "x"}) {
    // Every round starts from an empty box, so the text shows whether the action ran: "check" and
    // "CHECK" tick it, while "x" leaves it empty.
    auto run = make<hyperString>(0, dest, e + " read", nullptr);
    Hyper::hyperAction(make<uiEvent>(make<uiCanvas>()), run, nullptr);
    EXPECT_EQ(run->tData(), (sameText(dest, "check") ? t : e) + " read") << dest;
  }
}

TEST_F(FollowingLinks, ALinkOpensOnlyWebPagesMailDocumentsOfTheProgramAndFilesThatAreNoPrograms) {
  const String pdf = file("notes.pdf", "%PDF-1.4\n");
  const String png = file("picture.png", "\x89PNG\r\n");
  const String study = file("work.vyx", "TULMEKddFile 0.3");
  const String planner = file("year.agda", "TULMEKddFile 0.3");
  // The literal is split after \x7F because the E of ELF is itself a hex digit and would be read
  // as part of the escape. The length 6 counts 1 + 3 + 2 bytes.
  const String elf = file("tool",
                          String("\x7F"
                                 "ELF\x02\x01",
                                 6),
                          true);
  // Harmless text under a .txt name: the execute bit is the one thing that marks this file as a
  // program.
  const String executable = file("run.txt", "plain words", true);
  // The opposite case: neither the script nor the launcher after it has the execute bit, yet both
  // must be refused, so permissions alone cannot decide.
  const String script = file("script.sh", "#!/bin/sh\necho hi\n");
  const String launcher = file("start.desktop", "[Desktop Entry]\nExec=sh\n");
  const String folder = rootItem()->AbsolutePath();

  struct Case {
    Integer mode;
    String dest;
    String opened;          // what the desktop is handed; "" for nothing
    Integer document = -1;  // the kind the program opens, -1 for none
    bool refused = false;
  } cases[] = {
      {3, "https://example.org/a?b=c", "https://example.org/a?b=c"},
      {3, "HTTP://example.org", "HTTP://example.org"},
      {3, "mailto:a@b.example", "mailto:a@b.example"},
      {2, study, "", 0},
      {2, planner, "", 1},
      {2, pdf, pdf},
      {2, png, png},
      {2, "file://" + pdf, pdf},
      {3, "file://" + png, png},
      {2, elf, "", -1, true},
      {2, executable, "", -1, true},
      {2, script, "", -1, true},
      {2, launcher, "", -1, true},
      {2, folder, "", -1, true},
      {2, "file:///usr/bin/env", "", -1, true},
      {3, "javascript:alert(1)", "", -1, true},
      {3, "data:text/html,x", "", -1, true},
      {3, "ftp://x", "", -1, true},
      {3, "example.org", "", -1, true},
  };
  // The recorders are emptied for every case, because the checks below expect exact counts for a
  // single link.
  for (const Case& c : cases) {
    Opener::startRecording();
    links.opened.clear();
    dialogs->asked.clear();
    Beep::resetCount();
    follow(c.mode, c.dest);
    const auto& handed = Opener::recorded();
    if (c.opened.empty()) {
      EXPECT_TRUE(handed.empty()) << c.dest;
    } else {
      ASSERT_EQ(handed.size(), 1u) << c.dest;
      EXPECT_EQ(handed[0].target, c.opened) << c.dest;
    }
    if (c.document >= 0) {
      ASSERT_EQ(links.opened.size(), 1u) << c.dest;
      EXPECT_EQ(links.opened[0], std::make_pair(c.dest, c.document));
    } else {
      EXPECT_TRUE(links.opened.empty()) << c.dest;
    }
    // A refusal is one beep and one message, with the destination as it was given in brackets on
    // the last line. Together with the checks above, it also proves that neither the desktop nor
    // the program received anything.
    if (c.refused) {
      EXPECT_EQ(Beep::count(), 1) << c.dest;
      ASSERT_EQ(dialogs->asked.size(), 1u) << c.dest;
      EXPECT_EQ(dialogs->asked[0].message,
                "This link was not opened: a link opens only web pages, e-mail addresses, documents of the "
                "program and files that are not programs.\n[" +
                    c.dest + "]");
    } else {
      // Reading asked[0] here is fine: GoogleTest evaluates the streamed text only when the check
      // fails, and then the list has an entry.
      EXPECT_TRUE(dialogs->asked.empty()) << c.dest << ": " << dialogs->asked[0].message;
    }
  }
}

TEST_F(FollowingLinks, AMissingFileSaysSoAndEmptyDestinationsBeep) {
  // The file is created and then removed, which leaves a well-formed path in an existing folder;
  // the missing file is the only thing wrong with the link.
  const String gone = file("gone.pdf", "%PDF");
  std::filesystem::remove(gone);
  follow(2, gone);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].message, "Requested document not found.\n[" + gone + "]");
  generalUtils::theApplicationLanguage = 1;
  follow(2, "file://" + gone);
  ASSERT_EQ(dialogs->asked.size(), 2u);
  EXPECT_EQ(dialogs->asked[1].message, "Le document demandé est introuvable.\n[" + gone + "]");
  follow(3, "ftp://x");
  EXPECT_EQ(dialogs->asked[2].message.rfind(
                "Ce lien n'a pas été ouvert\u00A0: un lien n'ouvre que des pages web", 0),
            0u);

  Beep::resetCount();
  // Four calls give three beeps: modes 2, 3 and 5 beep, and the page link in mode 1 stays silent.
  // None of them adds a message to the three already asked.
  for (Integer mode : {1, 2, 3, 5}) follow(mode, "");
  // The page link of a canvas without a document window has nothing to show.
  EXPECT_EQ(Beep::count(), 3);
  EXPECT_EQ(dialogs->asked.size(), 3u);
  EXPECT_TRUE(Opener::recorded().empty());
}

using studyDocumentTest::StudyDocuments;

namespace {

// Fixture for links followed inside an open document. It holds two pages of the same kind in one
// group: card is usually the page a link leads to or is ticked on, other the page to come from.
// Tests move away to other first, so that a return to card is really the work of the link or the
// undo.
class LinksInADocument : public StudyDocuments {
 protected:
  hyperTest::LinkLayer links;
  Ref<trovDocument> d;
  Ref<uiEvent> ev;
  Ref<trovGroupView> sub;
  Ref<trovViewObject> card, other;
  Ref<hyperHelper> list = make<hyperHelper>();
  // Must stay declared after list: members are initialised in the order of declaration, and this
  // one is made from it.
  Ref<hyperHelperSprite> spy = hyperHelperSprite::of(list);

  void SetUp() override {
    StudyDocuments::SetUp();
    d = newDocument();
    // The first object of the document's overall group view wraps another group view, and that
    // inner one receives the pages. It has to be set before page() is called, since page() takes
    // the class ID from it and inserts into it.
    sub = cast<trovGroupView>(
        cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(0))->cocoonedView);
    card = page("dIRC");
    other = page("dIRC");
    ev = eventOf(d);
  }
  // Makes a page of the given kind, numbers it with the document's next number for that kind, and
  // only then inserts it into the group.
  Ref<trovViewObject> page(const String& kind) {
    auto o = trovViewObject::create(make<pClassID>(kind), sub->groupClassID);
    o->prepareCreation(d->nextNumber(kind));
    sub->contentObjectInsert(o, -1);
    return o;
  }
  void show(const Ref<trovViewObject>& o) {
    d->viewActivate(o->cocoonedView->pID(), nullptr, nullptr, nullptr);
  }
};

}  // namespace

TEST_F(LinksInADocument, CheckBoxUndoGivesBackTheEarlierTextOnItsPage) {
  // The second case shows why the undo must keep the earlier text: from three ticked boxes nobody
  // could tell that only the last one was ticked before. In the third case the undo also has to
  // take away the box that was added.
  struct Case {
    String before, after;
  } cases[] = {
      {Chr(28) + " read", Chr(29) + " read"},
      {Chr(28) + Chr(28) + Chr(29) + " all", Chr(29) + Chr(29) + Chr(29) + " all"},
      {"no box", Chr(29) + "no box"},
  };
  for (const Case& c : cases) {
    show(card);
    auto run = make<hyperString>(0, "check", c.before, nullptr);
    Hyper::hyperAction(ev, run, spy);
    EXPECT_EQ(run->tData(), c.after);
    EXPECT_EQ(undos::doUndoGetText(ev).find("Checkmarking") != String::npos, true)
        << undos::doUndoGetText(ev);
    // Leaving the page first gives the undo something to prove: it must restore the text and also
    // bring card back. The same is done before the redo.
    show(other);
    undos::doUndo(ev);
    EXPECT_EQ(run->tData(), c.before);
    EXPECT_EQ(d->currentView, Ref<qelView>(card->cocoonedView));
    show(other);
    undos::doRedo(ev);
    EXPECT_EQ(run->tData(), c.after);
    EXPECT_EQ(d->currentView, Ref<qelView>(card->cocoonedView));
  }
  generalUtils::theApplicationLanguage = 1;
  Hyper::hyperAction(ev, make<hyperString>(0, "CHECK", Chr(28), nullptr), spy);
  EXPECT_EQ(undos::doUndoGetText(ev).find("Cocher la case") != String::npos, true)
      << undos::doUndoGetText(ev);
}

TEST_F(LinksInADocument, APageLinkShowsThePageWithItsScrollAndZoom) {
  show(other);
  const String id = Str(card->cocoonedView->pID());
  // After the semicolon come the horizontal scroll 20, the vertical scroll -140 and the zoom 1.5,
  // which are checked below as sx, sy and z.
  Hyper::hyperAction(ev, make<hyperString>(1, id + "#2;20,-140,1.5", "go", nullptr), spy);
  ASSERT_EQ(d->currentView, Ref<qelView>(card->cocoonedView));
  Ref<bGContext> c = card->cocoonedView->ctx;
  ASSERT_TRUE(c);
  EXPECT_EQ(c->sx, 20);
  EXPECT_EQ(c->sy, -140);
  EXPECT_DOUBLE_EQ(c->z, 1.5);

  // A link still waiting for its page's copy beeps and is followed all the same.
  show(other);
  Beep::resetCount();
  auto waiting = make<hyperString>(1, id, "go", nullptr);
  // A remembered object marks the link as still waiting. It is set to the other page on purpose:
  // the link must still go to card, as its destination says.
  waiting->rememberTVO = other;
  Hyper::hyperAction(ev, waiting, spy);
  EXPECT_EQ(Beep::count(), 1);
  EXPECT_EQ(d->currentView, Ref<qelView>(card->cocoonedView));
}

// A link made from what was copied on a page of each scale kind leads back to that page from any other.
TEST_F(LinksInADocument, ALinkToAScalePageShowsItFromAnotherPage) {
  for (const char* kind : {"dlSH", "dlSN", "dlSZ"}) {
    SCOPED_TRACE(kind);
    Ref<trovViewObject> o = page(kind);
    Ref<trovScaleView> scale = cast<trovScaleView>(o->cocoonedView);
    ASSERT_TRUE(scale);
    show(o);
    scale->layoutScale();
    Ref<trovScaleLine> line = scale->line();
    ASSERT_TRUE(line);
    // The item is put halfway along the line, 60 units off its axis.
    Ref<trovScaleItem> item = scale->addItemAt(ev, line->left() + line->length() / 2, line->axisY() - 60);
    ASSERT_TRUE(item);
    d->theCanvas()->activateEditor(ev, nullptr, false);
    // Clearing the selection before adding leaves the new item as the only thing selected for the
    // copy.
    scale->selectClear(ev);
    scale->selectAdd(item);
    ASSERT_TRUE(scale->clipCopy(ev, nullptr));
    const String dest = dialogHyperlink::pageDestFromClipboard();
    // The destination must begin with the page's ID; what follows it may differ by scale kind and
    // is shown if the check fails.
    EXPECT_EQ(dest.rfind(Str(scale->pID()), 0), 0u) << dest;
    show(other);
    scale->selectClear(ev);
    // Earlier steps may have beeped, so counting starts here: a link that finds its page neither
    // beeps nor asks anything.
    Beep::resetCount();
    Hyper::hyperAction(ev, make<hyperString>(1, dest, "go", nullptr), spy);
    EXPECT_EQ(d->currentView, Ref<qelView>(scale)) << dest;
    EXPECT_EQ(Beep::count(), 0);
    EXPECT_TRUE(dialogs->asked.empty());
  }
}

TEST_F(LinksInADocument, APathNamingNoPageBeepsAndSaysSo) {
  Beep::resetCount();
  Hyper::hyperAction(ev, make<hyperString>(1, "Nowhere/page", "go", nullptr), spy);
  EXPECT_EQ(Beep::count(), 1);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].message, "Impossible to find this page: Nowhere/page");
  // An empty destination gives the second beep but no second message, since there is no page name
  // to report.
  Hyper::hyperAction(ev, make<hyperString>(1, "", "go", nullptr), spy);
  EXPECT_EQ(Beep::count(), 2);
  EXPECT_EQ(dialogs->asked.size(), 1u);
}

TEST_F(LinksInADocument, ACardShowsItsLinksAtRestUnderThePointerAndAfterTheTick) {
  // A note of three paragraphs: a check box, a page link and a web link, each after some plain text.
  Ref<trovView> view = card->cocoonedView;
  Ref<qelNote> note = view->noteCreate(nullptr, 60, 60);
  auto t = make<textObj>();
  auto box = make<hyperString>(0, "check", Chr(28) + " read the chapter", nullptr);
  auto toPage = make<hyperString>(1, Str(other->cocoonedView->pID()), "the other card", nullptr);
  auto web = make<hyperString>(3, "https://example.org", "example.org", nullptr);
  const std::pair<String, Ref<hyperString>> lines[] = {{"", box}, {"See ", toPage}, {"More on ", web}};
  // Each pair becomes a paragraph of its own. The text before the check box is empty and is
  // skipped, so that paragraph starts with the link run itself.
  for (const auto& [before, run] : lines) {
    const Integer p = t->addPrep(nullptr);
    if (!before.empty()) t->addQuickStr(p, before, nullptr);
    t->addQuickTxt(p, run);
  }
  note->myEditor->src->becomesWith(t);
  view->contentObjectInsert(note, -1);
  // The note holds copies of the runs: those are the ones drawn.
  std::vector<Ref<hyperString>> drawn;
  for (const Ref<paragObj>& p : note->myEditor->src->chops)
    for (const Ref<textString>& r : p->tString)
      if (auto l = cast<hyperString>(r)) drawn.push_back(l);
  ASSERT_EQ(drawn.size(), 3u);
  // The three names now point to the runs inside the note, in paragraph order. The originals would
  // never receive a zone, a hover colour or a tick.
  box = drawn[0], toPage = drawn[1], web = drawn[2];
  // The cursors as start-up links them.
  testSupport::Restore<Ref<MouseCursor>> finger{theCursorUTILS::cursDoigt,
                                                MouseCursor::fromResource("PrivcursDoigt")};
  show(card);
  uiDriver::Driver driver(d->theCanvas());
  // Zones and the sprite's last context are filled in by drawing, so this redraw must come before
  // anything that converts a zone to pixels.
  driver.redraw();
  // This local spy hides the fixture's member of the same name: here the sprite that sits on the
  // canvas is needed, as it is the one that sees the pointer.
  const uiDriver::Found spy = driver.byKind<hyperHelperSprite>();
  ASSERT_TRUE(spy);
  auto sprite = cast<hyperHelperSprite>(spy.sprite);
  ASSERT_TRUE(sprite->lastCtx && toPage->zone && box->zone);
  // A run's zone in canvas pixels, as the spy reads the pointer.
  auto centre = [&](const Ref<hyperString>& run) {
    // Zoom is applied first, then scroll: with zoom 1.5 and scroll 20, a centre at 100 lands on
    // pixel 170. The context is read at every call, so a later one is picked up.
    const Ref<bGContext>& c = sprite->lastCtx;
    return std::pair<Integer, Integer>{toInteger((run->zone->centerX()) * c->z + c->sx),
                                       toInteger((run->zone->centerY()) * c->z + c->sy)};
  };
  auto zoneBox = [&](const Ref<hyperString>& run) {
    // The position is scaled and shifted, but width and height are only scaled, as scrolling does
    // not change a size.
    const Ref<bGContext>& c = sprite->lastCtx;
    return uiDriver::Box{toInteger(run->zone->x() * c->z + c->sx), toInteger(run->zone->y() * c->z + c->sy),
                         toInteger(run->zone->w() * c->z), toInteger(run->zone->h() * c->z)};
  };
  const Color normal = Hyper::hyperlinkNormalColor, over = Hyper::hyperlinkOverColor;
  EXPECT_GT(driver.probe(zoneBox(toPage)).count(normal), 0);
  EXPECT_EQ(driver.probe(zoneBox(toPage)).count(over), 0);
  testSupport::saveLook(d->theCanvas()->bufferView, "links_card_at_rest.png");

  // Over the page link: the over colour and the pointing finger.
  const auto [px, py] = centre(toPage);
  driver.moveTo(px, py);
  // The new colour reaches the pixels only through a redraw. The web link is probed as well, to
  // show that just the link under the pointer changed.
  driver.redraw();
  EXPECT_EQ(toPage->hypColor, over);
  EXPECT_GT(driver.probe(zoneBox(toPage)).count(over), 0);
  EXPECT_GT(driver.probe(zoneBox(web)).count(normal), 0);
  // Without this check, two null cursors would compare as equal on the next line, and the code
  // below would dereference a null one.
  ASSERT_TRUE(theCursorUTILS::cursDoigt);
  EXPECT_EQ(d->theCanvas()->lastCursor, theCursorUTILS::cursDoigt);
  // The picture shows the finger where the pointer is, as the screen would.
  Ref<Picture> hover =
      Picture::create(d->theCanvas()->bufferView->Width(), d->theCanvas()->bufferView->Height(), 32);
  // Drawn on a copy, so that the pasted finger does not end up in the canvas buffer that is used
  // again after the click.
  hover->Graphics()->DrawPicture(d->theCanvas()->bufferView, 0, 0);
  // The image is moved back by its hot spot so that the pointing tip lies on the pointer: with the
  // pointer at 200 and a hot spot of 5, it is drawn from 195.
  if (const Ref<Picture>& finger = theCursorUTILS::cursDoigt->Image())
    hover->Graphics()->DrawPicture(finger, px - theCursorUTILS::cursDoigt->HotSpotX(),
                                   py - theCursorUTILS::cursDoigt->HotSpotY());
  testSupport::saveLook(hover, "links_card_hover_page_link.png");

  // A click on the box ticks it and shows it ticked; nothing else is followed.
  const auto [bx, by] = centre(box);
  // Kept from before the click, to show afterwards that ticking a box did not change the page.
  const Ref<qelView> shown = d->currentView;
  EXPECT_TRUE(driver.click(bx, by));
  // Moves the pointer away to near the bottom of the page, so the saved picture shows the ticked
  // box without the hover colour.
  driver.moveTo(bx, view->height - 5);
  driver.redraw();
  EXPECT_EQ(box->tData(), Chr(29) + " read the chapter");
  EXPECT_EQ(d->currentView, shown);
  EXPECT_TRUE(links.opened.empty());
  testSupport::saveLook(d->theCanvas()->bufferView, "links_card_after_tick.png");
}
