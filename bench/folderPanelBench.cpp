// The folder navigation panel of a study window: a full redraw of its three lists in a 1920 x 1080 window
// at 1,000 and 10,000 pages in 20 indexes, the page shown in the last index. The peer draws the same
// visible rows straight onto a surface: their highlight and their texts, without the lists.
#include <QCoreApplication>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "canvas/uiEvent.h"
#include "diagram/diagramPages.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "store/bSerialFactory.h"
#include "store/pClassID.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovNavigationHost.h"
#include "study/pages/trovViewObject.h"
#include "studyTreeBenchSupport.h"
#include "tools/trovFolderNavigPanel.h"
#include "windowBenchSupport.h"

namespace {
constexpr int indexes = 20;

// The study document as far as the panel asks it: its top index and the index path to the page shown.
class panelDocument : public qelDocument, public trovNavigationHost {
 public:
  Ref<trovGroupView> top;
  std::vector<Ref<trovGroupView>> deep;
  Ref<qelView> viewSelect(Integer id) override {
    deep.clear();
    return top->selectActiveCocooned(deep, id);
  }
  Ref<trovGroupView> getCurrentlyDeep() override { return deep.empty() ? top : deep.back(); }
  Ref<trovGroupView> getFirstAvailableGroup() override { return nullptr; }
  Ref<trovGroupView> navAllGroupView() override { return top; }
  Ref<qelView> navGameGroupView() override { return nullptr; }
  Ref<uiSprite> navSpaceToShowPageNumber() override { return nullptr; }
  Ref<uiSprite> navQuizPseudoDialog() override { return nullptr; }
  void drawNavigator(const Ref<trovGroupView>&, const Ref<uiEvent>&, const Ref<uiSprite>&,
                     const Ref<bGraphics>&, const Ref<bGraphics>&) override {}
};

void folderPanelBenchRun() {
  bSerialFactory::create();
  globTROV::initTROVtranslationDict();
  diagramPages::lendPages();
  for (int pages : bench::sizes({1000, 10000})) {
    auto doc = qelDocument::createWindowless<panelDocument>(Integer(1));
    doc->top = trovGroupView::create(doc->depot->asIDsystem(), make<pClassID>("anyv"));
    doc->top->isTopFolder = true;
    doc->top->ConstructName(generalUtils::MU("allindex"));
    Ref<trovViewObject> last;
    bench::fillStudyTree(doc->top, pages, indexes, "dlDG",
                         [&](const Ref<trovViewObject>& o, int) { last = o; });
    bench::documentWindow w = bench::openDocumentWindow(doc, 1920, 1080, false);
    doc->setTheWindow(w.window);
    w.canvas->setName("theCanvas");
    doc->viewActivate(last->insideID(), nullptr, nullptr, nullptr);
    auto panel = qelStylePanel::create<trovFolderNavigPanel>();
    panel->myDoc = doc;
    // The left band between a 58-pixel toolbar and a 62-pixel zone bar.
    auto area = make<bRect>(0, 58, 170, 1080 - 58 - 62);
    Ref<Picture> viewPic = Picture::create(1920, 1080, 32);
    Ref<Picture> finderPic = Picture::create(1920, 1080, 32);
    auto view = make<bGraphics>(viewPic->Graphics());
    auto finder = make<bGraphics>(finderPic->Graphics());
    finder->initIDALL();
    auto ev = make<uiEvent>(w.canvas);
    const double ours = bench::seconds(
        [&] {
          finder->clearAll();
          panel->drawIntoBounds(ev, view, finder, area);
        },
        5);
    // The peer: the visible rows' labels and the highlights, drawn straight.
    Ref<trovGroupView> open = doc->getCurrentlyDeep();
    std::vector<String> labels{doc->top->myKindTitle() + " (20)"};
    for (const auto& s : doc->top->content().objects()->spList)
      labels.push_back(cast<trovViewObject>(s)->cocoonedView->myKindTitle() + " (" +
                       std::to_string(pages / indexes) + ")");
    const Integer visible = Integer(area->h()) / 28;
    for (Integer i = 0; i < visible && i <= open->content().objects()->uBound(); ++i)
      labels.push_back(cast<trovViewObject>(open->content().objects()->get(i))->cocoonedView->myKindTitle());
    const double peer = bench::seconds(
        [&] {
          view->setTextFont(generalUtils::theFontSystem);
          view->setTextSize(16);
          double y = area->y();
          for (const String& label : labels) {
            view->setForeColor(Color(0xF4F6F9));
            view->fillRect(0, y, 170, 28, 0, false);
            view->setForeColor(Color(0));
            view->drawString(label, 5, y + 20, -999);
            y += 28;
          }
        },
        5);
    bench::row("folder panel: redraw its three lists at 1920 x 1080", std::to_string(pages), ours,
               "draw the visible rows straight", peer);
    finder->clearAll();
    w.canvas->theWorld = nullptr;
    doc->setTheWindow(nullptr);
    w.window->Close();
    QCoreApplication::processEvents();
  }
}

bench::Group folderPanelBenchGroup("folderPanel", folderPanelBenchRun);
}  // namespace
