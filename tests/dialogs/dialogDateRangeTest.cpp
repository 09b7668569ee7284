/*
 * Shows the date-range dialog with a bag of parameters, plays keys into it and checks the fields,
 * the OK button and the bag. The tests pass their steps to ask() as a lambda that runs while the
 * dialog is open, so it reads the fields there and closes the dialog with Return or Escape at its
 * end. After ask() returns, OK() on the bag tells a confirmed showing from a cancelled one. The
 * start and end objects of the fixture are themselves the values in its bag, so a test can see
 * whether the dialog wrote into them or left them alone.
 */
#include <gtest/gtest.h>

#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "dialogSupport.h"
#include "dialogs/dialogDateRange.h"
#include "editing/uiField.h"
#include "foundation/bDate.h"
#include "foundation/someParams.h"
#include "graphics/textMetrics.h"

namespace {

class DateRangeDialog : public dialogTest::DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    d = dialogDateRange::create();
    watched = d;
    bag->setValue("DATEBEGIN", start);
    bag->setValue("DATEEND", end);
  }
  // The start field with its whole text selected, then the text typed over it.
  void typeStart(uiDriver::Driver& drive, const String& text) {
    // The focus is in the end field at opening, and the field after the end field is the start
    // field, so one step from fldEnd lands there whichever field had the focus before.
    d->actionNextFLD(drive.canvas()->eventDraw, d->fldEnd);
    // Typing an empty text would send no key and leave the old date standing. Backspace deletes
    // the selected text instead, which gives a truly empty field.
    text.empty() ? (void)drive.key("Backspace") : drive.type(text);
  }
  Ref<dialogDateRange> d;
  Ref<bDate> start = make<bDate>(1, 9, 2008);
  Ref<bDate> end = make<bDate>(30, 6, 2009);
  Ref<someParams> bag = make<someParams>();
};

TEST_F(DateRangeDialog, OpensWithTheCallersDatesAndTheFocusInTheEndField) {
  for (bool agenda : {false, true}) {
    // The flag is added to the shared bag and not taken out again, so the pass without it has to
    // come first.
    if (agenda) bag->setValue("forTheAgenda", true);
    String startText, endText, endLabel;
    bool tinted = true, okInactive = true, endFocused = false;
    ask(d, nullptr, bag, [&](uiDriver::Driver& drive) {
      startText = d->fldStart->text();
      endText = d->fldEnd->text();
      endLabel = d->fldEnd->label->tData;
      tinted = d->fldStart->withErrors || d->fldEnd->withErrors;
      okInactive = d->defaultOKbtn->inactif;
      endFocused = drive.canvas()->theEditor == d->fldEnd;
      drive.key("Escape");
    });
    EXPECT_EQ(startText, "2008/9/1");
    EXPECT_EQ(endText, "2009/6/30");
    EXPECT_EQ(endLabel, agenda ? "End Date" : "Due Date");
    EXPECT_FALSE(tinted);
    EXPECT_FALSE(okInactive);
    EXPECT_TRUE(endFocused);
    EXPECT_EQ(d->fldStart->label->tData, "Start Date");
  }
}

TEST_F(DateRangeDialog, ReadsTypedDatesByTheParseRulesAndRefusesTheUnreadable) {
  struct Case {
    const char* text;
    bool valid;
    double year;
    Integer month, day;
  };
  // A four-digit number in front is read as the year, otherwise the year comes last: "1/9/2008"
  // and "2008/9/1" are both 1 September 2008. Missing parts become 1, so "9/2009" is 1 September
  // 2009 and "2009" is 1 January 2009. A year of two or five digits, a negative day and month 13
  // are refused.
  const Case cases[] = {
      {"1/9/2008", true, 2008, 9, 1}, {"2009", true, 2009, 1, 1},    {"9/2009", true, 2009, 9, 1},
      {"2008/9/1", true, 2008, 9, 1}, {"08/9/1", false, 0, 0, 0},    {"99999/1/1", false, 0, 0, 0},
      {"-5/1/2008", false, 0, 0, 0},  {"2008/13/1", false, 0, 0, 0}, {"abc", false, 0, 0, 0},
      {"", false, 0, 0, 0},
  };
  // The end lies after each valid start in the table, so a tint or an inactive OK can come only
  // from the reading of the start text, not from the order of the two dates.
  bag->setValue("DATEEND", make<bDate>(1, 1, 2030));
  ask(d, nullptr, bag, [&](uiDriver::Driver& drive) {
    for (const Case& c : cases) {
      typeStart(drive, c.text);
      const bool valid = d->dateStart->validDate();
      EXPECT_EQ(valid, c.valid) << c.text;
      EXPECT_EQ(d->fldStart->withErrors, !c.valid) << c.text;
      EXPECT_FALSE(d->fldEnd->withErrors) << c.text;
      EXPECT_EQ(d->defaultOKbtn->inactif, !c.valid) << c.text;
      if (c.valid) {
        EXPECT_EQ(d->dateStart->Year(), c.year) << c.text;
        EXPECT_EQ(d->dateStart->Month(), c.month) << c.text;
        EXPECT_EQ(d->dateStart->Day(), c.day) << c.text;
      } else {
        // Return in the field confirms nothing while a date is invalid.
        drive.key("Return");
        EXPECT_TRUE(d->isShown()) << c.text;
      }
    }
    drive.key("Escape");
  });
  EXPECT_FALSE(bag->OK());
  // Cancelled: the caller's date is as it was, whatever was typed.
  EXPECT_EQ(start->compactDate("/"), "2008/9/1");
}

TEST_F(DateRangeDialog, AStartAfterTheEndTintsOnlyTheStartUntilEitherIsMended) {
  ask(d, nullptr, bag, [&](uiDriver::Driver& drive) {
    // One day after the end date of 2009/6/30: the text is readable, so it is the order alone that
    // fails.
    typeStart(drive, "2009/7/1");
    EXPECT_TRUE(d->fldStart->withErrors);
    EXPECT_FALSE(d->fldEnd->withErrors);
    EXPECT_TRUE(d->defaultOKbtn->inactif);
    // Mending the end date clears the start's mark: both are read again.
    drive.key("Tab");
    drive.type("2009/7/1");
    // Start and end are now the same day, which is accepted: a range may be one day long.
    EXPECT_FALSE(d->fldStart->withErrors);
    EXPECT_FALSE(d->defaultOKbtn->inactif);
    drive.key("Return");
  });
  ASSERT_TRUE(bag->OK());
  // The caller's own objects hold the answer; no other date object came into the bag.
  EXPECT_EQ(bag->Value("DATEBEGIN").objectValue().get(), start.get());
  // Identity is compared, not the date: callers that keep their own pointer to these objects see
  // the new dates.
  EXPECT_EQ(bag->Value("DATEEND").objectValue().get(), end.get());
  EXPECT_EQ(start->compactDate("/"), "2009/7/1");
  EXPECT_EQ(end->compactDate("/"), "2009/7/1");
}

TEST_F(DateRangeDialog, ACallerWithoutDatesSeesTodayAndGetsNewDateObjects) {
  auto empty = make<someParams>();
  String startText;
  ask(d, nullptr, empty, [&](uiDriver::Driver& drive) {
    startText = d->fldStart->text();
    drive.key("Return");
  });
  auto today = make<bDate>(make<Date>());
  EXPECT_EQ(startText, today->compactDate("/"));
  ASSERT_TRUE(empty->OK());
  auto answered = empty->Value("DATEBEGIN").objectAs<bDate>();
  ASSERT_TRUE(answered);
  EXPECT_TRUE(answered->isSame(today));
  EXPECT_TRUE(empty->Value("DATEEND").objectAs<bDate>());
}

TEST_F(DateRangeDialog, TheCallersLimitsBoundWhatMayBeTyped) {
  // 2008/7/31 is one day before the lower limit and is refused, while 2008/8/1 is the limit itself
  // and is accepted, so the limit is inclusive.
  start->parseLimits(make<bDate>(1, 8, 2008), make<bDate>(31, 7, 2009));
  ask(d, nullptr, bag, [&](uiDriver::Driver& drive) {
    typeStart(drive, "2008/7/31");
    EXPECT_TRUE(d->fldStart->withErrors);
    typeStart(drive, "2008/8/1");
    EXPECT_FALSE(d->fldStart->withErrors);
    drive.key("Escape");
  });
  start->parseLimits(nullptr, nullptr);
}

TEST_F(DateRangeDialog, FieldsAreNeverNegativelyWideAndTakeTheCentreWidthAtTheFirstDrawing) {
  // Built with no left column: 0 - 6 would be the width.
  EXPECT_EQ(d->fldStart->fieldMaximumWidth, 0);
  EXPECT_GE(d->fldStart->fldWidth(), 0);
  EXPECT_EQ(d->winWidth, 440);
  EXPECT_EQ(d->winHeight, 214);
  // -1 cannot be taken for a width, so it shows whether the steps ran.
  Integer widthShown = -1;
  ask(d, nullptr, bag, [&](uiDriver::Driver& drive) {
    drive.redraw();
    widthShown = d->fldStart->fieldMaximumWidth;
    drive.key("Escape");
  });
  // 440 less three margins of 20 leaves 380, from which margActionW is then taken. The width is
  // read during the showing, after a redraw, because the field still has 0 before it.
  EXPECT_EQ(widthShown, 440 - 3 * 20 - d->margActionW);
}

}  // namespace
