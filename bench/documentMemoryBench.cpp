// Memory per document: the seed study document and the seed planner of the fuzz targets, each opened in
// its window, drawn and closed 50 times, the closed windows deleted as the event loop deletes them. The
// heap in use after cycle 50 against cycle 5 is what each open and close leaves behind (goal: under 5 MB).
#include <malloc.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "faceLibraryBenchSupport.h"
#include "foundation/bDate.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/winFactory.h"
#include "graphics/textMetrics.h"
#include "planner/agendaQuestions.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "studyTreeBenchSupport.h"

namespace {

// The planners' day.
class benchDay final : public agendaAnswers {
 public:
  Ref<bDate> today() override { return make<bDate>(10, 9, 2008); }
};

double heapInUseMB() {
  return double(mallinfo2().uordblks) / 1e6;
}

template <class Open>
void cycles(const std::string& what, const std::string& seed, const Open& open) {
  QTemporaryDir dir;
  const String path = dir.path().toStdString() + "/" + std::filesystem::path(seed).filename().string();
  // The smoke run of the tests goes one cycle past the fifth.
  const int last = bench::smoke() ? 6 : 50;
  double atFive = 0, atLast = 0;
  for (int cycle = 1; cycle <= last; ++cycle) {
    std::filesystem::copy_file(seed, path, std::filesystem::copy_options::overwrite_existing);
    Ref<qelDocument> d = open(make<FolderItem>(path));
    if (!d || !d->theWindow()) {
      std::printf("%s: the seed did not open\n", what.c_str());
      return;
    }
    d->theCanvas()->deliverPaint();
    d->hasChanged = false;
    d->theWindow()->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (cycle == 5) atFive = heapInUseMB();
    if (cycle == last) atLast = heapInUseMB();
  }
  bench::memoryRow(what + ", open/draw/close", std::to_string(last) + " cycles", atLast - atFive, "goal", 5);
}

void documentMemoryBenchRun() {
  bench::initStudyLayer();
  bench::loadFaceLibrary();
  winFactory::ROzoneMetrics = make<textMetrics>();
  winFactory::ROzoneMetrics->set("", "Serif", 24, true, true);
  winFactory::ROtoptoolMetrics = make<textMetrics>();
  winFactory::ROtoptoolMetrics->set("", "Serif", 16, true, false);
  globTROV::wire();
  documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
  documentPreferredType[1] = make<FileType>("agenda/vyx", ".agda", "QrA1", "Wrx3");
  agendaQuestions::given() = std::make_shared<benchDay>();
  const std::string seeds = ZIB_FUZZ_SEEDS;
  cycles("study document", seeds + "/studyDocumentFuzz/everyKind.vyx",
         [](const Ref<FolderItem>& f) { return Ref<qelDocument>(trovDocument::open(f, nullptr, String())); });
  cycles("planner", seeds + "/plannerFuzz/works.agda",
         [](const Ref<FolderItem>& f) { return Ref<qelDocument>(trovAgendaDocument::open(f)); });
}

bench::Group documentMemoryBenchGroup("memory per document", documentMemoryBenchRun);

}  // namespace
