/*
 * Turns a constant table of fields into four shared template records and fills a new page with
 * copies of them. The table's record index, the tab keys and the navigators all use one numbering,
 * 0 to 3, so a change to one has to be carried to the others. On each entry the page looks up its
 * target field by label and stores it in the document, replacing the one stored before. The tool
 * buttons are kept by the window's interface under a fixed key, so a later call can take them from
 * there.
 */
#include "workshop/lists/plixProjView.h"

#include "canvas/btnTool.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiList.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelList.h"
#include "framework/undo/undos.h"
#include "study/document/plixDocument.h"
#include "study/document/workshopPages.h"
#include "study/pages/globTemplates.h"
#include "study/records/globPlix.h"
#include "study/records/plixDecoratorPlain.h"
#include "study/records/plixLiDBnavigator.h"
#include "study/records/qelFldImage.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"
#include "tools/qelToolUtils.h"
#include "workshop/draw/btnMagicHat.h"

namespace {
// Names a style without holding it: the table is a compile-time constant while the styles are
// objects reached at run time. initTemplate turns each name into the style itself.
enum class projStyle { label, locked, target };
enum class projValue { others, title, target };

struct projTemplateField {
  // Index into the shared records, used unchecked by initTemplate, so it has to stay from 0 to
  // projRecords - 1.
  Integer record;
  const char* key;
  bool picture;
  projStyle label;
  // Read for text fields only, as is minHeight; a picture row's entries for both have no effect.
  projValue value;
  Integer minHeight;
  // Separate from the label style, since the two can differ: the "tplMire" row is locked although
  // its label style is target.
  bool locked;
};

// The card's fields, record by record, in card order.
constexpr projTemplateField projTemplate[] = {
    {0, "tplTit", false, projStyle::locked, projValue::title, 0, true},
    {0, "tplSuj", false, projStyle::locked, projValue::others, 0, true},
    {0, "tplTypReci", false, projStyle::label, projValue::others, 0, false},
    {0, "tplIntent", false, projStyle::label, projValue::others, 0, false},
    {0, "tplDest", false, projStyle::label, projValue::others, 0, false},
    {0, "tplAbs", false, projStyle::locked, projValue::others, 100, true},
    {0, "tplIMA1", true, projStyle::locked, projValue::others, 0, true},
    {0, "tplMire", false, projStyle::target, projValue::target, 0, true},
    {1, "tplNom", false, projStyle::locked, projValue::title, 0, true},
    {1, "tplAge", false, projStyle::label, projValue::others, 0, false},
    {1, "tplGrp", false, projStyle::label, projValue::others, 0, false},
    {1, "tplEcol", false, projStyle::label, projValue::others, 0, false},
    {1, "tplBio", false, projStyle::label, projValue::others, 80, false},
    {1, "tplAutres", false, projStyle::label, projValue::others, 80, false},
    {1, "tplIMA3", true, projStyle::label, projValue::others, 0, false},
    {2, "tplDate", false, projStyle::locked, projValue::others, 0, true},
    {2, "tplConsExi", false, projStyle::label, projValue::others, 80, false},
    {2, "tplCompHab", false, projStyle::label, projValue::others, 80, false},
    {2, "tplpub", false, projStyle::label, projValue::others, 80, false},
    {3, "tpl4a", false, projStyle::label, projValue::others, 60, false},
    {3, "tpl4b", false, projStyle::label, projValue::others, 60, false},
    {3, "tpl4c", false, projStyle::label, projValue::others, 60, false},
    {3, "tpl4d", false, projStyle::label, projValue::others, 60, false},
};
// Sets the number of template records, of navigators and of tab keys. Raising it without adding a
// key would leave a null pointer at the end of projTabs, which ConstructorInitNavigators would
// hand to MU.
constexpr Integer projRecords = 4;
constexpr const char* projTabs[projRecords] = {"tplRecit", "tplAut", "tplObjectif", "tpl4Tit"};
constexpr const char* projButtonsList = "magic fld+";
// Has to match the key of the table's target row, because findSourceOfTarget finds the field by
// this label.
constexpr const char* projTargetKey = "tplMire";
}  // namespace

Ref<plixProjView> plixProjView::create(const Ref<ddID>& id) {
  return createLiDB<plixProjView>(id, "", "", "zon1", generalUtils::MU("zon1"));
}

void plixProjView::ConstructorInitDecorators() {
  recDecorator = plixDecoratorPlain::create(selfRef(this), paperZone, 80);
}

// Each navigator gets the index of the record it stands for, so the order of projTabs must follow
// the record numbers in the table.
void plixProjView::ConstructorInitNavigators() {
  Ref<plixLiDBViewABLE> self = selfRef(this);
  for (Integer i = 0; i < projRecords; ++i)
    navigators->add(plixLiDBnavigator::create(self, generalUtils::MU(projTabs[i]), i));
}

// The row for "tplAbs", for example, becomes a locked text field in record 0 with styLabelLocked
// for its label, styOthers for its value and a minimum height of 100. Rows are added as they are
// met, so table order is field order within a record.
void plixProjView::initTemplate() {
  // Bound by reference so that the records built below land in the global list; a copy would leave
  // that list empty and make each page build its own.
  std::vector<Ref<qelRecord>>& shared = globTemplates::projView;
  if (shared.empty()) {
    // Built once a run, in the language of that moment, and shared by every project card; never stored.
    for (Integer r = 0; r < projRecords; ++r) shared.push_back(make<qelRecord>());
    for (const projTemplateField& t : projTemplate) {
      const Ref<someParams>& label = t.label == projStyle::target   ? globPlix::styTargetLabel
                                     : t.label == projStyle::locked ? styLabelLocked
                                                                    : styLabel;
      const Ref<someParams>& value = t.value == projValue::target  ? globPlix::styTarget
                                     : t.value == projValue::title ? styTitle
                                                                   : styOthers;
      Ref<qelField> field;
      if (t.picture) {
        Ref<qelFldImage> f = qelFldImage::create();
        f->prepareNew(t.key, label, nullptr, 0, t.locked);
        field = f;
      } else {
        Ref<qelFldText> f = qelFldText::create();
        f->prepareNew(t.key, label, "", value, t.minHeight, t.locked);
        field = f;
      }
      shared[size_t(t.record)]->content->add(field);
    }
  }
  // Copies references, not records: a change made through templates would reach every project
  // card.
  templates = shared;
}

void plixProjView::loadDefaultContent() {
  loadTemplateCopies();
}

// Tries entry 0 of the stack, then the first entry of the stack that is a record, then a copy of
// the first template. With none of these, nothing is shown.
void plixProjView::ConstructorShowFirst() {
  Ref<qelRecord> first =
      stack->content->uBound() >= 0 ? cast<qelRecord>(stack->content->getBlindly(0)) : nullptr;
  if (first) {
    showRecord(first);
    return;
  }
  trace::put("ERROR!! qelRecord( stack.content.getBlindly(0) ) = NIL");
  // A damaged stack: its first record, or an empty card of the first template when it holds none.
  for (const Ref<uiSprite>& s : stack->content->spList)
    if ((first = cast<qelRecord>(s))) break;
  // A clone is shown and not the template itself, since text typed into the template would appear
  // in every card copied from it later.
  if (!first && !templates.empty() && templates[0]) first = templates[0]->cloneTemplate();
  if (first) showRecord(first);
}

void plixProjView::showIndex() {
  trace::put("SHOWINDEX disabled...");
  needDecoration = true;
}

// The base class enters first, so the target field is sought in the stack as that step leaves it.
void plixProjView::viewEntering(const Ref<uiEvent>& ev) {
  plixLiDBView::viewEntering(ev);
  findSourceOfTarget(ev);
}

void plixProjView::findSourceOfTarget(const Ref<uiEvent>& ev) {
  auto doc = cast<plixDocument>(undos::getDocument(ev));
  if (!doc) return;
  // Assigned even without a stack, so that the document does not keep a target field from an
  // earlier call.
  doc->theTargetField = stack ? stack->findField(projTargetKey) : nullptr;
}

bool plixProjView::createMyButtons(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<qelInterface> chrome = stage ? cast<qelInterface>(stage->theInterface) : nullptr;
  // With no canvas or no interface there is nowhere to look the list up or to keep it, so each
  // such call builds a fresh one for this page.
  myButtons = chrome ? chrome->getCustomButtonsList(projButtonsList) : nullptr;
  if (myButtons) return true;
  const Ref<rollOverDisplayAble>& display = winFactory::ROtoptoolDisplay;
  myButtons = make<uiList>();
  myButtons->addBlindly(make<btnMagicHat>(display));
  // The empty entry, and the note button's place when no note tool is registered, are laid out as spaces.
  myButtons->addBlindly(nullptr);
  myButtons->addBlindly(qelToolUtils::newBtnForTool("ico NEWNOTE", qelToolUtils::theToolNotetaking, display,
                                                    generalUtils::MU("ro note")));
  myButtons->addBlindly(make<btnTool>(nullptr, "tool", "ico NEWFIELD", false, false, nullptr, display,
                                      generalUtils::MU("ro fld")));
  if (chrome) chrome->setCustomButtonsList(projButtonsList, myButtons);
  return true;
}
