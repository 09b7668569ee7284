#pragma once
// A study document for the tests of scale pages: its first index, pages of a scale kind added to it, and
// items made on a page with their texts.

#include "framework/objects/qelTextObjectPart.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovScaleView.h"
#include "store/pClassID.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/trovViewObject.h"

namespace scaleTest {

class ScaleDocument : public studyDocumentTest::StudyDocuments {
 protected:
  Ref<trovDocument> d;
  Ref<trovGroupView> index;
  void SetUp() override {
    StudyDocuments::SetUp();
    d = newDocument();
    index = cast<trovGroupView>(
        cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(0))->cocoonedView);
  }
  // A new page of the kind at the end of the index, laid out.
  Ref<trovScaleView> addPage(const char* kind) {
    auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
    o->prepareCreation(d->nextNumber(kind));
    index->contentObjectInsert(o, -1);
    Ref<trovScaleView> page = cast<trovScaleView>(o->cocoonedView);
    if (page) page->layoutScale();
    return page;
  }
  // An item added with the item tool's step, its title, beginning, end and comments written, its editor
  // closed.
  Ref<trovScaleItem> item(const Ref<trovScaleView>& page, const String& title, const String& begin,
                          const String& end = String(), const String& comments = String()) {
    Ref<trovScaleLine> line = page->line();
    Ref<trovScaleItem> i = page->addItemAt(eventOf(d), line->left() + 40, line->axisY() - 60);
    i->titlePart->changeSrcData(title);
    if (i->beginPart) i->beginPart->changeSrcData(begin);
    if (i->endPart) i->endPart->changeSrcData(end);
    i->descriptionPart->changeSrcData(comments);
    d->theCanvas()->activateEditor(eventOf(d), nullptr, false);
    return i;
  }
};

}  // namespace scaleTest
