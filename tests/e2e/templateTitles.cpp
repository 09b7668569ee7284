// A page the pupil adds from a shipped template, in both editions, bears the template's title: on the page
// once it opens, and in its row of the index; a card template and a diagram template alike, and a second
// copy of the same template too; the card exported as a picture and as text is proposed under that title,
// its text headed by it with every field under its label. A blank page still takes its kind and a number.
#include <gtest/gtest.h>

#include <algorithm>

#include "canvas/btnTool.h"
#include "canvas/uiCanvas.h"
#include "dialogs/btnBigCHoice.h"
#include "dialogs/dialogNewPage.h"
#include "dialogs/viewTemplateChoices.h"
#include "e2e/e2eSupport.h"
#include "platform/DrawnTexts.h"
#include "platform/Strings.h"
#include "study/chrome/trovInterface.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovView.h"
#include "study/pages/trovViewObject.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

// A named namespace: the test files of a folder are compiled together.
namespace templateTitles {
class TemplateTitles : public ::testing::TestWithParam<Edition> {};

// The texts one drawing of the canvas shows on the canvas itself.
std::vector<String> textsOnCanvas(uiDriver::Driver& d) {
  std::vector<String> all;
  const GraphicsTarget* view = d.canvas()->bufferView->target().get();
  auto before = drawnTexts::watch([&](const DrawnText& t) {
    if (t.target == view && t.right > t.left) all.push_back(t.text);
  });
  d.redraw();
  drawnTexts::watch(before);
  return all;
}

bool anyContains(const std::vector<String>& texts, const String& part) {
  return std::any_of(texts.begin(), texts.end(),
                     [&](const String& t) { return t.find(part) != String::npos; });
}

String joined(const std::vector<String>& texts) {
  String out;
  for (const String& t : texts) out += "[" + t + "] ";
  return out;
}

// The sub-index the Content Pages tab opens, shown.
Ref<trovGroupView> openContentPages(Session& s, uiDriver::Driver& d) {
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  Ref<trovDocument> doc = e2e::studyOf(s);
  auto index = cast<trovGroupView>(s.canvas()->theWorld);
  return index && doc && index != doc->AllGroupView ? index : nullptr;
}

// A row's text without the kind's glyph (a control character) before it.
String withoutGlyph(const String& text) {
  String out;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 32) out += c;
  return Trim(out);
}

// The add-page dialog from the zone bar's new-page button: the way of all templates, its rows walked with
// the Down key until the chosen one is the template's, then Return. Answers whether the row was found.
bool addFromTemplate(Session& s, uiDriver::Driver& d, const String& name) {
  bool found = false;
  s.playDialog([&](uiDriver::Driver& dialog) {
    dialog.redraw();
    Ref<dialogNewPage> box;
    for (const auto& f : dialog.sprites())
      if (!box) box = cast<dialogNewPage>(f.sprite);
    ASSERT_TRUE(box) << e2e::describe(dialog);
    // The way of all the templates, unless the dialog opened on it (then it takes no click).
    if (box->currentPrincipalChoice != 4) {
      const uiDriver::Found allTemplates = e2e::spriteOf(dialog, box->choicePrincipal[4]);
      ASSERT_TRUE(allTemplates) << e2e::describe(dialog);
      dialog.click(allTemplates);
    }
    ASSERT_EQ(box->currentPrincipalChoice, 4);
    dialog.key("Home");
    const Ref<viewTemplateChoices>& rows = box->choices[4];
    for (size_t i = 0; i < rows->LstDesc.size() && !found; ++i) {
      const Integer at = rows->chosen();
      found = at >= 0 && withoutGlyph(rows->LstDesc[size_t(at)]) == name;
      if (!found) dialog.key("Down");
    }
    dialog.redraw();
    if (!found) {
      String listed;
      for (const String& desc : rows->LstDesc) listed += "[" + desc + "] ";
      ADD_FAILURE() << "no row " << name << " among " << listed << " chosen " << rows->chosen();
      dialog.key("Escape");
      return;
    }
    dialog.key("Return");
  });
  d.click(d.byTip(s.say("New page", "Nouvelle page")));
  s.runUntilIdle();
  return found;
}

// The card page in front exported through the File menu: both files are proposed under the page's title,
// and the text is headed by it, every field written under its label.
void exportsUnderItsTitle(Session& s, const String& title) {
  const size_t asked = s.dialogs().asked.size();
  s.dialogs().files = {s.inHome("exported.png"), s.inHome("exported.txt")};
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Export", "Exporter"),
                        s.say("In Image Format (.PNG)", "En format image (.PNG)")}));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Export", "Exporter"),
                        s.say("In Text Format (.TXT)", "En format texte (.TXT)")}));
  std::vector<String> proposed;
  for (size_t i = asked; i < s.dialogs().asked.size(); ++i)
    if (s.dialogs().asked[i].kind == "saveFile") proposed.push_back(s.dialogs().asked[i].message);
  EXPECT_EQ(proposed, (std::vector<String>{title + ".png", title + ".txt"}));
  EXPECT_TRUE(s.inHome("exported.png")->Exists());
  const std::vector<String> lines = Split(testSupport::readBytes(s.inHome("exported.txt")), EndOfLine());
  // A study document has no story: the text begins with the page's title; then a line per field, after
  // an empty one.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], title);
  EXPECT_EQ(lines[1], "");
  size_t fields = 0;
  for (size_t i = 2; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    EXPECT_NE(lines[i][0], '\t') << "line " << i << " has no label";
    EXPECT_NE(lines[i].find('\t'), String::npos) << lines[i];
    ++fields;
  }
  EXPECT_GE(fields, 5u);
  EXPECT_EQ(lines[2].substr(0, lines[2].find('\t')), title);
}

TEST_P(TemplateTitles, APageAddedFromATemplateBearsTheTemplatesTitleOnThePageAndInItsRow) {
  Session s(GetParam(), {}, true);
  auto& d = s.driver();
  e2e::TextParts rowTexts;
  Ref<trovGroupView> index = openContentPages(s, d);
  ASSERT_TRUE(index);
  const String kindLabels[] = {s.say("Card", "Fiche"), s.say("Diagram", "Diagramme")};
  // A card template and a diagram template, the card twice: a second copy is titled as the first.
  const std::vector<String> templates = {s.say("Country", "Pays"), s.say("Concept map", "Carte de concepts"),
                                         s.say("Country", "Pays")};
  std::vector<Ref<trovViewObject>> made;
  for (const String& name : templates) {
    SCOPED_TRACE(name);
    const std::vector<Ref<uiSprite>> before = index->content().objects()->spList;
    ASSERT_TRUE(addFromTemplate(s, d, name));
    Ref<trovViewObject> added;
    for (const auto& sprite : index->content().objects()->spList)
      if (std::find(before.begin(), before.end(), sprite) == before.end())
        added = cast<trovViewObject>(sprite);
    ASSERT_TRUE(added && added->cocoonedView);
    made.push_back(added);
    // The new page is open and shows the template's name, never a kind and a number.
    ASSERT_EQ(s.canvas()->theWorld, Ref<uiLayer>(added->cocoonedView));
    // The page's title is the template's; nothing on the page names it by its kind and a number.
    EXPECT_EQ(added->cocoonedView->myBetterTitle(), name);
    const std::vector<String> onPage = textsOnCanvas(d);
    for (const String& kind : kindLabels)
      for (const char* number : {" 001", " 002", " 003"})
        EXPECT_FALSE(anyContains(onPage, kind + number)) << joined(onPage);
    s.look("template-page-" + e2e::editionName(GetParam()));
    if (made.size() == 1) exportsUnderItsTitle(s, name);
    // Up one index, with the zone bar's button.
    Ref<trovInterface> chrome = cast<trovInterface>(e2e::studyOf(s)->chrome());
    ASSERT_TRUE(chrome && chrome->grpViewNav.size() > 5);
    d.click(e2e::spriteOf(d, chrome->grpViewNav[5]));
    s.runUntilIdle();
    ASSERT_EQ(s.canvas()->theWorld, Ref<uiLayer>(index)) << typeid(*s.canvas()->theWorld).name();
  }

  // The index lists each copy under the template's name, where the pupil reads it.
  ASSERT_EQ(s.canvas()->theWorld, Ref<uiLayer>(index)) << typeid(*s.canvas()->theWorld).name();
  d.redraw();
  Integer rowsNamed = 0;
  for (const auto& f : d.sprites())
    if (auto row = cast<trovViewObject>(f.sprite);
        row && std::find(made.begin(), made.end(), row) != made.end()) {
      EXPECT_EQ(row->rowTitle(), templates[size_t(std::find(made.begin(), made.end(), row) - made.begin())]);
      EXPECT_FALSE(d.seenBox(f).empty());
      ++rowsNamed;
    }
  EXPECT_EQ(rowsNamed, 3);
  const std::vector<String> onIndex = textsOnCanvas(d);
  for (const String& name : templates) EXPECT_TRUE(anyContains(onIndex, name)) << joined(onIndex);
  for (const String& kind : kindLabels) EXPECT_FALSE(anyContains(onIndex, kind + " 00")) << joined(onIndex);
  s.look("template-rows-" + e2e::editionName(GetParam()));

  // A blank card is still named by its kind and its number.
  const std::vector<Ref<uiSprite>> rows = index->content().objects()->spList;
  d.click(d.byCommand("dIRC"));
  s.runUntilIdle();
  ASSERT_EQ(index->content().objects()->spList.size(), rows.size() + 1);
  Ref<trovViewObject> blank;
  for (const auto& sprite : index->content().objects()->spList)
    if (std::find(rows.begin(), rows.end(), sprite) == rows.end()) blank = cast<trovViewObject>(sprite);
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->rowTitle().rfind(kindLabels[0] + " 0", 0), 0u) << blank->rowTitle();
}

INSTANTIATE_TEST_SUITE_P(Pupil, TemplateTitles, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
}  // namespace templateTitles
