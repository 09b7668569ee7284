// Editing a long styled text: typing a character, deleting one and pasting a word in the middle of a
// text of n paragraphs, beside QTextDocument and QTextCursor making the same edits (model only on both
// sides: neither text is laid out). Then pasting a long plain text into a text editor, laid out, beside
// QTextCursor inserting it into a QTextDocument that lays it out at the same width.
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <chrono>
#include <memory>
#include <tuple>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/bClipboard.h"
#include "editing/uiTextEditor.h"
#include "foundation/bPoint.h"
#include "platform/Window.h"
#include "text/textObj.h"
#include "text/textPresenter.h"

namespace {

const int edits = 1000;
const String line = "The quick brown fox jumps over the lazy dog";

Ref<textObj> ourText(int paragraphs) {
  String s;
  for (int i = 0; i < paragraphs; ++i) s += (i ? "\r" : "") + line;
  Ref<textObj> t = make<textObj>();
  t->defaultTextStyle = make<textStyle>();
  t->chopInParags(s);
  return t;
}

void theirText(QTextDocument& d, int paragraphs) {
  QString s;
  for (int i = 0; i < paragraphs; ++i) s += (i ? "\n" : "") + QString::fromStdString(line);
  d.setPlainText(s);
}

void textBenchRun() {
  for (int n : bench::sizes({100, 1000, 10000})) {
    const std::string size = std::to_string(n);
    Ref<textObj> t = ourText(n);
    QTextDocument d;
    theirText(d, n);
    const Integer middle = t->length() / 2;

    double oursType = bench::seconds([&] {
      for (int i = 0; i < edits; ++i) t->paste(middle + i, 0, "x", nullptr);
    });
    double theirsType = bench::seconds([&] {
      QTextCursor c(&d);
      for (int i = 0; i < edits; ++i) {
        c.setPosition(middle - 1 + i);
        c.insertText("x");
      }
    });
    bench::row("type 1,000 characters in the middle", size, oursType, "QTextCursor::insertText", theirsType);

    double oursDelete = bench::seconds([&] {
      for (int i = 0; i < edits; ++i) bench::keep(t->cut(middle, 1));
    });
    double theirsDelete = bench::seconds([&] {
      QTextCursor c(&d);
      for (int i = 0; i < edits; ++i) {
        c.setPosition(middle - 1);
        c.deleteChar();
      }
    });
    bench::row("delete 1,000 characters in the middle", size, oursDelete, "QTextCursor::deleteChar",
               theirsDelete);

    Ref<textObj> word = make<textObj>();
    word->chopInParags("word ", nullptr, make<textStyle>());
    QTextDocumentFragment fragment = QTextDocumentFragment::fromPlainText("word ");
    double oursPaste = bench::seconds([&] {
      for (int i = 0; i < edits; ++i) t->paste(middle, 0, word);
    });
    double theirsPaste = bench::seconds([&] {
      QTextCursor c(&d);
      for (int i = 0; i < edits; ++i) {
        c.setPosition(middle - 1);
        c.insertFragment(fragment);
      }
    });
    bench::row("paste a styled word 1,000 times", size, oursPaste, "QTextCursor::insertFragment",
               theirsPaste);
  }
}

// About 1 MB in 40,000 lines of words, the program's paragraphs ending with a carriage return.
String plainLines(size_t bytes) {
  const char* const words[] = {"devoir", "de", "maths",    "pour", "lundi", "page",      "42", "exercices",
                               "relire", "le", "chapitre", "sur",  "les",   "fractions", "et", "réviser"};
  String s;
  s.reserve(bytes + 64);
  size_t w = 0;
  while (s.size() < bytes) {
    String line;
    while (line.size() < 20) line += String(words[w++ % 16]) + " ";
    s += line + "\r";
  }
  return s;
}

// The best of three timings of f, each after its own untimed set-up.
template <class Setup, class Work>
double bestOf(Setup setup, Work work) {
  double best = 1e300;
  for (int i = 0; i < 3; ++i) {
    auto state = setup();
    auto start = std::chrono::steady_clock::now();
    work(state);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

void pasteIntoAnEditor() {
  auto window = make<Window>();
  window->setSize(600, 400);
  auto canvas = make<uiCanvas>();
  canvas->setBounds(0, 0, 600, 400);
  window->addControl(canvas);
  canvas->deliverOpen();
  QCoreApplication::processEvents();
  const double width = 400;
  // The smoke run pastes an eighth of the smallest text: the same paste and layout of many lines.
  const size_t smallest = bench::smoke() ? size_t(32) << 10 : size_t(256) << 10;
  for (size_t bytes : bench::sizes({smallest, size_t(512) << 10, size_t(1) << 20})) {
    const String text = plainLines(bytes);
    size_t lines = 0;
    for (char c : text) lines += c == '\r';
    const std::string size = std::to_string(bytes >> 10) + " KB";
    double ours = bestOf(
        [&] {
          auto t = make<textPresenter>();
          t->defaultTextStyle = make<textStyle>();
          t->setWrapAndWidth(width, true);
          t->becomesWith("Notes : ", nullptr);
          auto ed = make<uiTextEditor>(t, make<bPoint>(10, 30), 0);
          auto ev = make<uiEvent>(canvas);
          ed->selectCaretAtEnd(ev);
          auto clip = make<bClipboard>();
          clip->cString = text;
          return std::make_tuple(ed, ev, clip);
        },
        [&](auto& s) {
          auto& [ed, ev, clip] = s;
          ed->clipPaste(ev, clip);
          bench::keep(ed->src->height);
        });
    QString theirText = QString::fromStdString(text);
    theirText.replace(QChar('\r'), QChar('\n'));
    double theirs = bestOf(
        [&] {
          auto d = std::make_unique<QTextDocument>();
          d->setTextWidth(width);
          d->setPlainText("Notes : ");
          bench::keep(d->size());
          return d;
        },
        [&](auto& d) {
          QTextCursor c(d.get());
          c.movePosition(QTextCursor::End);
          c.insertText(theirText);
          // Laid out, as the editor's text is after its paste.
          bench::keep(d->size());
        });
    bench::row("paste plain text into a text editor (" + std::to_string(lines) + " lines)", size, ours,
               "QTextCursor::insertText, laid out", theirs);
  }
  canvas->cleanUpAfterClose();
}

void textBenchRunAll() {
  textBenchRun();
  pasteIntoAnEditor();
}

bench::Group textBenchGroup("styled text editing", textBenchRunAll);
}  // namespace
