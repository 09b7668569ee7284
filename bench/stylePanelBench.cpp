// The style side panel on a diagram page: its refresh, which every drawing of the open panel runs and which
// reads the style of the whole selection, with 1, 100 and 1,000 selected boxes and links; then one line
// colour applied to 100 and 1,000 selected objects through the paint sub-panel, and its undo. The peer merges
// the same keys from one QVariantMap per object into one map, and sets and restores a QColor per object
// keeping the former ones, as an undo record keeps them.
#include <QColor>
#include <QVariantMap>
#include <chrono>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "foundation/bColor.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelObject.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "graphics/paintStyle.h"
#include "menus/btnColor.h"
#include "panels/trovPaintStylePanel.h"
#include "panels/trovStylePanel.h"
#include "store/ddDepot.h"
#include "study/document/globTROV.h"
#include "study/records/globElastikers.h"
#include "text/textPresenter.h"
#include "windowBenchSupport.h"

namespace {

class styleBenchDocument : public qelDocument {};

// half boxes and half links (one box for a single object), all selected.
void styleBenchFill(const Ref<trovTopoView>& page, int selected) {
  const int boxes = selected == 1 ? 1 : selected / 2;
  std::vector<Ref<trovBox>> made;
  for (int i = 0; i < boxes; ++i) {
    Ref<trovBox> box = trovBox::create(page, "rect");
    page->newIDforObject(box);
    Ref<textPresenter> text = box->myEditor->src;
    text->paste(1, text->length(), "Box " + std::to_string(i), nullptr);
    box->myEditor->recalcIntern();
    box->moveTo(160.0 * (i % 50), 110.0 * (i / 50));
    page->contentObjectInsert(box, -1);
    page->selection->add(box);
    made.push_back(box);
  }
  for (int i = 0; i < selected - boxes; ++i) {
    const Ref<trovBox>& a = made[size_t(i)];
    const Ref<trovBox>& b = made[size_t((i * 7 + 1) % boxes)];
    Ref<trovLink> link = trovLink::create(page, a->loc);
    link->foot[1]->moveTo(b->loc->x, b->loc->y);
    page->newIDforObject(link);
    link->footAttach(0, a);
    link->footAttach(1, b);
    link->recalcIntern(true);
    page->contentObjectInsert(link, -1);
    page->selection->add(link);
  }
}

double styleBenchSeconds(const std::chrono::steady_clock::time_point& from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

void runStylePanel() {
  globQEL::init();
  globTROV::initTROVtranslationDict();
  globElastikers::initGlobElastickers();
  for (int n : {1, 100, 1000}) {
    auto doc = qelDocument::createWindowless<styleBenchDocument>(Integer(1));
    doc->undoMem = make<undoStack>(24);
    bench::documentWindow shown = bench::openDocumentWindow(doc, 900, 700, false);
    Ref<trovTopoView> page = trovTopoView::create(doc->depot->asIDsystem());
    shown.canvas->theWorld = page;
    styleBenchFill(page, n);
    auto ev = make<uiEvent>(shown.canvas);
    auto panel = qelStylePanel::create<trovStylePanel>();
    const std::string size = std::to_string(n);

    const double ours = bench::seconds([&] { panel->updatePanel(ev); }, 5);
    std::vector<QVariantMap> styles(static_cast<size_t>(n));
    for (QVariantMap& m : styles)
      for (const char* key : {"boxStyleName", "textDisposition", "scaleMode", "scaleValue", "font", "size",
                              "drawColor", "fillColor", "lineSize", "dontQuestion"})
        m.insert(key, 1);
    const double theirs = bench::seconds(
        [&] {
          QVariantMap merged;
          for (const QVariantMap& m : styles)
            for (auto it = m.cbegin(); it != m.cend(); ++it) merged.insert(it.key(), it.value());
          bench::keep(merged);
        },
        5);
    bench::row("style panel refresh", size, ours, "QVariantMap merge of each object's keys", theirs);

    if (n == 1) continue;
    Ref<trovPaintStylePanel> paint = panel->paintPanel;
    Ref<qelObject> first = page->selection->getObj(0);
    const Color was = first->paintInfo->drawColor ? first->paintInfo->drawColor->c : Color(0xFFFFFF);
    double apply = 1e9, undo = 1e9;
    for (int run = 0; run < 3; ++run) {
      paint->btnForeColor->curColor = make<bColor>(Color(0x10 * run + 0x200000));
      const Integer steps = doc->undoMem->undoQuantity();
      auto start = std::chrono::steady_clock::now();
      paint->action(ev, paint->btnForeColor, Variant("COLORSELECTED"));
      apply = std::min(apply, styleBenchSeconds(start));
      if (doc->undoMem->undoQuantity() != steps + 1 || first->paintInfo->drawColor->c == was)
        bench::row("line colour on the selection: NOT ONE STEP", size, 0, "", 0);
      start = std::chrono::steady_clock::now();
      undos::doUndo(ev);
      undo = std::min(undo, styleBenchSeconds(start));
      if (doc->undoMem->undoQuantity() != steps || !first->paintInfo->drawColor ||
          first->paintInfo->drawColor->c != was)
        bench::row("undo of the line colour: NOT RESTORED", size, 0, "", 0);
    }
    std::vector<QColor> colours(static_cast<size_t>(n)), former;
    const double theirsApply = bench::seconds([&] {
      former = colours;
      for (QColor& c : colours) c = QColor(0x20, 0, 0);
    });
    const double theirsUndo = bench::seconds([&] { colours = former; });
    bench::row("line colour on the selection", size, apply, "QColor per object, former ones kept",
               theirsApply);
    bench::row("undo of the line colour", size, undo, "QColor per object restored", theirsUndo);
    doc->hasChanged = false;
    shown.window->CloseForQuit();
  }
}

bench::Group stylePanelGroup("stylePanel", runStylePanel);

}  // namespace
