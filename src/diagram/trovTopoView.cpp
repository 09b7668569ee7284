#include "diagram/trovTopoView.h"

#include <typeinfo>

#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "diagram/trovBox.h"
#include "diagram/trovLink.h"
#include "foundation/bGContext.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelListLayered.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "platform/KeptDrawing.h"
#include "platform/Strings.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "study/chrome/trovInterface.h"
#include "study/document/globTROV.h"

using generalUtils::MU;

trovTopoView::trovTopoView() = default;

// --- Objects

Ref<qelObject> trovTopoView::newAnyObject(const Ref<pClassID>& code) {
  // The objects the page reads as it opens are bound to their records at once.
  if (code && sameText(code->k4, "TBOX"))
    return readingContent_ ? trovBox::createToRead(selfRef(this)) : trovBox::create(selfRef(this), "rect");
  if (code && sameText(code->k4, "LINK"))
    return readingContent_ ? trovLink::createToRead(selfRef(this)) : trovLink::create(selfRef(this), nullptr);
  return trovView::newAnyObject(code);
}

void trovTopoView::placeNewObject(const Ref<uiEvent>& ev, const Ref<qelObject>& obj) {
  if (!obj) return;
  newIDforObject(obj);
  if (Ref<trovBox> box = cast<trovBox>(obj)) {
    double x = ev ? ev->mousex : 0;
    double y = ev ? ev->mousey : 0;
    // The event itself turns to page units, so that the box's editor reads the click where the box lies.
    if (ev && ctx) {
      ui::mouse2world(ev, ctx);
      x = ev->mousex;
      y = ev->mousey;
    }
    actionInsert(ev, box, MU("undoNewBox"));
    box->moveTo(x, y);
    box->recalcIntern();
    openEditor(ev, box, false, false);
  } else if (isLinkObject(obj)) {
    actionInsert(ev, obj, MU("undoNewLink"));
  }
  if (ev && ev->stage.lock()) mustRedraw(ev, 0);
}

// --- Loading

void trovTopoView::readTitleNumber() {
  Ref<ddDepot> store = privID ? privID->dd.lock() : Ref<ddDepot>();
  Integer number = 0;
  if (stuff)
    if (auto stored = stuff->at("TITLEBOX-ID").objectAs<ddID>()) number = stored->no;
  // The store hands back the identifier object it shares with the box of that number: the page keeps a
  // copy of its own under the key, so that a new title number never renumbers a box.
  currentTitleBoxID = make<ddID>(store, number);
  if (stuff) stuff->setAt("TITLEBOX-ID", Variant(Ref<Object>(currentTitleBoxID)));
}

void trovTopoView::contentDeferred() {
  trovView::contentDeferred();
  // The title's number is the record's, whether the boxes are built or not.
  readTitleNumber();
}

void trovTopoView::loadContent() {
  readTitleNumber();
  struct endOfReading {
    bool& reading;
    ~endOfReading() { reading = false; }
  } reading{readingContent_};
  readingContent_ = true;
  trovView::loadContent();
}

void trovTopoView::linkLoadedContent() {
  reasignTopoLinkObj();
  boxTitleSearch();
}

// --- Title box

Integer trovTopoView::titleNumber() const {
  return currentTitleBoxID ? currentTitleBoxID->no : 0;
}

void trovTopoView::setTitleNumber(Integer number) {
  if (!currentTitleBoxID) {
    currentTitleBoxID = make<ddID>(privID ? privID->dd.lock() : Ref<ddDepot>(), number);
    if (stuff) stuff->setAt("TITLEBOX-ID", Variant(Ref<Object>(currentTitleBoxID)));
  }
  currentTitleBoxID->no = number;
}

void trovTopoView::boxTitleDefine(const Ref<trovBox>& box) {
  if (!box) {
    trace::put("makeThisBoxMyTitle(NIL)  ....this should probably not happen??");
    setTitleNumber(0);
  } else if (Ref<ddID> id = box->pID()) {
    trace::put("boxTitleDefine(BOX<>NIL)... Stuffé, with ID (OK)");
    setTitleNumber(id->no);
  } else {
    trace::put("boxTitleDefine(BOX<>NIL)... MAIS pas encore Stuffé, donc, on ne peut pas prendre son ID");
  }
  setTitleBox(box);
}

void trovTopoView::setTitleBox(const Ref<trovBox>& box) {
  // The page's title follows its title box, and choosing one (the "t" key) records no change and edits
  // no text: the indexes listing the page are told here.
  if (box.get() != currentTitleBox.get()) titleSourceChanged();
  currentTitleBox = box;
}

void trovTopoView::boxTitleSearch() {
  const Integer number = titleNumber();
  if (number == 0) return;
  if (currentTitleBox) {
    if (Ref<ddID> id = currentTitleBox->pID()) setTitleNumber(id->no);
    return;
  }
  for (const Ref<uiSprite>& s : content().objects()->spList) {
    Ref<trovBox> box = cast<trovBox>(s);
    if (!box) continue;
    box->iWillBeTheTitle = false;
    Ref<ddID> id = box->pID();
    if (id && id->no == number) {
      setTitleBox(box);
      return;
    }
  }
}

void trovTopoView::contentPostProcessing(const std::vector<Ref<qelObject>>& objs, bool inserted) {
  if (inserted)
    linkEndsGiveBackTo(objs);
  else
    linkEndsFreeFrom(objs);
  if (!inserted && currentTitleBox)
    for (const Ref<qelObject>& o : objs)
      if (o.get() == static_cast<qelObject*>(currentTitleBox.get())) {
        setTitleBox(nullptr);
        break;
      }
  boxTitleSearch();
}

String trovTopoView::myInsideTitle() {
  // The title box is found among the page's objects, built for it.
  boxTitleSearch();
  if (!currentTitleBox) return trovView::myInsideTitle();
  if (Ref<ddID> id = currentTitleBox->pID()) setTitleNumber(id->no);
  const String text = currentTitleBox->myEditor ? currentTitleBox->myEditor->text() : String();
  return text.empty() ? trovView::myInsideTitle() : text;
}

Ref<someParams> trovTopoView::propExtract(const Ref<uiEvent>&, const Ref<someParams>& bag) {
  Ref<someParams> out = bag ? bag : make<someParams>();
  out->setValue(Variant("BoxMadeTitle"), Variant(titleNumber()));
  return out;
}

void trovTopoView::propApply(const Ref<uiEvent>&, const Ref<someParams>& props) {
  if (!props || !props->itHas("BoxMadeTitle")) return;
  setTitleBox(nullptr);
  setTitleNumber(props->itis.integerValue());
  boxTitleSearch();
}

// --- Drawing

bool trovTopoView::stylePanelShown(const Ref<uiEvent>& ev) {
  if (!isStylePanel) return false;
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<trovInterface> chrome = stage ? cast<trovInterface>(stage->theInterface) : nullptr;
  if (!chrome) return false;
  Ref<optionalInternalPanel> band = chrome->optionalPanels[3];
  // A hidden band shows no panel.
  if (!band || !band->visible || !band->panelDisplayed) return false;
  return isStylePanel(band->panelDisplayed);
}

void trovTopoView::drawTitleHalo(const Ref<uiEvent>& ev, const Ref<bGraphics>& view) {
  if (!currentTitleBox || !view || view->forPrinting) return;
  Ref<bRect> around = currentTitleBox->getBounds();
  if (!around || !stylePanelShown(ev)) return;
  auto r = make<bRect>();
  r->becomes(around);
  r->inflateXY(20, 20);
  view->setForeColor(mathAndGraphics::HSB(backgroundColor, 0, 0, -8));
  view->setPen(5);
  view->drawRect(r, 0, false);
}

namespace {
// Whether a window frame may pass over the object without calling it: a box or a link (of exactly that
// kind: another kind may draw otherwise) whose own draw would find it outside the frame's area.
bool passedOverInFrame(const uiSprite& s, const void* data) {
  const qelWindowArea& area = *static_cast<const qelWindowArea*>(data);
  const std::type_info& kind = typeid(s);
  if (&kind == &typeid(trovBox)) {
    const auto& box = static_cast<const trovBox&>(s);
    return !box.myView.expired() && box.outsideArea(area);
  }
  if (&kind == &typeid(trovLink)) {
    const auto& link = static_cast<const trovLink&>(s);
    return !link.myView.expired() && link.outsideArea(area);
  }
  return false;
}

// The page's objects are passed over that way while the frame lasts.
struct passingOver {
  qelListLayered* list = nullptr;
  uiList::skipTest skips = nullptr;
  const void* data = nullptr;
  const bGraphics* on = nullptr;
  passingOver(qelListLayered* l, const qelWindowArea* area, const bGraphics* view) : list(l) {
    if (!list) return;
    skips = list->drawSkips;
    data = list->drawSkipsData;
    on = list->drawSkipsOn;
    list->drawSkips = passedOverInFrame;
    list->drawSkipsData = area;
    list->drawSkipsOn = view;
  }
  ~passingOver() {
    if (!list) return;
    list->drawSkips = skips;
    list->drawSkipsData = data;
    list->drawSkipsOn = on;
  }
  passingOver(const passingOver&) = delete;
  passingOver& operator=(const passingOver&) = delete;
};
}  // namespace

void trovTopoView::drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                               const Ref<bGraphics>& finder) {
  // The link tool's target marks outlive it only until the first drawing after another tool is chosen.
  if (cleanUpFlewed && !linkToolIsCurrent()) {
    for (const Ref<uiSprite>& s : content().objects()->spList)
      if (auto o = cast<qelObject>(s)) o->flewedOver = false;
    cleanUpFlewed = false;
  }
  // A redraw mostly draws what the one before drew: on the window, what is drawn is compared with that, and
  // only where they differ is painted again. What was recorded goes down even when a drawing throws.
  // The finder is drawn whole every frame too, for the next hit tests: it is kept the same way, its
  // colours being each object's own from one frame to the next.
  KeptDrawing::Frame kept, keptFinder;
  if (view && view->g && !view->forPrinting) kept.begin(keptDrawing(), *view->g);
  if (finder && finder->g && !finder->forPrinting) keptFinder.begin(keptFinderDrawing(), *finder->g);
  // The objects far from the window are passed over without being called, as their draw would leave at
  // once. The area is the surface's own, the same for every object: without a context of its own, each
  // object's draw reads its own page's.
  const qelWindowArea area = windowArea(view);
  auto* layered = dynamic_cast<qelListLayered*>(content().objects().get());
  passingOver skipping(layered && view && view->c && !area.everything ? layered : nullptr, &area, view.get());
  // Beneath every object of the page.
  drawTitleHalo(ev, view);
  trovView::drawVisible(ev, view, finder);
  drawHandles(ev, view, finder);
}

KeptDrawing& trovTopoView::keptDrawing() {
  if (!keptDrawing_) keptDrawing_ = std::make_shared<KeptDrawing>();
  return *keptDrawing_;
}

KeptDrawing& trovTopoView::keptFinderDrawing() {
  if (!keptFinderDrawing_) keptFinderDrawing_ = std::make_shared<KeptDrawing>();
  return *keptFinderDrawing_;
}

// --- Styles and buttons

void trovTopoView::styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) {
  withLinksRecalcAtEnd([&] { trovView::styleApply(ev, style); });
  if (!style || !trovBox::styleKeepsShapes(*style)) reasignTopoLinkObj();
}

bool trovTopoView::createMyButtons(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<qelInterface> chrome = stage ? cast<qelInterface>(stage->theInterface) : nullptr;
  myButtons = globTROV::createSharedButtonsList(myButtons, chrome, globTROV::globBtnReference("topoView"));
  return true;
}
