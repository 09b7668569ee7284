// Mouse selection, multiple clicks, focus and blinking, links, the placeholder and the snapshot.
#include "../support/testSupport.h"
#include "editing/bEContext.h"
#include "editorSupport.h"
#include "foundation/generalUtils.h"
#include "platform/Input.h"

using namespace editorTest;

namespace {
// The button state the canvas would have reported.
struct Button {
  // The button counts as held for as long as the object lives. Releasing it in the destructor also
  // covers a failed ASSERT, which returns from the test early and would otherwise leave the button
  // down for the next one.
  Button() { Input::notePress(false); }
  ~Button() { Input::noteRelease(); }
};

// Draws the editor alone on a fresh white picture, so a colour counted there was painted by the
// editor. With a finder given, it is replaced by a new black picture that receives the hit areas;
// without one the editor is passed null finder graphics.
Ref<Picture> drawn(Fixture& f, Ref<Picture>* finder = nullptr) {
  Ref<Picture> pic = Picture::create(300, 80);
  mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
  Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), make<bGContext>());
  Ref<bGraphics> fg;
  if (finder) {
    *finder = Picture::create(300, 80);
    mathAndGraphics::fillWithColor(*finder, Color(0x000000));
    fg = make<bGraphics>((*finder)->Graphics(), make<bGContext>());
  }
  f.ed->draw(f.ev, g, fg);
  return pic;
}
}  // namespace

TEST(EditorMouse, DragShiftClickAndRelease) {
  Fixture f("le chat dort");
  Button held;
  Ref<uiEvent> press = make<uiEvent>(f.stage.canvas), over = make<uiEvent>(f.stage.canvas);
  EXPECT_TRUE(f.ed->mouseDown(f.at(4, press)));
  EXPECT_TRUE(f.ed->inEdition);
  EXPECT_EQ(f.ed->chBegin->ch, 4);
  // A mouse drag leaves chBegin at the press and moves chEnd, the reverse of Shift with the
  // arrows, where chBegin is the end that moves.
  f.ed->mouseDrag(press, f.at(8, over));
  EXPECT_FALSE(f.ed->chEnd->inactive);
  f.ed->mouseUp(press, over);
  EXPECT_EQ(f.ed->chBegin->ch, 4);
  EXPECT_EQ(f.ed->chEnd->ch, 8);
  EXPECT_FALSE(f.ed->chEnd->inactive);

  // A drag back to the press leaves a caret.
  f.ed->mouseDown(f.at(4, press));
  f.ed->mouseDrag(press, f.at(9, over));
  // Once both ends meet again the selection must be marked inactive, or an empty one would stay
  // live after the release.
  f.ed->mouseDrag(press, f.at(4, over));
  f.ed->mouseUp(press, over);
  EXPECT_TRUE(f.ed->chEnd->inactive);

  // Shift-click: only the caret until the release, then the selection.
  press->shiftDown = true;
  f.ed->mouseDown(f.at(10, press));
  EXPECT_EQ(f.ed->chBegin->ch, 4);
  EXPECT_TRUE(f.ed->chEnd->inactive);
  // The event passed as the release still lies at 4 from the drag before, yet the selection ends
  // at 10: the end comes from the Shift press.
  f.ed->mouseUp(press, over);
  EXPECT_EQ(f.ed->chEnd->ch, 10);
  EXPECT_FALSE(f.ed->chEnd->inactive);

  // Dragging above or below the text goes to its start or end.
  press->shiftDown = false;
  f.ed->mouseDown(f.at(5, press));
  over->becomes(press);
  // Only the height differs from the press, so the jump to 13, one past the twelve characters,
  // comes from being below the text and not from moving sideways.
  over->mousey = f.ed->topY + f.ed->topH + 20;
  over->still = false;
  f.ed->mouseDrag(press, over);
  EXPECT_EQ(f.ed->chEnd->ch, 13);
  over->mousey = f.ed->topY - 20;
  f.ed->mouseDrag(press, over);
  EXPECT_EQ(f.ed->chEnd->ch, 1);
}

TEST(EditorMouse, AOneLineFieldSelectsByXAboveAndBelowItsLine) {
  Fixture f("une ligne seule");
  f.ed->singleLineOnly = true;
  // The cases rest on a text that does not wrap. In a wrapped one, being above or below already
  // decides the end, as the test before shows.
  ASSERT_FALSE(f.ed->src->wrap);
  Button held;
  Ref<uiEvent> press = make<uiEvent>(f.stage.canvas), over = make<uiEvent>(f.stage.canvas);
  struct Case {
    const char* name;
    // The two offsets have different origins: dx counts from the x of the press, dy from the top
    // of the editor. That is why "below" adds the editor's height.
    double dx, dy;
    Integer end;
  };
  // Both heights lie 20 units outside the line and give the same results: up to 3 units sideways
  // the end stays at 5, beyond that it goes to 16 on the right, after the fifteen characters, or
  // to 1 on the left.
  const double below = f.ed->topH + 20, above = -20;
  const std::vector<Case> cases = {
      {"below, within 3 units", 2, below, 5},
      {"below, within 3 units to the left", -1, below, 5},
      {"below, more than 3 units right", 10, below, 16},
      {"below, more than 3 units left", -10, below, 1},
      {"above, within 3 units", 2, above, 5},
      {"above, more than 3 units right", 10, above, 16},
      {"above, more than 3 units left", -10, above, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case presses and releases anew, so the selection left by one case cannot serve as the
    // start of the next.
    f.ed->mouseDown(f.at(5, press));
    ASSERT_EQ(f.ed->chBegin->ch, 5);
    over->becomes(press);
    over->mousex = press->mousex + c.dx;
    over->mousey = f.ed->topY + c.dy;
    over->still = false;
    f.ed->mouseDrag(press, over);
    EXPECT_EQ(f.ed->chEnd->ch, c.end);
    f.ed->mouseUp(press, over);
  }
}

TEST(EditorMouse, MultipleClicksSelectAWordALinkOrAParagraph) {
  Fixture f("le chat dort\rsous la table");
  f.focus();
  Ref<uiEvent> press = make<uiEvent>(f.stage.canvas);
  f.ed->chBegin->setCH(5);
  // The handler works from the caret, not from the event, which carries no position here. From 5,
  // inside "chat", the selection grows to 4 and 8.
  f.ed->mouseUpDouble(press, press);
  EXPECT_EQ(f.ed->chBegin->ch, 4);
  EXPECT_EQ(f.ed->chEnd->ch, 8);
  f.ed->chBegin->setCH(16);
  // The first paragraph takes twelve characters and its break the thirteenth, so the second runs
  // from 14 to 27. The selection stops at the paragraph's own end.
  f.ed->mouseUpTriple(press, press);
  EXPECT_EQ(f.ed->chBegin->ch, 14);
  EXPECT_EQ(f.ed->chEnd->ch, 27);
  EXPECT_FALSE(f.ed->chEnd->inactive);

  // On a link run the whole run.
  Ref<textPresenter> t = textOf("voir ");
  t->addQuickTxt(0, make<hyperString>(1, "page2", "la suite", bodyStyle()));
  t->addQuickStr(0, " ici", bodyStyle());
  f.ed->changeSrc(t);
  f.ed->chBegin->setCH(8);
  // "voir " fills positions 1 to 5 and the link's eight characters start at 6, so the run is 6 to
  // 14. The space inside the link does not stop the selection as it would between plain words.
  f.ed->mouseUpDouble(press, press);
  EXPECT_EQ(f.ed->chBegin->ch, 6);
  EXPECT_EQ(f.ed->chEnd->ch, 14);

  // A text without paragraphs selects nothing.
  f.ed->changeSrc(make<textPresenter>());
  // With no paragraph to look in, the call must report failure instead of reading a first one that
  // does not exist.
  EXPECT_FALSE(f.ed->extendSelection(f.ed->chBegin, f.ed->chEnd, 0));
}

TEST(EditorFocus, RefusalsAndBlinking) {
  testSupport::Restore<bool> unlock(generalUtils::APPfullUnlockEdit, false);
  Fixture f;
  Ref<Owner> owner = make<Owner>();
  f.ed->resp = owner;
  // The owner is asked before the editor takes the focus. On a refusal the canvas must not keep it
  // as its editor either.
  owner->accepts = false;
  f.focus();
  EXPECT_FALSE(f.ed->inEdition);
  EXPECT_EQ(f.stage.canvas->theEditor, nullptr);
  owner->accepts = true;
  f.ed->dontEdit = true;
  f.focus();
  EXPECT_FALSE(f.ed->inEdition);
  // Under the edit lock the editor answers as if it held nothing, although its text is still
  // there, and selecting all has no effect.
  EXPECT_FALSE(f.ed->isSomethingThere());
  f.ed->selectAll(f.ev);
  EXPECT_FALSE(f.ed->isSomethingSelected());
  generalUtils::APPfullUnlockEdit = true;
  f.focus();
  EXPECT_TRUE(f.ed->inEdition);
  // The unlock is withdrawn while the editor is still in edition, which leaves a locked editor
  // with the focus, the state the next check needs.
  generalUtils::APPfullUnlockEdit = false;
  f.stage.canvas->activateEditor(f.ev, nullptr, false);
  // An edit-locked editor ignores the loss of focus.
  EXPECT_TRUE(f.ed->inEdition);
  f.ed->dontEdit = false;
  // Called directly on the editor once the lock is off: the same loss of focus now ends the
  // edition.
  f.ed->focusLoosing(f.ev);
  EXPECT_FALSE(f.ed->inEdition);

  // The canvas blinks only its focused editor, one phase every blinkCycle + 1 frames.
  f.ed->chEnd->inactive = true;
  const bool phase = f.ed->blinkVisible;
  for (int i = 0; i < 6; ++i) f.stage.redraw();
  EXPECT_EQ(f.ed->blinkVisible, phase);
  f.focus();
  f.ed->blinkVisible = true;
  // Starts the counter and the phase from known values, since the frames expected below are
  // counted from here.
  f.ed->blink = 0;
  std::vector<bool> phases;
  for (int i = 0; i < 6; ++i) {
    f.stage.redraw();
    phases.push_back(f.ed->blinkVisible);
  }
  // The phase turns on the third and the sixth frame. The caret is thus hidden for frames 3, 4 and
  // 5, a full phase of three.
  EXPECT_EQ(phases, (std::vector<bool>{true, true, false, false, false, true}));
  // A selection does not blink; a change-locked caret neither.
  f.ed->selectAll(f.ev);
  const Integer blinkBefore = f.ed->blink;
  for (int i = 0; i < 4; ++i) f.stage.redraw();
  // The counter itself stands still while there is a selection, not just the visible phase.
  EXPECT_EQ(f.ed->blink, blinkBefore);
}

TEST(EditorLinks, BoundsOfALinkRun) {
  Fixture f("ab");
  Ref<textPresenter> t = f.ed->src;
  Ref<hyperString> link = make<hyperString>(1, "dest", "LI", bodyStyle());
  t->addQuickTxt(0, link);
  t->addQuickStr(0, "cd", bodyStyle());
  Ref<paragObj> p = t->chops[0];
  ASSERT_EQ(p->tString.size(), 3u);
  // The link's two characters are at 3 and 4. Position 5 already belongs to the run "cd", so
  // nothing is found there and start keeps the 0 it came in with.
  for (Integer pos : {3, 4, 5}) {
    Integer start = 0, end = 0;
    Ref<hyperString> found = f.ed->extendHyperString(p, pos, start, end);
    if (pos < 5) {
      EXPECT_EQ(found, link) << pos;
      EXPECT_EQ(start, 3);
      EXPECT_EQ(end, 5);
    } else {
      EXPECT_EQ(found, nullptr);
      EXPECT_EQ(start, 0);
    }
  }
  // The caret decides: inside the link the selection becomes the run.
  f.ed->chBegin->setCH(4);
  f.ed->chEnd->setCH(7);
  // chBegin at 4 is inside the link, so the selection 4 to 7 is replaced by the run, 3 to 5. With
  // the caret at 1 the selection stays as it is, even though it covers the whole link.
  EXPECT_EQ(f.ed->extendSelectHyper(f.ed->chBegin, f.ed->chEnd), link);
  EXPECT_EQ(f.ed->chBegin->ch, 3);
  EXPECT_EQ(f.ed->chEnd->ch, 5);
  f.ed->chBegin->setCH(1);
  f.ed->chEnd->setCH(7);
  EXPECT_EQ(f.ed->extendSelectHyper(f.ed->chBegin, f.ed->chEnd), nullptr);
  EXPECT_EQ(f.ed->chEnd->ch, 7);

  // A link that ends its paragraph holds every position up to the end.
  Fixture g("ab");
  g.ed->src->addQuickTxt(0, make<hyperString>(1, "dest", "LI", bodyStyle()));
  Integer base = -1, start = 0, end = 0;
  // No run follows this link, so position 5, just after its last character, still counts as
  // inside. The base starts at -1 so that the 0 of a first paragraph shows it was really set.
  EXPECT_TRUE(g.ed->extendSelectHyper(5, base, start, end));
  EXPECT_EQ(base, 0);
  EXPECT_EQ(start, 3);
  EXPECT_EQ(end, 5);
}

TEST(EditorPlaceholder, ShowsWhenEmptyAndNotFocused) {
  Fixture f("");
  f.ed->changeExplicText("Titre", 12, 1);
  ASSERT_TRUE(f.ed->explicText);
  EXPECT_EQ(f.ed->explicText->tColor, Color(0x777777));
  EXPECT_EQ(f.ed->explicText->tFont, generalUtils::theFontWriting);
  EXPECT_EQ(f.ed->explicText->tSize, 12);
  // A second call changes the words alone: the size stays 12 and the alignment 1, whatever is
  // passed with them.
  f.ed->changeExplicText("Nom", 20, 3);
  EXPECT_EQ(f.ed->explicText->tSize, 12);
  EXPECT_EQ(f.ed->explicText->align, 1);
  EXPECT_EQ(f.ed->explicText->tData, "Nom");

  const Color grey(0x777777);
  EXPECT_GT(countColour(drawn(f), grey), 0);
  f.focus();
  EXPECT_EQ(countColour(drawn(f), grey), 0);
  // Leaves a character in the text, so that the next drawing, out of focus again, shows it is the
  // content that hides the placeholder and not the focus.
  f.key("x");
  f.stage.canvas->activateEditor(f.ev, nullptr, false);
  EXPECT_EQ(countColour(drawn(f), grey), 0);
  f.ed->changeSrcData("");
  EXPECT_GT(countColour(drawn(f), grey), 0);

  // Shy: only while an editor of the same owner is focused.
  Ref<Owner> owner = make<Owner>(), stranger = make<Owner>();
  f.ed->resp = owner;
  f.ed->iHaveShyExpliqText = true;
  EXPECT_EQ(countColour(drawn(f), grey), 0);
  Ref<uiTextEditor> sibling = make<uiTextEditor>(textOf("a"), make<bPoint>(0, 0), 0);
  sibling->resp = owner;
  f.stage.canvas->activateEditor(f.ev, sibling, false);
  EXPECT_GT(countColour(drawn(f), grey), 0);
  // The sibling keeps the focus and just changes owner, and the next drawing no longer shows the
  // placeholder. The owners are therefore compared at each drawing, not when the focus moves.
  sibling->resp = stranger;
  EXPECT_EQ(countColour(drawn(f), grey), 0);
}

TEST(EditorDrawing, FinderAreaAndLinkZones) {
  testSupport::Restore<bool> unlock(generalUtils::APPfullUnlockEdit, false);
  Fixture f("abc");
  Integer zoneCalls = 0;
  // The drawer is shared by all editors, so the counting one is put in through a guard that gives
  // back the former drawer at the end of the test.
  testSupport::Restore<decltype(uiTextEditor::linkZonesDrawer)> hook(
      uiTextEditor::linkZonesDrawer, [&](const Ref<uiEvent>&, const Ref<hyperHelper>&, const Ref<bGraphics>&,
                                         const Ref<bGraphics>&) { ++zoneCalls; });
  f.ed->src->hyperSpy = make<hyperHelper>();
  Ref<Picture> finder;
  drawn(f, &finder);
  EXPECT_GT(countColour(finder, f.ed->activeColor(false)), 0);
  EXPECT_EQ(zoneCalls, 1);
  f.focus();
  drawn(f, &finder);
  // A focused editor leaves the link zones out, so that a click places the caret instead of
  // following a link. The count stays at 1.
  EXPECT_EQ(zoneCalls, 1);
  f.stage.canvas->activateEditor(f.ev, nullptr, false);
  f.ed->dontEdit = true;
  drawn(f, &finder);
  // With the edit lock on, the editor no longer marks its own area in the finder, but the link
  // zones are drawn again: links still work in a text that cannot be edited.
  EXPECT_EQ(countColour(finder, f.ed->activeColor(false)), 0);
  EXPECT_EQ(zoneCalls, 2);
}

TEST(EditorSnapshot, TakesAndPutsBackTheSelection) {
  Fixture f;
  f.ed->chBegin->setCH(3);
  f.ed->chEnd->setCH(3);
  f.ed->chEnd->inactive = true;
  bEContext snap(f.ed);
  EXPECT_EQ(snap.ed, f.ed);
  EXPECT_TRUE(snap.chEnd->inactive);
  // The snapshot has position objects of its own. Sharing the editor's would make it follow each
  // later move of the caret.
  EXPECT_NE(snap.chBegin, f.ed->chBegin);
  // Later edits do not move it; applying it removes a selection made since.
  f.ed->chBegin->setCH(2);
  f.ed->chEnd->setCH(8);
  f.ed->chEnd->inactive = false;
  EXPECT_EQ(snap.chBegin->ch, 3);
  // Applying puts back the inactive flag along with the positions, which is how the selection from
  // 2 to 8 goes away.
  snap.apply(f.ed);
  EXPECT_EQ(f.ed->chBegin->ch, 3);
  EXPECT_TRUE(f.ed->chEnd->inactive);

  // Indexes only; the flag stays.
  snap.snap(f.ed, 4, 6);
  EXPECT_EQ(snap.chEnd->ch, 6);
  EXPECT_TRUE(snap.chEnd->inactive);

  // A snapshot past a text that has shrunk is held at its end.
  snap.snap(f.ed, 9, 11);
  snap.chEnd->inactive = false;
  f.ed->changeSrcData("abc");
  // The text now has three characters, so 9 and 11 are both brought down to 4, its last caret
  // position. Without that the caret would point past the text.
  snap.apply(f.ed);
  EXPECT_EQ(f.ed->chBegin->ch, 4);
  EXPECT_EQ(f.ed->chEnd->ch, 4);

  // A snapshot made without an editor, and a null argument to apply or becomes, must do nothing
  // and leave ed null.
  bEContext empty;
  empty.reSnap();
  empty.snapChBegin();
  empty.apply(nullptr);
  empty.becomes(nullptr);
  EXPECT_EQ(empty.ed, nullptr);
  bEContext copy;
  copy.becomes(Ref<bEContext>(make<bEContext>(f.ed)));
  EXPECT_EQ(copy.ed, f.ed);
}
