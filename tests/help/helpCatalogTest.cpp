/*
 * Exercises the help catalog from registration through storage and back. Pages decoded from short
 * help texts are registered under a code and looked up again. The store tests then save the
 * catalog, read it back and compare codes, groups, index codes, styled text and links. The last
 * tests go below the catalog, to the bytes of a stored page and to a store filled by hand. Saving
 * has to come before reading back, because reading replaces whatever the catalog held.
 */
#include "help/helpCatalog.h"

#include <gtest/gtest.h>

#include "foundation/generalUtils.h"
#include "framework/documents/qelFile.h"
#include "help/pHyperPresenter.h"
#include "helpSupport.h"
#include "platform/BinaryStream.h"
#include "platform/Strings.h"
#include "store/binaryUtils.h"
#include "store/ddDepot.h"
#include "store/ddFile.h"
#include "store/ddStuff.h"

namespace {

using helpTest::HelpLibrary;
using helpTest::paragraphTexts;

// A page of two paragraphs with a link run, decoded from its lines.
Ref<hyperPresenter> catalogPage(const String& code, Integer group, const String& index) {
  // The first line carries code, group and index code: ("C1-05", 3, "I0-1") starts the text with
  // "C1-05/3/I0-1". The H line continues the paragraph begun by the T line, so the second
  // paragraph has two runs, which paragraphTexts joins as "See |the index".
  return globBulle::decodeFromTxt(code + "/" + Str(group) + "/" + index + "\r1/1\rQ/0/0/Title " + code +
                                  "\rP/1\rT/0/1/See \rH0/0/2/I00/the index\r");
}

class HelpCatalog : public FolderTest {
 protected:
  // Built anew for each test, so every test starts with an empty catalog, and the former globals
  // return when the fixture is destroyed.
  HelpLibrary lib;
  Ref<helpCatalog> catalog() { return lib.catalog(); }
};

TEST_F(HelpCatalog, FindsPagesByCodeWithoutRegardToCase) {
  auto page = catalogPage("C1-05", 0, "I0-1");
  catalog()->pageSet("C1-05", page);
  EXPECT_FALSE(catalog()->pageGet(""));
  EXPECT_FALSE(catalog()->pageGet("C1-06"));
  EXPECT_EQ(catalog()->pageGet("c1-05"), page);
  // Handing a page out decodes it, once.
  ASSERT_TRUE(page->txtPres);
  // Held across a second lookup, so that a page decoded again into a new text would show as a
  // different object.
  auto text = page->txtPres;
  catalog()->pageGet("C1-05");
  EXPECT_EQ(page->txtPres, text);
  EXPECT_EQ(paragraphTexts(page), (std::vector<String>{"Title C1-05", "See |the index"}));
}

TEST_F(HelpCatalog, SecondPageUnderACodeWinsAndEmptyCodesAreIgnored) {
  // Must exist before the pages are set, or the overwrite message would not be captured.
  TraceCapture traces;
  auto first = catalogPage("C1-05", 0, "");
  auto second = catalogPage("C1-05", 1, "");
  catalog()->pageSet("C1-05", first);
  catalog()->pageSet("c1-05", second);
  catalog()->pageSet("", catalogPage("X", 0, ""));
  EXPECT_EQ(catalog()->count(), 1);
  EXPECT_EQ(catalog()->pageGet("C1-05"), second);
  // The message spells the code as the second call gave it, in lower case, not as it was first
  // registered.
  EXPECT_EQ(helpTest::traceCount(traces, "THIS CODE PAGE [c1-05] EXISTS, IT WILL BE OVERWRITTEN!"), 1u);
}

TEST_F(HelpCatalog, NewPagesAreNotRegisteredAndCodesComeInOrder) {
  auto page = catalog()->pageNew("C9-99", 2, "I00");
  EXPECT_EQ(page->pageCode, "C9-99");
  EXPECT_EQ(page->subGroup, 2);
  EXPECT_EQ(page->indexCode, "I00");
  EXPECT_FALSE(catalog()->pageGet("C9-99"));
  EXPECT_EQ(catalog()->pageGetNo(0), "");
  // "B" goes in before "A", so the numbers that follow prove order of registration and not
  // alphabetical order.
  catalog()->pageSet("B", catalogPage("B", 0, ""));
  catalog()->pageSet("A", catalogPage("A", 0, ""));
  EXPECT_EQ(catalog()->pageGetNo(0), "B");
  EXPECT_EQ(catalog()->pageGetNo(1), "A");
  // A number past the end or below zero gives an empty code.
  EXPECT_EQ(catalog()->pageGetNo(2), "");
  EXPECT_EQ(catalog()->pageGetNo(-1), "");
}

TEST_F(HelpCatalog, StoreKeepsCodesGroupsAndStyledTextWithLinks) {
  catalog()->pageSet("I00", catalogPage("I00", 0, ""));
  catalog()->pageSet("C1-05", catalogPage("C1-05", 3, "I0-1"));
  // A page that was never handed out is decoded before it is written.
  catalog()->pageSet("Z9-01", catalogPage("Z9-01", 7, "I00"));
  // Taken before the save, which swaps the catalog's entries for stored pages; the lookup also
  // makes sure the text is decoded by now.
  auto shownText = catalog()->pageGet("C1-05")->txtPres;
  catalog()->saveInto("helpLib");
  ASSERT_TRUE(appFolder()->Child("helpLib.vpref")->Exists());
  // The entries are stored pages now, sharing the text of the pages they replaced.
  auto stored = cast<pHyperPresenter>(catalog()->pageGet("C1-05"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->txtPres, shownText);

  // The file holds three records of "bullePage" and nothing else.
  {
    auto file = catalog()->getNewDepotFile("helpLib");
    ASSERT_TRUE(file);
    ASSERT_GT(file->read(), 0);
    auto bag = catalog()->getNewStuff("bullePage", file->ddf->depot);
    Integer records = 0;
    // The scan has to be rewound first; it then hands out keys until a nil one marks the end.
    bag->scanStart();
    while (!bag->scanNext().isNil()) ++records;
    EXPECT_EQ(records, 3);
  }
  catalog()->readFrom("helpLib");
  ASSERT_EQ(catalog()->count(), 3);
  const std::vector<String> codes{"I00", "C1-05", "Z9-01"};
  const std::vector<Integer> groups{0, 3, 7};
  const std::vector<String> indexes{"", "I0-1", "I00"};
  for (size_t i = 0; i < codes.size(); ++i) {
    SCOPED_TRACE(codes[i]);
    EXPECT_EQ(catalog()->pageGetNo(Integer(i)), codes[i]);
    auto page = catalog()->pageGet(codes[i]);
    ASSERT_TRUE(cast<pHyperPresenter>(page));
    EXPECT_EQ(page->pageCode, codes[i]);
    EXPECT_EQ(page->subGroup, groups[i]);
    EXPECT_EQ(page->indexCode, indexes[i]);
    // No source lines come back from the store, so the text checked next can only come from the
    // stored styled text.
    EXPECT_TRUE(page->cache.empty());
    EXPECT_EQ(paragraphTexts(page), (std::vector<String>{"Title " + codes[i], "See |the index"}));
    // Second paragraph, second run: run 0 is the plain "See ", run 1 the link.
    auto link = cast<hyperString>(page->txtPres->chops.at(1)->tString.at(1));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->dest, "I00");
    EXPECT_EQ(link->mode, 0);
  }
}

TEST_F(HelpCatalog, ReadingAMissingStoreLeavesTheCatalogEmpty) {
  // Registered first, so a count of 0 shows that reading drops the old pages even when the store
  // is missing.
  catalog()->pageSet("I00", catalogPage("I00", 0, ""));
  catalog()->readFrom("noSuchStore");
  EXPECT_EQ(catalog()->count(), 0);
}

// The payload of a stored page as its writer leaves it.
String storedPayload(const Ref<pHyperPresenter>& page) {
  auto out = BinaryStream::fromBytes(String(), true);
  page->serializeWRITE(make<ddDepot>(), out);
  return out->bytes();
}

TEST_F(HelpCatalog, StoredPagesWriteVersion101AndReadOtherVersionsWithoutText) {
  auto page = make<pHyperPresenter>();
  // Starts at 0, so the 101 found afterwards can only have been set by the writer.
  page->writeVersion = 0;
  page->pageCode = "C1-05";
  String bytes = storedPayload(page);
  EXPECT_EQ(page->writeVersion, 101);
  ASSERT_GE(bytes.size(), 8u);
  // The length 8 is passed because the literal holds zero bytes, which would otherwise end the
  // string at once. The version is stored high byte first: 0x65 is 101.
  EXPECT_EQ(bytes.substr(0, 8), String("\0\0\0\x65\0\0\0\0", 8));  // 101, then an empty index code

  // A hand-made payload of version 100: the page has no text and no lines.
  auto old = make<pHyperPresenter>();
  // The payload is the four version bytes alone (0x64 is 100), and the 4 passed is its length.
  old->serializeREAD(make<ddDepot>(), 4, BinaryStream::fromBytes(String("\0\0\0\x64", 4), false));
  EXPECT_EQ(old->writeVersion, 100);
  EXPECT_FALSE(old->txtPres);
  EXPECT_TRUE(old->cache.empty());
}

TEST_F(HelpCatalog, AHandMadeStoreOfVersion100RegistersThePageWithoutText) {
  {
    auto file = catalog()->getNewDepotFile("helpLib");
    ASSERT_TRUE(file);
    auto bag = catalog()->getNewStuff("bullePage", file->ddf->depot);
    auto old = make<pHyperPresenter>();
    old->writeVersion = 100;
    // The page's own code is left unset; the record's key is what it is registered under when
    // read.
    bag->setAt("C2-01", Variant(Ref<Object>(old)));
    ASSERT_GT(file->write(), 0);
  }
  catalog()->readFrom("helpLib");
  ASSERT_EQ(catalog()->count(), 1);
  EXPECT_EQ(catalog()->pageGetNo(0), "C2-01");
  auto page = catalog()->pageGet("C2-01");
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->txtPres);
  EXPECT_EQ(page->exportAsHTML("x"), "<nothing>");
  // Written again, it becomes an empty text of version 101.
  catalog()->saveInto("helpLib");
  catalog()->readFrom("helpLib");
  ASSERT_TRUE(catalog()->pageGet("C2-01"));
}

}  // namespace
