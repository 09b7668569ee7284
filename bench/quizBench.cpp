// The quiz over a study document of 100, 1,000 and 10,000 card pages in 20 indexes, five questions a card:
// entering the quiz (the indexes, their counts and lines), ticking an index off and on again with the
// list redrawn, starting a quiz of 50 questions (listing and shuffling), and one frame of the question's
// slide at 1920 x 1080; each beside its budget (50 ms to enter or start, the 16 ms frame), the three
// sizes side by side so that the growth shows.
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "diagram/diagramPages.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "platform/Modal.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "savingBenchSupport.h"
#include "store/bSerialFactory.h"
#include "store/pClassID.h"
#include "study/cards/cardPages.h"
#include "study/cards/questContext.h"
#include "study/cards/trovGameMasterView.h"
#include "study/cards/trovRecordView.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "study/records/globChars.h"
#include "study/records/globLiDB.h"
#include "study/records/globPlix.h"
#include "study/records/qelFldText.h"
#include "studyTreeBenchSupport.h"
#include "windowBenchSupport.h"

namespace {
constexpr int quizIndexes = 20;

// QUIZ_BENCH_RUNS=20 takes the best of that many starts of a quiz rather than of three, for a loaded machine.
int quizRuns() {
  const char* runs = std::getenv("QUIZ_BENCH_RUNS");
  return runs && std::atoi(runs) > 0 ? std::atoi(runs) : 3;
}

// Cards of a title and four fields, spread over 20 indexes in turn.
void quizFill(const Ref<trovDocument>& d, int pages) {
  bench::fillStudyTree(d->AllGroupView, pages, quizIndexes, "dIRC", [](const Ref<trovViewObject>& o, int p) {
    auto card = cast<trovRecordView>(o->cocoonedView);
    if (!card) return;
    std::vector<Ref<qelFldText>> fields;
    for (const Ref<uiSprite>& s : card->content().objects()->spList)
      if (auto f = cast<qelFldText>(s)) fields.push_back(f);
    while (fields.size() < 5) {
      fields.push_back(card->addCreateNewField());
      card->content().objects()->add(fields.back());
    }
    for (size_t i = 0; i < fields.size(); ++i)
      fields[i]->setValue("answer " + std::to_string(p) + "." + std::to_string(i));
  });
}

// The document saved by its own save and opened again, its pages never shown: a quiz of 50 questions
// started on it, its pages read from their records.
void savedDocumentRow(const Ref<trovDocument>& made, const std::string& size) {
  QTemporaryDir folder;
  auto answers = std::make_shared<bench::savingAnswers>();
  answers->saveTo = make<FolderItem>(folder.path().toStdString() + "/quiz.vyx");
  documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
  Modal::setResponder(answers);
  made->saveAs();
  Modal::setResponder(nullptr);
  Ref<trovDocument> d = trovDocument::open(answers->saveTo, nullptr, String());
  auto quiz = d ? cast<trovGameMasterView>(d->gameGroupView) : nullptr;
  if (!quiz) {
    bench::fail("the saved document did not open with its quiz page");
    return;
  }
  quiz->initChoices(make<uiEvent>(d->theCanvas()));
  quiz->askedMaxQ = 50;
  bench::row("start a quiz of 50 questions, saved document", size,
             bench::seconds([&] { quiz->initQuestions(); }, quizRuns()), "50 ms", 0.050);
  d->hasChanged = false;
  if (Ref<qelDocWindow> window = d->theWindow()) window->CloseForQuit();
}

void quizBenchRun() {
  bench::initStudyLayer();
  Random::seed(1);
  const double start = 0.050;
  const double frame = 0.016;
  Ref<Picture> screen = Picture::create(1920, 1080, 32);
  Ref<Picture> finderPicture = Picture::create(1920, 1080, 32);
  auto g = make<bGraphics>(screen->Graphics(), make<bGContext>());
  auto finder = make<bGraphics>(finderPicture->Graphics(), make<bGContext>());
  finder->initIDALL();
  // QUIZ_BENCH_PAGES=1000 runs that size alone, for a profiler.
  const char* only = getenv("QUIZ_BENCH_PAGES");
  for (int pages : bench::sizes({100, 1000, 10000})) {
    if (only && std::to_string(pages) != only) continue;
    const std::string size = std::to_string(pages) + " pg.";
    auto d = trovDocument::createNew(1, nullptr, String(), String(), false);
    quizFill(d, pages);
    bench::documentWindow w = bench::openDocumentWindow(d, 1920, 1080, true);
    auto ev = make<uiEvent>(w.canvas);
    auto quiz = cast<trovGameMasterView>(d->gameGroupView);
    w.canvas->theWorld = quiz;
    quiz->width = 1920;
    quiz->height = 1080;
    bench::row("enter the quiz (indexes, counts, lines)", size,
               bench::seconds([&] { quiz->initChoices(ev); }), "50 ms", start);
    quiz->drawChoices(ev, g, finder);
    bench::row("tick an index off and on, the list redrawn", size, bench::seconds([&] {
                 for (int k = 0; k < 2; ++k) {
                   quiz->indexChosen[0] = !quiz->indexChosen[0];
                   quiz->drawChoices(ev, g, finder);
                 }
               }),
               "the 16 ms frame", frame);
    quiz->askedMaxQ = 50;
    bench::row("start a quiz of 50 questions (list, shuffle)", size,
               bench::seconds([&] { quiz->initQuestions(); }, quizRuns()), "50 ms", start);
    quiz->currentShow = "question";
    quiz->installQuestion(ev, quiz->questions.at(0));
    quiz->userIsFree = false;
    g->useContext(quiz->ctx);
    bench::row("one frame of the question's slide, 1920 x 1080", size, bench::seconds([&] {
                 quiz->startAnim(6, "wipeIn");
                 --quiz->animation;
                 quiz->drawBackground(ev, g, finder, true);
                 quiz->drawVisible(ev, g, finder);
               }),
               "the 16 ms frame", frame);
    g->useContext(make<bGContext>());
    if (pages >= 1000 || bench::smoke()) savedDocumentRow(d, size);
    w.canvas->theWorld = nullptr;
    w.canvas->cleanUpAfterClose();
    w.window->CloseForQuit();
  }
}

}  // namespace

bench::Group quizBenchGroup("quiz", quizBenchRun);
