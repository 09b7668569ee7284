// Editing a long styled text: typing a character, deleting one and pasting a word in the middle of a
// text of n paragraphs, beside QTextDocument and QTextCursor making the same edits (model only on both
// sides: neither text is laid out).
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "benchSupport.h"
#include "text/textObj.h"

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

void run() {
  for (int n : {100, 1000, 10000}) {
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

bench::Group group("styled text editing", run);
}  // namespace
