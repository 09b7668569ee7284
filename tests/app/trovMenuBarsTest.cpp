// The English and the French menu bars: their menus, items, shortcuts and placeholders, each bar made
// once, and the lookup by name without regard to case.

#include <gtest/gtest.h>

#include "app/globVersionUp.h"
#include "app/trovMenuBars.h"
#include "framework/documents/menuManagement.h"
#include "support/testSupport.h"

namespace {
// Counts the command items below the given menu at any depth, but not the menu itself. A submenu
// adds one for its own title only when that title is a centralizedMenuItem, and that one is
// counted in its parent's loop before the recursion goes into it.
Integer countCommands(const Ref<MenuItem>& menu) {
  Integer n = 0;
  for (Integer i = 0; i < menu->Count(); ++i) {
    if (cast<centralizedMenuItem>(menu->Item(i))) ++n;
    n += countCommands(menu->Item(i));
  }
  return n;
}
// Adds up the menus of the bar. The titles in the bar itself are left out, because the count
// starts at their items.
Integer countCommands(const Ref<MenuBar>& bar) {
  Integer n = 0;
  for (Integer i = 0; i < bar->Count(); ++i) n += countCommands(bar->Menu(i));
  return n;
}
}  // namespace

// The flag is set before any bar is made, because the Help menu is filled according to its value
// while the bar is being built. The destructor of Restore puts the old value back for the tests
// that follow.
TEST(MenuBars, EachLanguageHasItsFiveMenusAndItsCommandItems) {
  // A build that names its web host.
  testSupport::Restore<bool> setUp{globVersionUp::checkSetUp, true};
  struct Case {
    Ref<MenuBar> bar;
    std::vector<String> titles;
    Integer commands;
  };
  // The bars are made anew here instead of being taken from instance(), so they are sure to be
  // built under the flag set above.
  for (const Case& c :
       {Case{make<trovMenuBarEN>(), {"File", "Edit", "Special", "Window", "Help"}, 43},
        Case{make<trovMenuBarFR>(), {"Fichier", "Edition", "Spécial", "Fenêtre", "Aide"}, 43}}) {
    // Fatal on purpose: the loop below reads five menus by index.
    ASSERT_EQ(c.bar->Count(), 5);
    for (Integer i = 0; i < 5; ++i) EXPECT_EQ(c.bar->Item(i), c.titles[size_t(i)]);
    // The recursion includes submenus, so the four items under Text Style are part of the 43.
    // Adding or removing a command item in either edition changes this number.
    EXPECT_EQ(countCommands(c.bar), c.commands);
    // Menus the enabling never touches still open whenever an item can be chosen.
    EXPECT_FALSE(c.bar->Child("FileMenu")->AutoEnable);
    EXPECT_TRUE(c.bar->Child("FormatMenu")->AutoEnable);
    EXPECT_EQ(c.bar->Find("HelpAskTip")->KeyboardShortcut, "Cmd+H");
    EXPECT_EQ(c.bar->Find("FormatShowStylePalette")->KeyboardShortcut, "Cmd+/");
    EXPECT_EQ(c.bar->Find("EditRedo")->KeyboardShortcut, "Cmd+Shift+Z");
    EXPECT_EQ(c.bar->Find("FileQuit")->KeyboardShortcut, "Cmd+Q");
    EXPECT_TRUE(cast<QuitMenuItem>(c.bar->Find("FileQuit")));
    EXPECT_TRUE(cast<AppleMenuItem>(c.bar->Find("AppleAboutMe")));
    // The placeholders.
    Ref<MenuItem> recent = c.bar->Child("FileMenu")->Child("FileOpenRecent");
    ASSERT_EQ(recent->Count(), 1);
    // This placeholder reads the same in both bars, whereas the one of the Window menu is
    // translated, as the lines after the loop check.
    EXPECT_EQ(recent->Item(0)->Text, "(none)");
    EXPECT_TRUE(cast<recentsMenuItem>(recent->Item(0)));
    Ref<MenuItem> windows = c.bar->Child("WindowMenu");
    ASSERT_EQ(windows->Count(), 1);
    EXPECT_TRUE(cast<WindowMenuItem>(windows->Item(0)));
    EXPECT_FALSE(windows->Item(0)->AutoEnable);
  }
  EXPECT_EQ(make<trovMenuBarEN>()->Child("WindowMenu")->Item(0)->Text, "(none)");
  EXPECT_EQ(make<trovMenuBarFR>()->Child("WindowMenu")->Item(0)->Text, "(aucune)");
  // Both quit items passed the cast to QuitMenuItem above. Here the difference between them is
  // fixed: the French one is also a trovQuitMenu and the English one is not.
  EXPECT_FALSE(cast<trovQuitMenu>(trovMenuBarEN::instance()->Find("FileQuit")));
  EXPECT_TRUE(cast<trovQuitMenu>(trovMenuBarFR::instance()->Find("FileQuit")));
  // The import item has no command: greyed alike in both editions.
  EXPECT_FALSE(trovMenuBarEN::instance()->Find("FileImport")->AutoEnable);
  EXPECT_FALSE(trovMenuBarFR::instance()->Find("FileImport")->AutoEnable);
}

TEST(MenuBars, WithoutAWebHostTheHelpMenuHasNoWebOrUpdateItem) {
  testSupport::Restore<bool> setUp{globVersionUp::checkSetUp, false};
  // The explicit Ref<MenuBar> gives both elements one type. Without it the braces would hold two
  // unrelated Ref types and the loop would not compile.
  for (const Ref<MenuBar>& bar : {Ref<MenuBar>(make<trovMenuBarEN>()), Ref<MenuBar>(make<trovMenuBarFR>())}) {
    Ref<MenuItem> help = bar->Child("HelpMenu");
    ASSERT_TRUE(help);
    for (const char* name : {"HelpGoWeb", "HelpGoWebZib", "HelpAutoVerifyUpdate", "HelpUpdateSoftware"})
      EXPECT_FALSE(help->Child(name)) << name;
    // The menu ends with About, with no separator left hanging.
    ASSERT_GT(help->Count(), 0);
    // The last index is Count() - 1, which would be -1 for an empty menu, hence the fatal check
    // before it.
    EXPECT_EQ(help->Item(help->Count() - 1)->Name, "AppleAboutMe");
    for (Integer i = 0; i < help->Count(); ++i) {
      EXPECT_EQ(help->Item(i)->Text.find("example.invalid"), String::npos);
      EXPECT_EQ(help->Item(i)->Text.find("(not set up)"), String::npos);
      EXPECT_EQ(help->Item(i)->Text.find("(non configurée)"), String::npos);
    }
  }
}

TEST(MenuBars, TheTwoWebItemsReadApartInBothEditions) {
  testSupport::Restore<bool> setUp{globVersionUp::checkSetUp, true};
  for (const Ref<MenuBar>& bar : {Ref<MenuBar>(make<trovMenuBarEN>()), Ref<MenuBar>(make<trovMenuBarFR>())}) {
    const String maker = bar->Find("HelpGoWeb")->Text;
    const String product = bar->Find("HelpGoWebZib")->Text;
    EXPECT_NE(maker, product);
    // rfind with position 0 can match only at the very start, so this is a "begins with" test:
    // "Visit example.invalid/" must open "Visit example.invalid/en/zibquarn".
    EXPECT_EQ(product.rfind(maker + "/", 0), 0u) << product;
  }
  EXPECT_EQ(make<trovMenuBarEN>()->Find("HelpGoWeb")->Text, "Visit example.invalid");
  EXPECT_EQ(make<trovMenuBarEN>()->Find("HelpGoWebZib")->Text, "Visit example.invalid/en/zibquarn");
  EXPECT_EQ(make<trovMenuBarFR>()->Find("HelpGoWeb")->Text, "Visiter example.invalid");
  EXPECT_EQ(make<trovMenuBarFR>()->Find("HelpGoWebZib")->Text, "Visiter example.invalid/fr/zibvorra");
}

TEST(MenuBars, BothBarsHaveTheTextStyleSubmenuAndItsShortcuts) {
  struct Item {
    const char* name;
    const char* english;
    const char* french;
    const char* key;
  };
  const Item items[] = {{"StylePlaintext", "Plain", "Normal", "Cmd+T"},
                        {"StyleBold", "Bold", "Gras", "Cmd+B"},
                        {"StyleItalic", "Italic", "Italique", "Cmd+I"},
                        {"StyleUnderline", "Underline", "Souligné", "Cmd+U"}};
  for (bool french : {false, true}) {
    Ref<MenuBar> bar = french ? trovMenuBarFR::instance() : trovMenuBarEN::instance();
    Ref<MenuItem> edit = bar->Child("EditMenu");
    Ref<MenuItem> style = edit->Child("EditChangeTextStyle");
    ASSERT_TRUE(style);
    EXPECT_EQ(style->Text, french ? "Style du texte" : "Text Style");
    // After a separator, between the selection items and Find.
    Integer at = -1;
    // Finds the submenu by identity, not by name. The position stays -1 when it is missing, and
    // the fatal check then stops the test before the neighbours are read by offset.
    for (Integer i = 0; i < edit->Count(); ++i)
      if (edit->Item(i) == style) at = i;
    ASSERT_GT(at, 0);
    EXPECT_EQ(edit->Item(at - 1)->Text, "-");
    EXPECT_EQ(edit->Item(at - 2)->Name, "EditDeselect");
    // Two places on, so exactly one item stands between the submenu and Find.
    EXPECT_EQ(edit->Item(at + 2)->Name, "EditSearchText");
    ASSERT_EQ(style->Count(), 4);
    for (Integer i = 0; i < 4; ++i) {
      EXPECT_EQ(style->Item(i)->Name, items[i].name);
      EXPECT_EQ(style->Item(i)->Text, french ? items[i].french : items[i].english);
      EXPECT_EQ(style->Item(i)->KeyboardShortcut, items[i].key);
      EXPECT_TRUE(cast<centralizedMenuItem>(style->Item(i)));
    }
  }
}

TEST(MenuBars, AnAccessorGivesTheSameBarAndLookupsIgnoreCase) {
  Ref<MenuBar> en = trovMenuBarEN::instance();
  Integer items = en->Child("EditMenu")->Count();
  EXPECT_EQ(trovMenuBarEN::instance(), en);
  EXPECT_EQ(trovMenuBarFR::instance(), trovMenuBarFR::instance());
  // The count was taken before the further calls of the accessor, so a second filling of the same
  // bar would show up here.
  EXPECT_EQ(en->Child("EditMenu")->Count(), items);
  EXPECT_EQ(menuManagement::menuChild(en->Child("editmenu"), "editUndo")->Name, "EditUndo");
  // The name is matched without regard to case, but the item keeps its stored spelling: asking for
  // "fileSaveAs" finds "FileSaveas".
  EXPECT_EQ(menuManagement::menuChild(en->Child("FILEMENU"), "fileSaveAs")->Name, "FileSaveas");
  EXPECT_EQ(menuBars::forLanguage(1), trovMenuBarFR::instance());
  // Language 1 is French, and a number that stands for no language, such as 7, falls back to the
  // English bar.
  EXPECT_EQ(menuBars::forLanguage(7), en);
}
