// Writes the program's content beside it, for both editions: the page-template library, the project
// templates with their cache file, the knowledge-base template and the user guide. Every document is built
// with the program's own pages and saved through its store, so the program always reads what ships.
//   contentMaker <application folder> <guide source folder>
#include <cstdio>
#include <filesystem>

#include "app/App.h"
#include "app/initCentral.h"
#include "content/contentPages.h"
#include "content/guideBook.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/winFactory.h"
#include "platform/FolderItem.h"
#include "platform/Modal.h"
#include "platform/Strings.h"
#include "study/pages/globTemplates.h"

namespace {
// The build asks no one: any question is printed, answered "cancel", and fails the run.
class refusingResponder : public ModalResponder {
 public:
  bool asked = false;
  void msgBox(const String& message, Integer, const String&) override { say(message); }
  DialogButton messageDialog(const MessageDialogAsk&) override {
    say("a question");
    return DialogButton::Cancel;
  }
  Ref<FolderItem> openFile(const String& title, const String&) override { return say(title), nullptr; }
  Ref<FolderItem> saveFile(const String& title, const String&, const String&) override {
    return say(title), nullptr;
  }
  Ref<FolderItem> selectFolder(const String& title) override { return say(title), nullptr; }
  bool selectColor(const String& prompt, Color, Color&) override { return say(prompt), false; }

 private:
  void say(const String& what) {
    asked = true;
    std::fprintf(stderr, "contentMaker: the program asked: %s\n", what.c_str());
  }
};
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: contentMaker <application folder> <guide source folder>\n");
    return 2;
  }
  const String folder = argv[1];
  const String guides = argv[2];
  // Nothing of the maker's run may reach the folders of whoever builds: the program's start would offer
  // the builder's recovery copies, and act on them.
  const String home = std::filesystem::absolute(folder).string() + "/contentMaker-home";
  if (!SpecialFolder::keepWithin(home)) {
    std::fprintf(stderr, "contentMaker: cannot make its folders in %s\n", home.c_str());
    return 1;
  }
  int appArgc = 1;
  App app(appArgc, argv);
  SpecialFolder::setApplicationFolder(folder);
  auto responder = std::make_shared<refusingResponder>();
  Modal::setResponder(responder);
  initCentral::initPlugIns();
  initCentral::initMenubarApplicationSpecific(1);
  if (!initCentral::initApplication()) {
    std::fprintf(stderr, "contentMaker: the program could not start in %s\n", folder.c_str());
    return 1;
  }
  bool ok = true;
  for (int language = 0; language <= 1; ++language) {
    // The work page's shared field set keeps the labels of the edition that made it; the program runs in
    // one edition, this maker in both.
    globTemplates::workView.clear();
    ok = contentPages::writeLibrary(language) && ok;
    ok = contentPages::writeProjects(language) && ok;
    ok = contentPages::writeKnowledgeBase(language) && ok;
    ok = guideBook::writeGuide(language, guides) && ok;
  }
  docManagement::documentList.clear();
  winFactory::releaseAll();
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  ok = ok && !responder->asked;
  Modal::setResponder(nullptr);
  if (!ok) std::fprintf(stderr, "contentMaker: some content could not be written\n");
  return ok ? 0 : 1;
}
