#pragma once
// Record fields of the tests: a page view of a document with a store, the shared start-up values set,
// text fields made as a list-database page makes them, and their records saved and read back.

#include <gtest/gtest.h>

#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/pageSupport.h"
#include "platform/ListBox.h"
#include "store/ddStuff.h"
#include "store/storedValueSupport.h"
#include "study/records/LiDB.h"
#include "study/records/globChars.h"
#include "study/records/globElastikers.h"
#include "study/records/globLiDB.h"
#include "study/records/globPlix.h"
#include "study/records/qelFldChoice.h"
#include "study/records/qelFldImage.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"
#include "support/testSupport.h"

namespace recordsTest {

class Fields : public pageTest::Pages {
 protected:
  storedValues::Factories factories;
  testSupport::Restore<bool> unlock{generalUtils::APPfullUnlockEdit, false};

  Fields() { globLiDB::fieldsAreStylingThemselves = true; }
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

// A card page's object factory as the card view has it: stacks and records given this view, fields by
// their codes, anything else as the view base makes it.
class recordsView : public qelView {
 public:
  Integer made = 0;
  Ref<qelObject> newAnyObject(const Ref<pClassID>& code) override {
    ++made;
    Ref<qelObject> obj;
    if (code && sameText(code->k4, "mSTK")) obj = make<qelStack>();
    if (code && sameText(code->k4, "mREC")) obj = make<qelRecord>();
    if (obj) {
      obj->myView = selfRef(this);
      return obj;
    }
    if (Ref<qelObject> field = LiDB::newField(code)) return field;
    return qelView::newAnyObject(code);
  }
};

// The developer trace caught in a list for the guard's life.
struct Traces {
  Traces() : list(make<ListBox>()), keep(trace::putplace, list), on(trace::PUTTRACEOFF, false) {}
  std::vector<String> lines() const {
    std::vector<String> out;
    for (Integer i = 0; i < list->RowCount(); ++i) out.push_back(list->List(i));
    return out;
  }
  Ref<ListBox> list;
  testSupport::Restore<Ref<ListBox>> keep;
  testSupport::Restore<bool> on;
};

// Records and stacks of a card page whose factory knows them, stored and opened again.
class Records : public Fields {
 protected:
  Ref<recordsView> cards;

  void SetUp() override {
    Fields::SetUp();
    cards = qelView::createKind<recordsView>(doc->depot->asIDsystem());
    view = cards;
    canvas->theWorld = view;
  }
  // A stored record holding the fields, which get identifiers of their own.
  Ref<qelRecord> record(const std::vector<Ref<qelField>>& fields) {
    auto r = make<qelRecord>();
    for (const Ref<qelField>& f : fields) r->content->add(f);
    cards->newIDforObject(r);
    return r;
  }
  // Text fields of those labels and values, not stored yet.
  std::vector<Ref<qelField>> texts(const std::vector<std::pair<String, String>>& labelsAndValues) {
    std::vector<Ref<qelField>> out;
    for (const auto& [label, value] : labelsAndValues) {
      Ref<qelFldText> f = qelFldText::create();
      f->prepareNew("", globPlix::styLabel, value, globPlix::styOthers, 20, false);
      f->setLabel(label);
      out.push_back(f);
    }
    return out;
  }
  Ref<qelStack> stack(const std::vector<Ref<qelRecord>>& records) {
    auto s = make<qelStack>();
    s->myView = cards;
    cards->newIDforObject(s);
    for (const Ref<qelRecord>& r : records) s->content->add(r);
    return s;
  }
  // The object of that identifier number opened from the store as a new card page of it opens it.
  template <class T>
  Ref<T> openFrom(const Ref<ddDepot>& store, Integer number) {
    Ref<recordsView> page = qelView::createKind<recordsView>(store->asIDsystem());
    pagesOpened.push_back(page);
    auto obj = make<T>();
    obj->myView = page;
    auto bag = make<ddStuff>();
    bag->setGather(store->toID(Variant(number)));
    obj->pSTUFF(bag);
    return obj;
  }
  // The identifier numbers under "CONTENT" of that object in the store.
  static std::vector<Integer> listed(const Ref<ddDepot>& store, Integer number) {
    auto bag = make<ddStuff>();
    bag->setGather(store->toID(Variant(number)));
    std::vector<Integer> out;
    if (auto a = bag->at("CONTENT").objectAs<ddArray>())
      for (Integer i = 0; i <= a->uBound(); ++i) out.push_back(a->get(i));
    return out;
  }
  static std::vector<String> labels(const Ref<qelList>& list) {
    std::vector<String> out;
    for (Integer i = 0; i <= list->uBound(); ++i)
      if (auto f = cast<qelField>(list->getBlindly(i))) out.push_back(f->label());
    return out;
  }
  std::vector<Ref<recordsView>> pagesOpened;
};

}  // namespace recordsTest
