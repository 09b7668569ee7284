#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "diagram/trovTopoViewSupport.h"
#include "pageStoreBytesSupport.h"

namespace {

String fixture(const char* name) {
  std::ifstream in(String(ZIB_TEST_DATA) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The offset of the first byte that differs, -1 for the same bytes: a difference in some 17 KB shows where.
long firstDifference(const String& a, const String& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return long(i);
  return a.size() == b.size() ? -1 : long(n);
}

class PageStoreBytes : public topoTest::Diagrams {};

}  // namespace

// A page made, written, opened again and written; then copied whole and pasted on the opened page and
// written: each time the bytes an earlier build wrote, so that files move between the two unchanged.
TEST_F(PageStoreBytes, APageWritesOpensAndPastesToTheBytesWrittenBefore) {
  const String made = fixture("page-of-12-boxes-and-links.dd");
  const String pasted = fixture("page-of-12-boxes-and-links-pasted.dd");
  ASSERT_FALSE(made.empty());
  ASSERT_FALSE(pasted.empty());
  // A document of its own: the page is the first thing its store holds, as when the files were written.
  auto fresh = qelDocument::createWindowless<pageTest::testPageDocument>(Integer(1));
  const pageStoreBytes::Written w = pageStoreBytes::write(fresh->depot, 12);
  EXPECT_EQ(firstDifference(w.made, made), -1);
  // The bytes read back are what the page opened from, and opening it writes nothing.
  EXPECT_EQ(firstDifference(w.reopened, made), -1);
  EXPECT_EQ(firstDifference(w.pasted, pasted), -1);
  fresh->hasChanged = false;
}
