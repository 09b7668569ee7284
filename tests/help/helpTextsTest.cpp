// The help texts shipped beside the program, in both editions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "help/globBulle.h"
#include "helpSupport.h"
#include "platform/FolderItem.h"

namespace {

using helpTest::HelpLibrary;

// The shipped files live in the project's data folder, two folders above this test's data.
String shippedHelp(const String& name) {
  return testSupport::readBytes(make<FolderItem>(String(ZIB_TEST_DATA) + "/../../../data/help/" + name));
}

// The room a bubble has above the assistant in a window of 976 x 560: the assistant stands in the zone
// bar along the bottom (46 + 2 pixels high, the character drawn 22 pixels above its slot's centre), and
// the bubble reaches 16 pixels below the top of its picture.
constexpr Integer windowHeight = 560;
constexpr Integer zoneBarHeight = 48;
constexpr Integer assistantHeight = 32;
constexpr Integer bubbleRoom = windowHeight - zoneBarHeight / 2 - assistantHeight - 22 + 16;
// The bubble adds 80 % of its background picture's height (100 pixels) to the text.
constexpr Integer bubbleFrame = 80;

struct shippedPages {
  std::vector<String> codes;
  std::vector<String> linkTargets;
  std::vector<String> guideLinks;
};

shippedPages readShipped(const String& name) {
  shippedPages out;
  globBulle::bullePages->pageDict->Clear();
  globBulle::decodeFromBigTxt(shippedHelp(name));
  for (Integer i = 0; i < globBulle::bullePages->count(); ++i) {
    const String code = globBulle::bullePages->pageGetNo(i);
    out.codes.push_back(code);
    auto page = globBulle::bullePages->pageGet(code);
    EXPECT_TRUE(page && page->txtPres) << code;
    if (!page || !page->txtPres) continue;
    EXPECT_LE(Integer(page->txtPres->height) + bubbleFrame, bubbleRoom) << name << " " << code;
    EXPECT_EQ(page->txtPres->width, 268);
    for (const auto& p : page->txtPres->chops)
      for (const auto& run : p->tString)
        if (auto link = cast<hyperString>(run)) {
          // Links lead to other help pages, or to a chapter of the edition's user guide.
          if (link->mode == 2) {
            out.guideLinks.push_back(link->dest);
            continue;
          }
          EXPECT_EQ(link->mode, 0) << code;
          out.linkTargets.push_back(link->dest);
        }
    // No field holds a slash: each line has exactly the slashes of its kind.
    for (size_t l = 2; l < page->cache.size(); ++l) {
      const String& line = page->cache[l];
      const size_t slashes = std::count(line.begin(), line.end(), '/');
      const String kind = globBulle::lineKind(line.substr(0, line.find('/')));
      EXPECT_EQ(slashes, kind == "P" ? 1u : kind[0] == 'H' ? 4u : 3u) << code << ": " << line;
    }
  }
  return out;
}

TEST(ShippedHelp, BothEditionsHoldTheSamePagesWithWorkingLinks) {
  HelpLibrary lib(300);
  const shippedPages english = readShipped("help_zqlc.u8");
  const shippedPages french = readShipped("aide_zqla.u8");
  EXPECT_EQ(english.codes, french.codes);
  EXPECT_EQ(english.linkTargets, french.linkTargets);
  EXPECT_EQ(english.guideLinks.size(), french.guideLinks.size());
  for (const String& guide : english.guideLinks) EXPECT_EQ(guide, "ZibQuarn Guide.pdf");
  for (const String& guide : french.guideLinks) EXPECT_EQ(guide, "Guide ZibVorra.pdf");
  const std::set<String> codes(english.codes.begin(), english.codes.end());
  for (const char* needed : {"I00", "I0-0", "Eff-05"}) EXPECT_TRUE(codes.count(needed)) << needed;
  const auto& listed = globBulle::getAllHelpCodes();
  for (const String& code : english.codes) {
    if (code == "Eff-05") continue;
    EXPECT_NE(std::find(listed.begin(), listed.end(), code), listed.end()) << code;
  }
  for (const String& target : english.linkTargets) EXPECT_TRUE(codes.count(target)) << target;
  // Every other page is reached from the index by following links, and each page's index button leads
  // to a page of the text.
  std::set<String> reached{"I00"};
  std::vector<String> toRead{"I00"};
  while (!toRead.empty()) {
    auto page = globBulle::bullePages->pageGet(toRead.back());
    toRead.pop_back();
    ASSERT_TRUE(page && page->txtPres);
    if (!page->indexCode.empty()) {
      EXPECT_TRUE(codes.count(page->indexCode)) << page->pageCode;
    }
    for (const auto& p : page->txtPres->chops)
      for (const auto& run : p->tString)
        if (auto link = cast<hyperString>(run); link && link->mode == 0 && reached.insert(link->dest).second)
          toRead.push_back(link->dest);
  }
  for (const String& code : english.codes) EXPECT_TRUE(reached.count(code)) << code;
}

// The plain text of a page, its links left out.
String plainTextOf(const Ref<hyperPresenter>& page) {
  String out;
  for (const auto& p : page->txtPres->chops)
    for (const auto& run : p->tString)
      if (!cast<hyperString>(run)) out += run->tData() + " ";
  return out;
}

TEST(ShippedHelp, EveryCodeTheProgramAsksForHasATitledPageOfAdviceInBothEditions) {
  HelpLibrary lib(300);
  const std::vector<String> asked = globBulle::everyAskedHelpCode();
  // The codes of the list, and the pages the windows ask for besides it.
  EXPECT_EQ(asked.size(), globBulle::getAllHelpCodes().size() + 1);
  for (const String& code : {globBulle::indexHelpCode, globBulle::plannerHelpCode, globBulle::quizHelpCode})
    EXPECT_NE(std::find(asked.begin(), asked.end(), code), asked.end()) << code;
  for (const char* file : {"help_zqlc.u8", "aide_zqla.u8"}) {
    globBulle::bullePages->pageDict->Clear();
    globBulle::decodeFromBigTxt(shippedHelp(file));
    std::set<String> seen;
    for (const String& code : asked) {
      auto page = globBulle::bullePages->pageGet(code);
      ASSERT_TRUE(page && page->txtPres) << file << " has no page " << code;
      // A title of its own, then advice: a sentence or more besides the links.
      ASSERT_GE(page->txtPres->chops.size(), 2u) << file << " " << code;
      const auto& title = page->txtPres->chops[0];
      ASSERT_EQ(title->tString.size(), 1u) << file << " " << code;
      EXPECT_TRUE(title->pStyle && title->pStyle->name == "bulle TITRE") << file << " " << code;
      EXPECT_TRUE(seen.insert(title->tString[0]->tData()).second)
          << file << " " << code << ": the title of another page, " << title->tString[0]->tData();
      EXPECT_EQ(title->tString[0]->tData().find(code), String::npos) << file << " " << code;
      EXPECT_GE(plainTextOf(page).size(), 80u) << file << " " << code << ": " << plainTextOf(page);
    }
  }
}

TEST(ShippedHelp, AKnowledgeBaseIsSaidToBeMadeOnThePlannerNeverByNewDocument) {
  HelpLibrary lib(300);
  // The new-document dialog offers a blank document or a project template; a knowledge base is made on
  // the planner, from its subjects button.
  struct Case {
    const char* file;
    const char* newDocument;
    const char* knowledgeBase;
    const char* subjectsButton;
  };
  const Case cases[] = {
      {"help_zqlc.u8", "file > new document", "knowledge base", "Work in..."},
      {"aide_zqla.u8", "fichier > nouveau document", "base de connaissances", "Travailler en..."},
  };
  auto lower = [](String t) {
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return t;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    globBulle::bullePages->pageDict->Clear();
    globBulle::decodeFromBigTxt(shippedHelp(c.file));
    for (Integer i = 0; i < globBulle::bullePages->count(); ++i) {
      auto page = globBulle::bullePages->pageGet(globBulle::bullePages->pageGetNo(i));
      ASSERT_TRUE(page && page->txtPres);
      for (const auto& p : page->txtPres->chops) {
        String paragraph;
        for (const auto& run : p->tString) paragraph += run->tData();
        // Sentence by sentence: none says the new document makes a knowledge base.
        for (const String& sentence : Split(lower(paragraph), ". ")) {
          if (sentence.find(c.newDocument) == String::npos) continue;
          EXPECT_EQ(sentence.find(c.knowledgeBase), String::npos) << page->pageCode << ": " << sentence;
        }
      }
    }
    // The knowledge-base page, and the page of documents that names the new document, say where.
    for (const char* code : {"PI-2", "I0-6"}) {
      auto page = globBulle::bullePages->pageGet(code);
      ASSERT_TRUE(page && page->txtPres) << code;
      EXPECT_NE(plainTextOf(page).find(c.subjectsButton), String::npos) << code << ": " << plainTextOf(page);
    }
  }
}

}  // namespace
