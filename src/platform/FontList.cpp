/*
 * Answers from one list: the tests' own while one is set, else Qt's families, read on first need
 * and then kept.
 */
#include "platform/FontList.h"

#include <QFontDatabase>
#include <QStringList>
#include <optional>

#include "platform/testing/platformTesting.h"

namespace {
// An empty list still counts as set: FontCount then gives 0, not the installed number.
std::optional<std::vector<String>> testFonts;

std::vector<String> installed() {
  std::vector<String> out;
  for (const QString& f : QFontDatabase::families()) out.push_back(f.toStdString());
  return out;
}

// The reference may point into testFonts, which useInstalledFonts destroys, so callers must not
// keep it.
const std::vector<String>& families() {
  if (testFonts) return *testFonts;
  // The families do not change while the program runs.
  static const std::vector<String> list = installed();
  return list;
}
}  // namespace

namespace FontList {
Integer FontCount() {
  return Integer(families().size());
}

String Font(Integer index) {
  const auto& f = families();
  if (index < 0 || index >= Integer(f.size())) return String();
  return f[size_t(index)];
}

}  // namespace FontList

namespace platformTesting {
void setFonts(const std::vector<String>& list) {
  testFonts = list;
}

void useInstalledFonts() {
  testFonts.reset();
}
}  // namespace platformTesting
