/*
 * Gives a page its toolbar buttons, the header of its text export and the walk through its notes.
 * Entering the page runs the base page's entry first, then makes the button list if there is none
 * and adds it to the window's toolbox. The export header draws on the story fields, which come
 * through a hook that may be unset, so it also has a form without them.
 */
#include "framework/view/plixView.h"

#include "canvas/btnGroup.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiList.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelNote.h"
#include "framework/undo/undos.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

namespace {
// The story field of the event's document; empty for a document without a story, never the tag itself.
String storyField(const Ref<uiEvent>& ev, const String& tag) {
  Ref<qelDocument> doc = undos::getDocument(ev);
  if (!doc || !plixView::storyInfo) return String();
  const Variant value = plixView::storyInfo(doc, tag, true);
  if (value.isNil()) return String();
  const String text = value.stringValue();
  // An answer equal to the tag means the field has no text of its own, so it counts as empty and
  // the tag never reaches an export.
  return sameText(text, tag) ? String() : text;
}
}  // namespace

void plixView::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  qelView::draw(ev, view, finder);
}

void plixView::viewEntering(const Ref<uiEvent>& ev) {
  qelView::viewEntering(ev);
  installMyButtons(ev);
}

Ref<uiSprite> plixView::toolWhileModSpecific(const Ref<uiEvent>&, const Ref<uiSprite>&) {
  return nullptr;
}

bool plixView::createMyButtons(const Ref<uiEvent>&) {
  // Made only when absent, so entering the page again keeps the buttons already in the list.
  if (!myButtons) myButtons = make<uiList>();
  return true;
}

void plixView::installMyButtons(const Ref<uiEvent>& ev) {
  if (!myButtons && !createMyButtons(ev)) return;
  // Still needed after the call above: an override may answer true without having made a list.
  if (!myButtons) {
    trace::put("THIS VIEW DOESN'T HAVE A MYBUTTONS LIST!! (" + codeOfView() + ")");
    return;
  }
  Ref<qelInterface> chrome = qelInterface::of(ev);
  if (!chrome || !chrome->toolboxGroup) {
    trace::put("<installMyButtons> the window has no toolbar");
    return;
  }
  chrome->toolboxGroup->fixedPartAdd(myButtons, winFactory::spaceBetweenTools);
  mustRedraw(ev, 0);
}

String plixView::makeExportTXTHeader(const Ref<uiEvent>& ev) {
  const String& eol = EndOfLine();
  const String title = storyField(ev, "tplTit");
  const String author = storyField(ev, "tplNom");
  // A document without a story (a study document) would begin its text with an empty line and a lone tab.
  if (title.empty() && author.empty()) return exportTitle() + eol + eol;
  // Title T, author A and page P give the lines T, A with a tab, P and an empty one. If just one
  // of the two is missing, its line stays in place, so the page name is on the third line either
  // way.
  return title + eol + author + "\t" + eol + exportTitle() + eol + eol;
}

Ref<qelObject> plixView::getNextNote(const Ref<uiEvent>&, const Ref<qelObject>& afterThis) {
  Ref<qelObject> first, next;
  bool afterSeen = false;
  // Asking for the objects builds them if they were left to first use; a nil list gives -1 and the
  // loop is skipped.
  const Integer last = content().objects() ? content().objects()->uBound() : -1;
  for (Integer i = 0; i <= last; ++i) {
    Ref<qelObject> o = content().objects()->getObjBlindly(i);
    Wait::backgroundYield();
    if (!isA<qelNote>(o)) continue;
    if (!first) first = o;
    if (!afterThis) break;
    // Tested before the mark is set below, so a note is never its own successor. With notes A and
    // B, asking after A marks it on the first pass and stops at B on the second; asking after B
    // runs out and answers nil.
    if (afterSeen) {
      next = o;
      break;
    }
    if (o == afterThis) afterSeen = true;
  }
  trace::put("<getNextNote> " + String(next ? "next note" : first ? "first note" : "no note"));
  // Without a note to start from, the walk restarts at the first one, so a caller can begin from
  // whatever object is selected.
  if (!afterThis || !isA<qelNote>(afterThis)) return first;
  return next;
}
