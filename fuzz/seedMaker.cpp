// Writes the targets' seeds through the program's own API: a study document with a page of every kind,
// a planner with school works, the shipped help as a help-page store and the shipped page-template library,
// each in <folder>/<target>/.
//   build/fuzz/seedMaker fuzz/seeds

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "canvas/uiCanvas.h"
#include "foundation/bDate.h"
#include "foundation/generalUtils.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/docRecovery.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "fuzzProgram.h"
#include "help/globBulle.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "platform/Encodings.h"
#include "platform/Graphics.h"
#include "platform/PNG.h"
#include "platform/Picture.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovSegmentView.h"
#include "store/pClassID.h"
#include "store/utf8textfile.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"

namespace fs = std::filesystem;

namespace {
void keep(const String& made, const fs::path& folder, const String& name) {
  fs::create_directories(folder);
  fs::copy_file(made, folder / name, fs::copy_options::overwrite_existing);
  std::printf("%s\n", (folder / name).c_str());
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: seedMaker <seeds folder>\n");
    return 2;
  }
  const fs::path seeds = fs::absolute(argv[1]);
  fuzzProgram::start(&argc, &argv);
  const String desktop = fuzzProgram::root() + "/desktop/";

  // A study document with a page of every kind in its index, and a note on each page.
  auto d = trovDocument::createNew(docManagement::untitledNumber(), nullptr, String(), String());
  for (const char* kind : {"anyv", "dlDG", "dIRC", "dlSH", "dlSN", "dlSZ", "dIQA"}) {
    auto o = trovViewObject::create(make<pClassID>(kind), d->AllGroupView->groupClassID);
    o->prepareCreation(d->nextNumber(kind));
    d->AllGroupView->contentObjectInsert(o, -1);
    if (!o->cocoonedView) continue;
    d->viewActivate(o->cocoonedView->pID(), nullptr, nullptr, nullptr);
    Ref<uiCanvas> canvas = d->theCanvas();
    if (!canvas->eventDraw) canvas->snapEventDraw();
    Ref<qelNote> note = qelNote::create(o->cocoonedView);
    o->cocoonedView->actionInsert(canvas->eventDraw, note, "note");
  }
  fuzzProgram::saveAndClose(d, "everyKind.vyx");
  keep(desktop + "everyKind.vyx", seeds / "studyDocumentFuzz", "everyKind.vyx");

  // A study document of the three scale pages, each with points and spans (and zones) as a pupil makes
  // them, values of every form typed in.
  {
    auto scales = trovDocument::createNew(docManagement::untitledNumber(), nullptr, String(), String());
    for (const char* kind : {"dlSH", "dlSN", "dlSZ"}) {
      auto o = trovViewObject::create(make<pClassID>(kind), scales->AllGroupView->groupClassID);
      o->prepareCreation(scales->nextNumber(kind));
      scales->AllGroupView->contentObjectInsert(o, -1);
      auto page = cast<trovScaleView>(o->cocoonedView);
      if (!page) continue;
      scales->viewActivate(page->pID(), nullptr, nullptr, nullptr);
      Ref<uiCanvas> canvas = scales->theCanvas();
      if (!canvas->eventDraw) canvas->snapEventDraw();
      const Ref<uiEvent>& ev = canvas->eventDraw;
      page->layoutScale();
      if (auto segments = cast<trovSegmentView>(page)) segments->addZone(ev);
      Ref<trovScaleLine> line = page->line();
      line->titlePart->changeSrcData(String("A ") + kind);
      const char* begins[] = {"1789/7/14", "1792", "-0044/3/15", "1799-11-9"};
      const char* numbers[] = {"-2.5", "0,5", "1e1", "7"};
      for (int i = 0; i < 4; ++i) {
        Ref<trovScaleItem> item = page->addItemAt(ev, line->left() + 150.0 * (i + 1), i % 2 ? 60 : -60);
        if (!item) continue;
        item->titlePart->changeSrcData("Item " + std::to_string(i + 1));
        item->descriptionPart->changeSrcData(i == 2 ? "A description on two lines" : "");
        if (item->beginPart) item->beginPart->changeSrcData(sameText(kind, "dlSH") ? begins[i] : numbers[i]);
      }
      page->layoutScale();
    }
    fuzzProgram::saveAndClose(scales, "scales.vyx");
    keep(desktop + "scales.vyx", seeds / "scalePagesFuzz", "scales.vyx");
  }

  // A planner with three school works.
  auto p = trovAgendaDocument::createNew(docManagement::untitledNumber());
  if (p && p->agendaView) {
    Ref<uiCanvas> canvas = p->theCanvas();
    if (!canvas->eventDraw) canvas->snapEventDraw();
    for (int i = 0; i < 3; ++i) {
      auto start = make<bDate>();
      start->setAsToday();
      Ref<bDate> due = start->clone();
      due->nextDay(3 + 2 * i);
      p->agendaView->placeNewProject(canvas->eventDraw, start, due, nullptr,
                                     "Essay " + std::to_string(i + 1) + "|A|a;b;c|0", i % 3);
    }
    fuzzProgram::saveAndClose(p, "works.agda");
    keep(desktop + "works.agda", seeds / "plannerFuzz", "works.agda");
  }

  // The shipped help, written as the help's authors write the store.
  globBulle::getHelpReady();
  globBulle::bullePages->saveInto("helpLib");
  keep(fuzzProgram::root() + "/app/helpLib.vpref", seeds / "helpStoreFuzz", "shippedHelp.vpref");

  // The page-template library as it ships: its categories, each with its templates.
  keep(String(ZIB_DATA_BUILT) + "/" + generalUtils::MU("templateDir") + "/" + generalUtils::MU("templateLib"),
       seeds / "templateLibraryFuzz", "shippedLibrary.vpref");

  // A UTF-8 text file as the program writes one, and the recent documents list it keeps.
  {
    auto text = make<utf8textfile>(make<FolderItem>(desktop + "text.u8"));
    text->data = "Première ligne\rSecond line \xE2\x80\xA2 end";
    text->write();
    keep(desktop + "text.u8", seeds / "textFilesFuzz", "text.u8");
    // A plain text file of an old computer, in Mac Roman.
    text->data = Encodings::utf8ToMacRoman("Caf\xC3\xA9 cr\xC3\xA8me\rNa\xC3\xAFve \xE2\x80\xA2 fin");
    text->write();
    keep(desktop + "text.u8", seeds / "textFilesFuzz", "macRoman.txt");
    docManagement::docRecentRegister(make<FolderItem>(desktop + "everyKind.vyx"));
    docManagement::docRecentRegister(make<FolderItem>(desktop + "works.agda"));
    docManagement::docRecentSave();
    if (Ref<FolderItem> prefs = generalUtils::myPreferencesFolder())
      keep(prefs->Child("recents.txt")->AbsolutePath(), seeds / "textFilesFuzz", "recents.txt");
  }
  // The version page's answer: status 200, a newer version and two notes.
  {
    const String answer = String("\x00\xC8", 2) + "9.0.0\nFaster planner\nNew help pages\n";
    fs::create_directories(seeds / "updateAnswerFuzz");
    FILE* f = std::fopen((seeds / "updateAnswerFuzz" / "newerVersion").c_str(), "wb");
    std::fwrite(answer.data(), 1, answer.size(), f);
    std::fclose(f);
  }
  // A second launch's message naming two documents.
  {
    const String message = desktop + "everyKind.vyx\n" + desktop + "works.agda\n";
    fs::create_directories(seeds / "socketMessageFuzz");
    FILE* f = std::fopen((seeds / "socketMessageFuzz" / "twoDocuments").c_str(), "wb");
    std::fwrite(message.data(), 1, message.size(), f);
    std::fclose(f);
  }
  // A picture the program draws, as a PNG file for Import Image and as each flavour of the clipboard.
  {
    Ref<Picture> pic = Picture::create(24, 16, 32);
    pic->Graphics()->setForeColor(Color(0x3366CC));
    pic->Graphics()->FillRect(2, 2, 20, 12);
    const String png = PNGu::GetData(pic, 1.0f);
    auto write = [&](const String& target, const String& name, const String& bytes) {
      fs::create_directories(seeds / target);
      FILE* f = std::fopen((seeds / target / name).c_str(), "wb");
      std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    };
    write("pictureFuzz", "drawn.png", String(1, '\0') + png);
    write("clipboardFuzz", "text", String(1, '\0') + "Copied line\rSecond \xC3\xA9t\xC3\xA9");
    write("clipboardFuzz", "picture", String(1, '\1') + png);
    write("clipboardFuzz", "ownMarker", String(1, '\2') + "Copied inside the program");
    write("clipboardFuzz", "html", String(1, '\3') + "<p><b>Bold</b> and <i>italic</i></p>");
  }
  // The folder of recovery copies a killed program leaves: the record and the copy of a study document and
  // of a planner, each written by the program itself, the first byte answering the offer (Restore, then
  // Discard); a record without its copy; a record beside a copy cut short (Later). Their time is moved far
  // ahead, so that no seed ever passes the 30 days after which a copy goes unread.
  {
    SpecialFolder::setState(fuzzProgram::root() + "/state");
    const fs::path copies = fs::path(fuzzProgram::root()) / "state/zib/recovery";
    const auto read = [](const fs::path& p) {
      std::ifstream in(p, std::ios::binary);
      return String(std::istreambuf_iterator<char>(in), {});
    };
    const auto write = [&](const String& name, const String& bytes) {
      fs::create_directories(seeds / "recoveryOfferFuzz");
      std::ofstream(seeds / "recoveryOfferFuzz" / name, std::ios::binary) << bytes;
      std::printf("%s\n", (seeds / "recoveryOfferFuzz" / name).c_str());
    };
    const auto copyOf = [&](const Ref<qelDocument>& doc, String& record, String& copy) {
      fs::remove_all(copies);
      doc->setChanged(true);
      if (!docRecovery::writeCopy(*doc)) return false;
      for (const auto& e : fs::directory_iterator(copies)) {
        String& into = e.path().extension() == ".record" ? record : copy;
        into = read(e.path());
      }
      const size_t time = record.find("\ntime=");
      if (time != String::npos)
        record.replace(time + 6, record.find('\n', time + 1) - time - 6, "4102444800");
      return !record.empty() && !copy.empty();
    };
    String record, copy;
    auto doc = trovDocument::createNew(docManagement::untitledNumber(), nullptr, String(), String());
    if (doc && copyOf(doc, record, copy)) {
      write("studyDocument", String(1, '\0') + record + String(1, '\0') + copy);
      write("withoutItsCopy", String(1, '\0') + record);
      write("cutShort", String(1, '\2') + record + String(1, '\0') + copy.substr(0, copy.size() / 2));
    }
    fuzzProgram::closeAll();
    auto planner = trovAgendaDocument::createNew(docManagement::untitledNumber());
    if (planner && copyOf(planner, record, copy))
      write("planner", String(1, '\1') + record + String(1, '\0') + copy);
    fuzzProgram::closeAll();
  }
  return 0;
}
