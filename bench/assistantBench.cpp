// The assistant's bubble in a full-HD window: its first opening with the shipped help text (reading the
// file, decoding the index page, laying it out and drawing the window) beside Qt reading the same file and
// laying the page's text out, and each later draw of the open bubble beside Qt filling the same window.
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <cstdio>
#include <filesystem>
#include <string>

#include "benchSupport.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiCanvas.h"
#include "faceLibraryBenchSupport.h"
#include "foundation/generalUtils.h"
#include "help/btnHelperBoy.h"
#include "help/bulleBoy.h"
#include "help/globBulle.h"
#include "platform/FolderItem.h"
#include "study/document/globTROV.h"
#include "windowBenchSupport.h"

namespace {

const std::filesystem::path assistantBenchHelp =
    std::filesystem::path(ZIB_DATA_DIR) / "help" / "help_zqlc.u8";

void assistantBenchSetUp(const std::string& folder) {
  bench::loadFaceLibrary();
  globTROV::initTROVtranslationDict();
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(assistantBenchHelp, std::filesystem::path(folder) / "help_zqlc.u8",
                             std::filesystem::copy_options::overwrite_existing);
  SpecialFolder::setApplicationFolder(folder);
}

void assistantBubble() {
  // This run's own folder: runs at the same time would write over each other's files.
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("zib_assistant_bench-" + std::to_string(::getpid())))
          .string();
  assistantBenchSetUp(folder);
  bench::documentWindow w = bench::openDocumentWindow(nullptr, 1920, 1080, true);
  Ref<uiCanvas> canvas = w.canvas;
  if (!canvas->eventDraw) canvas->snapEventDraw();
  Ref<btnHelperBoy> boy;

  // From nothing loaded: the help text read, the index page decoded and laid out, the window drawn.
  const double first = bench::seconds([&] {
    globBulle::bullePages = nullptr;
    globBulle::initBulleLibrary();
    boy = btnHelperBoy::create(0);
    boy->moveTo(1880, 1070);
    boy->startTalking(canvas->eventDraw, "I00");
    canvas->drawRemote();
  });
  // A bubble without its page would time nothing worth knowing.
  if (!boy->bulle->helpPresenter)
    std::fputs("assistant bubble: the shipped help gave no index page\n", stderr);
  const double readAndLayOut = bench::seconds([&] {
    QFile f(QString::fromStdString(assistantBenchHelp.string()));
    if (!f.open(QIODevice::ReadOnly)) return;
    const QString text = QString::fromUtf8(f.readAll());
    QTextDocument doc;
    doc.setTextWidth(globBulle::bulleWidthAvailable);
    doc.setPlainText(text.left(1500));
    bench::keep(doc.size());
  });
  bench::row("first opening of the bubble (read, decode, lay out, draw)", "shipped help, 1920x1080", first,
             "QFile + QTextDocument", readAndLayOut);

  const double draw = bench::seconds([&] { canvas->drawRemote(); }, 10);
  QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  const double fill = bench::seconds(
      [&] {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        p.fillRect(1600, 700, 300, 350, Qt::yellow);
      },
      10);
  bench::row("draw the window with the bubble open", "1920x1080", draw, "QPainter fill", fill);
  boy->stopTalking(canvas->eventDraw);
  w.window->Close();
  SpecialFolder::setApplicationFolder("");
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

bench::Group assistant("assistant bubble", assistantBubble);
}  // namespace
