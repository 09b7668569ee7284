#include "framework/view/qelView.h"

#include <algorithm>
#include <cmath>

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "editing/uiTextEditor.h"
#include "foundation/bAContext.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelListLayered.h"
#include "framework/objects/qelObject.h"
#include "framework/undo/undoStyle.h"
#include "framework/undo/undos.h"
#include "graphics/bGraphics.h"
#include "graphics/gridSystem.h"
#include "platform/Graphics.h"
#include "platform/Printer.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddDepot.h"
#include "store/pGContext.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"

// The content reaches its page through these: the page's own steps stay the page kinds' to override.
class qelView::contentHost final : public pageContentHost {
 public:
  explicit contentHost(qelView& page) : page_(page) {}
  Ref<ddDepot> contentStore() const override {
    return page_.privID ? page_.privID->dd.lock() : Ref<ddDepot>();
  }
  bool contentDefers() const override { return page_.defersContent(); }
  void contentLeft() override { page_.contentDeferred(); }
  void contentLoad() override { page_.loadContent(); }
  void contentJoined() override {
    Ref<qelView> self = selfRef(&page_);
    const Ref<qelList>& objects = page_.content_.objects();
    for (Integer i = 0; i <= objects->uBound(); ++i) {
      if (Ref<qelObject> o = objects->getObj(i)) o->myView = self;
      Wait::backgroundYield();
    }
  }
  void contentWriting(const Ref<ddSerializable>& list) override { page_.prepareSerialize(list); }

 private:
  qelView& page_;
};

qelView::qelView()
    : dropRecipients(make<qelList>()),
      dragObjects(make<qelList>()),
      bounds(make<bRect>()),
      dragOutRect(make<bRect>(0, 0, 0, 0)),
      dragOutRectStop(make<bRect>(0, 0, 0, 0)),
      contentHost_(std::make_unique<contentHost>(*this)),
      content_(*contentHost_) {}

qelView::~qelView() = default;

Ref<qelView> qelView::create(const Ref<ddID>& id) {
  return createKind<qelView>(id);
}

void qelView::construct(const Ref<ddID>& id) {
  if (!id) throw NilObjectException("qelView: a page view needs the identifier of its record");
  bounds = make<bRect>();
  dragOutRect = make<bRect>(0, 0, 0, 0);
  dragOutRectStop = make<bRect>(0, 0, 0, 0);
  zoomScale = {0.75, 0.875, 1.0, 7.0 / 6.0, 4.0 / 3.0};
  curZoom = 2;
  privID = id;
  stuff = make<ddStuff>();
  stuff->setGather(privID);

  if (auto stored = stuff->at("GCONTEXT").objectAs<pGContext>()) {
    ctx = stored;
    // A zoom beyond the steps (a damaged file: 0, a denormal, a huge factor or no number) would scale the
    // page out of every Integer pixel: the nearest step is taken, and the default for no number.
    if (std::isnan(ctx->z))
      ctx->z = 1;
    else
      ctx->z = std::clamp(ctx->z, zoomScale.front(), zoomScale.back());
    // A scroll reads as stored as far as the program can place a page: its content lies where stored
    // places read, and reaches as far again by its sizes. Beyond that (a damaged file: no number, the
    // ends of the Integer range) it is bounded there, and the page's bars still reach back to its content.
    const double reach = 2 * pPoint::farthest * ctx->z;
    ctx->sx = Integer(std::clamp(double(ctx->sx), -reach, reach));
    ctx->sy = Integer(std::clamp(double(ctx->sy), -reach, reach));
    stored->offsetsRead = stored->offsetsNow();
  } else {
    auto fresh = make<pGContext>();
    fresh->sx = 0;
    fresh->sy = 0;
    fresh->z = 1;
    fresh->rot = 1;
    stuff->setAt("GCONTEXT", fresh);
    ctx = fresh;
  }

  printerSettingsSaved = stuff->at("PRINTSETTINGS_OSX", make<pPlainString>()).objectAs<pPlainString>();
  if (!printerSettingsSaved) {
    // A value of another kind under the key (a damaged file): the page keeps an empty setup.
    printerSettingsSaved = make<pPlainString>();
    stuff->setAt("PRINTSETTINGS_OSX", printerSettingsSaved);
  }
  if (!printerSettingsSaved->text.empty()) {
    printerSettings = make<PrinterSetup>();
    printerSettings->setSetupString(printerSettingsSaved->text);
    trace::put("qelView: a saved page setup was found");
  }

  // The lists tell the content, which the page holds, before they are written.
  content_.read(*stuff,
                Ref<ddSerialNoticable>(std::shared_ptr<ddSerialNoticable>(selfRef(this).shared(), &content_)),
                isMultilayered);
  dragObjects = make<qelList>();
  dropRecipients = make<qelList>();

  setSpriteVisible(1, content_.objects());
  content_.start();
}

void qelView::prepareSerialize(const Ref<ddSerializable>& value) {
  content_.writeList(value);
}

void qelView::contentClonePrepare() {
  content_.clearClones();
}

void qelView::contentCloneRegister(const Ref<qelObject>& source, const Ref<qelObject>& clone) {
  content_.registerClone(source, clone);
}

void qelView::contentCloneUpdate() {
  content_.clearClones();
}

void qelView::newIDforObject(const Ref<qelObject>& obj) {
  if (!obj) return;
  obj->myView = selfRef(this);
  Ref<ddDepot> store = privID ? privID->dd.lock() : Ref<ddDepot>();
  if (!store) return;
  if (obj->privID && !obj->privID->belongsTo(store.get())) {
    trace::put("qelView.newIDforObject: " + obj->myName() + " comes from another document");
    obj->linkNone();
  }
  if (!obj->privID) obj->setPID(store->asIDsystem());
}

void qelView::ddDetach() {
  if (stuff) stuff->markDead(true);
}

void qelView::ddAttach() {
  if (stuff) stuff->markDead(false);
}

Integer qelView::pID() const {
  return privID ? privID->no : 0;
}

String qelView::codeOfView() {
  return PRIVcodeOfView;
}

void qelView::setCodeOfView(const String& code) {
  PRIVcodeOfView = code;
}

// --- Entering and leaving

void qelView::viewEntering(const Ref<uiEvent>& ev) {
  if (!lastTool) lastTool = theTools::theToolEditing;
  toolForce(ev, lastTool);
  gotFocusLostEditor(ev);
  zoomDirectGet(true);
}

void qelView::viewLeaving(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>();
  patchLostFocusEditor = canvas ? canvas->theEditor : Ref<focusABLE>();
  if (patchLostFocusEditor) canvas->activateEditor(ev, nullptr, false);
}

void qelView::gotFocusLostEditor(const Ref<uiEvent>& ev) {
  Ref<focusABLE> editor = patchLostFocusEditor;
  patchLostFocusEditor = nullptr;
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>();
  if (editor && canvas) canvas->activateEditor(ev, editor, false);
}

// --- Bounds

void qelView::recalcBounds() {
  bounds = make<bRect>();
  recalcBoundsInternal();
}

void qelView::recalcBoundsInternal() {
  if (!bounds) bounds = make<bRect>();
  for (Integer i = 0; i <= content().objects()->uBound(); ++i) {
    if (Ref<qelObject> o = content().objects()->getObj(i)) {
      Ref<bRect> r = o->getBounds();
      if (r && !r->undefined()) bounds->addRect(r);
    }
    Wait::backgroundYield();
  }
}

Ref<bRect> qelView::getBounds() {
  if (!betterBounds) betterBounds = make<bRect>();
  if (!bounds || bounds->undefined()) recalcBounds();
  const bool none = bounds->undefined();
  const double x = none ? 0 : bounds->x();
  const double y = none ? 0 : bounds->y();
  const double w = none ? 0 : bounds->w();
  const double h = none ? 0 : bounds->h();
  betterBounds->becomes(x - 40, y - 40, w + 80, h + 80);
  return betterBounds;
}

void qelView::adjustResized(const Ref<uiEvent>& ev) {
  if (autoCentered) adjustCentered(ev, false, false);
}

// --- Drawing, frames and the layer's other calls

void qelView::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  const bool screen = view && !view->forPrinting;
  if (screen) placeWhenFirstShown(ev, false);
  uiLayer::draw(ev, view, finder);
  // A page that took its extent from this drawing is shown again at its place.
  if (screen && placeWhenFirstShown(ev, true)) mustRedraw(ev, 0);
}

void qelView::drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  // The guides of a drag or a handle in progress, on the view only: the finder has none.
  Ref<gridSystem> guides = theSnapSystem();
  if (view && guides && guides->isActive && theSnapGridIsOn(nullptr)) guides->draw(view, false);
  uiLayer::drawVisible(ev, view, finder);
  if (view && !view->forPrinting && !drawingApart) omniStyleExtract(ev);
}

void qelView::setSpriteVisible(Integer i, const Ref<uiSprite>& s) {
  const Integer slot = std::clamp<Integer>(i, 0, 2);
  if (content().holds(s.get())) {
    // The slot holds no reference of its own: the content may be replaced, or still to be built.
    contentSlot_ = slot;
    uiLayer::setSpriteVisible(slot, nullptr);
    return;
  }
  if (slot == contentSlot_) contentSlot_ = -1;
  uiLayer::setSpriteVisible(slot, s);
}

Ref<uiSprite> qelView::spriteVisible(Integer i) {
  const Integer slot = std::clamp<Integer>(i, 0, 2);
  if (slot == contentSlot_) return content().objects();
  return uiLayer::spriteVisible(slot);
}

bool qelView::outsideWindow(const Ref<bGraphics>& view, double left, double top, double right,
                            double bottom) const {
  return windowArea(view).outside(left, top, right, bottom);
}

qelWindowArea qelView::windowArea(const Ref<bGraphics>& view) const {
  qelWindowArea area;
  const Ref<bGContext> at = view && view->c ? view->c : ctx;
  if (!view || view->forPrinting || !view->g || !at) return area;
  const double z = at->z > 0 ? at->z : 1;
  area.everything = false;
  area.left = -double(at->sx) / z;
  area.right = (double(view->g->Width()) - double(at->sx)) / z;
  area.top = -double(at->sy) / z;
  area.bottom = (double(view->g->Height()) - double(at->sy)) / z;
  return area;
}

void qelView::nextFrame(const Ref<uiEvent>& ev) {
  if (panAnimated && animCTX && ctx) {
    panAnimated = animCTX->pushForward(ctx);
    mustRedraw(ev, 0);
  }
}

void qelView::action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant& command) {
  trace::put("qelView.action: " + command.stringValue());
}

bool qelView::mouseWheel(const Ref<uiEvent>& ev, Integer dx, Integer dy) {
  if (dx != 0) scrollDeltaLine(ev, nullptr, dx, 0);
  if (dy != 0) scrollDeltaLine(ev, nullptr, dy, 1);
  mustRedraw(ev, 0);
  return true;
}

void qelView::scrollTo(const Ref<uiEvent>& ev, Integer x, Integer y, bool b) {
  animStop();
  uiLayer::scrollTo(ev, x, y, b);
}

void qelView::animScroll(Integer x, Integer y) {
  if (!ctx) return;
  if (!animCTX) animCTX = make<bAContext>();
  panAnimated = animCTX->setDestination(ctx, x, y);
}

void qelView::animStop() {
  if (panAnimated) trace::put("qelView.animStop: the scroll animation is abandoned");
  panAnimated = false;
}

void qelView::synchronizeScrollers(const Ref<scrollMetrics>& h, const Ref<scrollMetrics>& v, Integer top,
                                   Integer bottom, Integer left, Integer right) {
  animStop();
  if (h) viewScrollHelper[0] = h;
  if (v) viewScrollHelper[1] = v;
  // The offset follows the chrome's new edges, in Doubles: an offset a far page or a damaged file left at
  // the end of the Integer range stays there.
  if (ctx) {
    auto* record = dynamic_cast<pGContext*>(ctx.get());
    const bool placed = record && record->standsWherePlaced();
    ctx->sx = toInteger(double(ctx->sx) - interfaceLeftWidth + left);
    ctx->sy = toInteger(double(ctx->sy) - interfaceTopHeight + top);
    // The program's place moves with the chrome.
    if (placed) record->offsetsPlaced = record->offsetsNow();
  }
  interfaceTopHeight = top;
  interfaceBotHeight = bottom;
  interfaceLeftWidth = left;
  interfaceRightWidth = right;
  adjustCentered(nullptr, false, false);
}

// --- The drag that moved nothing

void qelView::dragTakeBack(const Ref<uiEvent>& ev) {
  Ref<undoStack> history = undos::getUndoStack(ev);
  Ref<qelDocument> doc = undos::getDocument(ev);
  if (!history || !cancelDrag || history->undoHistory.empty()) return;
  if (history->undoHistory.back() != Ref<undoContext>(cancelDrag)) return;
  history->undoHistory.pop_back();
  cancelDrag->undoActive = false;
  if (history->now == Ref<undoContext>(cancelDrag)) history->now = nullptr;
  history->redoHistory = dragSavedRedo_;
  if (doc) {
    doc->historyLevel = dragSavedLevels_.first;
    doc->savedLevel = dragSavedLevels_.second;
    doc->setChanged(dragSavedChanged_);
  }
}

bool& qelView::snapGridSwitch = winFactory::PRIVtheSnapGridIsOn;

Ref<gridSystem> qelView::theSnapSystem() {
  if (!winFactory::theSnapSystem) winFactory::theSnapSystem = make<gridSystem>(10, true);
  return winFactory::theSnapSystem;
}

bool qelView::theSnapGridIsOn(const Ref<uiEvent>& ev) {
  return winFactory::theSnapGridIsOn() && !(ev && ev->shiftDown);
}

String qelView::countedText(const String& firstKey, size_t n, const String& lastKey) const {
  return generalUtils::MU(firstKey) + Str(Integer(n)) + generalUtils::MU(lastKey);
}
