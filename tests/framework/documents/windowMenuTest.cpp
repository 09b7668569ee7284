// The Window menu: one item per open document in the order of registration, the front one disabled,
// the placeholder when all are closed, choosing an item, and the menu lookup that never fails.

#include <gtest/gtest.h>

#include "framework/documents/docManagementSupport.h"
#include "platform/Window.h"

using namespace registryTest;

namespace {
class WindowMenu : public Registry {
 protected:
  std::vector<Ref<qelDocument>> openThree() {
    for (const char* n : {"A.vyx", "B.vyx", "C.vyx"}) {
      writeDocument(n);
      docManagement::documentOpen(item(n), 0);
    }
    return docManagement::documentList;
  }
  static std::vector<bool> enabled() {
    std::vector<bool> out;
    for (Integer i = 0; i < windowMenu()->Count(); ++i) out.push_back(windowMenu()->Item(i)->Enabled);
    return out;
  }
};
}  // namespace

TEST_F(WindowMenu, ListsTheDocumentsInOrderWithTheFrontOneDisabled) {
  EXPECT_EQ(itemTexts(windowMenu()), (std::vector<String>{"(none)"}));
  auto docs = openThree();
  EXPECT_EQ(itemTexts(windowMenu()), (std::vector<String>{"A", "B", "C"}));
  for (Integer i = 0; i < 3; ++i)
    EXPECT_EQ(windowMenu()->Item(i)->Tag.objectAs<qelDocument>(), docs[size_t(i)]);
  docs[1]->theWindow()->Show();
  menuManagement::enableWindowMenu();
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, true}));
  // A window that is not a document's before it, shown or only made (as a dialog is before it shows),
  // leaves the front document's item disabled.
  auto made = make<Window>();
  menuManagement::enableWindowMenu();
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, true}));
  auto shown = make<Window>();
  shown->Show();
  menuManagement::enableWindowMenu();
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, true}));
  shown->Close();
  made->Close();
}

TEST_F(WindowMenu, ChoosingAnItemBringsItsWindowToTheFront) {
  auto docs = openThree();
  ASSERT_EQ(Window::WindowAt(0), docs[2]->theWindow());
  EXPECT_TRUE(windowMenu()->Item(0)->Action());
  EXPECT_EQ(Window::WindowAt(0), docs[0]->theWindow());
  menuManagement::enableWindowMenu();
  EXPECT_EQ(enabled(), (std::vector<bool>{false, true, true}));
}

TEST_F(WindowMenu, ClosingRemovesItemsAndTheLastBecomesThePlaceholder) {
  for (Integer lang : {0, 1}) {
    generalUtils::theApplicationLanguage = lang;  // put back by the fixture
    auto docs = openThree();
    docs[1]->theWindow()->Close();
    EXPECT_EQ(itemTexts(windowMenu()), (std::vector<String>{"A", "C"}));
    EXPECT_EQ(names(), (std::vector<String>{"A", "C"}));
    docs[0]->theWindow()->Close();
    docs[2]->theWindow()->Close();
    const String none = lang == 0 ? "No Document" : "(aucun document)";
    EXPECT_EQ(itemTexts(windowMenu()), (std::vector<String>{none}));
    auto placeholder = windowMenu()->Item(0);
    EXPECT_TRUE(placeholder->Tag.isNil());
    EXPECT_FALSE(placeholder->Enabled);
    // The next pass enables it; choosing it does nothing.
    menuManagement::enableWindowMenu();
    EXPECT_TRUE(placeholder->Enabled);
    EXPECT_FALSE(placeholder->Action());
    // The next document takes it over.
    auto doc = docManagement::docGetNew(0);
    EXPECT_EQ(windowMenu()->Count(), 1);
    EXPECT_EQ(windowMenu()->Item(0), placeholder);
    EXPECT_EQ(placeholder->Tag.objectAs<qelDocument>(), doc);
    doc->theWindow()->Close();
    docManagement::recentList.clear();
  }
}

TEST_F(WindowMenu, ADocumentWithoutAWindowHasADisabledItemThatDoesNothing) {
  auto loose = qelDocument::createWindowless<kindDocument>(Integer(5));
  docManagement::documentRegister(loose);
  docManagement::docGetNew(0);
  EXPECT_EQ(itemTexts(windowMenu()), (std::vector<String>{"Untitled-5", "Untitled-1"}));
  menuManagement::enableWindowMenu();
  EXPECT_FALSE(windowMenu()->Item(0)->Enabled);
  EXPECT_FALSE(windowMenu()->Item(0)->Action());
}

TEST_F(WindowMenu, AMissingChildGivesTheSameSpareItemEveryTime) {
  testSupport::Restore<Ref<MenuItem>> spare{menuManagement::BIDONmenuitem, nullptr};
  auto file = menuManagement::menuChild(bar, "FileMenu");
  EXPECT_EQ(file, bar->Child("FileMenu"));
  EXPECT_EQ(menuManagement::menuChild(file, "fileopenrecent"), file->Child("FileOpenRecent"));
  auto missing = menuManagement::menuChild(file, "EditUndo");
  ASSERT_TRUE(missing);
  EXPECT_EQ(menuManagement::menuChild(bar, "NoSuchMenu"), missing);
  EXPECT_EQ(menuManagement::menuChild(Ref<MenuItem>(), "Anything"), missing);
  missing->Enabled = false;
  EXPECT_EQ(file->Count(), 1);
  // Without a Window menu the registry goes on and keeps nothing in step.
  MenuBar::setApplicationBar(make<MenuBar>());
  auto doc = docManagement::docGetNew(0);
  EXPECT_EQ(docManagement::documentList.size(), 1u);
  EXPECT_EQ(missing->Count(), 0);
  doc->theWindow()->Close();
  EXPECT_TRUE(docManagement::documentList.empty());
}
