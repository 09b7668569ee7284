#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "dialogSupport.h"
#include "dialogs/dialogDateRange.h"
#include "editing/uiField.h"
#include "foundation/bDate.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/winFactory.h"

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

}  // namespace
