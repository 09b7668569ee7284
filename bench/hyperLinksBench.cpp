// The link spy over a long text, beside QTextDocument's anchor lookup on the same text: drawing the text
// with its spy into the finder, hover moves and clicks over its links; and duplicating 10, 100 and 1,000
// pages of an index that link to one another (ten links each) in one command, beside a hash-map rewrite
// of the same destinations.
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bGContext.h"
#include "foundation/textStyle.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "help/Hyper.h"
#include "help/hyperHelperSprite.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "store/ddDepot.h"
#include "store/pClassID.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovView.h"
#include "study/pages/trovViewObject.h"
#include "studyTreeBenchSupport.h"
#include "text/hyperHelper.h"
#include "text/hyperString.h"
#include "text/textObj.h"
#include "text/textPresenter.h"

namespace {

void duplicationRows(const Ref<textStyle>& style);

void hyperLinksBenchRun() {
  Hyper::initHyper();
  Hyper::wire();
  // The smoke run takes every path with a tenth of the text, the moves and the clicks.
  const bool smoke = bench::smoke();
  const int paragraphs = smoke ? 100 : 1000;
  auto style = make<textStyle>();
  style->set("Verdana", 14, false, false, false, Color(0));
  auto text = make<textPresenter>();
  text->defaultTextStyle = style;
  text->wrap = true;
  text->width = 600;
  QTextDocument theirs;
  theirs.setTextWidth(600);
  QTextCursor c(&theirs);
  for (int p = 0; p < paragraphs; ++p) {
    const Integer index = text->addPrep(nullptr);
    text->addQuickStr(index, "une ligne de texte avant le lien ", style);
    text->addQuickTxt(index, make<hyperString>(0, "check", Chr(28) + " lien " + std::to_string(p), style));
    if (p) c.insertBlock();
    c.insertText("une ligne de texte avant le lien ");
    QTextCharFormat f;
    f.setAnchor(true);
    f.setAnchorHref(QString::fromStdString("page" + std::to_string(p)));
    c.insertText(QString::fromStdString(" lien " + std::to_string(p)), f);
  }
  text->recalcAfter(true);
  theirs.documentLayout()->documentSize();

  // A screenful, as a frame draws it: only the links drawn are listed.
  Ref<Picture> view = Picture::create(800, 600);
  Ref<Picture> finderPic = Picture::create(800, 600);
  auto ctx = make<bGContext>();
  Ref<bGraphics> g = make<bGraphics>(view->Graphics(), ctx);
  Ref<bGraphics> finder = make<bGraphics>(finderPic->Graphics(), ctx);
  finder->initIDALL();
  Ref<hyperHelperSprite> spy;
  const double oursDraw = bench::seconds([&] {
    text->draw(g, 0, 0, 0);
    spy = hyperHelperSprite::of(text->hyperSpy);
    spy->draw(nullptr, g, finder);
  });
  QImage image(800, 600, QImage::Format_ARGB32);
  QPainter painter(&image);
  const double theirDraw = bench::seconds([&] { theirs.drawContents(&painter, QRectF(0, 0, 800, 600)); });
  bench::row("draw a screenful and its link spy",
             std::to_string(text->hyperSpy->agents.size()) + " links listed", oursDraw, "QTextDocument draw",
             theirDraw);

  // The whole text at once, so that the spy lists every link: the hardest case for the hit test.
  const double height = text->height;
  {
    Ref<Picture> tall = Picture::create(620, toInteger(height) + 10);
    Ref<Picture> tallFinder = Picture::create(620, toInteger(height) + 10);
    Ref<bGraphics> tg = make<bGraphics>(tall->Graphics(), ctx);
    Ref<bGraphics> tf = make<bGraphics>(tallFinder->Graphics(), ctx);
    tf->initIDALL();
    const double oursWhole = bench::seconds([&] {
      text->draw(tg, 0, 0, 0);
      spy->draw(nullptr, tg, tf);
    });
    QImage tallImage(620, int(height) + 10, QImage::Format_ARGB32);
    QPainter tallPainter(&tallImage);
    const double theirWhole =
        bench::seconds([&] { theirs.drawContents(&tallPainter, QRectF(0, 0, 620, height + 10)); });
    bench::row("draw the whole text and its link spy",
               std::to_string(text->hyperSpy->agents.size()) + " links listed", oursWhole,
               "QTextDocument draw", theirWhole);
  }

  auto canvas = make<uiCanvas>();
  const int moves = smoke ? 1000 : 10000;
  const double oursHover = bench::seconds([&] {
    for (int i = 0; i < moves; ++i) {
      auto ev = make<uiEvent>(canvas);
      ev->mousex = 250 + (i % 200);
      ev->mousey = double(i) * height / moves;
      ev->sp = spy;
      spy->mouseMove(ev);
    }
  });
  // How many of those moves are over a link, counted apart from the timing.
  int hits = 0;
  for (int i = 0; i < moves; ++i) {
    auto ev = make<uiEvent>(canvas);
    ev->mousex = 250 + (i % 200);
    ev->mousey = double(i) * height / moves;
    if (spy->enterOne(ev)) ++hits;
  }
  const double theirHover = bench::seconds([&] {
    for (int i = 0; i < moves; ++i)
      bench::keep(theirs.documentLayout()->anchorAt(QPointF(250 + (i % 200), double(i) * height / moves)));
  });
  bench::row("hover move over the links (each)",
             std::to_string(hits) + (smoke ? " of 1,000 on a link" : " of 10,000 on a link"),
             oursHover / moves, "anchorAt", theirHover / moves);

  const int clicks = smoke ? 100 : 1000;
  const double oursClick = bench::seconds([&] {
    for (int i = 0; i < clicks; ++i) {
      auto ev = make<uiEvent>(canvas);
      ev->mousex = 300;
      ev->mousey = double(i) * height / clicks;
      ev->sp = spy;
      if (spy->mouseDown(ev)) spy->mouseUp(ev, ev);
    }
  });
  const double theirClick = bench::seconds([&] {
    for (int i = 0; i < clicks; ++i)
      bench::keep(theirs.documentLayout()->anchorAt(QPointF(300, double(i) * height / clicks)));
  });
  bench::row("click a check-box link (each)", smoke ? "100 links" : "1,000 links", oursClick / clicks,
             "anchorAt", theirClick / clicks);

  duplicationRows(style);
}

// Duplicating, in one command of their index, pages that link to one another (ten links each): the
// whole command, and the link rewrite at the end of it alone.
void duplicationRows(const Ref<textStyle>& style) {
  bench::initStudyLayer();
  Hyper::initHyper();
  Hyper::wire();
  // The outermost resolve of each command, timed on its own.
  double rewriting = 0;
  size_t gathered = 0;
  const auto resolve = trovGroupView::cloneTrackingResolve;
  trovGroupView::cloneTrackingResolve = [&] {
    if (Hyper::trackCloningDeep != 1) return resolve();
    const auto start = std::chrono::steady_clock::now();
    gathered = Hyper::linkClones.size();
    resolve();
    rewriting += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  auto canvas = make<uiCanvas>();
  for (int pages : bench::sizes({10, 100, 1000})) {
    auto store = make<ddDepot>();
    auto top = trovGroupView::create(store->asIDsystem(), make<pClassID>("anyv"));
    Ref<trovGroupView> index = bench::fillStudyTree(top, pages, 1, "dIRC")[0];
    std::vector<Ref<trovViewObject>> originals;
    for (const auto& sprite : index->content().objects()->spList)
      originals.push_back(cast<trovViewObject>(sprite));
    for (size_t i = 0; i < originals.size(); ++i) {
      Ref<trovView> view = originals[i]->cocoonedView;
      Ref<qelNote> note = view->noteCreate(nullptr, 10, 10);
      auto t = make<textObj>();
      const Integer p = t->addPrep(nullptr);
      for (size_t k = 1; k <= 10; ++k) {
        const Integer to = originals[(i + k) % originals.size()]->insideID();
        t->addQuickTxt(p, make<hyperString>(1, std::to_string(to) + ";0,0,1", "lien", style));
      }
      note->myEditor->src->becomesWith(t);
      view->contentObjectInsert(note, -1);
    }
    auto ev = make<uiEvent>(canvas);
    double best = 1e9;
    const double command = bench::seconds([&] {
      index->selectClear(ev);
      for (const auto& o : originals) index->selectAdd(o);
      rewriting = 0;
      index->clipDuplicate(ev);
      best = std::min(best, rewriting);
    });
    // The peer: the same number of destinations rewritten through a hash map.
    std::vector<std::string> dests;
    for (int i = 0; i < pages * 10; ++i) dests.push_back("-" + std::to_string(i % pages) + ";0,0,1");
    const double peer = bench::seconds([&] {
      std::unordered_map<std::string, std::string> table;
      for (int i = 0; i < pages; ++i) table["-" + std::to_string(i)] = std::to_string(-100000 - i);
      for (auto& d : dests) {
        auto found = table.find(d.substr(0, d.find(';')));
        if (found != table.end()) bench::keep(found->second + d.substr(d.find(';')));
      }
    });
    // Each link is gathered twice: its copy in the page's copy, and the copy the new page takes in.
    const std::string size = std::to_string(pages) + " pages, " + std::to_string(gathered) + " links";
    bench::row("duplicate linked pages (one command)", size, command, "unordered_map rewrite", peer);
    bench::row("  its link rewrite alone", size, best, "unordered_map rewrite", peer);
  }
  trovGroupView::cloneTrackingResolve = resolve;
}

bench::Group hyperLinksBenchGroup("links in texts", hyperLinksBenchRun);

}  // namespace
