// A key typed near the start of a one-line text, as a name or a title is edited, of 10^4 to 10^6
// characters in several scripts: the editor takes the key and lays the line out again, beside a goal of
// 50 ms. It stays flat whatever the length: what is measured is what the lines around the caret ask for.
#include <QCoreApplication>

#include <string>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiTextEditor.h"
#include "foundation/bPoint.h"
#include "foundation/textStyle.h"
#include "platform/Strings.h"
#include "platform/Window.h"
#include "text/textPresenter.h"

namespace {
String oneLineKeyText(const String& unit, long n) {
  const long unitLength = Len(unit);
  String text;
  for (long count = 0; count < n; count += unitLength) text += unit;
  return text;
}

void oneLineKeyRun() {
  auto window = make<Window>();
  window->setSize(1600, 200);
  auto canvas = make<uiCanvas>();
  canvas->setBounds(0, 0, 1600, 200);
  window->addControl(canvas);
  canvas->deliverOpen();
  QCoreApplication::processEvents();
  const struct {
    const char* script;
    String unit;
    // What comes before the unit repeated.
    String lead;
  } scripts[] = {{"Latin, Cyrillic and Hebrew in turn", "a\xD0\xB1\xD7\x90", ""},
                 {"Arabic", "\xD9\x83\xD8\xAA\xD8\xA7\xD8\xA8 \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 ", ""},
                 {"pointed Hebrew", "\xD7\xA9\xD6\xB8\xD7\x81\xD7\x9C\xD7\x95\xD6\xB9\xD7\x9D ", ""},
                 {"French", "\xC3\xA9l\xC3\xA8ve du coll\xC3\xA8ge ", ""},
                 {"lone marks", "\xCC\x81", ""},
                 {"300 letters, then marks", "\xCC\x81", oneLineKeyText("abc ", 300)}};
  for (const auto& s : scripts) {
    for (long n : bench::sizes<long>({10000, 100000, 1000000})) {
      auto style = make<textStyle>();
      style->set("DejaVu Sans", 16, false, false, false, Color(0));
      auto t = make<textPresenter>();
      t->defaultTextStyle = style;
      t->setWrapAndWidth(1200, false);
      t->becomesWith(s.lead + oneLineKeyText(s.unit, n - Len(s.lead)), nullptr);
      auto ed = make<uiTextEditor>(t, make<bPoint>(10, 30), 0);
      auto ev = make<uiEvent>(canvas);
      ed->selectCaretAtEnd(ev);
      // Home, then a few characters in.
      ed->keyDown(ev, String(1, '\x01'));
      for (int i = 0; i < 5; ++i) ed->keyDown(ev, String(1, '\x1D'));
      const Integer before = t->length();
      const double ours = bench::seconds([&] { ed->keyDown(ev, "x"); });
      if (t->length() <= before) bench::fail(std::string(s.script) + ": the key was not typed");
      bench::row(std::string("type a key near the start of a line, ") + s.script, bench::characters(n), ours,
                 "50 ms", 0.050);
    }
  }
  canvas->cleanUpAfterClose();
}
}  // namespace

bench::Group oneLineKeyBenchGroup("one-line key", oneLineKeyRun);
