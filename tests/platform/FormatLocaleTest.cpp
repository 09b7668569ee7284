#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include "platform/Strings.h"
#include "support/frenchLocale.h"

// A French session sets the C library's decimal separator to ",": Format must still read its own digits,
// and put in the system's separator itself; Str, CStr and Val stay with ".".
TEST(FormatUnderFrenchLocale, PutsTheSystemSeparatorInDigitsWrittenWithoutTheLocale) {
  if (!testSupport::inFrenchChild()) return testSupport::runUnderFrenchLocale();
  ASSERT_TRUE(testSupport::cLibraryIsFrench()) << "the French locale did not take";
  const String group = QString(QLocale::system().groupSeparator()).toStdString();
  ASSERT_EQ(QString(QLocale::system().decimalPoint()).toStdString(), ",");
  struct Case {
    double v;
    const char* pattern;
    String text;
  };
  const Case cases[] = {{3.14159, "-#.####", "3,1416"},
                        {3, "-#.####", "3,"},
                        {-1.25, "-#.####", "-1,25"},
                        {5, "-00#.", "005,"},
                        {0.5, "#.##", ",5"},
                        {1234.5, "#,##0.00", "1" + group + "234,50"},
                        {0.25, "0%", "25%"},
                        {7, "00", "07"}};
  for (const auto& c : cases) EXPECT_EQ(Format(c.v, c.pattern), c.text) << c.v << " " << c.pattern;
  EXPECT_EQ(Str(3.5), "3.5");
  EXPECT_EQ(CStr(-0.25), "-0.25");
  EXPECT_EQ(Val("3.5"), 3.5);
}
