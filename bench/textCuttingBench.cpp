// A title fitted to a column of 300 pixels with an ellipsis, as an index row draws it, for titles of a
// thousand to ten million characters: the drawing surface's fit beside Qt eliding the same text at the
// same font. A fit measures only what the column shows, so its time stays flat whatever the length.
#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <string>

#include "benchSupport.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"

namespace {
void textCuttingRun() {
  constexpr int room = 300;
  auto surface = make<bGraphics>(Picture::create(room + 20, 40, 32)->Graphics());
  surface->textSettings("Verdana", 12, false, false, false);
  QFont font(QString::fromStdString(surface->g->ResolvedFontFamily()));
  font.setPixelSize(12);
  const QFontMetrics metrics(font);
  for (long n : bench::sizes<long>({1000, 10000, 100000, 1000000, 10000000})) {
    String title;
    title.reserve(size_t(n) * 2);
    for (long i = 0; i < n; ++i) title += "\xC3\xA9";
    const QString theirTitle = QString::fromStdString(title);
    // Each fit is timed over many, Qt's over as many as keep a run under a few seconds.
    const int ours = 1000, theirs = int(std::max(1L, 100000 / n));
    const double oursTime = bench::seconds([&] {
      for (int i = 0; i < ours; ++i) bench::keep(surface->fitWithEllipsis(title, room));
    });
    const double theirsTime = bench::seconds([&] {
      for (int i = 0; i < theirs; ++i) bench::keep(metrics.elidedText(theirTitle, Qt::ElideRight, room));
    });
    const String fitted = surface->fitWithEllipsis(title, room);
    if (fitted.size() >= title.size() || surface->stringWidth(fitted, false) >= room)
      bench::fail("a long title is not cut to its column");
    bench::row("fit one title to 300 pixels (each)", bench::characters(n), oursTime / ours,
               "QFontMetrics::elidedText", theirsTime / theirs);
  }
}
}  // namespace

bench::Group textCuttingBenchGroup("text cutting", textCuttingRun);
