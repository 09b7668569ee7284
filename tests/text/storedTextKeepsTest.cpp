// What a text read from its store keeps while no page shows it: its figures, and neither the per-paragraph
// figures of a layout nor a position index. A document of ten thousand pages holds tens of thousands of
// such texts, so what each keeps depends only on its content, not on whether it was ever laid out.
#include <gtest/gtest.h>

#include <vector>

#include "layoutSupport.h"
#include "platform/BinaryStream.h"
#include "store/pTextPresenter.h"
#include "text/textLocator.h"
#include "textSupport.h"

using namespace layoutTest;

namespace storedTextKeepsTest {
namespace {

Ref<pTextPresenter> readAgain(const Ref<pTextPresenter>& t) {
  auto out = BinaryStream::fromBytes(String());
  t->serializeWRITE(nullptr, out);
  auto read = make<pTextPresenter>();
  read->serializeREAD(nullptr, 1, BinaryStream::fromBytes(out->bytes()));
  return read;
}

Ref<pTextPresenter> storedWith(const String& content, double width) {
  auto t = make<pTextPresenter>();
  t->defaultTextStyle = sized(12);
  t->wrap = true;
  t->width = width;
  t->chopInParags(content);
  t->recalcAfter(true);
  return t;
}

// What its owner asks of a text it binds: its length, the paragraph of each place, a least width, and
// the layout at the width it was stored with.
void bindAsItsOwner(const Ref<textPresenter>& t) {
  for (Integer at = 0; at <= t->length() + 2; ++at) {
    Integer offset = at;
    t->findChop(offset);
  }
  t->setWidthMinimum(10);
  t->recalcWrapOrWidthUnlessLaidOut(false);
}

const char* const storedContents[] = {"", "one short field", "a title\rand its line",
                                      "first\r\rthird after an empty one\rfourth"};

TEST(StoredTextKeeps, ATextReadAndBoundHoldsNoLayoutFiguresNorPositionIndex) {
  layoutSurface s;
  for (const char* content : storedContents) {
    SCOPED_TRACE(content);
    Ref<pTextPresenter> read = readAgain(storedWith(content, 90));
    bindAsItsOwner(read);
    EXPECT_FALSE(read->holdsLayoutFigures());
    EXPECT_FALSE(read->holdsPositionIndex());
    // A new width before it is shown gives new figures, and still keeps none of the layout.
    read->setWrapAndWidth(40, true);
    EXPECT_FALSE(read->holdsLayoutFigures());
    // Shown, it keeps its lines and what finds them; let go again, the figures go with them.
    read->draw(s.surface, 0, 0, 0);
    EXPECT_EQ(read->holdsLayoutFigures(), !read->chops.empty());
    read->releaseLines();
    EXPECT_FALSE(read->holdsLayoutFigures());
  }
}

TEST(StoredTextKeeps, ATextLaidOutAndLetGoKeepsWhatOneNeverLaidOutKeeps) {
  // The same text read twice: one drawn and hit tested, then let go; the other never shown.
  layoutSurface s;
  Ref<pTextPresenter> stored = storedWith("words that wrap at the width\rsecond one", 60);
  Ref<pTextPresenter> shown = readAgain(stored), never = readAgain(stored);
  shown->draw(s.surface, 0, 0, 0);
  shown->char2Loc(5, make<textLocator>());
  shown->releaseLines();
  bindAsItsOwner(shown);
  bindAsItsOwner(never);
  EXPECT_EQ(shown->holdsLayoutFigures(), never->holdsLayoutFigures());
  EXPECT_EQ(shown->height, never->height);
  EXPECT_EQ(shown->biggestWidth, never->biggestWidth);
}

TEST(StoredTextKeeps, AShortTextWithoutIndexFindsEveryPlaceAsTheIndexDoes) {
  // Paragraphs of every length, an empty one among them, and texts at and past the few walked.
  const std::vector<String> texts = {"a",          "ab\rc",         "\r\r",          "one\r\rthree\rfour",
                                     "x\ry\rz\rw", "1\r2\r3\r4\r5", "long line\r\ry"};
  for (const String& content : texts) {
    SCOPED_TRACE(content);
    Ref<textObj> walked = textTest::text(content);
    Ref<textObj> indexed = textTest::text(content);
    // An edit that changes nothing gives the text its index.
    indexed->paste(1, 0, String(), nullptr);
    ASSERT_TRUE(indexed->holdsPositionIndex());
    EXPECT_EQ(walked->length(), indexed->length());
    for (Integer at = -1; at <= indexed->length() + 2; ++at) {
      Integer a = at, b = at;
      EXPECT_EQ(walked->findChop(a), indexed->findChop(b)) << at;
      EXPECT_EQ(a, b) << at;
    }
    EXPECT_TRUE(walked->indexMatchesWalk());
    EXPECT_EQ(walked->holdsPositionIndex(), walked->chops.size() > 4);
  }
}

}  // namespace
}  // namespace storedTextKeepsTest
