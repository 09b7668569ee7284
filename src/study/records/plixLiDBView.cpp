/*
 * Builds a page that shows a stack of records, with one decorator for the index and one for a
 * single record. Constructor prepares header, styles, paper, decorators and tabs in steps that
 * feed each other. loadContent then reopens the stack named in the page's stored entries or makes
 * a new one, and gives an empty stack a copy of the first template.
 */
#include "study/records/plixLiDBView.h"

#include "foundation/trace.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelList.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddID.h"
#include "study/records/LiDB.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/globPlix.h"
#include "study/records/plixDecoratorPlain.h"
#include "study/records/plixLiDBnavigator.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"

makerTable<plixLiDBView::indexDecoratorMaker>& plixLiDBView::indexDecorators() {
  // Made at the first call, so makers can be registered during start-up in whatever order the
  // sources initialise.
  static makerTable<indexDecoratorMaker> table;
  return table;
}

Ref<plixLiDBView> plixLiDBView::create(const Ref<ddID>& id, const String& mainField, const String& autoTag,
                                       const String& paletteName, const String& header) {
  return createLiDB<plixLiDBView>(id, mainField, autoTag, paletteName, header);
}

Ref<plixLiDBView> plixLiDBView::create(const Ref<ddID>& id, const String& paletteName, const String& header) {
  return create(id, "", "", paletteName, header);
}

void plixLiDBView::Constructor(const Ref<ddID>& id, const String& mainField, const String& autoTag,
                               const String& paletteName, const String& header) {
  // The order matters: headerSpace is read by ConstructorInitPaper, paperZone and colPrincipale by
  // ConstructorInitDecorators, and navigators by ConstructorInitNavigators.
  navigators = make<qelList>();
  headerText = header;
  if (!headerText.empty()) headerSpace = 28;
  ConstructorFirstInit();
  ConstructorInitStyles(paletteName);
  ConstructorInitPaper();
  colPrincipale = mainField;
  colAutoTag0 = autoTag;
  currentTemplate = 0;
  ConstructorInitDecorators();
  ConstructorInitNavigators();
  isMultilayered = true;
  construct(id);
  autoCentered = true;
  ConstructorInitButtons();
  ConstructorShowFirst();
  needDecoration = true;
}

void plixLiDBView::ConstructorInitStyles(const String& paletteName) {
  // These are the shared bags themselves, not copies, so initGlobPlixStyles must have run; with
  // nil bags the label colouring below is skipped.
  styLabel = globPlix::styLabel;
  styLabelLocked = globPlix::styLabelLocked;
  styLocked = globPlix::styLocked;
  styOthers = globPlix::styOthers;
  styTitle = globPlix::styTitle;
  colorPalette = LiDB::newLiDBcolorPalette(paletteName);
  // The bags are shared: the last view built sets the label colours for all.
  if (styLabel) styLabel->setValue("color", Variant(colorPalette->textColors[0]));
  if (styLabelLocked) styLabelLocked->setValue("color", Variant(colorPalette->textColors[1]));
}

void plixLiDBView::ConstructorInitPaper() {
  // Without header space the card is centred on the origin, from -240 to 240. A header space of 28
  // lowers it by 21, to -219, with the height still 480.
  paperZone = make<bRect>(-290, -240 + headerSpace * 3.0 / 4.0, 580, 480);
}

void plixLiDBView::ConstructorInitDecorators() {
  heads.push_back(colPrincipale);
  heads.push_back(colSecondaire);
  cols.push_back(200);
  cols.push_back(1);
  Ref<plixLiDBView> self = selfRef(this);
  Ref<plixDecoratorPlain> index;
  if (const indexDecoratorMaker* maker = indexDecorators().find(indexDecoratorCode))
    index = (*maker)(self, paperZone, heads, cols, 1, "");
  // Without the workshop's maker (a build of the lower layers alone) a plain card stands in.
  if (!index) index = plixDecoratorPlain::create(self, paperZone, 10);
  // Replaces the margins of 20 and 40 that a plain decorator starts with, whichever of the two
  // decorators was made.
  index->margins = make<bPoint>(30, 46);
  index->noLabels = true;
  stkDecorator = index;
  recDecorator = plixDecoratorPlain::create(self, paperZone, 10);
}

void plixLiDBView::ConstructorInitNavigators() {
  navigators->add(plixLiDBnavigator::create(Ref<plixLiDBViewABLE>(selfRef(this)), "INDEX", -1));
}

// Answers nil when no identifier is stored, when it is the view's own or when it names something
// other than a stack; loadContent then makes a new stack.
Ref<qelStack> plixLiDBView::openStoredStack() {
  Ref<ddID> id = stuff->at("LiDB-ID").objectAs<ddID>();
  if (!id) return nullptr;
  if (privID && id->no == privID->no) {
    trace::put("plixLiDBView.loadContent: the stack identifier names the view itself; a new stack is made");
    return nullptr;
  }
  auto bag = make<ddStuff>();
  bag->setGather(id);
  Ref<pClassID> kind = bag->at("CLASS").objectAs<pClassID>();
  // The class is checked on the bag before a qelStack reads from it, so entries of another kind
  // never reach pSTUFF.
  if (!kind || !sameText(kind->k4, "mSTK")) {
    trace::put("plixLiDBView.loadContent: the stack identifier names no stack; a new stack is made");
    return nullptr;
  }
  auto s = make<qelStack>();
  s->myView = selfRef(this);
  s->pSTUFF(bag);
  return s;
}

void plixLiDBView::loadContent() {
  backgroundColor = globPlix::tableColor;
  // Comes before the content is loaded, because loadDefaultContent copies from templates.
  initTemplate();
  stack = openStoredStack();
  if (!stack) {
    stack = make<qelStack>();
    stack->myView = selfRef(this);
    newIDforObject(stack);
    stuff->setAt("liDB-ID", Variant(stack->privID));
  }
  // An upper bound below 0 means no records. This holds for a new stack and also for a stored one
  // that was read back empty.
  if (stack->content->uBound() < 0)
    loadDefaultContent();
  else
    linkLoadedContent();
  stack->setContainer(nullptr);
}

void plixLiDBView::loadDefaultContent() {
  // Without a first template the stack stays empty; only a trace is written.
  if (templates.empty() || !templates[0]) {
    trace::put("plixLiDBView.loadDefaultContent: no template record");
    return;
  }
  Ref<qelRecord> copy = cast<qelRecord>(templates[0]->clone());
  if (!copy) return;
  // The copy gets an identifier of its own before it joins the stack, so it is stored apart from
  // the template.
  newIDforObject(copy);
  stack->content->add(copy);
}

// Appends one copy per template to what the stack already holds; nil templates and failed copies
// are skipped.
void plixLiDBView::loadTemplateCopies() {
  for (const Ref<qelRecord>& model : templates) {
    Ref<qelRecord> copy = model ? model->cloneTemplate() : nullptr;
    if (!copy) continue;
    newIDforObject(copy);
    stack->content->add(copy);
    Wait::backgroundYield();
  }
}

// Reacts to one value only, the selection's identifier list, recognised by identity; it is
// refilled from the live selection when at least one object is selected.
void plixLiDBView::prepareSerialize(const Ref<ddSerializable>& value) {
  // A sheet shown clears the selection, so the one stored never comes back when the page is opened: with
  // nothing selected the list stays as it was read (or last written), so that saving an unchanged page
  // writes what it read.
  if (value && content().selectionID &&
      value.get() == static_cast<ddSerializable*>(content().selectionID.get()) && content().selection &&
      content().selection->uBound() >= 0)
    globQEL::fillIDlist(content().selectionID, content().selection, false);
}
