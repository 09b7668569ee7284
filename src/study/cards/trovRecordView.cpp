/*
 * Keeps a card's fields, paper, titles and drawing together. Commands that add, move or change
 * fields only set needDecoration; recalcBounds later runs the decorator through redecorateNow and
 * clears the flag. The first text field in content order has a special role: it gets the title
 * style, gives the page its title and sets the height of the drawn header. Titles have two
 * sources, the stored entries while the page is unbuilt and the live fields afterwards, and both
 * must follow the same rules.
 */
#include "study/cards/trovRecordView.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "canvas/btnTool.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiList.h"
#include "editing/bClipboard.h"
#include "foundation/bColor.h"
#include "foundation/generalUtils.h"
#include "foundation/progress.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undoDrag.h"
#include "framework/undo/undos.h"
#include "graphics/bGraphics.h"
#include "graphics/lowASCII.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/ddStuff.h"
#include "store/pClassID.h"
#include "store/pPoint.h"
#include "store/pTextPresenter.h"
#include "study/document/globTROV.h"
#include "study/records/LiDB.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/fieldOrder.h"
#include "study/records/globPlix.h"
#include "study/records/qelFldImage.h"
#include "study/records/qelFldText.h"

using generalUtils::MU;

trovRecordView::trovRecordView(const String& kind, const String& label)
    : recordKind(kind), headerText(label) {
  keepsUnbuiltEntries = true;
}

Ref<trovRecordView> trovRecordView::create(const Ref<ddID>& id, const String& kind, const String& label) {
  auto page = make<trovRecordView>(kind, label);
  page->Constructor(id, kind, label);
  return page;
}

void trovRecordView::Constructor(const Ref<ddID>& id, const String& kind, const String& label) {
  headerText = label;
  if (!label.empty()) headerSpace = 34;
  decoCorrY = 14;
  ConstructorFirstInit();
  ConstructorInitStyles(kind);
  ConstructorInitPaper();
  // The decorator is given paperZone and its margins are read at once, so the paper must exist
  // first. construct comes after palette, paper and decorator are in place.
  decorator = trovDecoratorPlain::create(Ref<trovView>(selfRef(this)), paperZone, 80);
  // Twice the horizontal margin; drawPlainCard adds half of this to the header's height.
  decorator->firstFieldNeedMarginH = Integer(2 * decorator->margins->x);
  isMultilayered = true;
  construct(id);
  autoCentered = true;
  needDecoration = true;
  setSpriteVisible(0, decorator);
  dontBringToFront = true;
}

void trovRecordView::ConstructorInitStyles(const String& kind) {
  colorPalette = LiDB::newLiDBcolorPalette(kind);
}

void trovRecordView::ConstructorInitPaper() {
  whSaved = make<pPoint>(580, 480);
  // Centred on the world's origin: 580 by 480 starts at (-290, -240).
  paperZone = make<bRect>(make<bPoint>(-580 / 2, -(480 / 2)), whSaved);
  headerSpace = 0;
}

Ref<LiDBcolorPalette> trovRecordView::palette() {
  // Made on demand when the styles step left none; callers such as drawPlainCard use the result
  // without testing it.
  if (!colorPalette) colorPalette = LiDB::newLiDBcolorPalette("zon1");
  return colorPalette;
}

void trovRecordView::linkOtherViewParameters() {
  if (!whSaved) {
    trace::put("BIZARRE: whSaved = nil");
    return;
  }
  if (!stuff) return;
  // A stored size that is no usable point (damaged or hostile file) is replaced by the current one.
  const Variant stored = stuff->at("whSAVED");
  auto point = stored.objectAs<pPoint>();
  // Both sides must be finite, above 0 and below a million. A stored 580 by 0 fails, and so does a
  // NaN, an infinity or a value of another type.
  const bool sound = point && std::isfinite(point->x) && std::isfinite(point->y) && point->x > 0 &&
                     point->y > 0 && point->x < 1e6 && point->y < 1e6;
  if (!sound) {
    if (!stored.isNil()) trace::put("trovRecordView: the value under \"whSAVED\" is not a paper size");
    // Stores the live point itself, so that a later change of the paper's width is also a change
    // of the stored value.
    stuff->setAt("whSAVED", Variant(whSaved));
    point = whSaved;
  }
  // whSaved must be replaced before the paper is tied to it again; otherwise the paper would go on
  // resizing the old point, which is no longer the stored one.
  whSaved = point;
  // The paper keeps its origin: only a width set on the page centres it again.
  if (paperZone) paperZone->encapsulate(paperZone->xy, whSaved);
}

// --- Content

void trovRecordView::colourSharedLabel() {
  // The style is shared by all pages, so the colour left in it may be another page's. It has to be
  // set again before each new field uses it.
  if (globPlix::styLabel) globPlix::styLabel->setValue("color", Variant(palette()->textColors[0]));
}

Ref<qelFldText> trovRecordView::addCreateNewField() {
  // Comes first because both branches below read the shared label style: the title copies it, the
  // other fields pass it on.
  colourSharedLabel();
  Ref<qelFldText> f = qelFldText::create();
  f->myView = selfRef(this);
  // The new field is not in the content yet, so finding no text field means that this one becomes
  // the title. Picture fields do not count.
  if (!findFirstField()) {
    // The title's size and weight go into fresh copies; setting them on the shared styles would
    // change every other field that uses those.
    auto labelStyle = make<someParams>();
    if (globPlix::styLabel) labelStyle->merge(globPlix::styLabel);
    labelStyle->setValue("size", Variant(Integer(16)));
    labelStyle->setValue("bold", Variant(true));
    auto valueStyle = make<someParams>();
    if (globPlix::styOthers) valueStyle->merge(globPlix::styOthers);
    valueStyle->setValue("size", Variant(Integer(18)));
    valueStyle->setValue("bold", Variant(true));
    f->prepareNew("ficheTitle", labelStyle, "", valueStyle, 0, false);
    f->dontEdit = false;
    f->dontClip = false;
    f->decorationCode = 4;
    f->sideLabel = true;
    if (f->myLabel) f->myLabel->changeExplicText(MU("xptx_title"), 12, 1);
    if (f->myValue) f->myValue->changeExplicText(MU("xptx_titleval"), 12, 1);
  } else {
    f->prepareNew("", globPlix::styLabel, "", globPlix::styOthers, 50, false);
    f->decorationCode = 4;
    f->sideLabel = false;
    if (f->myLabel) f->myLabel->changeExplicText(MU("xptx_label"), 12, 1);
    if (f->myValue) f->myValue->changeExplicText(MU("xptx_value"), 12, 1);
  }
  newIDforObject(f);
  return f;
}

Ref<qelFldImage> trovRecordView::addCreateNewImgField() {
  colourSharedLabel();
  Ref<qelFldImage> f = qelFldImage::create();
  f->myView = selfRef(this);
  f->prepareNew("", globPlix::styLabel, nullptr, 0, false);
  if (f->myLabel) f->myLabel->changeExplicText(MU("xptx_image"), 12, 1);
  newIDforObject(f);
  return f;
}

void trovRecordView::addNewField(const Ref<uiEvent>& ev) {
  selectClear(ev);
  Ref<qelFldText> f = addCreateNewField();
  actionInsert(ev, f, MU("undoNewFld"));
  needDecoration = true;
  selectAndOpenEditor(ev, f, true);
}

void trovRecordView::addNewImgField(const Ref<uiEvent>& ev) {
  selectClear(ev);
  Ref<qelFldImage> f = addCreateNewImgField();
  actionInsert(ev, f, MU("undoNewFld"));
  needDecoration = true;
  selectAndOpenEditor(ev, f, true);
}

void trovRecordView::loadDefaultContent() {
  // Only text fields are counted below: a page that holds just pictures or notes still receives
  // the two default fields.
  trovView::loadDefaultContent();
  if (!content().objects()) return;
  Integer texts = 0;
  for (const Ref<uiSprite>& s : content().objects()->spList) {
    if (cast<qelFldText>(s)) ++texts;
    Wait::backgroundYield();
  }
  if (texts > 0) return;
  // The order matters: the first call finds no text field and makes the title, and once that is
  // added the second call makes an ordinary labelled field.
  content().objects()->add(addCreateNewField());
  content().objects()->add(addCreateNewField());
  needDecoration = true;
}

void trovRecordView::linkLoadedContent() {
  needDecoration = true;
}

Ref<qelObject> trovRecordView::newAnyObject(const Ref<pClassID>& code) {
  // The record fields are tried first; a code that LiDB gives no field for goes on to the general
  // page.
  if (Ref<qelObject> field = LiDB::newField(code)) {
    field->myView = selfRef(this);
    return field;
  }
  return trovView::newAnyObject(code);
}

// Follows content order, so moving a field above the others can change the title, the header's
// height and the style given to the next new field.
Ref<qelFldText> trovRecordView::findFirstField() {
  if (!content().objects()) return nullptr;
  for (const Ref<uiSprite>& s : content().objects()->spList)
    if (Ref<qelFldText> f = cast<qelFldText>(s)) return f;
  return nullptr;
}

Ref<qelField> trovRecordView::findField(const String& label) {
  if (!content().objects()) return nullptr;
  for (const Ref<uiSprite>& s : content().objects()->spList) {
    Ref<qelField> f = cast<qelField>(s);
    if (f && f->isLabel(label)) return f;
    Wait::backgroundYield();
  }
  return nullptr;
}

String trovRecordView::findFieldValue(const String& label) {
  Ref<qelField> f = findField(label);
  // An empty result means either that no field has this label or that its value is empty; use
  // findField to tell them apart.
  return f ? f->value() : String();
}

Integer trovRecordView::getFieldIndex(const Ref<qelField>& field, const Ref<qelList>& list) {
  return fieldOrder::indexIn(field, list);
}

// --- Commands and hooks

void trovRecordView::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  if (Ref<btnTool> button = cast<btnTool>(sender)) {
    if (sameText(button->kind, "ico NEWFIELD")) {
      addNewField(ev);
      return;
    }
    if (sameText(button->kind, "ico NEWFIELDIMA")) {
      addNewImgField(ev);
      return;
    }
  }
  trovView::action(ev, sender, command);
}

bool trovRecordView::createMyButtons(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<qelInterface> chrome = stage ? cast<qelInterface>(stage->theInterface) : nullptr;
  myButtons = globTROV::createSharedButtonsList(myButtons, chrome, globTROV::globBtnReference("recordView"));
  return true;
}

bool trovRecordView::clipPasteSpecial(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  // Only a clipboard with a picture is handled. Otherwise false is returned before the selection
  // or the content is touched.
  if (!clip || !clip->cPic) return false;
  selectClear(ev);
  Ref<qelFldImage> f = addCreateNewImgField();
  actionInsert(ev, f, MU("undoNewFld"));
  selectAndOpenEditor(ev, f, true);
  // The picture is put in after the field has been inserted and opened, in place of the empty
  // value it was created with.
  if (f->myValue) f->myValue->changeSrcData(clip->cPic);
  needDecoration = true;
  mustRedraw(ev, 0);
  return true;
}

void trovRecordView::selectionToFront(const Ref<qelList>& list) {
  // The card page stops here, as its Constructor sets the flag. The rest serves pages that clear
  // it, such as trovQAview.
  if (dontBringToFront) return;
  // A card may be titled by its first text field: a selected field brought after it, which records no
  // change, may leave another one first.
  const Ref<qelFldText> first = findFirstField();
  trovView::selectionToFront(list);
  // Compares identity, not text: another field in first place is reported even if both hold the
  // same value.
  if (findFirstField().get() != first.get()) titleSourceChanged();
}

void trovRecordView::internalChange(const Ref<uiEvent>& ev, const Variant& value) {
  trovView::internalChange(ev, value);
  needDecoration = true;
  mustRedraw(ev, 0);
}

void trovRecordView::contentPostProcessing(const std::vector<Ref<qelObject>>& objects, bool inserted) {
  trovView::contentPostProcessing(objects, inserted);
  needDecoration = true;
}

Ref<undoContext> trovRecordView::undo(const Ref<uiEvent>& ev, const Ref<undoContext>& record) {
  // The base class acts first; the layout is marked as due afterwards, for the content as the undo
  // has left it.
  Ref<undoContext> back = trovView::undo(ev, record);
  needDecoration = true;
  return back;
}

bool trovRecordView::keyDown(const Ref<uiEvent>& ev, const String& key) {
  // An empty key has no first character, so it counts as code 0 and goes to the base class.
  const Integer code = key.empty() ? 0 : Asc(key);
  if (code == 30 || code == 31) {
    // Code 30 gives 1 - 2 * 1 = -1 and code 31 gives 1 - 0 = 1. The key counts as handled even
    // when no field could move.
    moveManyFld(ev, 1 - 2 * (31 - code));
    return true;
  }
  return trovView::keyDown(ev, key);
}

void trovRecordView::moveFld(const Ref<qelField>& field, Integer direction) {
  fieldOrder::stepField(content().objects(), field, direction);
}

void trovRecordView::moveManyFld(const Ref<uiEvent>& ev, Integer direction) {
  if (!fieldOrder::moveSelected(ev, selfRef(this), direction)) return;
  needDecoration = true;
  mustRedraw(ev, 0);
}

// --- Layout

void trovRecordView::redecorateNow() {
  if (!needDecoration) return;
  if (decorator) decorator->arrange();
  // Cleared after arrange, so a mark set while the decorator works does not cause a second run.
  needDecoration = false;
}

void trovRecordView::recalcBounds() {
  // Must come before the paper is read, so that the bounds are taken from the arranged card.
  redecorateNow();
  if (!bounds) bounds = make<bRect>();
  if (paperZone) bounds->becomes(paperZone);
  recalcBoundsAroundPaper();
}

// Only widens bounds that the caller has already set. Fields are left out: on the card page the
// paper stands for them, and trovQAview has added its cards before calling.
void trovRecordView::recalcBoundsAroundPaper() {
  if (!content().objects() || !bounds) return;
  for (const Ref<uiSprite>& s : content().objects()->spList) {
    if (s && !cast<qelField>(s))
      if (Ref<bRect> b = s->getBounds()) bounds->addRect(b);
    Wait::backgroundYield();
  }
}

// --- Properties

Ref<someParams> trovRecordView::propExtract(const Ref<uiEvent>&, const Ref<someParams>& params) {
  Ref<someParams> bag = params ? params : make<someParams>();
  if (paperZone) bag->setValue("paperWidth", Variant(paperZone->w()));
  return bag;
}

void trovRecordView::propApply(const Ref<uiEvent>&, const Ref<someParams>& params) {
  if (!params) return;
  if (params->itHas("paperWidth") && paperZone) {
    // itis holds the value that itHas has just found, so it must be read before any other lookup
    // in the bag.
    const Integer w = params->itis.integerValue();
    paperZone->setW(w);
    // Centres the paper on the origin again and keeps x whole: 580 gives -290, and 581 gives -291
    // because 290.5 is rounded up.
    paperZone->setX(-std::ceil(w / 2.0));
  }
  needDecoration = true;
}

// --- Titles

namespace {
// The text stored under the key, or nothing when no text object is stored there (the field would then
// make its own).
std::optional<String> storedText(ddStuff& bag, const char* key) {
  if (auto t = bag.at(key).objectAs<pTextPresenter>()) return t->xtractData("");
  return std::nullopt;
}
}  // namespace

const std::optional<trovRecordView::storedTitleFields>& trovRecordView::storedTitles() {
  if (storedTitlesRead_) return storedTitles_;
  // Set before the work starts, so that a failed reading is remembered too and is not repeated for
  // every title.
  storedTitlesRead_ = true;
  Ref<ddDepot> store = privID ? privID->dd.lock() : Ref<ddDepot>();
  if (!store || !content().contentID) return storedTitles_;
  storedTitleFields found;
  bool text = false;
  // The entries as loadContent builds them: a second listing of a record is skipped.
  std::unordered_set<Integer> seen;
  // Stops as soon as both answers are known. With "Q" stored first and "R" second, the first entry
  // is both the first text field and the "Q", so the second one is never opened.
  for (Integer i = 0; i <= content().contentID->uBound() && !(text && found.hasQ); ++i) {
    if (!seen.insert(content().contentID->get(i)).second) continue;
    Ref<ddID> id = content().contentID->get(store, i);
    if (!id) continue;
    auto bag = make<ddStuff>();
    bag->setGather(id);
    auto code = bag->at("CLASS").objectAs<pClassID>();
    if (!code) continue;
    const bool isText = sameText(code->k4, "mFDT") || sameText(code->k4, "mFLD");
    // A choice field is a text field whose value it makes itself: the built page answers.
    if (sameText(code->k4, "mFDC")) return storedTitles_;
    // Entries that are no fields, such as notes, cannot give a title and are passed over.
    if (!isText && !sameText(code->k4, "mFDI")) continue;
    const std::optional<String> label = storedText(*bag, "LABEL");
    // One missing label or value makes the whole stored answer void, because the built field might
    // show something else.
    if (!label) return storedTitles_;
    // Stays unset for a picture field, which is not the same as a text field with an empty value;
    // trovQAview depends on the difference.
    std::optional<String> value;
    if (isText) {
      value = storedText(*bag, "VALUE");
      if (!value) return storedTitles_;
      if (!text) {
        text = true;
        found.firstLabel = *label;
        found.firstValue = *value;
      }
    }
    if (!found.hasQ && *label == "Q") {
      found.hasQ = true;
      found.qValue = value;
    }
  }
  if (text) storedTitles_ = found;
  return storedTitles_;
}

String trovRecordView::myInsideTitle() {
  // Both are reset first, so that a label from an earlier call cannot turn up in a title that has
  // none now.
  myAlternateTitle.clear();
  alternateTitleField.reset();
  return content().answer<String>(
      [this]() -> std::optional<String> {
        const std::optional<storedTitleFields>& stored = storedTitles();
        if (!stored) return std::nullopt;
        // The stored label is already at hand and is kept as text; the built branch below keeps
        // only a weak reference, which alternateTitle resolves if it is needed.
        myAlternateTitle = Trim(stored->firstLabel);
        return stored->firstValue.empty() ? trovView::myInsideTitle() : stored->firstValue;
      },
      [this] {
        Ref<qelFldText> f = findFirstField();
        if (!f) return trovView::myInsideTitle();
        alternateTitleField = f;
        const String value = f->value();
        return value.empty() ? trovView::myInsideTitle() : value;
      });
}

String trovRecordView::alternateTitle() {
  // Has meaning only after myInsideTitle, which sets the source. The label is read once and kept,
  // so a second call returns the same text although the reference has been dropped.
  if (Ref<qelFldText> f = alternateTitleField.lock()) myAlternateTitle = Trim(f->label());
  alternateTitleField.reset();
  return myAlternateTitle;
}

String trovRecordView::myTitle() {
  String t = myInsideTitle();
  // A bare number says little in a list: value "12" under the label "Chapter" gives "Chapter" here
  // and "Chapter 12" in myBetterTitle. Without a label the number stays.
  if (IsNumeric(t))
    if (String label = alternateTitle(); !label.empty()) t = std::move(label);
  return Trim(lowASCII::stripLowAscii(t, 4));
}

String trovRecordView::myBetterTitle() {
  String t = myInsideTitle();
  if (IsNumeric(t)) {
    const String label = alternateTitle();
    // A number without a label gets the untitled prefix instead, and here the number itself is
    // always kept.
    t = (label.empty() ? myUntitledPrefix : Trim(lowASCII::stripLowAscii(label, 4)) + " ") + t;
  }
  return Trim(lowASCII::stripLowAscii(t, 4));
}

void trovRecordView::translateContent(Integer fromLanguage, Integer toLanguage) {
  if (!content().objects()) return;
  for (const Ref<uiSprite>& s : content().objects()->spList) {
    Ref<qelField> f = cast<qelField>(s);
    if (!f) continue;
    String key = f->myTag ? f->myTag->text : String();
    if (key.empty()) {
      // A field without a tag is traced back from its label in the old language. The key found is
      // kept in the tag, so the next translation no longer depends on the label's wording.
      key = generalUtils::MUval2tag(f->label(), fromLanguage).stringValue();
      if (f->myTag) f->myTag->text = key;
    }
    const String text = key.empty() ? String() : MU(key, toLanguage);
    // A label with no known key or no translation, such as one the user typed, stays as it is.
    if (!text.empty() && f->myLabel) f->myLabel->changeSrcData(text);
    Wait::backgroundYield();
  }
}

// --- Drawing and export

void trovRecordView::drawSomeRect(const Ref<bGraphics>& g, Integer x, Integer y, Integer w, Integer h,
                                  const Ref<bColor>& fill, const Ref<bColor>& line, Integer radius) {
  // A nil fill or a nil line leaves that part out, which is how the card draws a border alone or a
  // surface alone. With useLessColor the given colours are replaced by white and light grey.
  if (!g) return;
  if (fill) {
    g->setForeColor(g->useLessColor ? Color(0xFFFFFF) : fill->c);
    g->fillRect(x, y, w, h, radius, false);
  }
  if (line) {
    g->setForeColor(g->useLessColor ? Color(0xE9E9E9) : line->c);
    g->penWidth = 1;
    g->penHeight = 1;
    g->drawRect(x, y, w, h, radius, false);
  }
}

void trovRecordView::drawPlainCard(const Ref<uiEvent>&, const Ref<bGraphics>& g, const Ref<bGraphics>&) {
  if (!g || !paperZone) return;
  Ref<LiDBcolorPalette> pal = palette();
  auto border = make<bColor>(pal->borderColor);
  auto card = make<bColor>(pal->cardColor);
  auto dark = make<bColor>(pal->cardColorDK);
  const double X = paperZone->x(), Y = paperZone->y(), W = paperZone->w(), H = paperZone->h();
  // The header's height follows the title field; 30 stands in when there is no text field or it
  // has no bounds yet.
  Integer T = 30;
  if (Ref<qelFldText> title = findFirstField())
    if (title->selectBounds) T = Integer(title->selectBounds->h());
  const double marginY = decorator && decorator->margins ? decorator->margins->y : 0;
  const Integer needH = decorator ? decorator->firstFieldNeedMarginH : 0;
  const Integer HB = Integer(marginY + T + needH / 2.0);
  const Integer xi = Integer(X), yi = Integer(Y), wi = Integer(W);
  // Drawn 24 higher than the header needs, so that its rounded lower end disappears behind the
  // body painted later. The painting order is therefore fixed: header, tabs, body, joints.
  drawSomeRect(g, xi, yi, wi, HB + 24, dark, border, 24);
  const Integer R = 24;
  const Integer tabH = 2 * R + 10;
  // Three tabs with two gaps of 18. For a width of 580 this is 544 / 3, cut to 181.
  const Integer TW = Integer((W - 36) / 3);
  const Integer TY = Integer(Y + H - tabH);
  // The last tab is placed from the right edge, so the rounding falls into the gap before it: from
  // x = -290 the tabs start at -290, -91 and 109, with gaps of 18 and 19.
  const Integer tabX[3] = {xi, xi + TW + 18, Integer(X + W - TW)};
  for (Integer x : tabX) drawSomeRect(g, x, TY, TW, tabH, card, border, R);
  const Integer BY = Integer(Y + HB);
  // The body ends 29 above the paper's lower edge and the tabs are 58 high, so their lower half
  // shows beneath it.
  const Integer BH = Integer(H - HB - 24 - 5);
  drawSomeRect(g, xi, BY, wi, BH, nullptr, border, 0);
  // Inset by 1 on each side so that the border just drawn stays visible.
  drawSomeRect(g, xi + 1, BY + 1, wi - 2, BH - 2, card, nullptr, 0);
  const Integer JY = BY + BH - 3;
  // Strips 6 high in the card's colour cover the body's lower border where a tab meets it, so that
  // body and tab look like one piece. They are 1 narrower on each side to spare the tab's own
  // border.
  for (Integer x : tabX) drawSomeRect(g, x + 1, JY, TW - 2, 6, card, nullptr, 0);
}

String trovRecordView::exportAsTXT(const Ref<uiEvent>& ev) {
  const String& eol = EndOfLine();
  String s = makeExportTXTHeader(ev);
  progress::progressRun(-1);
  if (content().objects())
    for (const Ref<uiSprite>& o : content().objects()->spList) {
      // Lines follow content order, which is the card's order; picture fields and notes produce
      // none. The label "Country" with the value "France" gives Country, TAB, France and a line
      // end.
      if (Ref<qelFldText> f = cast<qelFldText>(o)) {
        // A field whose label the pupil left as it came shows its placeholder ("Field"): that is its label.
        String label = f->label();
        if (label.empty() && f->myLabel && f->myLabel->explicText) label = f->myLabel->explicText->tData;
        s += label + "\t" + fieldOrder::exportValue(f->value(), eol) + eol;
      }
      Wait::backgroundYield();
    }
  progress::progressRun(-1);
  return s;
}
