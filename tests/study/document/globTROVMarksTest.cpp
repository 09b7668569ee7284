// The relation-words menu of diagram links, and the mark that shows an object left out of the quiz.

#include <gtest/gtest.h>

#include "editing/uiEditor.h"
#include "foundation/bGContext.h"
#include "framework/documents/chromeSupport.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelObject.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "menus/optionalPanel.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"

namespace {
using testSupport::Restore;

// Every entry of the menu in order: a word and its key, or "--" for a separator.
std::vector<std::pair<String, String>> entries(const Ref<menuAnchor>& menu) {
  std::vector<std::pair<String, String>> out;
  for (Integer i = 0; i <= menu->items->uBound(); ++i) {
    if (auto item = cast<menuPopupText>(menu->items->get(i)))
      out.emplace_back(item->myText, item->myKey);
    else
      out.emplace_back("--", "");
  }
  return out;
}

// A diagram link as the menu sees it: it takes the word chosen while it was the menu's client.
class Link : public menuPopupTriggable {
 public:
  String chosen;
  void popupSelect(const Ref<uiEvent>&, const Ref<menuPopup>&, const Ref<menuPopupable>& item) override {
    if (auto text = cast<menuPopupText>(item)) chosen = text->myText;
  }
  bool popupShow(const Ref<uiEvent>&, double, double) override { return true; }
};
}  // namespace

namespace {
// The menu is made in the language of its first use: each test makes it afresh.
class RelationWords : public chromeTest::Chrome {
 protected:
  Restore<Ref<menuAnchor>> made{globTROV::PRIVrelationWordMenu, nullptr};
};
}  // namespace

TEST_F(RelationWords, OneMenuOfTwentyFourWordsInEightGroups) {
  generalUtils::theApplicationLanguage = 1;
  globTROV::initTROVtranslationDict();
  Ref<menuAnchor> menu = globTROV::menuRelationWords();
  ASSERT_TRUE(menu);
  EXPECT_EQ(globTROV::menuRelationWords(), menu);
  EXPECT_EQ(menu->myResp.lock(), nullptr);

  auto all = entries(menu);
  ASSERT_EQ(all.size(), 31u);
  std::vector<size_t> separators;
  Integer words = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i].first == "--") {
      separators.push_back(i + 1);
      continue;
    }
    ++words;
    // The key is the entry's number in both languages; the text is the French word.
    EXPECT_EQ(all[i].second, Str(Integer(i + 1)));
    generalUtils::theApplicationLanguage = 1;
    EXPECT_EQ(all[i].first, generalUtils::MU("trovRW_" + Str(Integer(i + 1))));
  }
  EXPECT_EQ(words, 24);
  EXPECT_EQ(separators, (std::vector<size_t>{4, 9, 12, 15, 20, 23, 27}));
  EXPECT_EQ(all[0].first, "Parce que");
  EXPECT_EQ(all[1].first, "\xC3\x80 cause de");
  EXPECT_EQ(menu->sty->Value("font").stringValue(), "Verdana");
  EXPECT_EQ(menu->sty->Value("size").integerValue(), 12);

  // Two links of two documents open the one menu in turn: each choice lands in the link that opened it.
  Ref<Link> first(std::make_shared<Link>());
  Ref<Link> second(std::make_shared<Link>());
  menu->myResp = Ref<menuPopupTriggable>(first);
  menu->popupSelect(ev, menu->menu, cast<menuPopupText>(menu->items->get(0)));
  menu->myResp = Ref<menuPopupTriggable>(second);
  menu->popupSelect(ev, menu->menu, cast<menuPopupText>(menu->items->get(4)));
  EXPECT_EQ(first->chosen, "Parce que");
  EXPECT_EQ(second->chosen, all[4].first);
  EXPECT_NE(second->chosen, first->chosen);
}

namespace {
// A page object with an editor frame of its own.
class Marked : public qelObject {
 public:
  Marked() {
    editor = make<uiEditor>();
    editor->topX = 100, editor->topY = 60, editor->topW = 80, editor->topH = 30;
  }
  Ref<uiEditor> editor;
  Ref<uiEditor> hasEditor() override { return editor; }
};

class QuizMarks : public chromeTest::Chrome {
 protected:
  // The mark's picture as fetched by an earlier test from its own library goes for this one.
  Restore<Ref<Picture>> markPicture{globTROV::PRIVdontQuestion, nullptr};
  Ref<optionalPanel> styles = make<optionalPanel>(0, 0, 10, 10);
  bool quizInFront = false;

  QuizMarks() {
    globTROV::isQuizPage = nullptr;
    globTROV::isStudyChrome = nullptr;
    globTROV::isStylePanel = nullptr;
  }
  // What the study layers above will answer once they exist.
  void studyLayersPresent() {
    globTROV::isQuizPage = [this](const Ref<qelView>&) { return quizInFront; };
    globTROV::isStudyChrome = [this](const Ref<uiSprite>& s) { return s == Ref<uiSprite>(chrome); };
    globTROV::isStylePanel = [this](const Ref<optionalPanel>& p) { return p && p == styles; };
    chrome->optionalPanels[3]->panelDisplayed = styles;
  }
  Ref<Marked> placed(bool flagged) {
    auto object = make<Marked>();
    object->dontQuestion = flagged;
    object->editor->resp = object;
    view->content().objects()->add(object);
    return object;
  }
  // The pixels the mark changed on a white surface: their bounds, or none.
  struct Ink {
    Integer count = 0, left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  };
  Ink mark(double zoom = 1) {
    auto pic = Picture::create(W, H, 32);
    auto ctx = make<bGContext>();
    ctx->z = zoom;
    auto g = make<bGraphics>(pic->Graphics(), ctx);
    g->setForeColor(Color(0xFFFFFF));
    g->fillRect(0, 0, W / zoom, H / zoom, 0, false);
    globTROV::drawTheDontQuestionMarks(ev, view, g);
    Ink ink;
    for (Integer y = 0; y < H; ++y)
      for (Integer x = 0; x < W; ++x)
        if (pic->Graphics()->Pixel(x, y) != Color(0xFFFFFF)) {
          ++ink.count;
          ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
          ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
  }
};
}  // namespace

// Until the study chrome, the style panel and the quiz page exist, nothing passes their tests.
TEST_F(QuizMarks, NoMarkWithoutTheStudyLayers) {
  auto object = placed(true);
  view->content().selection->add(object);
  chrome->optionalPanels[3]->panelDisplayed = styles;
  EXPECT_EQ(mark().count, 0);
}

TEST_F(QuizMarks, ThePictureIsFetchedOnceAndAskedAgainWhileMissing) {
  studyLayersPresent();
  auto object = placed(true);
  view->content().selection->add(object);
  Ref<Dictionary> library = generalUtils::appLibrary;
  generalUtils::appLibrary = make<Dictionary>();
  EXPECT_EQ(globTROV::getDontQuestionPicture(), nullptr);
  EXPECT_EQ(mark().count, 0);
  generalUtils::appLibrary = library;
  Ref<Picture> picture = globTROV::getDontQuestionPicture();
  ASSERT_TRUE(picture);
  EXPECT_GT(mark().count, 0);
  generalUtils::appLibrary = make<Dictionary>();
  EXPECT_EQ(globTROV::getDontQuestionPicture(), picture);
  generalUtils::appLibrary = library;
}

TEST_F(QuizMarks, WhoIsMarked) {
  studyLayersPresent();
  auto flagged = placed(true);
  auto other = placed(true);
  auto plain = placed(false);
  auto note = qelNote::create(view);
  note->dontQuestion = true;
  view->content().objects()->add(note);

  struct Case {
    const char* name;
    std::vector<Ref<qelObject>> selected;
    bool marked;
  };
  const Case cases[] = {
      {"one flagged object", {flagged}, true},
      {"two selected", {flagged, other}, false},
      {"none selected", {}, false},
      {"not flagged", {plain}, false},
      {"a flagged note", {note}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view->content().selection->removeAll();
    for (const auto& o : c.selected) view->content().selection->add(o);
    EXPECT_EQ(mark().count > 0, c.marked);
  }

  // A focused editor wins over the selection, when a page object owns it.
  view->content().selection->removeAll();
  view->content().selection->add(plain);
  view->content().selection->add(other);
  canvas->theEditor = flagged->editor;
  EXPECT_GT(mark().count, 0);
  canvas->theEditor = plain->editor;
  EXPECT_EQ(mark().count, 0);
  auto loose = make<uiEditor>();
  canvas->theEditor = loose;
  EXPECT_EQ(mark().count, 0);
  canvas->theEditor = nullptr;

  // A selected object without an editor, the style panel closed, the quiz page in front.
  view->content().selection->removeAll();
  view->content().selection->add(flagged);
  flagged->editor = nullptr;
  EXPECT_EQ(mark().count, 0);
  flagged->editor = other->editor;
  EXPECT_GT(mark().count, 0);
  chrome->optionalPanels[3]->panelDisplayed = make<optionalPanel>(0, 0, 10, 10);
  EXPECT_EQ(mark().count, 0);
  chrome->optionalPanels[3]->panelDisplayed = styles;
  quizInFront = true;
  EXPECT_EQ(mark().count, 0);
}

// The mark sits centred on the top-right corner of the editor frame and grows with the zoom.
TEST_F(QuizMarks, CentredOnTheFramesCornerAtEveryZoom) {
  studyLayersPresent();
  auto object = placed(true);
  view->content().selection->add(object);
  Ref<Picture> picture = globTROV::getDontQuestionPicture();
  ASSERT_TRUE(picture);
  const double half = std::floor(picture->Width() / 2.0 + 0.5);
  for (double zoom : {1.0, 2.0}) {
    SCOPED_TRACE(zoom);
    Ink ink = mark(zoom);
    ASSERT_GT(ink.count, 0);
    const double left = (180 - half) * zoom, top = (60 - half) * zoom;
    EXPECT_GE(ink.left, left);
    EXPECT_GE(ink.top, top);
    EXPECT_LT(ink.right, left + picture->Width() * zoom);
    EXPECT_LT(ink.bottom, top + picture->Height() * zoom);
    // It covers the corner's surroundings on both sides.
    EXPECT_LT(ink.left, 180 * zoom);
    EXPECT_GT(ink.right, 180 * zoom);
  }
}
