#pragma once
// The registry under test: a shell that makes windowed documents of the framework's base for every kind
// (and records what it was asked), the application's menu bar with its Open Recent and Window menus, the
// preferences folder inside the test folder, and every registry value put back afterwards.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/generalUtils.h"
#include "framework/documents/closeDocuments.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/menuManagement.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "platform/FileType.h"
#include "platform/MenuBar.h"
#include "platform/Screen.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"
#include "store/ddFIleUtils.h"
#include "store/ddFile.h"
#include "store/ddStuff.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

namespace registryTest {

class kindDocument : public qelDocument {
 public:
  Integer kind = 0;
};

// What the shell was asked: the untitled number, the file's path ("" for none) and the kind.
struct ShellAsk {
  Integer number;
  String path;
  Integer kind;
};

inline std::vector<String> itemTexts(const Ref<MenuItem>& menu) {
  std::vector<String> out;
  for (Integer i = 0; menu && i < menu->Count(); ++i) out.push_back(menu->Item(i)->Text);
  return out;
}

class Registry : public FolderTest {
 protected:
  testSupport::Restore<std::vector<Ref<qelDocument>>> registry{docManagement::documentList, {}};
  testSupport::Restore<Integer> numbers{docManagement::nextNumber, 0};
  testSupport::Restore<Ref<FolderItem>> pending{docManagement::selectedFolderItem, nullptr};
  testSupport::Restore<std::vector<Ref<FolderItem>>> recents{docManagement::recentList, {}};
  testSupport::Restore<bool> quitting{docManagement::duringApplicationQuitting, false};
  ScriptedDialogs dialogs;
  Ref<MenuBar> savedBar;
  Ref<MenuBar> bar;
  std::vector<ShellAsk> asked;
  // The shell's new-document dialog is cancelled.
  bool cancelNew = false;

  Registry() {
    generalUtils::theApplicationLanguage = 0;
    documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
    documentPreferredType[1] = make<FileType>("document/agda", ".agda", "Agd1", "Wrx3");
  }
  void SetUp() override {
    FolderTest::SetUp();
    platformTesting::setScreens({{0, 0, 1600, 1000}});
    if (!FileType::named("document/agda")) FileType::Register(documentPreferredType[1]);
    if (!FileType::named("document/vyx")) FileType::Register(documentPreferredType[0]);
    savedBar = MenuBar::applicationBar();
    bar = menuBar(0);
    MenuBar::setApplicationBar(bar);
    docManagement::newApplicationDocument = [this](Integer number, const Ref<FolderItem>& file,
                                                   Integer kind) {
      asked.push_back({number, file ? file->AbsolutePath() : String(), kind});
      return makeDocument(number, file, kind);
    };
  }
  void TearDown() override {
    closeEveryDocument();
    MenuBar::setApplicationBar(savedBar);
    platformTesting::setScreens({});
    FolderTest::TearDown();
  }

  // The shell's bar in a language, with its two placeholders.
  static Ref<MenuBar> menuBar(Integer lang) {
    auto b = make<MenuBar>();
    auto file = make<MenuItem>("File", "FileMenu");
    auto recent = make<MenuItem>("Open Recent", "FileOpenRecent");
    recent->Append(make<recentsMenuItem>("(none)", "RecentMenuList"));
    file->Append(recent);
    b->AppendMenu(file);
    auto window = make<MenuItem>(lang == 1 ? "Fenêtre" : "Window", "WindowMenu");
    auto none = make<WindowMenuItem>(lang == 1 ? "(aucune)" : "(none)", "WindowMenuList");
    none->AutoEnable = false;
    window->Append(none);
    b->AppendMenu(window);
    return b;
  }

  Ref<qelDocument> makeDocument(Integer number, const Ref<FolderItem>& file, Integer kind) {
    if (kind < -1 || kind > 1) return nullptr;
    if (!file && kind == 0 && cancelNew) return nullptr;
    Ref<kindDocument> d;
    if (file) {
      d = qelDocument::create<kindDocument>(file);
      d->kind = kind == -1 && sameText(FileType::TypeOf(file), "document/agda") ? 1 : kind == -1 ? 0 : kind;
    } else {
      d = qelDocument::create<kindDocument>(number);
      d->kind = kind;
    }
    return d;
  }

  String path(const String& name) const { return root + "/" + name; }
  Ref<FolderItem> item(const String& name) const { return make<FolderItem>(path(name)); }
  // A store file that opens as a document.
  Ref<FolderItem> writeDocument(const String& name) {
    auto store = make<ddDepot>();
    auto bag = make<ddStuff>();
    bag->setGather(store->asIDsystem("TROV_DOCUMENT"));
    auto file = make<ddFile>(store);
    file->linkDirect(item(name), "document/vyx", ".vyx");
    EXPECT_GT(file->write(), 0);
    return item(name);
  }
  // A plain file, for the lists that only need it to exist.
  Ref<FolderItem> touch(const String& name) {
    auto f = item(name);
    auto out = BinaryStream::Create(f);
    out->Write("x");
    out->Close();
    return f;
  }

  static Ref<MenuItem> windowMenu() { return MenuBar::applicationBar()->Child("WindowMenu"); }
  static Ref<MenuItem> recentMenu() {
    return MenuBar::applicationBar()->Child("FileMenu")->Child("FileOpenRecent");
  }
  static std::vector<String> names() {
    std::vector<String> out;
    for (const auto& d : docManagement::documentList) out.push_back(d->theTitle());
    return out;
  }
};

}  // namespace registryTest
