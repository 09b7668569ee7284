/*
 * Runs the style commands on a page view and gathers identifiers and bounds from object lists. A
 * toggle extracts the view's style into the shared bag, changes it there and applies it back,
 * while copy and paste carry a style through the application clipboard. The message table and the
 * paint style's type are registered separately, and init does only the first.
 */
#include "framework/objects/globQEL.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelObject.h"
#include "framework/objects/qelStylePanel.h"
#include "framework/view/qelView.h"
#include "menus/menuServices.h"
#include "platform/Wait.h"
#include "store/ddFIleUtils.h"
#include "store/pPaintStyle.h"

namespace globQEL {

namespace {
// The page view shown in the event's window, or nil.
Ref<qelView> viewOf(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>();
  return canvas ? cast<qelView>(canvas->theWorld) : Ref<qelView>();
}

// Empties the shared bag, lets the view fill it, changes it and applies it back.
template <class Change>
void toggleStyle(const Ref<uiEvent>& ev, Change change) {
  Ref<qelView> view = viewOf(ev);
  if (!view) return;
  // Calling styleQuery rather than using the variable ensures that a bag exists; clearing it drops
  // entries left by the previous toggle.
  styleQuery()->Clear();
  Ref<someParams> answer = view->styleExtract(ev, globStyleQuery);
  // The view may answer with another bag, which then becomes the shared one; on nil the bag passed
  // in is kept, so change always has one to work on.
  if (answer) globStyleQuery = answer;
  change(*globStyleQuery);
  view->styleApply(ev, globStyleQuery);
}
}  // namespace

Ref<someParams> styleQuery() {
  if (!globStyleQuery) globStyleQuery = make<someParams>();
  return globStyleQuery;
}

void init() {
  globStyleQuery = make<someParams>();
  initQELtranslationDict();
}

void initQELtranslationDict() {
  for (const Message& m : messageTable()) generalUtils::MUdef(m.key, m.english, m.french);
}

void initPaintPersistent() {
  TYP_paintStyle = pPaintStyle::typeCode();
  ddFIleUtils::ddRegisterSerialFactory(TYP_paintStyle, make<pPaintStyle>());
}

void fillIDlist(const Ref<ddArray>& ids, const Ref<qelList>& list, bool keepAll) {
  if (!ids) return;
  ids->empty();
  if (!list) return;
  for (Integer i = 0; i <= list->uBound(); ++i) {
    if (auto obj = cast<qelObject>(list->getBlindly(i))) {
      Ref<ddID> id = obj->pID();
      if (id || keepAll) ids->append(id);
    }
    // Yields after every entry, skipped ones included, so a long list does not hold up other work.
    Wait::backgroundYield();
  }
}

Ref<bRect> getMinBoundsOf(const Ref<qelList>& list) {
  auto bounds = make<bRect>();
  // A nil list adds nothing, and the new rectangle is still normalized and returned.
  if (list)
    for (Integer i = 0; i <= list->uBound(); ++i)
      if (auto obj = list->getObj(i)) bounds->addRect(obj->getBounds());
  bounds->normalize();
  return bounds;
}

void toggleNoStyle(const Ref<uiEvent>& ev) {
  toggleStyle(ev, [](someParams& style) {
    style.setValue("bold", false);
    style.setValue("italic", false);
    style.setValue("underline", false);
  });
}

void toggleSomeStyle(const Ref<uiEvent>& ev, const String& key) {
  toggleStyle(ev, [&key](someParams& style) { style.setValue(key, !style.thisAsBoolean(key)); });
}

void clipCopyStyle(const Ref<uiEvent>& ev, const Ref<qelView>& view) {
  if (!view) {
    trace::put("editCopyStyle .. no page view");
    return;
  }
  // Extracts into a new bag, because the shared one is cleared by the next toggle.
  Ref<someParams> style = view->styleExtract(ev, make<someParams>());
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  clip->open(ev);
  // Stored after open, which empties the clipboard.
  clip->cStyle = style;
  clip->close();
}

void clipPasteStyle(const Ref<uiEvent>& ev, const Ref<qelView>& view) {
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  // Read without calling open, which would discard the style about to be pasted.
  if (!clip->cStyle) {
    trace::put("editPasteStyle .. theClipboard.cStyle=NIL");
    return;
  }
  if (!view) {
    trace::put("editPasteStyle .. no page view");
    return;
  }
  view->styleApply(ev, clip->cStyle);
}

}  // namespace globQEL
