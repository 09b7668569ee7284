#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "dialogSupport.h"
#include "dialogs/dialogAgendaSettings.h"
#include "dialogs/dialogDateRange.h"
#include "dialogs/dialogHyperlink.h"
#include "dialogs/dialogNewPage.h"
#include "dialogs/dialogNewProject.h"
#include "editing/uiField.h"
#include "foundation/bDate.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/winFactory.h"
#include "planner/kbCatalog.h"

namespace {

class DateRangeLook : public dialogTest::DialogFixture {};

// The date-range dialog over a document window, its start date after its end: the start field shows the
// error tint, the end field none. The picture is saved as dialog_date_range.png.
TEST_F(DateRangeLook, TheStartFieldShowsTheErrorTintOverADocumentWindow) {
  Ref<qelDocWindow> doc = qelDocWindow::create();
  doc->setPosition(60, 60);
  doc->Show();
  auto d = dialogDateRange::create();
  d->retitle("Science fair");
  auto bag = make<someParams>();
  bag->setValue("DATEBEGIN", make<bDate>(1, 9, 2008));
  bag->setValue("DATEEND", make<bDate>(30, 6, 2009));
  const Color tint = mathAndGraphics::HSB(10, 30, 100);
  uiDriver::Probe start, end;
  ask(d, doc->evDraw(), bag, [&](uiDriver::Driver& drive) {
    d->actionNextFLD(drive.canvas()->eventDraw, d->fldEnd);
    drive.type("2009/7/15");
    drive.key("Tab");
    drive.redraw();
    start = drive.probe(drive.boundsOf(d->fldStart));
    end = drive.probe(drive.boundsOf(d->fldEnd));
    testSupport::saveLook(drive.canvas()->bufferView, "dialog_date_range.png");
    drive.key("Escape");
  });
  EXPECT_GT(start.pixels, 0);
  EXPECT_GT(start.share(tint), 0.3);
  EXPECT_EQ(end.count(tint), 0);
  doc->CloseForQuit();
  winFactory::releaseAll();
}

// Every dialog's grid reaches down to its bottom margin: the OK button and the fields beside it stand on
// the grid, the bottom band fills the margin below them only. The printing choices are checked with their
// document (dialogPrintPreviewTest.cpp).
TEST_F(DateRangeLook, EveryDialogsGroundReachesDownToItsBottomMargin) {
  auto dates = [] {
    auto bag = make<someParams>();
    bag->setValue("DATEBEGIN", make<bDate>(1, 9, 2008));
    bag->setValue("DATEEND", make<bDate>(30, 6, 2009));
    return bag;
  };
  auto catalog = make<kbCatalog>();
  catalog->addSubject("MAT", "Maths", Color(0xCC3333));
  struct Kind {
    const char* name;
    std::function<Ref<dialogControler>()> make;
    std::function<Ref<someParams>()> bag;
  };
  const Kind kinds[] = {
      {"date range", [] { return Ref<dialogControler>(dialogDateRange::create()); }, dates},
      {"planner settings", [] { return Ref<dialogControler>(dialogAgendaSettings::create()); },
       [&] {
         Ref<someParams> bag = dates();
         bag->setValue("forTheAgenda", true);
         bag->setValue("kbCatalog", catalog);
         return bag;
       }},
      {"new document", [] { return Ref<dialogControler>(dialogNewProject::create()); }, dates},
      {"hyperlink", [] { return Ref<dialogControler>(dialogHyperlink::create()); },
       [] {
         auto bag = make<someParams>();
         bag->setValue("mode", 3);
         bag->setValue("text", String("Link"));
         bag->setValue("dest", String("host.example"));
         return bag;
       }},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    Ref<dialogControler> d = k.make();
    ask(d, nullptr, k.bag(), [&](uiDriver::Driver& drive) {
      dialogTest::expectGroundDownToTheBottomMargin(drive, d);
      drive.key("Escape");
    });
  }
  // Add a page, asked as the study layer asks it.
  Ref<dialogNewPage> page = dialogNewPage::create();
  page->setChoiceEntries("EmptyTemplates", {{Variant(String("dlDG")), "Diagram"}});
  playNext([&](uiDriver::Driver& drive) {
    dialogTest::expectGroundDownToTheBottomMargin(drive, page);
    drive.key("Escape");
  });
  page->askNewPage(nullptr);
  checkPlayed();
}

}  // namespace
