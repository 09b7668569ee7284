/*
 * Builds the free-standing cards of a question page and keeps every field in card form, whether it
 * is new, loaded, inserted or cloned. These paths all end in moveAndResizeQA, which places a card
 * and then has globTROV recalculate it. Bounds come from the cards themselves, since the paper is
 * an empty rectangle. The clipboard commands first pass through clipFILTERING and reach the base
 * class only when no field takes part.
 */
#include "study/cards/trovQAview.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/document/globTROV.h"
#include "study/records/globPlix.h"
#include "study/records/qelFldText.h"

trovQAview::trovQAview(const String& kind, const String& label) : trovRecordView(kind, label) {}

Ref<trovQAview> trovQAview::create(const Ref<ddID>& id, const String& kind, const String& label) {
  auto page = make<trovQAview>(kind, label);
  page->Constructor(id, kind, label);
  return page;
}

void trovQAview::Constructor(const Ref<ddID>& id, const String& kind, const String& label) {
  headerText = label;
  if (!label.empty()) headerSpace = 28;
  ConstructorFirstInit();
  ConstructorInitStyles(kind);
  ConstructorInitPaper();
  // The decorator is given paperZone, so the paper step must come first; construct follows once
  // palette, paper and decorator exist.
  decorator = trovQAdecorator::create(Ref<trovView>(selfRef(this)), paperZone, 80);
  isMultilayered = true;
  construct(id);
  autoCentered = true;
  needDecoration = true;
  setSpriteVisible(0, decorator);
  // The cards lie freely, so selecting one may change their order. The base class's
  // selectionToFront then checks whether another text field has become the first one.
  dontBringToFront = false;
}

void trovQAview::ConstructorInitPaper() {
  // Empty but not nil, so code that tests paperZone still works. whSaved stays nil here, and
  // linkOtherViewParameters therefore returns before it reads or stores a size.
  paperZone = make<bRect>();
}

Ref<qelFldText> trovQAview::addCreateNewFieldQA(const String& tag) {
  Ref<qelFldText> card = qelFldText::create();
  card->myView = selfRef(this);
  card->prepareNew(tag, globPlix::styLabelLocked, "", globPlix::styLocked, 120, false);
  card->dontQuestion = sameText(tag, "Q");
  globTROV::QAsetPaint(card, palette());
  newIDforObject(card);
  card->dontDrag = false;
  card->dontShowLabel = true;
  card->asACard = true;
  // The card is not in the content yet, so an empty list means that it is the first one. Callers
  // that make several cards must add each before asking for the next.
  moveAndResizeQA(card, !content().objects() || content().objects()->spList.empty(), true);
  card->dontClip = true;
  return card;
}

// By default the first card spans x from -360 to 40 and any other starts at -40, 80 units of
// overlap, but 80 lower. A field without a loc gets the default place even when resetPlace is
// false.
void trovQAview::moveAndResizeQA(const Ref<qelField>& field, bool isFirst, bool resetPlace) {
  if (!field) return;
  double x = isFirst ? -360 : -40;
  double y = isFirst ? -100 : -20;
  if (!resetPlace && field->loc) {
    // Whole pixels; a damaged file's position beyond Integer stops at its end.
    x = toInteger(field->loc->x);
    y = toInteger(field->loc->y);
  }
  field->moveAndResize(x, y, 400, 0);
  globTROV::QArecalcCard(field);
}

void trovQAview::extraCareToConvertFieldsIntoCards(bool resetPlace) {
  if (!content().objects()) return;
  // The loop walks a copy, so a change to the content's list while it runs cannot invalidate the
  // iteration.
  const std::vector<Ref<uiSprite>> objects = content().objects()->spList;
  for (size_t i = 0; i < objects.size(); ++i) {
    if (Ref<qelField> f = cast<qelField>(objects[i])) {
      f->dontDrag = false;
      f->dontClip = true;
      f->dontEdit = false;
      f->dontShowLabel = true;
      f->decorationCode = 0;
      moveAndResizeQA(f, i == 0, resetPlace);
      globTROV::QAsetPaint(f, palette());
      f->dontQuestion = f->label() == "Q";
    }
    Wait::backgroundYield();
  }
  needDecoration = true;
}

void trovQAview::loadDefaultContent() {
  // Calls trovView directly: the record page's version would add its title and label fields
  // instead of cards.
  trovView::loadDefaultContent();
  if (!content().objects() || !content().objects()->spList.empty()) return;
  struct card {
    const char* tag;
    const char* hint;
  } cards[] = {{"Q", "laQuestion"}, {"R", "laReponse"}};
  for (const card& c : cards) {
    Ref<qelFldText> f = addCreateNewFieldQA(c.tag);
    if (f->myValue) f->myValue->changeExplicText(generalUtils::MU(c.hint), 12, 1);
    // Added inside the loop, so that the second call finds a filled list and puts "R" at the other
    // default place.
    content().objects()->add(f);
    f->decorationCode = 0;
    // The text and the decoration code changed after the card was first calculated, so it is
    // calculated again.
    globTROV::QArecalcCard(f);
  }
  needDecoration = true;
}

void trovQAview::linkLoadedContent() {
  extraCareToConvertFieldsIntoCards(false);
}

void trovQAview::contentPostProcessing(const std::vector<Ref<qelObject>>&, bool inserted) {
  if (inserted) extraCareToConvertFieldsIntoCards(false);
}

void trovQAview::contentCloneUpdate() {
  trovRecordView::contentCloneUpdate();
  extraCareToConvertFieldsIntoCards(false);
}

String trovQAview::myInsideTitle() {
  // Read from the store while the page is not built, unless the "Q" field is a picture field.
  return content().answer<String>(
      [this]() -> std::optional<String> {
        const std::optional<storedTitleFields>& stored = storedTitles();
        // A "Q" without a stored text is not a text field; only the built field can give its
        // value, so the stored answer is declined.
        if (!stored || (stored->hasQ && !stored->qValue)) return std::nullopt;
        if (stored->hasQ && !stored->qValue->empty()) return *stored->qValue;
        return trovRecordView::myInsideTitle();
      },
      [this] {
        if (content().objects())
          for (const Ref<uiSprite>& s : content().objects()->spList) {
            Ref<qelField> f = cast<qelField>(s);
            if (f && f->label() == "Q") {
              const String value = f->value();
              if (!value.empty()) return value;
              // Only the first "Q" counts, even when it is empty. storedTitles follows the same
              // rule, so the title is the same before and after the page is built.
              break;
            }
          }
        return trovRecordView::myInsideTitle();
      });
}

bool trovQAview::createMyButtons(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<qelInterface> chrome = stage ? cast<qelInterface>(stage->theInterface) : nullptr;
  myButtons = globTROV::createSharedButtonsList(myButtons, chrome, globTROV::globBtnReference("q&aView"));
  return true;
}

void trovQAview::internalChange(const Ref<uiEvent>& ev, const Variant&) {
  needDecoration = true;
  mustRedraw(ev, 0);
}

void trovQAview::recalcBounds() {
  if (!bounds) bounds = make<bRect>();
  // Starts from nothing, not from the paper: the bounds are the union of the cards, then of the
  // other objects. A page without objects keeps empty bounds.
  bounds->empty();
  if (content().objects())
    for (const Ref<uiSprite>& s : content().objects()->spList) {
      if (Ref<qelField> f = cast<qelField>(s)) {
        globTROV::QArecalcCard(f);
        if (f->selectBounds) bounds->addRect(f->selectBounds);
      }
      Wait::backgroundYield();
    }
  needDecoration = false;
  recalcBoundsAroundPaper();
}

bool trovQAview::clipFILTERING(bool onSelection, const Ref<bClipboard>& clip) {
  bool field = false;
  if (onSelection) {
    if (content().selection)
      for (const Ref<uiSprite>& s : content().selection->spList) {
        if (cast<qelField>(s)) field = true;
        Wait::backgroundYield();
      }
  } else {
    // Without a clipboard argument the shared one is examined.
    Ref<bClipboard> from = clip ? clip : uiEditUtils::theClipboard();
    if (from)
      for (const Variant& v : from->cObj) {
        if (v.objectAs<qelField>()) field = true;
        Wait::backgroundYield();
      }
  }
  if (field) trace::beepError();
  return field;
}

bool trovQAview::clipCut(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  // The filter runs first and short-circuits: with a field in the selection the command returns
  // false and the base class is not called.
  return !clipFILTERING(true) && trovRecordView::clipCut(ev, clip);
}

bool trovQAview::clipCopy(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  return !clipFILTERING(true) && trovRecordView::clipCopy(ev, clip);
}

bool trovQAview::clipDuplicate(const Ref<uiEvent>& ev) {
  return !clipFILTERING(true) && trovRecordView::clipDuplicate(ev);
}

bool trovQAview::clipClear(const Ref<uiEvent>& ev) {
  return !clipFILTERING(true) && trovRecordView::clipClear(ev);
}

bool trovQAview::clipPaste(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  // Passes clip on, so that the clipboard examined is the one that would be pasted.
  return !clipFILTERING(false, clip) && trovRecordView::clipPaste(ev, clip);
}
