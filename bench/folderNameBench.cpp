// A folder named with 10^4 to 10^6 characters of Arabic and of French: its index page drawn at 1600 x 900,
// beside Qt laying out and drawing the first 200 characters of the name at the same font. What the page
// shows of the name is what its room shows, so its time stays flat whatever the length.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextLayout>

#include <string>

#include "benchSupport.h"
#include "foundation/bGContext.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "store/ddDepot.h"
#include "store/pClassID.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "studyTreeBenchSupport.h"

namespace {
String named(const String& unit, long n) {
  String s;
  while (Len(s) < n) s += unit;
  return s;
}

void folderNameRun() {
  bench::initStudyLayer();
  const struct {
    const char* script;
    String unit;
  } scripts[] = {{"Arabic", "\xD9\x83\xD8\xAA\xD8\xA7\xD8\xA8 \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 "},
                 {"French", "\xC3\xA9l\xC3\xA8ve du coll\xC3\xA8ge "}};
  for (const auto& s : scripts) {
    for (long n : bench::sizes<long>({10000, 100000, 1000000})) {
      auto store = make<ddDepot>();
      auto top = trovGroupView::create(store->asIDsystem(), make<pClassID>("anyv"));
      auto o = trovViewObject::create(make<pClassID>("anyv"), top->groupClassID);
      o->prepareCreation(1);
      top->contentObjectInsert(o, -1);
      auto index = cast<trovGroupView>(o->cocoonedView);
      const String name = named(s.unit, n);
      index->myTitleEditor->changeSrcData(name);
      Ref<Picture> viewPic = Picture::create(1600, 900, 32), finderPic = Picture::create(1600, 900, 32);
      auto ctx = make<bGContext>();
      ctx->sx = 800;
      ctx->sy = 450;
      auto view = make<bGraphics>(viewPic->Graphics(), ctx);
      auto finder = make<bGraphics>();
      finder->initIDALL();
      finder->use(finderPic, ctx, finder);
      index->width = 1600;
      index->height = 900;
      const double ours = bench::seconds([&] { index->drawVisible(nullptr, view, finder); });

      // Qt: the first 200 characters laid out on one line and drawn, at the font the name is drawn in.
      QFont font(QString::fromStdString(view->g->ResolvedFontFamily()));
      font.setPixelSize(int(index->myTitleEditor->topH > 0 ? index->myTitleEditor->topH * 0.75 : 24));
      const QString first = QString::fromStdString(name).left(200);
      QImage image(1600, 60, QImage::Format_RGB32);
      const double theirs = bench::seconds([&] {
        QTextLayout layout(first, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QPainter p(&image);
        layout.draw(&p, QPointF(10, 10));
      });
      bench::row(std::string("index page with a ") + s.script + " folder name", bench::characters(n), ours,
                 "QTextLayout, first 200 ch.", theirs);
    }
  }
}
}  // namespace

bench::Group folderNameBenchGroup("folder name", folderNameRun);
