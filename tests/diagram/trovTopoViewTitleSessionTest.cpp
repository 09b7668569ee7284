// The title box chosen with the "t" key in the program, as a pupil does it: the window shows the work as
// not saved, closing and quitting ask, undo leaves the choice, and Save writes it, so that the page read
// back from the file has the new title box.
#include <gtest/gtest.h>

#include <tuple>

#include "canvas/uiCanvas.h"
#include "diagram/trovBox.h"
#include "diagram/trovTopoView.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/ddStuff.h"
#include "store/storedValueSupport.h"
#include "study/pages/trovViewObject.h"
#include "support/appSession.h"
#include "support/testSupport.h"
#include "support/uiDriver.h"

using appSession::Edition;
using appSession::Session;

namespace {

Ref<trovTopoView> frontDiagram(Session& s) {
  return s.canvas() ? cast<trovTopoView>(s.canvas()->theWorld) : nullptr;
}

// A new diagram from the content index's quick button, opened from its row, found by the title it shows.
Ref<trovTopoView> openNewDiagram(Session& s, uiDriver::Driver& d) {
  uiDriver::Describer rows([](const Ref<uiSprite>& sp, uiDriver::SpriteTexts& t) {
    if (auto row = cast<trovViewObject>(sp)) t.text = row->rowTitle();
  });
  d.click(d.byTip("Content Pages"));
  s.runUntilIdle();
  d.click(d.byCommand("dlDG"));
  s.runUntilIdle();
  d.doubleClick(d.byText("Diagram 001"));
  s.runUntilIdle();
  return frontDiagram(s);
}

Ref<trovBox> boxSaying(const Ref<trovTopoView>& page, const String& text) {
  for (const Ref<uiSprite>& sp : page->content().objects()->spList)
    if (auto b = cast<trovBox>(sp); b && b->myEditor && b->myEditor->text() == text) return b;
  return nullptr;
}

// Selects the box with a click where the pupil sees it.
void clickBox(Session& s, uiDriver::Driver& d, const Ref<trovBox>& box) {
  d.clickSeen(d.find([&](const Ref<uiSprite>& sp) { return sp == Ref<uiSprite>(box); }, "the box"));
  s.runUntilIdle();
}

// The title box's number stored in the page's record of a file's bytes, and the title of the page built
// from that record as opening builds it.
struct StoredTitle {
  Integer number = -1;
  String title;
};
StoredTitle storedTitle(const String& bytes, Integer pageNumber) {
  StoredTitle out;
  Ref<ddDepot> store = storedValues::storeOf(bytes);
  Ref<ddID> id = store ? store->toID(Variant(pageNumber)) : nullptr;
  if (!id) return out;
  auto record = make<ddStuff>();
  record->setGather(id);
  if (auto stored = record->at("TITLEBOX-ID").objectAs<ddID>()) out.number = stored->no;
  Ref<trovTopoView> page = trovTopoView::create(id);
  page->ConstructName(String());
  page->content().objects();
  out.title = page->myInsideTitle();
  return out;
}

}  // namespace

TEST(TitleBoxSession, TheTKeyMarksTheWorkUnsavedUndoLeavesItAndSaveWritesTheNewTitleBox) {
  Session s(Edition::English);
  auto& d = s.driver();
  Ref<trovTopoView> page = openNewDiagram(s, d);
  ASSERT_TRUE(page);
  d.click(d.byTip("Add a box"));
  for (const auto& [x, y, text] : {std::tuple{300, 250, "Alpha"}, std::tuple{700, 250, "Beta"}}) {
    d.click(x, y);
    d.type(text);
    s.runUntilIdle();
  }
  d.click(d.byTip("Select Objects"));
  s.runUntilIdle();
  const Ref<trovBox> alpha = boxSaying(page, "Alpha"), beta = boxSaying(page, "Beta");
  ASSERT_TRUE(alpha && beta && alpha->pID() && beta->pID());
  ASSERT_EQ(page->currentTitleBox, alpha) << "the first box is the title";

  const Ref<FolderItem> file = s.inHome("title.vyx");
  s.dialogs().files.push_back(file);
  ASSERT_TRUE(s.choose({"File", "Save as..."}));
  Ref<qelDocument> doc = s.frontWindow()->theDocument.lock();
  ASSERT_TRUE(doc);
  // A step after the save, saved too, for undo to take back later.
  clickBox(s, d, alpha);
  const double alphaX = alpha->loc->x;
  d.key("Right");
  s.runUntilIdle();
  ASSERT_EQ(alpha->loc->x, alphaX + 1);
  ASSERT_TRUE(s.choose({"File", "Save"}));
  ASSERT_FALSE(s.frontWindow()->Modified());
  const String before = testSupport::readBytes(file);
  EXPECT_EQ(storedTitle(before, page->privID->no).number, alpha->pID()->no);

  clickBox(s, d, beta);
  const size_t steps = doc->undoMem->undoHistory.size();
  d.key("t");
  s.runUntilIdle();
  ASSERT_EQ(page->currentTitleBox, beta);
  EXPECT_EQ(doc->undoMem->undoHistory.size(), steps) << "the choice is no undo step";
  EXPECT_TRUE(doc->changed());
  EXPECT_TRUE(s.frontWindow()->Modified()) << "the window shows the work as not saved";

  // Closing and quitting ask; Cancel keeps the window.
  s.dialogs().asked.clear();
  s.dialogs().answer("Cancel");
  ASSERT_TRUE(s.choose({"File", "Close"}));
  s.dialogs().answer("Cancel");
  EXPECT_FALSE(s.quit());
  ASSERT_EQ(s.dialogs().asked.size(), 2u);
  for (const AskedQuestion& q : s.dialogs().asked)
    EXPECT_EQ(q.message, "\"title\" has been modified. Do you want to save?");
  ASSERT_EQ(s.windowCount(), 1u);

  // Undo takes back the move, not the choice, and the work is still not saved.
  s.driver().chord("Cmd+Z");
  s.runUntilIdle();
  EXPECT_EQ(alpha->loc->x, alphaX);
  EXPECT_EQ(page->currentTitleBox, beta);
  EXPECT_TRUE(s.frontWindow()->Modified());

  // Save writes the new title box; the page read back from the file has it.
  ASSERT_TRUE(s.choose({"File", "Save"}));
  EXPECT_FALSE(s.frontWindow()->Modified());
  const String after = testSupport::readBytes(file);
  EXPECT_NE(after, before);
  const StoredTitle read = storedTitle(after, page->privID->no);
  EXPECT_EQ(read.number, beta->pID()->no);
  EXPECT_EQ(read.title, "Beta");

  // Nothing is left to ask about.
  s.dialogs().asked.clear();
  EXPECT_TRUE(s.quit());
  EXPECT_TRUE(s.dialogs().asked.empty());
}
