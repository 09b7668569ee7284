/*
 * Fills the shared card styles and target marker values at start-up, and opens fields of the
 * project page on request. Both jumps ask projectPageOf for the page of the event's document, find
 * their field and hand over to openOnPage; they do nothing when page or field is lacking.
 */
#include "study/records/globPlix.h"

#include "canvas/uiSprite.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "framework/objects/qelObject.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "graphics/textMetrics.h"
#include "study/records/qelField.h"

namespace globPlix {

namespace {
// Merges into a new bag, so that a later change to one style, such as a recoloured label, does not
// reach the other.
Ref<someParams> copyOf(const Ref<someParams>& style) {
  auto copy = make<someParams>();
  copy->merge(style);
  return copy;
}

// The project page of the event's document; false for a document that has none.
bool projectPageOfEvent(const Ref<uiEvent>& ev, projectPage& page) {
  Ref<qelDocument> doc = undos::getDocument(ev);
  // An empty projectPageOf is tested before the call, since calling an empty std::function throws.
  if (!doc || !projectPageOf || !projectPageOf(doc, page)) return false;
  // openOnPage uses the view without a test, so a page lacking one is refused here.
  return page.view != nullptr;
}

void openOnPage(const Ref<uiEvent>& ev, const projectPage& page, Integer record, const Ref<qelField>& field) {
  // Page and record are brought up before the editor opens on the field; either step is left out
  // when its function was not lent.
  if (page.activate) page.activate(ev, page.position);
  if (page.showRecord) page.showRecord(record);
  page.view->selectAndOpenEditor(ev, Ref<qelObject>(field), true);
}
}  // namespace

void initGlobPlix() {
  tableColorDK = mathAndGraphics::HSB(42, 18, 88);
  tableTitleSize = 72;
  theTargetColorDK = mathAndGraphics::HSB(10, 100, 85);
  theTargetColorLT = mathAndGraphics::HSB(44, 32, 100);
  theTargetColor = mathAndGraphics::HSB(44, 50, 65);
  theTargetMetrics = make<textMetrics>();
  theTargetMetrics->set("", generalUtils::theFontWriting, 13, true, false);
  theTargetMetrics->setForecolor(theTargetColorDK);
  // targetSpriteMaker must be lent before this runs; otherwise the marker stays nil and only a
  // trace tells of it.
  theTargetSprite = targetSpriteMaker ? targetSpriteMaker() : nullptr;
  if (!theTargetSprite) trace::put("<globPlix.initGlobPlix> no maker for the target marker");
}

void initGlobPlixStyles() {
  const String& systemFont = generalUtils::theFontSystem;
  const String& writingFont = generalUtils::theFontWriting;
  styLabel = make<someParams>(
      std::initializer_list<Variant>{"align", Integer(1), "size", Integer(11), "font", systemFont});
  styLabelLocked = copyOf(styLabel);
  styLabelLocked->setValue("bold", true);
  styOthers = make<someParams>(
      std::initializer_list<Variant>{"align", Integer(1), "font", writingFont, "size", Integer(14)});
  styLocked = copyOf(styOthers);
  styTitle = make<someParams>(std::initializer_list<Variant>{"align", Integer(1), "font", writingFont, "size",
                                                             Integer(36), "italic", true, "bold", false});
  styTarget = copyOf(styOthers);
  // Copied after "bold" was set, so it is bold too; its own "color" then stays when a page
  // recolours styLabelLocked.
  styTargetLabel = copyOf(styLabelLocked);
  styTargetLabel->setValue("color", mathAndGraphics::HSB(15, 100, 60));
}

void goToTargetField(const Ref<uiEvent>& ev) {
  projectPage page;
  if (!projectPageOfEvent(ev, page) || !page.targetField) return;
  openOnPage(ev, page, 0, page.targetField);
}

void goToProjectField(const Ref<uiEvent>& ev, const String& tag, Integer record) {
  projectPage page;
  if (!projectPageOfEvent(ev, page) || !page.findField) return;
  Ref<qelField> field = page.findField(tag);
  if (!field) return;
  openOnPage(ev, page, record, field);
}

}  // namespace globPlix
