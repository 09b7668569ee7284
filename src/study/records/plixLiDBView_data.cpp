/*
 * Finds fields and records in the view's stack, makes objects from class codes, and handles
 * content in bulk: text export, copying records from another stored stack, and relabelling in
 * another language. The lookups search the stack and not the content on display, so they work the
 * same on the index page and on a record page. The long loops yield to background work as they go.
 * Import only raises needDecoration; the layout itself waits for the next redecorateNow.
 */
#include <unordered_map>

#include "foundation/generalUtils.h"
#include "foundation/progress.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "study/records/LiDB.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/fieldOrder.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"

using fieldOrder::exportValue;

Ref<qelField> plixLiDBView::findField(const String& label) {
  return stack ? stack->findField(label) : nullptr;
}

Ref<qelRecord> plixLiDBView::findRecord(const Ref<qelField>& field) {
  const Integer i = findRecordIndex(field);
  return i < 0 ? nullptr : cast<qelRecord>(stack->content->getBlindly(i));
}

// The result is a position in the stack, the same numbering that showRecord(index) takes. It is -1
// for a missing stack, a nil field or a field that no record holds.
Integer plixLiDBView::findRecordIndex(const Ref<qelField>& field) {
  if (!stack || !field) return -1;
  for (Integer i = 0; i <= stack->content->uBound(); ++i) {
    Ref<qelRecord> rec = cast<qelRecord>(stack->content->getBlindly(i));
    if (rec && rec->content->has(field) >= 0) return i;
    Wait::backgroundYield();
  }
  return -1;
}

// The two container codes are answered here and get their view at once. Other codes go to
// LiDB::newField first, and to the base only when that gives nil.
Ref<qelObject> plixLiDBView::newAnyObject(const Ref<pClassID>& code) {
  Ref<qelObject> obj;
  if (code && sameText(code->k4, "mSTK")) obj = make<qelStack>();
  if (code && sameText(code->k4, "mREC")) obj = make<qelRecord>();
  if (obj) {
    obj->myView = selfRef(this);
    return obj;
  }
  if (Ref<qelObject> field = LiDB::newField(code)) return field;
  return plixView::newAnyObject(code);
}

Ref<qelFldText> plixLiDBView::addCreateNewField() {
  // This changes the shared styLabel itself, so the palette's first text colour replaces whatever
  // colour the style held before.
  if (styLabel) styLabel->setValue("color", Variant(palette()->textColors[0]));
  Ref<qelFldText> fld = qelFldText::create();
  fld->myView = selfRef(this);
  fld->prepareNew("tplLABEL", styLabel, "", styOthers, 0, false);
  // The field has an identifier from here on but belongs to no record yet; addNewField inserts it
  // and sets its container.
  newIDforObject(fld);
  return fld;
}

String plixLiDBView::nameOfView() {
  String name = plixView::nameOfView();
  if (currentRecIndexLiDB < 0) return name;
  // A record page is named in the singular and counted from 1: a base name "Cards" with index 2
  // gives "Card 3". One final letter is cut at most.
  if (!name.empty() && (sameText(Right(name, 1), "s") || sameText(Right(name, 1), "x")))
    name = Left(name, Len(name) - 1);
  return name + " " + Str(currentRecIndexLiDB + 1);
}

String plixLiDBView::exportAsTXT(const Ref<uiEvent>& ev) {
  const String& eol = EndOfLine();
  String text = makeExportTXTHeader(ev);
  progress::progressRun(-1);
  if (currentRecIndexLiDB < 0) {
    for (const String& h : heads) text += h + "\t";
    text += eol;
    for (Integer r = 0; r <= stack->content->uBound(); ++r) {
      Ref<qelRecord> rec = cast<qelRecord>(stack->content->getBlindly(r));
      if (!rec) continue;
      // Stopping at the shorter list keeps heads[c] in range. The tab is written even when the
      // field is missing, which keeps later values under their heads: with heads A, B, C and no B,
      // the line holds a, two tabs, c, tab.
      for (size_t c = 0; c < cols.size() && c < heads.size(); ++c) {
        // A record lacking the column's field writes an empty cell.
        if (Ref<qelField> f = rec->findField(heads[c])) text += exportValue(f->value(), eol);
        text += "\t";
      }
      text += eol;
      Wait::backgroundYield();
    }
  } else if (Ref<qelRecord> rec = cast<qelRecord>(stack->content->getBlindly(currentRecIndexLiDB))) {
    for (const Ref<uiSprite>& s : rec->content->spList) {
      Ref<qelFldText> f = cast<qelFldText>(s);
      if (f) text += f->label() + "\t" + exportValue(f->value(), eol) + eol;
      Wait::backgroundYield();
    }
  }
  progress::progressRun(-1);
  // The file writer writes it as it is, once.
  return text;
}

void plixLiDBView::importStuff(const Ref<ddStuff>& bag) {
  if (!bag) return;
  Ref<ddID> id = bag->at("LiDB-ID").objectAs<ddID>();
  if (!id) return;
  auto source = make<ddStuff>();
  source->setGather(id);
  // This stack only serves to load the source; the view's own stack receives clones, so no record
  // object ends up in both.
  auto from = make<qelStack>();
  from->myView = selfRef(this);
  from->pSTUFF(source);
  // The loader keeps one record per identifier; a record the source lists twice is copied once per
  // listing, walking the stored list once, so nothing can loop.
  std::unordered_map<Integer, Ref<qelRecord>> loaded;
  for (const Ref<uiSprite>& s : from->content->spList)
    if (Ref<qelRecord> rec = cast<qelRecord>(s); rec && rec->privID) loaded.emplace(rec->privID->no, rec);
  std::vector<Ref<qelRecord>> listing;
  Ref<ddDepot> store = id->dd.lock();
  Ref<ddArray> ids = source->at("CONTENT").objectAs<ddArray>();
  // If CONTENT lists 7, 9, 7, the listing holds record 7, record 9 and record 7 again, and three
  // clones follow. An identifier without a loaded record is skipped, and a depot that is gone
  // leaves the listing empty.
  for (Integer i = 0; store && ids && i <= ids->uBound(); ++i)
    if (Ref<ddID> member = ids->get(store, i))
      if (auto found = loaded.find(member->no); found != loaded.end()) listing.push_back(found->second);
  for (const Ref<qelRecord>& rec : listing) {
    Ref<qelRecord> copy = cast<qelRecord>(rec->clone());
    if (!copy) continue;
    // A new identifier for each clone keeps it apart from its source and from another clone of the
    // same record.
    newIDforObject(copy);
    stack->content->addBlindly(copy);
    Wait::backgroundYield();
  }
  stack->setContainer(nullptr);
  needDecoration = true;
}

void plixLiDBView::translateContent(Integer fromLanguage, Integer toLanguage) {
  if (!stack) return;
  for (const Ref<uiSprite>& s : stack->content->spList) {
    Ref<qelRecord> rec = cast<qelRecord>(s);
    if (!rec) continue;
    for (const Ref<uiSprite>& fs : rec->content->spList) {
      Ref<qelField> f = cast<qelField>(fs);
      if (!f) continue;
      String tag = f->myTag ? f->myTag->text : String();
      if (tag.empty()) {
        // A field without a tag is looked up by its label in the old language. Storing the tag
        // that is found lets a later translation start from it, whatever language the label is in
        // by then.
        tag = generalUtils::MUval2tag(f->label(), fromLanguage).stringValue();
        if (f->myTag) f->myTag->text = tag;
      }
      if (!tag.empty()) {
        const String target = generalUtils::MU(tag, toLanguage);
        // With no translation the label keeps its text. Values are not touched at all.
        if (!target.empty() && f->myLabel) f->myLabel->changeSrcData(target);
      }
      Wait::backgroundYield();
    }
    Wait::backgroundYield();
  }
}
