/*
 * Adapts the record-card view to a study page. Opening it shows the stack's first record, or an
 * empty page when there is none, and drawing puts the page's name in the header and the study
 * marks over the cards. Two keys move the selected fields through fieldOrder, and new fields are
 * built from the page's label and value styles. Moving fields by key and undoing both raise
 * needDecoration, while the single-field step leaves that to its caller.
 */
#include "study/pages/trovLiDBview.h"

#include <algorithm>

#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undoDrag.h"
#include "framework/undo/undos.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/document/globTROV.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/fieldOrder.h"
#include "study/records/plixDecoratorPlain.h"
#include "study/records/qelFldImage.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"

Ref<trovLiDBview> trovLiDBview::create(const Ref<ddID>& id, const Ref<qelDocument>& document,
                                       const String& paletteName, const String& header) {
  return createTrov<trovLiDBview>(id, document, "", "", paletteName, header);
}

// Nil once the document is gone, as the page holds it weakly, or when it does not offer the study
// interface.
trovDocumentABLE* trovLiDBview::studyDocument() {
  Ref<qelDocument> doc = myDocument.lock();
  return doc ? dynamic_cast<trovDocumentABLE*>(doc.get()) : nullptr;
}

void trovLiDBview::ConstructorInitDecorators() {
  recDecorator = plixDecoratorPlain::create(selfRef(this), paperZone, 80);
}

void trovLiDBview::loadDefaultContent() {
  trace::put("trovLiDBview: creating the default pages");
  loadTemplateCopies();
}

void trovLiDBview::ConstructorShowFirst() {
  Ref<qelRecord> first =
      stack && stack->content->uBound() >= 0 ? cast<qelRecord>(stack->content->getBlindly(0)) : nullptr;
  if (first) {
    showRecord(first);
    return;
  }
  trace::put("ERROR!! qelRecord( stack.content.getBlindly(0) ) = NIL");
  // A damaged stack: the page stays empty, with no current record, rather than showing its items.
  content().setObjects(make<qelList>());
  currentRecord = nullptr;
  currentRecIndexLiDB = -1;
  // Follows setObjects, so the layers take the new empty list and not the one it replaced.
  showTheseLayers(recDecorator, navigators, content().objects());
}

String trovLiDBview::nameOfView() {
  return PRIVnameOfView;
}

void trovLiDBview::drawHeader(const Ref<uiEvent>& ev, const Ref<bGraphics>& g, const Ref<bGraphics>& finder) {
  // The page's name, never a record number, in the card view's big header text.
  headerText = nameOfView();
  plixLiDBView::drawHeader(ev, g, finder);
}

void trovLiDBview::drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& g,
                               const Ref<bGraphics>& finder) {
  plixLiDBView::drawVisible(ev, g, finder);
  // Drawn after the cards, so the marks lie on top of them.
  globTROV::drawTheDontQuestionMarks(ev, selfRef(this), g);
}

Ref<undoContext> trovLiDBview::undo(const Ref<uiEvent>& ev, const Ref<undoContext>& record) {
  Ref<undoContext> back = plixLiDBView::undo(ev, record);
  // The undone step may have changed the fields, so the decoration is marked stale whatever the
  // record held.
  needDecoration = true;
  return back;
}

bool trovLiDBview::keyDown(const Ref<uiEvent>& ev, const String& key) {
  // An empty key becomes 0, which matches neither code below and goes on to the card view.
  const Integer c = key.empty() ? 0 : Asc(key);
  if (c == 30) {
    moveManyFld(ev, -1);
    // The key counts as handled even when no field could move, so the card view never receives it.
    return true;
  }
  if (c == 31) {
    moveManyFld(ev, 1);
    return true;
  }
  return plixLiDBView::keyDown(ev, key);
}

void trovLiDBview::moveManyFld(const Ref<uiEvent>& ev, Integer direction) {
  if (!fieldOrder::moveSelected(ev, selfRef(this), direction)) return;
  needDecoration = true;
  mustRedraw(ev, 0);
}

// Steps one field in the list without redrawing or raising needDecoration; the caller sees to
// both.
void trovLiDBview::moveFld(const Ref<qelField>& field, Integer direction) {
  fieldOrder::stepField(content().objects(), field, direction);
}

Integer trovLiDBview::getFieldIndex(const Ref<qelField>& field, const Ref<qelList>& list) {
  return fieldOrder::indexIn(field, list);
}

Ref<qelFldText> trovLiDBview::addCreateNewField() {
  // The colour is set on the shared label style before prepareNew uses it, and stays there
  // afterwards.
  if (styLabel) styLabel->setValue("color", Variant(palette()->textColors[0]));
  Ref<qelFldText> f = qelFldText::create();
  f->myView = selfRef(this);
  f->prepareNew("", styLabel, "", styOthers, 0, false);
  // The field gets its identifier here but is not put into the content; that is left to the
  // caller.
  newIDforObject(f);
  if (f->myLabel) f->myLabel->changeExplicText(generalUtils::MU("xptx_label"), 12, 1);
  if (f->myValue) f->myValue->changeExplicText(generalUtils::MU("xptx_value"), 12, 1);
  return f;
}
