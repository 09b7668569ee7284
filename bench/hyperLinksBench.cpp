// The link spy over a long text, beside QTextDocument's anchor lookup on the same text: drawing the text
// with its spy into the finder, hover moves and clicks over its links; and rewriting the page links
// gathered while copying 10, 100 and 1,000 pages (ten links each), beside a hash-map rewrite of the same
// destinations.
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <string>
#include <unordered_map>
#include <vector>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bGContext.h"
#include "foundation/textStyle.h"
#include "graphics/bGraphics.h"
#include "help/Hyper.h"
#include "help/hyperHelperSprite.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "store/pClassID.h"
#include "study/pages/trovViewObject.h"
#include "text/hyperHelper.h"
#include "text/hyperString.h"
#include "text/textPresenter.h"

namespace {

void run() {
  Hyper::initHyper();
  const int paragraphs = 1000;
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
  bench::row("draw the text and its link spy", "1,000 links", oursDraw, "QTextDocument draw", theirDraw);

  auto canvas = make<uiCanvas>();
  const double height = text->height;
  const int moves = 10000;
  const double oursHover = bench::seconds([&] {
    for (int i = 0; i < moves; ++i) {
      auto ev = make<uiEvent>(canvas);
      ev->mousex = 250 + (i % 200);
      ev->mousey = double(i) * height / moves;
      ev->sp = spy;
      spy->mouseMove(ev);
    }
  });
  const double theirHover = bench::seconds([&] {
    for (int i = 0; i < moves; ++i)
      bench::keep(theirs.documentLayout()->anchorAt(QPointF(250 + (i % 200), double(i) * height / moves)));
  });
  bench::row("hover move over the links (each)", "1,000 links", oursHover / moves, "anchorAt",
             theirHover / moves);

  const int clicks = 1000;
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
  bench::row("click a check-box link (each)", "1,000 links", oursClick / clicks, "anchorAt",
             theirClick / clicks);

  // The rewrite at the end of a copy of pages that link to one another.
  for (int pages : {10, 100, 1000}) {
    std::vector<Ref<trovViewObject>> sources, copies;
    std::vector<Ref<hyperString>> runs;
    for (int i = 0; i < pages; ++i) {
      sources.push_back(trovViewObject::create(make<pClassID>("dIRC"), nullptr));
      copies.push_back(trovViewObject::create(make<pClassID>("dIRC"), nullptr));
    }
    for (int i = 0; i < pages * 10; ++i) {
      auto r = make<hyperString>(1, "-" + std::to_string(i % pages) + ";0,0,1", "lien", style);
      r->rememberTVO = sources[size_t((i * 7) % pages)];
      runs.push_back(r);
    }
    const double ours = bench::seconds([&] {
      Hyper::hyperTrackingBegin();
      for (int i = 0; i < pages; ++i) Hyper::hyperTrackingViewClone(sources[size_t(i)], copies[size_t(i)]);
      for (const auto& r : runs) Hyper::hyperTrackingLinkClone(r);
      Hyper::hyperTrackingResolve();
      for (const auto& r : runs) r->rememberTVO = sources[0];
    });
    std::vector<std::string> dests;
    for (const auto& r : runs) dests.push_back(r->dest);
    const double theirs2 = bench::seconds([&] {
      std::unordered_map<std::string, std::string> table;
      for (int i = 0; i < pages; ++i) table["-" + std::to_string(i)] = std::to_string(-100000 - i);
      for (auto& d : dests) {
        auto found = table.find(d.substr(0, d.find(';')));
        if (found != table.end()) bench::keep(found->second + d.substr(d.find(';')));
      }
    });
    bench::row("rewrite the links of copied pages", std::to_string(pages) + " pages", ours,
               "unordered_map rewrite", theirs2);
  }
}

bench::Group group("links in texts", run);

}  // namespace
