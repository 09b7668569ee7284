#pragma once
// Record fields of the tests: a page view of a document with a store, the shared start-up values set,
// text fields made as a list-database page makes them, and their records saved and read back.

#include <gtest/gtest.h>

#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/pageSupport.h"
#include "store/ddStuff.h"
#include "store/storedValueSupport.h"
#include "study/records/globChars.h"
#include "study/records/globElastikers.h"
#include "study/records/globLiDB.h"
#include "study/records/globPlix.h"
#include "study/records/qelFldChoice.h"
#include "study/records/qelFldImage.h"
#include "study/records/qelFldText.h"
#include "support/testSupport.h"

namespace recordsTest {

class Fields : public pageTest::Pages {
 protected:
  storedValues::Factories factories;
  testSupport::Restore<bool> styling{globLiDB::fieldsAreStylingThemselves, true};
  testSupport::Restore<bool> unlock{generalUtils::APPfullUnlockEdit, false};

  void SetUp() override {
    Pages::SetUp();
    globChars::initGlobChars();
    globLiDB::initGlobLiDB();
    globPlix::initGlobPlixStyles();
    generalUtils::MUdef("tplNom", "Name", "Nom");
    generalUtils::MUdef("tplTit", "Title", "Titre");
  }

  // A new text field of the page, filled and bound to a new record of the document's store.
  Ref<qelFldText> newField(const String& tag, const String& value, bool locked = false) {
    Ref<qelFldText> field = qelFldText::create();
    field->myView = view;
    field->prepareNew(tag, globPlix::styLabel, value, globPlix::styOthers, 20, locked);
    field->setPID(doc->depot->asIDsystem());
    return field;
  }
  // A new picture field of the page holding a copy of the picture (none for nil), bound likewise.
  Ref<qelFldImage> newPictureField(const String& tag, const Ref<Picture>& picture) {
    Ref<qelFldImage> field = qelFldImage::create();
    field->myView = view;
    field->prepareNew(tag, globPlix::styLabel, picture, 0, false);
    field->setPID(doc->depot->asIDsystem());
    return field;
  }
  // A new check box of the page holding the value, bound likewise.
  Ref<qelFldChoice> newCheckBox(const String& tag, const String& value) {
    Ref<qelFldChoice> field = qelFldChoice::create();
    field->myView = view;
    field->prepareNew(tag, globPlix::styLabel, value, globPlix::styOthers, 20, false);
    field->setPID(doc->depot->asIDsystem());
    return field;
  }
  // A picture of one colour.
  static Ref<Picture> filled(Integer w, Integer h, Color c) {
    Ref<Picture> p = Picture::create(w, h, 32);
    mathAndGraphics::fillWithColor(p, c);
    return p;
  }
  // The record of the field as a store read back from the saved document gives it.
  Ref<ddStuff> savedRecord(const Ref<qelObject>& field) {
    reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));
    auto bag = make<ddStuff>();
    bag->setGather(reopened->toID(Variant(field->pID()->no)));
    return bag;
  }
  // A text field opened from the record.
  Ref<qelFldText> open(const Ref<ddStuff>& bag) {
    Ref<qelFldText> field = qelFldText::create();
    field->myView = view;
    field->pSTUFF(bag);
    return field;
  }
  Ref<ddDepot> reopened;
};

}  // namespace recordsTest
