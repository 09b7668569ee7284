/*
 * Runs a checklist of tasks grouped by writing step. Each task is a record whose step number is
 * stored as text in a hidden field, and the decorator is given that field's label. The default
 * tasks and the popup menu both write the step there, in the same decimal form. Two walks over the
 * stack find the next object and the next editor, each wrapping round at the end. The paper step
 * has to come first, since it sets the labels that the decorator, the template and the records
 * use.
 */
#include "workshop/lists/plixWPview.h"

#include "canvas/btnTool.h"
#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiList.h"
#include "editing/uiEditor.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelNote.h"
#include "graphics/bGraphics.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/document/workshopPages.h"
#include "study/pages/globTemplates.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/qelFldChoice.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"
#include "tools/qelToolUtils.h"
#include "workshop/booklet/plixWPdecorator.h"
#include "workshop/manuscript/btnMenuTask.h"

Ref<plixWPview> plixWPview::create(const Ref<ddID>& id) {
  return createLiDB<plixWPview>(id, "", "", "zon6", generalUtils::MU("zon6"));
}

void plixWPview::ConstructorInitPaper() {
  headerSpace = 64;
  // Spans -350 to 350 across and -232 to 168 down: half the height is 200, and half the header's
  // 64 shifts it up by 32. The 64 is written out again here, so a new headerSpace needs the same
  // change in this line.
  paperZone = make<bRect>(-700 / 2, -400 / 2 - 64 / 2, 700, 400);
  STEPTAG = "z6 phase";
  TASKTAG = "z6 tache";
}

// heads and cols run in parallel, one entry for each visible field of the template and in the same
// order. Both are appended to, so a second run would double the columns.
void plixWPview::ConstructorInitDecorators() {
  heads.push_back(generalUtils::MU(TASKTAG));
  heads.push_back(generalUtils::MU("z6 date"));
  heads.push_back(generalUtils::MU("z6 fait"));
  cols.push_back(320);
  cols.push_back(130);
  cols.push_back(28);
  Ref<plixWPdecorator> deco = plixWPdecorator::create(selfRef(this), paperZone, heads, cols, 0, STEPTAG);
  deco->margins = make<bPoint>(30, 32);
  deco->noLabels = true;
  stkDecorator = deco;
  decoCorrX = 110;
  decoCorrY = 6;
}

void plixWPview::ConstructorInitButtons() {
  menuTask = make<menuAnchor>(Ref<menuPopupTriggable>(selfRef(this)));
  menuTask->addStart(nullptr, true);
  // The keys are "1" to "6", and popupSelect writes the chosen key straight into the record as its
  // step.
  for (Integer k = 1; k <= 6; ++k) menuTask->addSimpleAsLast(generalUtils::MU("WPMENU" + Str(k)), Str(k));
}

void plixWPview::initTemplate() {
  std::vector<Ref<qelRecord>>& shared = globTemplates::WPView;
  if (shared.empty()) {
    // Built once a run and shared by every checklist page; never stored.
    auto rec = make<qelRecord>();
    // Returns the field so that the caller can go on setting it up, as the step field does with
    // hidden. The choice field passes through as a kind of text field.
    auto prepare = [&](const Ref<qelFldText>& f, const String& key) {
      f->prepareNew(key, styLabel, "", styOthers, 0, true);
      rec->content->add(f);
      return f;
    };
    // Being hidden also keeps the step out of getNextObject, so moving from field to field does
    // not stop on it.
    prepare(qelFldText::create(), STEPTAG)->hidden = true;
    prepare(qelFldText::create(), TASKTAG);
    prepare(qelFldText::create(), "z6 date");
    prepare(qelFldChoice::create(), "z6 fait");
    shared.push_back(rec);
  }
  templates = shared;
}

void plixWPview::loadDefaultContent() {
  static const struct {
    Integer step;
    const char* key;
  } defaults[] = {{1, "wp1-1"}, {1, "wp1-2"}, {1, "wp1-3"}, {1, ""},      {2, "wp2-1"}, {2, ""}, {2, ""},
                  {3, "wp3-1"}, {3, "wp3-2"}, {3, ""},      {4, "wp4-1"}, {4, ""},      {4, ""}, {5, "wp5-1"},
                  {5, "wp5-2"}, {5, ""},      {6, "wp6-1"}, {6, ""},      {6, ""}};
  // An empty key makes a blank task for the user to fill in and is not looked up as a message.
  // Step 1 thus gets three worded tasks and one blank.
  for (const auto& d : defaults) loadDefaultRecord(d.step, *d.key ? generalUtils::MU(d.key) : String());
}

void plixWPview::loadDefaultRecord(Integer step, const String& text) {
  if (templates.empty() || !templates[0]) return;
  Ref<qelRecord> rec = templates[0]->cloneTemplate();
  if (!rec) return;
  rec->setValue(STEPTAG, Str(step));
  rec->setValue(TASKTAG, text);
  newIDforObject(rec);
  stack->content->add(rec);
  rec->setContainer(stack);
}

void plixWPview::showIndex() {
  plixLiDBView::showIndex();
  setSpriteVisible(1, nullptr);
}

void plixWPview::drawHeader(const Ref<uiEvent>&, const Ref<bGraphics>& g, const Ref<bGraphics>&) {
  if (!g || !paperZone) return;
  Ref<LiDBcolorPalette> pal = palette();
  // In print the band takes the light card colour and the title the dark one; on screen the dark
  // colour fills the band instead.
  g->setForeColor(g->forPrinting ? pal->cardColorLT : pal->cardColorDK);
  // The band reaches 10 units below the header space, 74 in all when headerSpace is 64.
  g->fillRect(paperZone->x(), paperZone->y(), paperZone->w(), headerSpace + 10, 0, false);
  g->setForeColor(g->forPrinting ? pal->cardColorDK : pal->textBigColor);
  g->textSettings(generalUtils::theFontWriting, 72, false, true, false);
  g->drawString(headerText, paperZone->x() + 17, paperZone->y() + g->textAscent() - 8, -999);
}

bool plixWPview::popupShow(const Ref<uiEvent>& ev, double x, double y) {
  // Needs the menu made by ConstructorInitButtons; the pointer is not checked here.
  return menuTask->popupShow(ev, x, y);
}

void plixWPview::popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>&, const Ref<menuPopupable>& item) {
  if (Ref<menuPopupText> choice = cast<menuPopupText>(item)) {
    // The record has to be added before lastRecordAdded is read, and its step is set before the
    // task's editor opens.
    addNewRecord(ev, false);
    if (Ref<qelRecord> rec = lastRecordAdded) {
      rec->setValue(STEPTAG, choice->myKey);
      Ref<qelField> task = rec->findField(TASKTAG);
      Ref<uiEditor> editor = task ? task->hasEditor() : nullptr;
      if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr)
        if (editor) canvas->activateEditor(ev, editor, false);
    }
  }
  // Outside the test above, so the tool and the menu button are reset even when the chosen item is
  // not a text entry.
  theTools::temporaryBack();
  if (btnMenu) btnMenu->state = 0;
}

// With candidates A, B and C, current A gives B, C wraps round to A, and a null or unknown current
// gives A. A lone candidate is its own successor, and an empty stack gives null.
Ref<qelObject> plixWPview::getNextObject(const Ref<uiEvent>&, const Ref<qelObject>& current) {
  Ref<qelObject> first;
  // With no current object the walk counts as already past it, so the first candidate is the
  // answer.
  bool met = !current;
  // Answers true when the walk ends at this candidate.
  auto meet = [&](const Ref<qelObject>& candidate) {
    if (!first) first = candidate;
    if (met) return true;
    // Set after the test above, so that current itself is not returned and the next candidate is.
    if (candidate == current) met = true;
    return false;
  };
  if (!stack) return nullptr;
  for (const Ref<uiSprite>& s : stack->content->spList) {
    if (Ref<qelNote> note = cast<qelNote>(s)) {
      if (meet(note)) return note;
    } else if (Ref<qelRecord> rec = cast<qelRecord>(s)) {
      for (const Ref<uiSprite>& part : rec->content->spList) {
        Ref<qelField> f = cast<qelField>(part);
        // The hidden test comes before meet, so a hidden field is neither returned nor recognised
        // as current.
        if (f && !f->hidden && meet(f)) return f;
      }
    } else {
      trace::put("plixWPview.getNextObject: an object that is neither a note nor a task is passed over");
    }
    Wait::backgroundYield();
  }
  // Past the last candidate, or current not met: the walk wraps round.
  return first;
}

Ref<uiEditor> plixWPview::getNextEditor(const Ref<uiEvent>& ev, const Ref<uiEditor>& current) {
  Ref<qelObject> from = current ? cast<qelObject>(current->resp.lock()) : nullptr;
  // Without an editor to start from, the walk starts from the first selected object, provided it
  // is a field.
  if (!from && content().selection && content().selection->uBound() >= 0)
    from = cast<qelField>(content().selection->getObj(0));
  const Ref<qelObject> start = getNextObject(ev, from);
  Ref<qelObject> next = start;
  // Each candidate is asked once: the walk wraps round to its start.
  while (next) {
    if (Ref<uiEditor> editor = next->hasNextEditor(nullptr, false)) return editor;
    next = getNextObject(ev, next);
    // The walk began just after the starting object, so that object is asked last and its editor
    // can still be the answer when no other has one.
    if (next == start) break;
  }
  return nullptr;
}

bool plixWPview::createMyButtons(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<qelInterface> chrome = stage ? cast<qelInterface>(stage->theInterface) : nullptr;
  myButtons = chrome ? chrome->getCustomButtonsList("agenda") : nullptr;
  if (!myButtons) {
    btnMenu = make<btnMenuTask>(selfRef(this), winFactory::ROtoptoolDisplay);
    myButtons = make<uiList>();
    // The note button is left out when no note tool is registered, so the list holds one or two
    // buttons.
    if (Ref<btnTool> note =
            qelToolUtils::newBtnForTool("ico NEWNOTE", qelToolUtils::theToolNotetaking,
                                        winFactory::ROtoptoolDisplay, generalUtils::MU("ro note")))
      myButtons->addBlindly(note);
    myButtons->addBlindly(btnMenu);
    if (chrome) chrome->setCustomButtonsList("agenda", myButtons);
  } else {
    trace::put("plixWPview.createMyButtons: the window already has the list \"agenda\"");
    // Relies on the menu button having been added last when the list was built; a button appended
    // after it would leave btnMenu null here.
    btnMenu = myButtons->spList.empty() ? nullptr : cast<btnMenuTask>(myButtons->spList.back());
  }
  return true;
}
