// A study document as a pupil makes it from the blank one: the work-management page, the content index with a
// record card, a question card and a diagram, the quiz, export, print, save, close and reopen.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "canvas/btnFantom.h"
#include "canvas/uiCanvas.h"
#include "diagram/trovBox.h"
#include "diagram/trovLink.h"
#include "e2e/e2eSupport.h"
#include "editing/uiField.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/qelDocWindow.h"
#include "graphics/bGraphics.h"
#include "menus/resultListBox.h"
#include "platform/Graphics.h"
#include "platform/MenuBar.h"
#include "platform/Picture.h"
#include "platform/Printer.h"
#include "platform/Strings.h"
#include "study/pages/trovViewObject.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

namespace {
class StudyDocument : public ::testing::TestWithParam<Edition> {
  const e2e::TodayIs today_{e2e::sessionDay};
};

// The pixels of exactly that colour inside the box, each as its place from the top left of all of them.
std::set<std::pair<Integer, Integer>> shapeOf(uiDriver::Driver& d, const uiDriver::Box& box, Color colour) {
  std::vector<std::pair<Integer, Integer>> at;
  Integer left = box.right(), top = box.bottom();
  const uiDriver::Pixels shown = d.pixels(box);
  for (Integer y = box.y; y < box.bottom(); ++y)
    for (Integer x = box.x; x < box.right(); ++x)
      if (shown.at(x, y).value == colour.value) {
        at.push_back({x, y});
        left = std::min(left, x);
        top = std::min(top, y);
      }
  std::set<std::pair<Integer, Integer>> shape;
  for (const auto& [x, y] : at) shape.insert({x - left, y - top});
  return shape;
}

// The same for a text drawn alone in that colour, font, size and slant.
std::set<std::pair<Integer, Integer>> shapeOfText(const String& text, Color colour, double size,
                                                  bool italic) {
  Ref<Picture> picture = Picture::create(400, 200, 32);
  auto g = make<bGraphics>(picture->Graphics());
  g->setForeColor(colour);
  g->textSettings(generalUtils::theFontWriting, size, false, italic, false);
  g->drawString(text, 20, 20 + g->textAscent(), -999);
  Ref<Graphics> pixels = picture->Graphics();
  std::set<std::pair<Integer, Integer>> shape;
  Integer left = 400, top = 200;
  for (int pass = 0; pass < 2; ++pass)
    for (Integer y = 0; y < 200; ++y)
      for (Integer x = 0; x < 400; ++x)
        if (pixels->Pixel(x, y).value == colour.value) {
          if (pass == 0) {
            left = std::min(left, x);
            top = std::min(top, y);
          } else {
            shape.insert({x - left, y - top});
          }
        }
  return shape;
}

// The rectangle round the pixels of exactly that colour; empty when none shows.
uiDriver::Box colourBox(uiDriver::Driver& d, const uiDriver::Box& area, Color colour) {
  uiDriver::Box all;
  for (const auto& b : e2e::bandsOf(d, area, colour)) {
    if (all.empty()) {
      all = b;
      continue;
    }
    const Integer r = std::max(all.right(), b.right()), bottom = std::max(all.bottom(), b.bottom());
    all.x = std::min(all.x, b.x);
    all.w = r - all.x;
    all.h = bottom - all.y;
  }
  return all;
}

// The quiz on the document's pages: two questions, each answered in the panel's field and judged by the
// pupil, one CORRECT from its button and one MISSED from its key, then the score.
void quiz(Session& s, const String& edition, Integer questionsInIndex) {
  auto& d = s.driver();
  const Ref<uiCanvas> canvas = d.canvas();
  const uiDriver::Box page{0, 0, Integer(canvas->Width()), Integer(canvas->Height())};
  const Color red(0xFF0000), white(0xFFFFFF);
  const auto field = [&]() -> uiDriver::Found {
    for (const auto& f : d.sprites())
      if (cast<uiField>(f.sprite)) return f;
    return {};
  };
  const auto verdict = [&](const String& label) -> uiDriver::Found {
    for (const auto& f : d.sprites())
      if (cast<btnPlainText>(f.sprite) && uiDriver::textsOf(f.sprite).label == label) return f;
    return {};
  };
  const String correct = s.say("CORRECT", "PARFAIT"), missed = s.say("MISSED", "MANQUÉ");
  // What shows is drawn at the end of a frame; the page waits for the pupil from the next one on, so he
  // answers a frame later.
  const double moment = double(uiCanvas::framePeriod);

  // The choice: the one index of the document, ticked, and the field proposing all its questions.
  d.click(d.byTip(s.say("Testing", "Test sur le contenu")));
  s.runUntilIdle();
  ASSERT_TRUE(e2e::framesUntil(
      d, [&] { return field() && !uiDriver::textsOf(field().sprite).text.empty(); }, 20))
      << e2e::describe(d);
  s.look("study-quiz-choice-" + edition);
  size_t lines = 0;
  for (const auto& f : d.sprites()) lines += cast<btnFantom>(f.sprite) != nullptr;
  EXPECT_EQ(lines, 1u);
  EXPECT_EQ(uiDriver::textsOf(field().sprite).text, Str(questionsInIndex));
  // Two questions: the number typed over the proposed one and confirmed with Return.
  d.wait(moment);
  d.type("2");
  s.runUntilIdle();
  EXPECT_EQ(uiDriver::textsOf(field().sprite).text, "2");
  d.key("Return");

  for (int question = 0; question < 2; ++question) {
    SCOPED_TRACE(question);
    // The page of the question slides in with the answer covered in white inside a red frame.
    ASSERT_TRUE(e2e::framesUntil(
        d, [&] { return field() && !colourBox(d, page, red).empty(); }, 20))
        << e2e::describe(d);
    s.look("study-quiz-question-" + edition);
    const uiDriver::Box frame = colourBox(d, page, red);
    ASSERT_GT(frame.w, 10);
    ASSERT_GT(frame.h, 10);
    EXPECT_EQ(d.probe(frame.inset(4)).countOtherThan(white), 0) << frame;
    // The pupil's answer, typed in the field and confirmed: by Return, then by the OK button.
    const uiDriver::Found answerField = field();
    d.wait(moment);
    d.click(answerField);
    d.type(s.say("Something hot", "Quelque chose de chaud"));
    s.runUntilIdle();
    EXPECT_EQ(uiDriver::textsOf(answerField.sprite).text, s.say("Something hot", "Quelque chose de chaud"));
    if (question == 0)
      d.key("Return");
    else
      d.click(d.byLabel("OK"));
    // The answer shows inside the frame and the verdict buttons come.
    ASSERT_TRUE(e2e::framesUntil(
        d, [&] { return bool(verdict(correct)); }, 20))
        << e2e::describe(d);
    s.look("study-quiz-answer-" + edition);
    EXPECT_FALSE(field());
    const uiDriver::Box shown = colourBox(d, page, red);
    EXPECT_GT(e2e::darkPixels(d, shown.inset(4)), 0) << shown;
    EXPECT_TRUE(verdict(s.say("ALMOST", "PRESQUE")));
    EXPECT_TRUE(verdict(missed));
    // The verdict: the first by its button, the second by its key.
    // The verdict, once the pupil has read the answer: the first by its button, the second by its key.
    d.wait(moment);
    if (question == 0)
      d.click(verdict(correct));
    else
      d.key("3");
    s.runUntilIdle();
  }

  // The score: one CORRECT and one MISSED out of two, 50 %.
  const Color score = mathAndGraphics::HSB(217, 90, 64);
  // It stands in the middle of the page.
  const uiDriver::Box middle{page.w / 4, page.h / 4, page.w / 2, page.h / 2};
  ASSERT_TRUE(e2e::framesUntil(
      d, [&] { return e2e::bandsOf(d, middle, score).size() >= 5; }, 20))
      << e2e::describe(d);
  s.look("study-quiz-score-" + edition);
  const auto bands = e2e::bandsOf(d, middle, score);
  // The rows stand 70 pixels apart, the first (without accents in either edition) on top; their counts
  // stand right of the middle: "1 / 2" in the first and the last, "0 / 2" in the second.
  const uiDriver::Box first = bands.front();
  const auto count = [&](Integer row) {
    return shapeOf(d, {first.centreX(), first.y + 70 * row, first.right() - first.centreX(), first.h}, score);
  };
  EXPECT_EQ(count(0), shapeOfText("1 / 2", score, 34, false));
  EXPECT_EQ(count(1), shapeOfText("0 / 2", score, 34, false));
  EXPECT_EQ(count(2), shapeOfText("1 / 2", score, 34, false));
  EXPECT_EQ(shapeOf(d, bands.back(), score), shapeOfText("50 %", score, 54, true));
}
}  // namespace

TEST_P(StudyDocument, Session) {
  // Without the knowledge-base template the start-up document is the blank study document.
  Session s(GetParam(), {"KB.vyx", "BdeC.vyx"});
  e2e::TextParts texts;
  const String edition = e2e::editionName(GetParam());
  auto& d = s.driver();

  // The work-management page: the project's name and its first step.
  uiDriver::Found name = d.byText(s.say("School assignment", "Travail scolaire"));
  ASSERT_TRUE(name);
  d.clickSeen(name);
  d.chord("Cmd+A");
  d.type(s.say("Volcanoes", "Les volcans"));
  s.runUntilIdle();
  uiDriver::Found typed = d.byText(s.say("Volcanoes", "Les volcans"));
  ASSERT_TRUE(typed);
  EXPECT_TRUE(e2e::inked(d, d.seenBox(typed)));
  const uiDriver::Found step = e2e::firstStepText(s);
  ASSERT_TRUE(step);
  const auto emptyStep = d.probe(step.bounds.inset(2)).colours;
  d.click(step);
  d.type(s.say("Read the chapter", "Lire le chapitre"));
  s.runUntilIdle();
  s.look("study-work-" + edition);
  EXPECT_EQ(uiDriver::textsOf(step.sprite).text, s.say("Read the chapter", "Lire le chapitre"));
  EXPECT_NE(d.probe(step.bounds.inset(2)).colours, emptyStep);
  EXPECT_TRUE(s.frontWindow()->Modified());

  // The content index: a record card, a question card and a diagram from its quick buttons.
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  const uiDriver::Box firstRow = e2e::firstIndexRow(d);
  for (const char* kind : {"dIRC", "dIQA", "dlDG"}) {
    d.click(d.byCommand(kind));
    s.runUntilIdle();
  }
  s.look("study-index-" + edition);
  EXPECT_TRUE(e2e::inked(d, firstRow));
  s.playDialog([&](uiDriver::Driver& dialog) {
    // A blank page of the second kind listed, the record card. The blank pages are the diagram, the card,
    // the three scale kinds and the question.
    dialog.click(dialog.byCommand("big"));
    dialog.redraw();
    const uiDriver::Found kinds = dialog.byKind<resultListBox>();
    const auto rows = e2e::inkBands(dialog, kinds.bounds.inset(3));
    ASSERT_EQ(rows.size(), 6u);
    dialog.click(rows[1].centreX(), rows[1].centreY());
    dialog.redraw();
    testSupport::saveLook(dialog.canvas()->bufferView, "study-add-page-" + edition + ".png");
    dialog.click(dialog.byCommand("OK"));
  });
  d.click(d.byCommand("choose"));
  s.runUntilIdle();
  EXPECT_EQ(s.dialogsPlayed(), 1);
  s.look("study-index4-" + edition);
  size_t pages = 0;
  for (const auto& f : d.sprites()) pages += cast<trovViewObject>(f.sprite) != nullptr;
  EXPECT_EQ(pages, 4u);

  // The check cell of the card added from the dialog (a page the session leaves as it is): a tick shows in
  // it, in no other.
  std::vector<uiDriver::Found> rows, cells;
  for (const auto& f : d.sprites()) {
    if (cast<trovViewObject>(f.sprite)) rows.push_back(f);
    if (!rows.empty() && cast<uiButton>(f.sprite) && f.bounds.y == rows.back().bounds.y) cells.push_back(f);
  }
  ASSERT_EQ(cells.size(), 4u);
  const std::vector<String> quick = {s.say("Card 001", "Fiche 001"), s.say("Diagram 001", "Diagramme 001"),
                                     "Q 001"};
  size_t ticked = 4;
  for (size_t i = 0; i < rows.size(); ++i)
    if (std::find(quick.begin(), quick.end(), uiDriver::textsOf(rows[i].sprite).text) == quick.end())
      ticked = i;
  ASSERT_LT(ticked, 4u);
  const String tickedRow = uiDriver::textsOf(rows[ticked].sprite).text;
  std::vector<Integer> before;
  for (const auto& c : cells) before.push_back(e2e::darkPixels(d, c.bounds));
  d.click(cells[ticked]);
  s.runUntilIdle();
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i == ticked)
      EXPECT_GT(e2e::darkPixels(d, cells[i].bounds), before[i] + 10);
    else
      EXPECT_EQ(e2e::darkPixels(d, cells[i].bounds), before[i]) << i;
  }
  const Integer unticked = *std::min_element(before.begin(), before.end());
  s.look("study-ticked-" + edition);

  // The first card: a double click on its row opens it.
  d.doubleClick(d.byText(s.say("Card 001", "Fiche 001")));
  s.runUntilIdle();
  // Its title, clicked where its placeholder shows, and its first field's content.
  auto cardParts = e2e::textParts(d);
  ASSERT_GE(cardParts.size(), 4u);
  const uiDriver::Found title = cardParts[1], content = cardParts[3];
  EXPECT_TRUE(uiDriver::textsOf(title.sprite).text.empty());
  d.clickSeen(title);
  d.type(s.say("Types of volcano", "Les types de volcans"));
  d.clickSeen(content);
  d.type(s.say("Shield and cone.", "Bouclier et cône."));
  s.runUntilIdle();
  EXPECT_EQ(uiDriver::textsOf(title.sprite).text, s.say("Types of volcano", "Les types de volcans"));
  EXPECT_EQ(uiDriver::textsOf(content.sprite).text, s.say("Shield and cone.", "Bouclier et cône."));
  // A new field, whose label the pupil names.
  d.click(d.byTip(s.say("Add a Field", "Ajouter un champ")));
  s.runUntilIdle();
  cardParts = e2e::textParts(d);
  ASSERT_EQ(cardParts.size(), 6u);
  const uiDriver::Found label = cardParts[4];
  d.clickSeen(label);
  d.type(s.say("Where", "Où"));
  d.clickSeen(cardParts[5]);
  d.type(s.say("Iceland", "Islande"));
  s.runUntilIdle();
  s.look("study-card-" + edition);
  EXPECT_EQ(uiDriver::textsOf(label.sprite).text, s.say("Where", "Où"));
  EXPECT_EQ(uiDriver::textsOf(cardParts[5].sprite).text, s.say("Iceland", "Islande"));

  // The card exported as text: its title, its fields' labels and contents.
  const String fileMenu = s.say("File", "Fichier"), exportMenu = s.say("Export", "Exporter");
  s.dialogs().files.push_back(s.inHome("card.txt"));
  ASSERT_TRUE(s.choose({fileMenu, exportMenu, s.say("In Text Format (.TXT)", "En format texte (.TXT)")}));
  const String cardText = testSupport::readBytes(s.inHome("card.txt"));
  for (const String& t :
       {s.say("Types of volcano", "Les types de volcans"), s.say("Shield and cone.", "Bouclier et cône."),
        s.say("Where", "Où"), s.say("Iceland", "Islande")}) {
    EXPECT_NE(cardText.find(t), String::npos) << t << " in " << cardText;
  }

  // The question card, from its row in the index.
  d.click(d.byTip(s.say("Up to index", "Monter à l'index")));
  s.runUntilIdle();
  d.doubleClick(d.byText("Q 001"));
  s.runUntilIdle();
  auto qa = e2e::textParts(d);
  ASSERT_EQ(qa.size(), 2u);
  d.clickSeen(qa[0]);
  d.type(s.say("What comes out of a volcano?", "Qu'est-ce qui sort d'un volcan ?"));
  d.clickSeen(qa[1]);
  d.type(s.say("Lava", "La lave"));
  s.runUntilIdle();
  s.look("study-question-" + edition);
  EXPECT_EQ(uiDriver::textsOf(qa[0].sprite).text,
            s.say("What comes out of a volcano?", "Qu'est-ce qui sort d'un volcan ?"));
  EXPECT_EQ(uiDriver::textsOf(qa[1].sprite).text, s.say("Lava", "La lave"));

  // The diagram, from its row in the index.
  d.click(d.byTip(s.say("Up to index", "Monter à l'index")));
  s.runUntilIdle();
  d.doubleClick(d.byText(s.say("Diagram 001", "Diagramme 001")));
  s.runUntilIdle();
  s.look("study-diagram-" + edition);
  // Three boxes with the box tool, each typed in.
  const std::vector<std::pair<Integer, Integer>> places = {{300, 250}, {700, 250}, {500, 480}};
  const std::vector<String> words = {s.say("Magma", "Magma"), s.say("Lava", "Lave"), s.say("Ash", "Cendre")};
  d.click(d.byTip(s.say("Add a box", "Ajouter une boîte")));
  for (size_t i = 0; i < places.size(); ++i) {
    d.click(places[i].first, places[i].second);
    d.type(words[i]);
    s.runUntilIdle();
  }
  s.look("study-boxes-" + edition);
  std::vector<uiDriver::Found> boxes;
  for (const auto& f : d.sprites())
    if (cast<trovBox>(f.sprite)) boxes.push_back(f);
  ASSERT_EQ(boxes.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(d.byText(words[i])) << words[i];

  // The first two linked with the link tool: a line between them.
  const uiDriver::Box between{boxes[0].bounds.right() + 20, boxes[0].bounds.centreY() - 4,
                              boxes[1].bounds.x - boxes[0].bounds.right() - 40, 9};
  EXPECT_EQ(e2e::darkPixels(d, between), 0);
  d.click(d.byTip(s.say("Add a connector", "Ajouter un lien")));
  d.drag(boxes[0].bounds.centreX(), boxes[0].bounds.centreY(), boxes[1].bounds.centreX(),
         boxes[1].bounds.centreY());
  s.runUntilIdle();
  s.look("study-link-" + edition);
  EXPECT_GT(e2e::darkPixels(d, between), between.w);

  // The second box dragged down with the select tool: the link follows it.
  d.click(d.byTip(s.say("Select Objects", "Sélectionner des objets")));
  const auto [grabX, grabY] = d.clickPoint(boxes[1]);
  d.drag(grabX, grabY, grabX, grabY + 150, 10);
  s.runUntilIdle();
  s.look("study-moved-" + edition);
  EXPECT_EQ(e2e::darkPixels(d, between.inset(2)), 0);
  const Integer midX = (boxes[0].bounds.centreX() + boxes[1].bounds.centreX()) / 2;
  const Integer midY = (boxes[0].bounds.centreY() + boxes[1].bounds.centreY() + 150) / 2;
  const uiDriver::Box onLink{midX - 6, midY - 6, 13, 13};
  EXPECT_GT(e2e::darkPixels(d, onLink), 0);

  // The moved box deleted (it is still selected): it goes, its link stays with a free end.
  d.key("Delete");
  s.runUntilIdle();
  s.look("study-deleted-" + edition);
  const auto countBoxes = [&] {
    size_t n = 0;
    for (const auto& f : d.sprites()) n += cast<trovBox>(f.sprite) != nullptr;
    return n;
  };
  EXPECT_EQ(countBoxes(), 2u);
  EXPECT_TRUE(e2e::none(d, [&](const auto& t) { return t.text == words[1]; }));
  EXPECT_GT(e2e::darkPixels(d, onLink), 0);
  // Undo brings it back, redo takes it away, undo again brings it back.
  d.chord("Cmd+Z");
  s.runUntilIdle();
  EXPECT_EQ(countBoxes(), 3u);
  EXPECT_TRUE(d.byText(words[1]));
  d.chord("Cmd+Shift+Z");
  s.runUntilIdle();
  EXPECT_EQ(countBoxes(), 2u);
  d.chord("Cmd+Z");
  s.runUntilIdle();
  EXPECT_EQ(countBoxes(), 3u);
  EXPECT_GT(e2e::darkPixels(d, onLink), 0);

  // The third box copied and pasted: a second box of the same text.
  const uiDriver::Found ash = d.byText(words[2]);
  std::vector<uiDriver::Found> found;
  for (const auto& f : d.sprites())
    if (cast<trovBox>(f.sprite) && f.bounds.contains(ash.bounds.centreX(), ash.bounds.centreY()))
      found.push_back(f);
  ASSERT_EQ(found.size(), 1u);
  d.click(found[0]);
  d.chord("Cmd+C");
  d.chord("Cmd+V");
  s.runUntilIdle();
  s.look("study-pasted-" + edition);
  EXPECT_EQ(countBoxes(), 4u);
  size_t ashes = 0;
  for (const auto& f : d.sprites()) ashes += uiDriver::textsOf(f.sprite).text == words[2];
  EXPECT_EQ(ashes, 2u);

  // The diagram exported as a picture.
  s.dialogs().files.push_back(s.inHome("diagram.png"));
  ASSERT_TRUE(s.choose({fileMenu, exportMenu, s.say("In Image Format (.PNG)", "En format image (.PNG)")}));
  QImage picture;
  ASSERT_TRUE(picture.load(QString::fromStdString(s.home() + "/diagram.png")));
  Integer inked = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) inked += qGray(picture.pixel(x, y)) < 100;
  // Four boxes' frames and texts and a link at the least.
  EXPECT_GT(inked, 400) << picture.width() << "x" << picture.height();
  // Every page printed into a PDF file.
  Printer::usePdfPrinter(s.home() + "/print.pdf");
  // The page setup comes first when the document has none, then the print dialog.
  s.dialogs().printAnswers = {true, true};
  s.dialogs().asked.clear();
  s.playDialog([&](uiDriver::Driver& dialog) {
    dialog.click(dialog.byLabel(s.say("All pages", "Toutes les pages")));
    dialog.redraw();
    testSupport::saveLook(dialog.canvas()->bufferView, "study-print-" + edition + ".png");
    dialog.click(dialog.byLabel("OK"));
  });
  ASSERT_TRUE(s.choose({fileMenu, s.say("Print", "Imprimer")}));
  Printer::usePdfPrinter("");
  const String pdf = testSupport::readBytes(s.inHome("print.pdf"));
  size_t pagesPrinted = 0;
  for (size_t at = pdf.find("/Type /Page"); at != String::npos; at = pdf.find("/Type /Page", at + 1))
    pagesPrinted += pdf.compare(at, 12, "/Type /Pages") != 0;
  // The content index, the index it holds and that index's four pages, each on a sheet of its own; the
  // work-management page and the quiz stand outside the content pages.
  EXPECT_EQ(pagesPrinted, 6u);
  EXPECT_EQ(s.dialogs().asked.size(), 2u);

  // The quiz on these pages: the card's two texts, the question card's question and answer and the
  // diagram's four boxes. Then back to the content pages, whose index shows (the quiz page stands beside
  // the indexes), and to the diagram from its row, which shows the text of its first box.
  quiz(s, edition, 8);
  if (HasFatalFailure()) return;
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  s.look("study-after-quiz-" + edition);
  d.doubleClick(d.byText(words[0]));
  s.runUntilIdle();
  EXPECT_EQ(countBoxes(), 4u);

  // Saved as a file of the pupil's.
  const String file = s.say("volcanoes", "volcans");
  s.dialogs().files.push_back(s.inHome(file + ".vyx"));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Save as...", "Enregistrer sous...")}));
  EXPECT_TRUE(s.inHome(file + ".vyx")->Exists());
  EXPECT_EQ(s.frontWindow()->Title(), file);
  EXPECT_FALSE(s.frontWindow()->Modified());

  // A second document, so that closing the first leaves a window with menus.
  // A blank one (its dates typed in the dialog's Due Date field).
  s.playDialog([&](uiDriver::Driver& dialog) {
    EXPECT_TRUE(dialog.byField(s.say("Start Date", "Date de début")));
    const uiDriver::Found due = dialog.byField(s.say("Due Date", "Date d'échéance"));
    // It opens with the Due Date's text selected, so the pupil types over it.
    dialog.type("2027/01/15");
    dialog.redraw();
    EXPECT_EQ(uiDriver::textsOf(due.sprite).text, "2027/01/15");
    testSupport::saveLook(dialog.canvas()->bufferView, "study-new-document-" + edition + ".png");
    dialog.click(dialog.byLabel("OK"));
  });
  const Integer playedBefore = s.dialogsPlayed();
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("New Document", "Nouveau document")}));
  EXPECT_EQ(s.dialogsPlayed(), playedBefore + 1);
  ASSERT_EQ(s.windowCount(), 2u);
  EXPECT_EQ(s.frontWindow()->Title(), s.say("Untitled-2", "Sans titre 2"));

  // The saved one brought to the front from the Window menu, closed, and opened again from Open Recent.
  ASSERT_TRUE(s.choose({s.say("Window", "Fenêtre"), file}));
  EXPECT_EQ(s.frontWindow()->Title(), file);
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Close", "Fermer")}));
  ASSERT_EQ(s.windowCount(), 1u);
  EXPECT_EQ(s.frontWindow()->Title(), s.say("Untitled-2", "Sans titre 2"));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Open Recent", "Ouvrir récent"), file + ".vyx"}));
  ASSERT_EQ(s.windowCount(), 2u);
  EXPECT_EQ(s.frontWindow()->Title(), file);
  EXPECT_FALSE(s.frontWindow()->Modified());

  // Everything came back: it opens on the page it was saved on, the diagram.
  auto& r = s.driver();
  s.look("study-reopened-" + edition);
  size_t reopenedBoxes = 0;
  for (const auto& f : r.sprites()) reopenedBoxes += cast<trovBox>(f.sprite) != nullptr;
  EXPECT_EQ(reopenedBoxes, 4u);
  for (const String& w : words) EXPECT_TRUE(r.byText(w)) << w;
  size_t reopenedAshes = 0;
  for (const auto& f : r.sprites()) reopenedAshes += uiDriver::textsOf(f.sprite).text == words[2];
  EXPECT_EQ(reopenedAshes, 2u);
  EXPECT_GT(e2e::darkPixels(r, onLink), 0);
  r.click(r.byTip(s.say("Work Management", "Gestion du travail")));
  s.runUntilIdle();
  EXPECT_TRUE(r.byText(s.say("Volcanoes", "Les volcans")));
  EXPECT_TRUE(r.byText(s.say("Read the chapter", "Lire le chapitre")));
  r.click(r.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  // The tab goes back to the content page last shown; its index is one up.
  r.click(r.byTip(s.say("Up to index", "Monter à l'index")));
  s.runUntilIdle();
  std::vector<uiDriver::Found> reopenedRows, reopenedCells;
  for (const auto& f : r.sprites()) {
    if (cast<trovViewObject>(f.sprite)) reopenedRows.push_back(f);
    if (!reopenedRows.empty() && cast<uiButton>(f.sprite) && f.bounds.y == reopenedRows.back().bounds.y)
      reopenedCells.push_back(f);
  }
  ASSERT_EQ(reopenedCells.size(), 4u);
  ASSERT_EQ(reopenedRows.size(), 4u);
  // The ticked row still shows its tick, the others none; the card's row shows its title.
  Integer tick = -1, mostUnticked = 0;
  for (size_t i = 0; i < 4; ++i) {
    const Integer dark = e2e::darkPixels(r, reopenedCells[i].bounds);
    if (uiDriver::textsOf(reopenedRows[i].sprite).text == tickedRow)
      tick = dark;
    else
      mostUnticked = std::max(mostUnticked, dark);
  }
  EXPECT_GT(tick, mostUnticked + 10) << tickedRow;
  EXPECT_GE(mostUnticked, unticked);
  r.doubleClick(r.byText(s.say("Types of volcano", "Les types de volcans")));
  s.runUntilIdle();
  for (const String& t :
       {s.say("Types of volcano", "Les types de volcans"), s.say("Shield and cone.", "Bouclier et cône."),
        s.say("Where", "Où"), s.say("Iceland", "Islande")})
    EXPECT_TRUE(r.byText(t)) << t;
  r.click(r.byTip(s.say("Up to index", "Monter à l'index")));
  s.runUntilIdle();
  r.doubleClick(r.byText(s.say("What comes out of a volcano?", "Qu'est-ce qui sort d'un volcan ?")));
  s.runUntilIdle();
  EXPECT_TRUE(r.byText(s.say("What comes out of a volcano?", "Qu'est-ce qui sort d'un volcan ?")));
  EXPECT_TRUE(r.byText(s.say("Lava", "La lave")));
  EXPECT_FALSE(s.frontWindow()->Modified());
}

INSTANTIATE_TEST_SUITE_P(Pupil, StudyDocument, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
