/*
 * Sets up the style and margins that scale items share, and binds and draws their text parts.
 * initGlobScale must run before linkTextPart, which otherwise leaves a new text without the item
 * style. drawnApart gives the answer that drawPart takes as apart.
 */
#include "scales/globScale.h"

#include "editing/uiTextEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelObject.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"

namespace globScale {
void initGlobScale() {
  itmSty = make<textStyle>();
  itmSty->set(generalUtils::theFontWriting, 12, false, false, false, Color(0x000000));
  margX = 2;
  margY = 2;
}

bool drawnApart(const qelObject& object, const Ref<bGraphics>& view) {
  if (view && view->forPrinting) return true;
  // The view is held weakly: once it is gone, the object counts as not drawn apart.
  Ref<qelView> page = object.myView.lock();
  return page && page->drawingApart;
}

void drawPart(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
              const Ref<uiTextEditor>& part, bool apart, bool frameWhenEmpty, Integer frameMargin,
              Integer findMargin, Color haloColour) {
  if (!part || (apart && !part->isSomethingThere())) return;
  winFactory::drawTextEditorCompletly(ev, view, finder, part, frameWhenEmpty && !apart, frameMargin,
                                      findMargin, haloColour);
}

// A text part of a scale object bound under the key: a new text takes the item style at the size, and the
// placeholder the key's text.
void linkTextPart(const Ref<qelTextObjectPart>& part, const String& key, Integer size,
                  const String& placeholder, bool singleLine) {
  if (!part) return;
  part->singleLineOnly = singleLine;
  part->linkStuff(key, nullptr);
  // Tested after linkStuff, so a text that was already there keeps its own styling.
  if (part->createdAtLinkStuff && part->src && globScale::itmSty) {
    auto style = make<someParams>();
    globScale::itmSty->intoSomeParams(style);
    // Set on the fresh parameters, so a size of 18 leaves the shared style at 12.
    style->setValue("size", size);
    part->src->becomesWith(part->text(), style);
  }
  if (!placeholder.empty()) part->changeExplicText(generalUtils::MU(placeholder), size, 1);
  // Runs last, once text, style and placeholder are in place.
  part->recalcIntern();
}
}  // namespace globScale
