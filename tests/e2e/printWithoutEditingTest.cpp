// A page whose text the pupil is typing, exported as a picture, copied into an image and printed: the
// picture and the paper show the page as it is once the typing is over, with the text but without the
// caret, the selection band or the white box of the text being edited; and the pupil types on where they
// left off.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtEndian>

#include "canvas/uiCanvas.h"
#include "diagram/trovBox.h"
#include "e2e/e2eSupport.h"
#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "editing/uiEditor.h"
#include "platform/PNG.h"
#include "platform/Picture.h"
#include "platform/Printer.h"
#include "support/pixelSupport.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

namespace {
class PrintWithoutEditing : public ::testing::TestWithParam<Edition> {};

// What a PDF file draws: its streams, unpacked where they are packed, one after the other.
String drawingOf(const String& pdf) {
  String out;
  size_t at = 0;
  while ((at = pdf.find("stream", at)) != String::npos) {
    if (at >= 3 && pdf.compare(at - 3, 3, "end") == 0) {
      at += 6;
      continue;
    }
    size_t from = at + 6;
    if (from < pdf.size() && pdf[from] == '\r') ++from;
    if (from < pdf.size() && pdf[from] == '\n') ++from;
    const size_t to = pdf.find("endstream", from);
    if (to == String::npos) break;
    // The unpacker reads the length it expects first; it grows its room when the guess is short.
    QByteArray packed(4, '\0');
    qToBigEndian<quint32>(quint32(to - from) * 4, packed.data());
    packed.append(pdf.data() + from, qsizetype(to - from));
    const QByteArray plain = qUncompress(packed);
    out += plain.isEmpty() ? pdf.substr(from, to - from) : plain.toStdString();
    out += "\n";
    at = to + 9;
  }
  return out;
}

// The page as the three commands give it.
struct Looks {
  Ref<Picture> exported;
  Ref<Picture> copied;
  String printed;
};

class Taker {
 public:
  explicit Taker(Session& s) : s_(s) {}

  Looks take(const String& name) {
    Looks l;
    s_.dialogs().files.push_back(s_.inHome(name + ".png"));
    EXPECT_TRUE(s_.choose({s_.say("File", "Fichier"), s_.say("Export", "Exporter"),
                           s_.say("In Image Format (.PNG)", "En format image (.PNG)")}));
    l.exported = OpenAsPicture(s_.inHome(name + ".png"));

    EXPECT_TRUE(s_.choose({s_.say("Special", "Spécial"),
                           s_.say("Copy Everything into Image", "Copier tout, converti en image")}));
    l.copied = uiEditUtils::theClipboard()->cPic;

    Printer::usePdfPrinter(s_.home() + "/" + name + ".pdf");
    // The first print asks for the page setup before the print dialog.
    s_.dialogs().printAnswers = printedOnce_ ? std::deque<bool>{true} : std::deque<bool>{true, true};
    s_.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byLabel("OK")); });
    EXPECT_TRUE(s_.choose({s_.say("File", "Fichier"), s_.say("Print", "Imprimer")}));
    Printer::usePdfPrinter("");
    printedOnce_ = true;
    l.printed = drawingOf(testSupport::readBytes(s_.inHome(name + ".pdf")));
    EXPECT_FALSE(l.printed.empty());
    return l;
  }

 private:
  Session& s_;
  bool printedOnce_ = false;
};

Integer difference(const Ref<Picture>& a, const Ref<Picture>& b) {
  if (!a || !b) return -1;
  if (a->Width() != b->Width() || a->Height() != b->Height()) return a->Width() * a->Height() + 1;
  return differingPixels(a, b);
}

// The looks of the page in edition are those of the page once closed.
void expectClosedLooks(const Looks& editing, const Looks& closed) {
  EXPECT_EQ(difference(editing.exported, closed.exported), 0);
  EXPECT_EQ(difference(editing.copied, closed.copied), 0);
  EXPECT_TRUE(editing.printed == closed.printed) << "the printed page differs";
}

Ref<uiEditor> editorInEdition(Session& s) {
  Ref<uiEditor> e = cast<uiEditor>(s.canvas()->theEditor);
  return e && e->inEdition ? e : nullptr;
}
}  // namespace

TEST_P(PrintWithoutEditing, ACardTitleBeingTypedIsExportedAndPrintedAsOnceClosed) {
  Session s(GetParam());
  e2e::TextParts texts;
  auto& d = s.driver();
  Taker looks(s);
  e2e::openNewCard(s, d);
  auto parts = e2e::textParts(d);
  ASSERT_GE(parts.size(), 4u);
  const uiDriver::Found title = parts[1];
  const Looks blank = looks.take("card-blank");

  // The title typed: in edition, with its caret after the text.
  const String typed = s.say("Types of volcano", "Les types de volcans");
  d.clickSeen(title);
  d.type(typed);
  s.runUntilIdle();
  s.look("print-without-editing-card-caret");
  Ref<uiEditor> editor = editorInEdition(s);
  ASSERT_TRUE(editor);
  const Looks caret = looks.take("card-caret");
  // The pupil types on where they were.
  EXPECT_EQ(editorInEdition(s), editor);
  d.type("s");
  d.key("Backspace");
  s.runUntilIdle();
  EXPECT_EQ(uiDriver::textsOf(title.sprite).text, typed);

  // The last three letters selected.
  for (int i = 0; i < 3; ++i) d.key("Left", InputState{.shift = true});
  s.runUntilIdle();
  s.look("print-without-editing-card-selection");
  const Looks selection = looks.take("card-selection");
  EXPECT_EQ(editorInEdition(s), editor);

  // Closed by a click on the page away from the card's texts.
  d.click(s.canvas()->Width() - 60, s.canvas()->Height() / 2);
  s.runUntilIdle();
  ASSERT_FALSE(editorInEdition(s));
  const Looks closed = looks.take("card-closed");
  EXPECT_EQ(uiDriver::textsOf(title.sprite).text, typed);

  // The text is on the picture and the paper.
  EXPECT_GT(difference(closed.exported, blank.exported), 0);
  EXPECT_FALSE(closed.printed == blank.printed);
  {
    SCOPED_TRACE("caret");
    expectClosedLooks(caret, closed);
  }
  {
    SCOPED_TRACE("selection");
    expectClosedLooks(selection, closed);
  }
}

TEST_P(PrintWithoutEditing, ADiagramBoxBeingTypedIsExportedAndPrintedAsOnceClosed) {
  Session s(GetParam());
  e2e::TextParts texts;
  auto& d = s.driver();
  Taker looks(s);
  const Ref<trovTopoView> page = e2e::openNewDiagram(s, d);
  ASSERT_TRUE(page);
  const Looks blank = looks.take("diagram-blank");

  const String typed = s.say("Magma", "Magma");
  d.click(d.byTip(s.say("Add a box", "Ajouter une boîte")));
  d.click(300, 250);
  d.type(typed);
  s.runUntilIdle();
  s.look("print-without-editing-box-caret");
  Ref<uiEditor> editor = editorInEdition(s);
  ASSERT_TRUE(editor);
  const Looks caret = looks.take("box-caret");
  EXPECT_EQ(editorInEdition(s), editor);
  const uiDriver::Found box = d.byText(typed);
  ASSERT_TRUE(box);
  d.type("s");
  d.key("Backspace");
  s.runUntilIdle();
  EXPECT_EQ(uiDriver::textsOf(box.sprite).text, typed);

  for (int i = 0; i < 2; ++i) d.key("Left", InputState{.shift = true});
  s.runUntilIdle();
  s.look("print-without-editing-box-selection");
  const Looks selection = looks.take("box-selection");
  EXPECT_EQ(editorInEdition(s), editor);

  // Closed by a click with the select tool on empty page space, then the box selected again as it was
  // while its text was typed: its selection band and handles are the page's, not the editing's.
  d.click(d.byTip(s.say("Select Objects", "Sélectionner des objets")));
  d.click(s.canvas()->Width() - 100, s.canvas()->Height() - 150);
  s.runUntilIdle();
  ASSERT_FALSE(editorInEdition(s));
  d.click(d.byKind<trovBox>());
  s.runUntilIdle();
  ASSERT_FALSE(editorInEdition(s));
  ASSERT_EQ(page->content().selection->spList.size(), 1u);
  s.look("print-without-editing-box-closed");
  const Looks closed = looks.take("box-closed");

  EXPECT_GT(difference(closed.exported, blank.exported), 0);
  EXPECT_FALSE(closed.printed == blank.printed);
  {
    SCOPED_TRACE("caret");
    expectClosedLooks(caret, closed);
  }
  {
    SCOPED_TRACE("selection");
    expectClosedLooks(selection, closed);
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, PrintWithoutEditing, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
