// A page whose objects lie so far apart that its print would need millions of pages: the print refuses
// with a message and prints nothing.

#include "framework/view/pageSupport.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Printer.h"
#include "support/scriptedResponder.h"

using namespace pageTest;

namespace {
// The print dialog confirms every page, once.
class AllPages : public ScriptedResponder {
 public:
  bool printDialog(PrinterSetup& setup) override {
    asked.push_back({"printDialog", "", "", 0, {}});
    setup.FirstPage = 1;
    setup.LastPage = 32767;
    setup.Copies = 1;
    return true;
  }
};

class FarPrint : public Pages {
 protected:
  String pdf;
  std::shared_ptr<AllPages> dialog = std::make_shared<AllPages>();

  void SetUp() override {
    Pages::SetUp();
    pdf = testSupport::makeTempFolder("farprint") + "/page.pdf";
    Printer::usePdfPrinter(pdf);
    Modal::setResponder(dialog);
    // 96 dots per inch and a printable area 960 by 1200: bounds 960 wide print at scale 1, and each
    // printed page advances by 1200 - 48 - 48 - 30 = 1074 units.
    view->printerSettings = PrinterSetup::withValues(96, 96, 960, 1200, 1056, 1296, -48, -48);
    Beep::resetCount();
  }
  void TearDown() override {
    Printer::usePdfPrinter("");
    Modal::setResponder(std::make_shared<ScriptedResponder>());
    Pages::TearDown();
  }
  // Two objects 880 wide, the second one that far below the first.
  void objectsApart(double distance) {
    view->contentObjectInsert(card("top", 0, 0, 880, 10), -1);
    view->contentObjectInsert(card("far", 0, distance, 880, 10), -1);
  }
  std::vector<String> boxes() const {
    std::vector<String> out;
    for (const AskedQuestion& q : dialog->asked)
      if (q.kind == "msgBox") out.push_back(q.message);
    return out;
  }
};
}  // namespace

TEST_F(FarPrint, ObjectsBillionsOfUnitsApartRefuseThePrintWithAMessage) {
  struct Case {
    Integer language;
    const char* message;
  };
  const Case english{0,
                     "This page cannot be printed: it would take more than 2000 printed pages. Some of its "
                     "objects lie very far away."};
  const Case french{1,
                    "Cette page ne peut pas être imprimée\u00A0: il faudrait plus de 2000 pages imprimées. "
                    "Certains de ses objets sont très éloignés."};
  objectsApart(1e9);
  for (const Case& c : {english, french}) {
    SCOPED_TRACE(c.language);
    testSupport::Restore<Integer> language{generalUtils::theApplicationLanguage, c.language};
    dialog->asked.clear();
    auto g = view->printPrepare(ev);
    if (g) g->g->CancelJob();
    ASSERT_FALSE(g) << (g ? g->printTotpages : 0) << " pages";
    EXPECT_EQ(boxes(), std::vector<String>{c.message});
    EXPECT_FALSE(make<FolderItem>(pdf)->Exists()) << "nothing printed";
  }
  // The whole job: the dialog, the message, no sheet and no beep.
  dialog->asked.clear();
  view->print(ev);
  ASSERT_EQ(dialog->asked.size(), 2u);
  EXPECT_EQ(dialog->asked[0].kind, "printDialog");
  EXPECT_EQ(boxes(), std::vector<String>{english.message});
  EXPECT_FALSE(make<FolderItem>(pdf)->Exists());
  EXPECT_EQ(Beep::count(), 0);

  // Far objects on a page as wide as it is tall print small, on one page.
  view->contentObjectInsert(card("wide", 1e9, 0, 10, 10), -1);
  view->bounds = nullptr;
  dialog->asked.clear();
  auto g = view->printPrepare(ev);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->printTotpages, 1);
  EXPECT_TRUE(boxes().empty());
  g->g->CancelJob();
}

TEST_F(FarPrint, ThePageCountIsBoundedAtItsLimit) {
  // Bounds of n page steps print on n pages (the page grows by 40 units on every side).
  struct Case {
    Integer pages;
    bool printed;
  };
  for (const Case& c : {Case{qelView::maxPrintedPages, true}, Case{qelView::maxPrintedPages + 1, false}}) {
    SCOPED_TRACE(c.pages);
    view->content().objects()->spList.clear();
    view->bounds = nullptr;
    dialog->asked.clear();
    view->contentObjectInsert(card("tall", 0, 0, 880, c.pages * 1074.0 - 80), -1);
    auto g = view->printPrepare(ev);
    EXPECT_EQ(bool(g), c.printed);
    EXPECT_EQ(boxes().size(), c.printed ? 0u : 1u);
    if (g) {
      EXPECT_EQ(g->printTotpages, c.pages);
      g->g->CancelJob();
    }
  }
}
