/*
 * Builds, lays out and draws a page of three sheets under two header fields, and copies edits of
 * those fields back into the study document. Layout enters through recalcBounds, which reuses a
 * remembered header place or has layOutAnew work one out; both ways end in recalcPaper, which sets
 * the header columns, the paper and the under-paper. The flag needDecoration ties these steps
 * together: while it is down the header's place is not worked out again, and recalcPaper lowers it
 * once the sheet is arranged. The edit hooks call changed() first, so that the layouts that follow
 * treat the page as a new one.
 */
#include "study/pages/trovProjectView.h"

#include <algorithm>
#include <cmath>

#include "canvas/btnTool.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiList.h"
#include "editing/uiTextEditor.h"
#include "foundation/bStringArray.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddID.h"
#include "store/pPlainString.h"
#include "study/document/globTROV.h"
#include "study/pages/globTemplates.h"
#include "study/pages/trovDecoratorPlain.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/plixLiDBnavigator.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"

namespace {
// One field of a new page. The record number indexes the three records made in initTemplate
// without a check, so it must stay within 0 to 2.
struct TemplateField {
  Integer record;
  const char* key;
  Integer height;
  Integer decoration;  // 0 keeps the field's default
};
// Rows are added in the order written, which becomes the field order of each sheet. For example
// {1, "p 03", 120, 4} gives the second sheet its first field, 120 high, with decoration code 4.
constexpr TemplateField projectTemplate[] = {
    {0, "labelStep", 50, 0}, {0, "labelStep", 50, 0}, {0, "labelStep", 50, 0}, {0, "labelStep", 50, 0},
    {0, "labelStep", 50, 0}, {1, "p 03", 120, 4},     {1, "p 04", 80, 4},      {1, "p 05", 80, 4},
    {2, "ae 01", 60, 4},     {2, "ae 02", 60, 4},     {2, "ae 03", 60, 4},     {2, "ae 04", 60, 4},
};

// A null text reads as empty, so the header can be built even when the page has no study document.
String textOf(const Ref<pPlainString>& s) {
  return s ? s->text : String();
}
// Writes into the text object the document handed out and does not replace it, so its other
// holders see the edit. A null text is skipped.
void setTextOf(const Ref<pPlainString>& s, const String& text) {
  if (s) s->text = text;
}
}  // namespace

Ref<trovProjectView> trovProjectView::create(const Ref<ddID>& id, const Ref<qelDocument>& document,
                                             const String& paletteName, const String& header) {
  return createTrov<trovProjectView>(id, document, "", "", paletteName, header);
}

// The base runs first because the palette and the styles merged below are used straight after it.
// Both big styles are new objects, and their size and colour are set after the merge so that they
// win over the merged values.
void trovProjectView::ConstructorInitStyles(const String& paletteName) {
  trovLiDBview::ConstructorInitStyles(paletteName);
  styBigTitle = make<someParams>();
  if (styTitle) styBigTitle->merge(styTitle);
  styBigTitle->setValue("size", Variant(Integer(21)));
  styBigTitle->setValue("color", Variant(colorPalette->textBigColor));
  styBigLabel = make<someParams>();
  if (styLabelLocked) styBigLabel->merge(styLabelLocked);
  styBigLabel->setValue("size", Variant(Integer(14)));
  styBigLabel->setValue("color", Variant(mathAndGraphics::HSB(colorPalette->textBigColor, 0, -40, 30)));
}

// The zone starts at x -320, y -190. Its x and width define the header columns later, while
// recalcPaper replaces its y and the first layout replaces deltaYpaper.
void trovProjectView::ConstructorInitPaper() {
  headerSpace = 0;
  decoCorrX = 0;
  decoCorrY = 0;
  paperZone = make<bRect>(-640 / 2, -(380 / 2), 640, 380);
  underPaper = make<bRect>();
  deltaYpaper = 999;
  paperMargin = 22;
}

// The second and third sheets share one decorator object, so a change to its state for one shows
// on the other.
void trovProjectView::ConstructorInitDecorators() {
  Ref<plixLiDBView> self = selfRef(this);
  decoTeam[0] = trovBigTextsDecoratorPlain::create(self, paperZone, 10);
  decoTeam[1] = trovDecoratorPlain::create(self, paperZone, 10);
  decoTeam[2] = decoTeam[1];
}

// The last argument runs from 0 to 2 in sheet order. A knowledge base asks for the texts "zn 11a",
// "zn 12a" and "zn 12b"; any other document, or none, for "zn 01a", "zn 02a" and "zn 02b".
void trovProjectView::ConstructorInitNavigators() {
  trovDocumentABLE* d = studyDocument();
  const String prefix = String("zn ") + (d && d->isKnowledgeBase() ? "1" : "0");
  Ref<plixLiDBViewABLE> self = selfRef(this);
  navigators->add(plixLiDBnavigator::create(self, generalUtils::MU(prefix + "1a"), 0));
  navigators->add(plixLiDBnavigator::create(self, generalUtils::MU(prefix + "2a"), 1));
  navigators->add(plixLiDBnavigator::create(self, generalUtils::MU(prefix + "2b"), 2));
}

// The first page to get here fills the shared list, with its own styles; later pages find it
// filled. The assignment at the end copies references only, so all pages hold the same template
// records and must not edit them in place.
void trovProjectView::initTemplate() {
  std::vector<Ref<qelRecord>>& shared = globTemplates::workView;
  if (shared.empty()) {
    for (Integer r = 0; r < 3; ++r) shared.push_back(make<qelRecord>());
    for (const TemplateField& t : projectTemplate) {
      Ref<qelFldText> f = qelFldText::create();
      f->prepareNew(t.key, styLabel, "", styOthers, t.height, false);
      if (t.decoration) f->decorationCode = t.decoration;
      shared[size_t(t.record)]->content->add(f);
    }
  }
  templates = shared;
}

// The layers passed in are ignored in favour of the page's own. The clamp keeps the index inside
// decoTeam: -1 takes the first decorator, 5 the last.
void trovProjectView::showTheseLayers(const Ref<qelDecorator>&, const Ref<uiSprite>&, const Ref<uiSprite>&) {
  decorator = decoTeam[size_t(std::clamp<Integer>(currentRecIndexLiDB, 0, 2))];
  setSpriteVisible(0, decorator);
  setSpriteVisible(1, navigators);
  setSpriteVisible(2, content().objects());
}

bool trovProjectView::createMyButtons(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<qelInterface> chrome = stage ? cast<qelInterface>(stage->theInterface) : nullptr;
  myButtons = globTROV::createSharedButtonsList(myButtons, chrome, globTROV::globBtnReference("projView"));
  // Cleared before the search, so a list without this button leaves null, which drawPlainCard
  // tests, and not a button of an earlier list. The search runs backwards and stops at the last
  // match.
  myButtonAddField = nullptr;
  if (myButtons)
    for (auto it = myButtons->spList.rbegin(); it != myButtons->spList.rend(); ++it) {
      Ref<btnTool> b = cast<btnTool>(*it);
      if (b && sameText(b->kind, "ico NEWFIELD")) {
        myButtonAddField = b;
        break;
      }
      Wait::backgroundYield();
    }
  return true;
}

// Asked both by action and by drawPlainCard, so the button's look and its effect agree. An index
// of -1 is refused like sheet 0.
bool trovProjectView::addFieldAllowed() {
  return currentRecIndexLiDB > 0 || generalUtils::APPfullUnlockEdit;
}

void trovProjectView::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  if (Ref<btnTool> button = cast<btnTool>(sender))
    if (sameText(button->kind, "ico NEWFIELD")) {
      // Sheet 0 keeps its five steps unless authoring is on, as the button's state shows.
      if (currentRecord && addFieldAllowed()) addNewField(ev);
      // Returns even when adding was refused, so the base does not get to handle this button.
      return;
    }
  trovLiDBview::action(ev, sender, command);
}

// The range is tested before getBlindly is called. A stack of two records has uBound 1, so page 2
// stops here and the shown sheet stays.
void trovProjectView::actionNavig(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, Integer page) {
  if (!stack || page < 0 || page > stack->content->uBound() ||
      !cast<qelRecord>(stack->content->getBlindly(page)))
    return;
  trovLiDBview::actionNavig(ev, sender, page);
}

// A single name is taken as the sheet word itself; with more parts the first must end in PROJ and
// the second is the word. So "DESC" alone, or "xPROJ" followed by "DESC", gives sheet 1. A match
// also switches the page to that sheet; a result of 0 leaves it as it was.
Integer trovProjectView::viewIDfromName(const Ref<bStringArray>& path) {
  if (!path) return 0;
  String name = path->at(0);
  if (path->depth() > 0) {
    if (!sameText(Right(name, 4), "PROJ")) return 0;
    name = path->at(1);
  }
  Integer sheet = -1;
  for (const char* word : {"TASK", "TACHES", "TODO", "AFAIRE"})
    if (sameText(name, word)) sheet = 0;
  if (sameText(name, "DESC")) sheet = 1;
  if (sameText(name, "EVAL")) sheet = 2;
  if (sheet < 0) return 0;
  setCurrentPage(sheet);
  return pID();
}

// createTrov calls this last, when the document is set and Constructor has run, since the header
// fields need the styles, the palette and the document's texts.
void trovProjectView::constructVeryFinalInitialisation() {
  trovDocumentABLE* d = studyDocument();
  const bool knowledgeBase = d && d->isKnowledgeBase();
  const bool linked = d && d->isLinkedToAgenda();
  // The name is locked only when both flags are on; the date field below is locked whatever they
  // say.
  const bool locked = knowledgeBase && linked;
  Ref<plixLiDBView> self = selfRef(this);
  fieldNameOfProject = qelFldText::create();
  fieldNameOfProject->myView = self;
  fieldNameOfProject->prepareNew(textOf(d ? d->schoolworkType() : nullptr), styBigLabel,
                                 textOf(d ? d->schoolworkName() : nullptr), styBigTitle, 0, locked);
  fieldNameOfProject->decorationCode = 0;
  fieldNameOfProject->haloColor = palette()->tableColorDK;
  if (Ref<uiEditor> value = fieldNameOfProject->valueEditor()) value->dontChange = locked;
  // An empty name shows no placeholder, in the look the name would have.
  if (Ref<uiTextEditor> value = cast<uiTextEditor>(fieldNameOfProject->valueEditor())) {
    auto empty = make<textMetrics>();
    const Variant size = styBigTitle->Lookup("size", Variant(Integer(21)));
    empty->set("", generalUtils::theFontWriting, size.isNumber() ? size.integerValue() : 21, false, false);
    empty->setForecolor(Color(0x777777));
    empty->align = 1;
    value->changeExplicText(empty);
    value->explicText->align = 1;
  }
  styBigLabel->setValue("align", Variant(Integer(3)));
  styBigTitle->setValue("align", Variant(Integer(3)));
  trace::put(String("trovProjectView: knowledge base ") + (knowledgeBase ? "true" : "false"));
  trace::put(String("trovProjectView: linked to a planner ") + (linked ? "true" : "false"));
  // Only a linked document that is no knowledge base gets "DueDate"; the other three combinations
  // of the flags get "creaDate".
  const String dateKey = !knowledgeBase && linked ? "DueDate" : "creaDate";
  fieldDueDateOfProject = qelFldText::create();
  fieldDueDateOfProject->myView = self;
  fieldDueDateOfProject->prepareNew(dateKey, styBigLabel, textOf(d ? d->schoolworkDueDate() : nullptr),
                                    styBigTitle, 0, true);
  fieldDueDateOfProject->decorationCode = 0;
  fieldDueDateOfProject->haloColor = palette()->tableColorDK;
  if (Ref<uiEditor> value = fieldDueDateOfProject->valueEditor()) value->dontChange = true;
  // Without this the first layout would skip recalcDeltaYpaper and place the header at the
  // starting value of deltaYpaper.
  needDecoration = true;
}

void trovProjectView::linkLoadedContent() {
  trovLiDBview::linkLoadedContent();
  // Raised after the base has linked the content, so a call of changed() during the linking cannot
  // clear it.
  standsAsRead = true;
}

// Flag and places go together: places kept from before a change would otherwise be reused if the
// flag were raised again. This does not ask for a new arrangement; a caller that needs one sets
// needDecoration.
void trovProjectView::changed() {
  standsAsRead = false;
  readPlaces.clear();
}

// changed() comes before the base call, here and in undo and moveManyFld, so a layout started
// inside that call already sees a changed page.
void trovProjectView::contentPostProcessing(const std::vector<Ref<qelObject>>& objs, bool inserted) {
  changed();
  trovLiDBview::contentPostProcessing(objs, inserted);
}

Ref<undoContext> trovProjectView::undo(const Ref<uiEvent>& ev, const Ref<undoContext>& record) {
  changed();
  return trovLiDBview::undo(ev, record);
}

// Even a press that moves nothing ends the page's standing as read.
void trovProjectView::moveManyFld(const Ref<uiEvent>& ev, Integer direction) {
  changed();
  trovLiDBview::moveManyFld(ev, direction);
}

// The sender may be a whole header field or one of its editors, and is recognised by object
// identity. The name field writes both type and name, its label editor the type alone, its value
// editor the name alone. The date's label is not a text of the document, so only its value is
// written. Any other sender still causes a new arrangement and a redraw.
void trovProjectView::internalChange(const Ref<uiEvent>& ev, const Variant& sender) {
  changed();
  needDecoration = true;
  trovDocumentABLE* d = studyDocument();
  Ref<Object> who = sender.objectAs<Object>();
  if (d && who && fieldNameOfProject && fieldDueDateOfProject) {
    const Object* s = who.get();
    Ref<uiEditor> nameLabel = fieldNameOfProject->labelEditor();
    Ref<uiEditor> nameValue = fieldNameOfProject->valueEditor();
    Ref<uiEditor> dateValue = fieldDueDateOfProject->valueEditor();
    if (s == fieldNameOfProject.get()) {
      setTextOf(d->schoolworkType(), fieldNameOfProject->label());
      setTextOf(d->schoolworkName(), fieldNameOfProject->value());
    }
    if (s == fieldDueDateOfProject.get()) setTextOf(d->schoolworkDueDate(), fieldDueDateOfProject->value());
    if (nameLabel && s == nameLabel.get()) setTextOf(d->schoolworkType(), fieldNameOfProject->label());
    if (nameValue && s == nameValue.get()) setTextOf(d->schoolworkName(), fieldNameOfProject->value());
    if (dateValue && s == dateValue.get()) setTextOf(d->schoolworkDueDate(), fieldDueDateOfProject->value());
  }
  mustRedraw(ev, 0);
}

// The order is name, date, then the sheet's fields. After the date the base is given null, so it
// starts from its own beginning and not from an editor it does not hold.
Ref<uiEditor> trovProjectView::getNextEditor(const Ref<uiEvent>& ev, const Ref<uiEditor>& current) {
  Ref<uiEditor> nameValue = fieldNameOfProject ? fieldNameOfProject->valueEditor() : nullptr;
  Ref<uiEditor> dateValue = fieldDueDateOfProject ? fieldDueDateOfProject->valueEditor() : nullptr;
  if (!current) return nameValue;
  if (current == nameValue) return dateValue;
  return trovLiDBview::getNextEditor(ev, current == dateValue ? nullptr : current);
}

void trovProjectView::recalcDeltaYpaper() {
  if (!needDecoration || !fieldNameOfProject || !fieldDueDateOfProject) return;
  const Integer m = paperMargin;
  auto heightOf = [](const Ref<qelFldText>& f) {
    Ref<bRect> b = f->getBounds();
    return b ? b->h() : 0.0;
  };
  const Integer h = Integer(std::max(heightOf(fieldNameOfProject), heightOf(fieldDueDateOfProject)));
  // The four margins are one above the header, two between header and paper, and one below the
  // paper. With a header 60 high and a paper of 380 this gives (60 + 88 + 380) / 2 = 264; a window
  // 600 high caps it at 240, so the header's top goes to -240.
  Integer half = Integer((h + 4 * m + paperZone->h()) / 2);
  if (Ref<qelDocument> doc = myDocument.lock())
    if (Ref<qelDocWindow> w = doc->theWindow()) half = std::min(half, (w->Height() - 120) / 2);
  deltaYpaper = -half;
}

void trovProjectView::recalcPaper() {
  if (!fieldNameOfProject || !fieldDueDateOfProject) return;
  const Integer m = paperMargin;
  const Integer W = Integer(paperZone->w());
  const Integer X = Integer(paperZone->x());
  const Integer top = deltaYpaper;
  const Integer halfW = W / 2;
  struct Column {
    Ref<qelFldText> field;
    Integer x;
    Integer w;
  };
  Integer lowest = top;
  // The name takes the left column, the date the right. A width of 640 gives them x -320 and 0,
  // each 320 wide; with an odd width the extra unit goes to the name.
  for (const Column& c :
       {Column{fieldNameOfProject, X, W - halfW}, Column{fieldDueDateOfProject, X + W - halfW, halfW}}) {
    Integer y = top;
    const double ascent = c.field->myLabel ? c.field->myLabel->topA : 0;
    const Integer lh = Integer(c.field->moveAndResizeLabel(c.x, Integer(y + ascent), c.w, 0, c.w));
    y += lh + 2;
    const Integer vh = Integer(c.field->moveAndResize(c.x, Integer(y + c.field->topA()), c.w, 0));
    lowest = std::max(lowest, y + vh);
  }
  // The taller column decides. From a top of -264, a label 17 high and a value 25 high end at -264
  // + 17 + 2 + 25 = -220, and two margins of 22 put the paper at -176.
  const Integer newTop = lowest + 2 * m;
  const Integer old = Integer(paperZone->y());
  paperZone->setY(newTop);
  // The paper already has its new y when the decorator arranges the sheet. An unmoved paper with
  // the flag down is not arranged again.
  if (newTop != old || needDecoration) {
    if (decorator) decorator->arrange();
    needDecoration = false;
  }
  // Set after arrange, because that can change the paper's height. With top -264, paper at -176
  // and 380 high, the under-paper runs from -286 for 88 + 380 + 44 = 512, ending one margin below
  // the paper.
  underPaper->becomes(X - m, top - m, W + 2 * m, (newTop - top) + paperZone->h() + 2 * m);
}

void trovProjectView::layOutAnew() {
  // Read now, because recalcPaper lowers the flag.
  const bool laying = needDecoration;
  recalcDeltaYpaper();
  recalcPaper();
  // The header's place was estimated from the two fields' heights before they were laid out in their
  // columns, and from the paper's before the sheet's layout grew it; laid out, they may be taller (a date
  // on two lines). The place is taken again from the heights they have now, so that it does not depend on
  // whether the page was changed after its first layout: the sheets' fields are placed, and stored, the
  // same in every session.
  if (laying) {
    const Integer estimated = deltaYpaper;
    // recalcDeltaYpaper does nothing while the flag is down, so it is raised again. If the place
    // differs, recalcPaper arranges once more and lowers it; if not, it is lowered by hand. There
    // is one correction, not a loop.
    needDecoration = true;
    recalcDeltaYpaper();
    if (deltaYpaper != estimated)
      recalcPaper();
    else
      needDecoration = false;
  }
}

// Follows content order and skips hidden fields unless full editing is unlocked, as well as fields
// without a location.
Ref<qelField> trovProjectView::firstPlacedField() {
  if (Ref<qelList> fields = content().objects())
    for (const Ref<uiSprite>& s : fields->spList)
      if (Ref<qelField> f = cast<qelField>(s); f && f->loc && (!f->hidden || generalUtils::APPfullUnlockEdit))
        return f;
  return nullptr;
}

void trovProjectView::recalcBounds() {
  // A page read from a file stands where it was saved: the window's height when it is first laid out,
  // which depends on when the window took its size, does not move it. A sheet's first layout takes the
  // header's place from where its first field was read, the next ones keep that place.
  const bool asRead = standsAsRead && needDecoration;
  // The end iterator covers two cases: the page is not being arranged as read, or this sheet has
  // no remembered place yet.
  auto kept = asRead ? readPlaces.find(currentRecIndexLiDB) : readPlaces.end();
  if (kept != readPlaces.end()) {
    deltaYpaper = kept->second;
    recalcPaper();
  } else {
    // The coordinates are copied before layOutAnew, which moves the anchor; afterwards the read
    // position could not be recovered from it.
    Ref<qelField> anchor = asRead ? firstPlacedField() : nullptr;
    const double readX = anchor ? anchor->loc->x : 0;
    const double readY = anchor ? anchor->loc->y : 0;
    layOutAnew();
    if (asRead) {
      // A field read where no layout of this page puts it (a page saved before it was ever laid out) leaves
      // the page placed as a new one.
      if (anchor && anchor->loc->x == readX) {
        // A field read at y -100 but laid out at -88 gives a shift of -12, so a header top of -264
        // becomes -276 and the whole page moves up with it.
        const Integer shift = Integer(std::lround(readY - anchor->loc->y));
        if (shift != 0) {
          deltaYpaper += shift;
          needDecoration = true;
          recalcPaper();
        }
      }
      // Stored even when no shift was needed or the anchor did not match, so later layouts of this
      // sheet reuse the place and do not measure the window again.
      readPlaces[currentRecIndexLiDB] = deltaYpaper;
    }
  }
  if (!bounds) bounds = make<bRect>();
  bounds->becomes(underPaper);
  recalcBoundsAroundPaper();
}

// Paints from back to front: under-paper, header fields, then the card. With a null g the ground
// is skipped, but the fields and the base still get their call.
void trovProjectView::drawPlainCard(const Ref<uiEvent>& ev, const Ref<bGraphics>& g,
                                    const Ref<bGraphics>& finder) {
  if (g && underPaper) {
    g->setForeColor(palette()->tableColor);
    g->fillRect(underPaper->x(), underPaper->y(), underPaper->w(), underPaper->h(), 0, false);
    g->setForeColor(mathAndGraphics::HSB(backgroundColor, 0, 0, -50));
    g->penWidth = 1;
    g->penHeight = 1;
    g->drawRect(underPaper->x(), underPaper->y(), underPaper->w(), underPaper->h(), 0, false);
  }
  if (fieldNameOfProject) fieldNameOfProject->draw(ev, g, finder);
  if (fieldDueDateOfProject) fieldDueDateOfProject->draw(ev, g, finder);
  // The paper, its drawHeader (nothing here) and its outline, as the card view paints them.
  plixLiDBView::drawPlainCard(ev, g, finder);
  // Refreshed on each drawing, so the button follows a change of sheet without further notice.
  if (myButtonAddField) myButtonAddField->inactif = !addFieldAllowed();
}
