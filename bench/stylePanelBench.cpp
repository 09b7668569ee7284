// The style side panel on a diagram page: its refresh, which every drawing of the open panel runs and which
// reads the style of the whole selection, with 1, 100 and 1,000 selected boxes and links; then one line
// colour and one line size applied to 100 and 1,000 selected objects through the paint sub-panel, one text
// size through the text sub-panel, and their undo, each also beside the 16 ms frame. The peer merges
// the same keys from one QVariantMap per object into one map, and sets and restores a QColor per object
// keeping the former ones, as an undo record keeps them.
#include <QColor>
#include <QVariantMap>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "editing/uiFieldWithMenu.h"
#include "foundation/bColor.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelObject.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "graphics/paintStyle.h"
#include "menus/btnColor.h"
#include "menus/menuMatrix.h"
#include "panels/trovPaintStylePanel.h"
#include "panels/trovStylePanel.h"
#include "panels/trovTextStylePanel.h"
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
    page->content().selection->add(box);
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
    page->content().selection->add(link);
  }
}

double styleBenchSeconds(const std::chrono::steady_clock::time_point& from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

void runStylePanel() {
  globQEL::init();
  globTROV::initTROVtranslationDict();
  globElastikers::initGlobElastickers();
  // STYLE_PANEL_SELECTED=1000 in the environment runs that size alone, and STYLE_PANEL_CHANGE="text size"
  // that change alone, for a profiler.
  const char* only = std::getenv("STYLE_PANEL_SELECTED");
  const char* onlyChange = std::getenv("STYLE_PANEL_CHANGE");
  for (int n : bench::sizes({1, 100, 1000}, 2)) {
    if (only && std::atoi(only) != n) continue;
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
    Ref<trovTextStylePanel> textPanel = panel->textPanel;
    Ref<qelObject> first = page->content().selection->getObj(0);
    Ref<trovBox> firstBox = cast<trovBox>(first);
    // One change through the paint sub-panel and its undo, each the best of three; the change must be one
    // undo step and its undo must give the former value back.
    struct Change {
      const char* name;
      Ref<qelSubPanel> sub;
      std::function<void(int)> choose;
      Ref<uiSprite> sender;
      Variant command;
      std::function<double()> value;
    };
    const std::vector<Change> changes = {
        {"line colour", paint,
         [&](int run) { paint->btnForeColor->curColor = make<bColor>(Color(0x10 * run + 0x200000)); },
         paint->btnForeColor, Variant("COLORSELECTED"),
         [&] { return first->paintInfo->drawColor ? double(first->paintInfo->drawColor->c.value) : -1.0; }},
        {"line size", paint, [&](int run) { paint->linesizeMatrix->selected = 3 + run % 3; },
         paint->linesizeMatrix, Variant(), [&] { return first->paintInfo->lineSize; }},
        // Typed into the size field, then Return: the boxes' and the links' texts take it.
        {"text size", textPanel,
         [&](int run) { textPanel->fieldSize->changeSrcData(std::to_string(16 + run)); },
         textPanel->fieldSize, Variant("ENTER"),
         [&] { return firstBox->myEditor->src->styleExtract(1, nullptr)->Value("size").doubleValue(); }},
    };
    for (const Change& c : changes) {
      const std::string name = c.name;
      if (onlyChange && name != onlyChange) continue;
      const double was = c.value();
      double apply = 1e9, undo = 1e9;
      for (int run = 0; run < (bench::smoke() ? 1 : 3); ++run) {
        c.choose(run);
        const Integer steps = doc->undoMem->undoQuantity();
        auto start = std::chrono::steady_clock::now();
        c.sub->action(ev, c.sender, c.command);
        apply = std::min(apply, styleBenchSeconds(start));
        if (doc->undoMem->undoQuantity() != steps + 1 || c.value() == was)
          bench::fail(name + " on the selection is not one undo step");
        start = std::chrono::steady_clock::now();
        undos::doUndo(ev);
        undo = std::min(undo, styleBenchSeconds(start));
        if (doc->undoMem->undoQuantity() != steps || c.value() != was)
          bench::fail("undo of the " + name + " does not restore it");
      }
      std::vector<QColor> colours(static_cast<size_t>(n)), former;
      const double theirsApply = bench::seconds([&] {
        former = colours;
        for (QColor& v : colours) v = QColor(0x20, 0, 0);
      });
      const double theirsUndo = bench::seconds([&] { colours = former; });
      bench::row(name + " on the selection", size, apply, "QColor per object, former ones kept", theirsApply);
      bench::row("undo of the " + name, size, undo, "QColor per object restored", theirsUndo);
      bench::row("budget: " + name + " on the selection", size, apply, "the 16 ms frame", 0.016);
      bench::row("budget: undo of the " + name, size, undo, "the 16 ms frame", 0.016);
    }
    doc->hasChanged = false;
    shown.window->CloseForQuit();
  }
}

bench::Group stylePanelGroup("stylePanel", runStylePanel);

}  // namespace
