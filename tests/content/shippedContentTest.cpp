// The content the build writes beside the program, read by the program started as it starts: the page-
// template library, the project templates and their step plans, the knowledge base and the user guide, in
// both editions.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QPdfWriter>
#include <QString>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <filesystem>
#include <numeric>
#include <regex>
#include <set>

#include "app/startUpSupport.h"
#include "canvas/btnTool.h"
#include "canvas/uiList.h"
#include "content/contentPages.h"
#include "content/guideBook.h"
#include "foundation/filePDF.h"
#include "framework/objects/qelDateObjectPart.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelNumericObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "planner/plannerAnswers.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "planner/trovSchoolwork.h"
#include "platform/AppVersion.h"
#include "platform/Opener.h"
#include "platform/Picture.h"
#include "scales/trovNumericLine.h"
#include "scales/trovNumericView.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovSegmentView.h"
#include "scales/trovSegmentZone.h"
#include "scales/trovTimeView.h"
#include "scales/trovTimeline.h"
#include "store/utf8textfile.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovProjectView.h"
#include "study/pages/trovViewObject.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"
#include "text/textPresenter.h"

namespace {

using contentBook::Text;

// Collects the page objects of an index in list order, passing over sprites of other kinds. A null
// index gives an empty result, so the answer of indexOf can be handed in unchecked.
std::vector<Ref<trovViewObject>> pageObjects(const Ref<trovGroupView>& index) {
  std::vector<Ref<trovViewObject>> out;
  if (index)
    for (const Ref<uiSprite>& s : index->content().objects()->spList)
      if (auto o = cast<trovViewObject>(s)) out.push_back(o);
  return out;
}

// Gives the index that a page object holds, or null when it holds another kind of page or is null
// itself. The tests use the null answer to tell pages from indexes.
Ref<trovGroupView> indexOf(const Ref<trovViewObject>& o) {
  return o ? cast<trovGroupView>(o->cocoonedView) : nullptr;
}

// Takes its argument by value, so the caller's own order survives. It serves the comparisons in
// which order does not count.
std::vector<String> sorted(std::vector<String> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Pixels of the picture that are not the page's background.
Integer drawnPixels(const Ref<Picture>& pic, Color background) {
  // Looks at every third pixel both ways, about one in nine: a picture of 900 by 640 gives 300 *
  // 214 samples. The thresholds in the tests are numbers of samples, so 200 stands for some 1800
  // drawn pixels.
  Integer n = 0;
  auto g = pic->Graphics();
  for (Integer y = 0; y < pic->Height(); y += 3)
    for (Integer x = 0; x < pic->Width(); x += 3)
      if (g->Pixel(x, y) != background) ++n;
  return n;
}

class ShippedContent : public StartUpTest {
 protected:
  // The documents were written by this build's program: they open without the older-version warning.
  Keep<Application::VersionInfo> built{Application::version(),
                                       {ZIB_VERSION_MAJOR, ZIB_VERSION_MINOR, ZIB_VERSION_BUG,
                                        ZIB_VERSION_STAGE, ZIB_SHORT_VERSION, ZIB_PACKAGE_INFO}};
  // This and the next three are globals of the program. They begin as null here, so that the
  // library and dialog of one edition are not met again in a test of the other.
  Keep<Ref<trovGroupView>> catalog{globTROV::variousViewLibrary, nullptr};
  Keep<Ref<ddDepot>> libraryStore{globTROV::PRIVtemplateStore, nullptr};
  Keep<Ref<Object>> projectDialog{globTROV::newProjectDialog, nullptr};
  Keep<decltype(globTROV::projectDescDictionary)> descriptions{globTROV::projectDescDictionary, nullptr};
  // The edition under test, 0 for English and 1 for French; startIn sets it and the tests read
  // their expected texts by it.
  Integer language = 0;

  // The program started in the edition, beside the content the build wrote.
  void startIn(Integer edition) {
    // Has to run before anything else of the program is asked for, since the folders, the texts
    // and the library all depend on it.
    language = edition;
    // The names of both editions are linked each time, so the program has to choose by its
    // language and not by which files happen to exist.
    for (const char* name : {"Templates", "Modèles", "Projects", "Projets", "KB.vyx", "BdeC.vyx", "pdf",
                             "help_zqlc.u8", "aide_zqla.u8"})
      std::filesystem::create_symlink(String(ZIB_CONTENT_DIR) + "/" + name, root + "/app/" + name);
    // The marker file is what makes the program start in French, so it must be in place before
    // startUp.
    if (edition == 1) marker("FR.ok");
    startUp();
    ASSERT_EQ(generalUtils::theApplicationLanguage, edition);
  }
  // The folder's name is itself a translated text, so this is valid only once the program has
  // started.
  Ref<FolderItem> projectsFolder() const { return appFolder()->Child(generalUtils::MU("projectDir")); }
  std::vector<Ref<FolderItem>> projectFiles() const {
    std::vector<Ref<FolderItem>> out;
    Ref<FolderItem> folder = projectsFolder();
    // Folder items count from 1 to Count inclusive. The folder also holds the planner's cache
    // file, which the kind test keeps out.
    for (Integer i = 1; i <= folder->Count(); ++i)
      if (globTROV::isFileOfDocumentKind(folder->Item(i), 0)) out.push_back(folder->Item(i));
    return out;
  }
  // Files the tests write go beside the app folder, not into the linked content.
  Ref<FolderItem> scratch(const String& name) const { return rootItem()->Child(name); }
};

// Each test below runs once per edition, with the edition as its parameter.
class BothEditions : public ShippedContent, public ::testing::WithParamInterface<Integer> {};

TEST_P(BothEditions, TheLibraryListsEveryCategoryAndTemplate) {
  startIn(GetParam());
  Ref<trovGroupView> lib = globTROV::TPLIBgetCatalog();
  ASSERT_TRUE(lib);
  std::vector<String> categories, expected;
  std::set<String> kinds;
  size_t templates = 0;
  for (const contentBook::Category& c : contentBook::library()) {
    expected.push_back(c.name.in(language));
    // Each category lists its templates under their names, whatever their kind.
    Ref<trovViewObject> found;
    // Being an index is required as well as the title, so a plain page with a category's name
    // would not be taken for it.
    for (const Ref<trovViewObject>& o : pageObjects(lib))
      if (indexOf(o) && o->rowTitle() == c.name.in(language)) found = o;
    ASSERT_TRUE(found) << c.name.in(language);
    std::vector<String> names, listed;
    for (const contentBook::Template& t : c.templates) names.push_back(t.name.in(language));
    for (const Ref<trovViewObject>& o : pageObjects(indexOf(found))) {
      ASSERT_TRUE(o->cocoonedView);
      // The library is two levels deep: a category holds pages and no further index.
      EXPECT_FALSE(indexOf(o));
      listed.push_back(o->cocoonedView->myTitle());
      kinds.insert(o->cocoonedView->viewClassID->k4);
      ++templates;
    }
    // The order of the pages is left open, but a missing, extra or doubled name shows.
    EXPECT_EQ(sorted(listed), sorted(names)) << c.name.in(language);
  }
  // The loop above looks up expected categories and would overlook one too many; the full list of
  // titles catches it.
  for (const Ref<trovViewObject>& o : pageObjects(lib)) categories.push_back(o->rowTitle());
  EXPECT_EQ(sorted(categories), sorted(expected));
  // These floors keep the test from passing when both the source list and the library are nearly
  // empty.
  EXPECT_GE(categories.size(), 6u);
  EXPECT_GE(templates, 24u);
  EXPECT_EQ(kinds, (std::set<String>{"dIRC", "dIQA", "dlDG", "dlSH", "dlSN", "dlSZ"}));
}

// What a scale page shows of its template: its kind, the line's title and range, its items and its zones.
struct ScaleShown {
  String kind, title, first, last;
  // False when the line could not make a range of its two ends; the printed form then says so.
  bool rangeReads = false;
  std::vector<std::vector<String>> items;  // title, begin, end, description, zone name
  std::vector<String> zones;
  // Compares every member, so one difference in an item or a zone is enough to fail a whole page.
  bool operator==(const ScaleShown&) const = default;
};

// The test library uses this to print both sides of a failed comparison, with one item to a line.
std::ostream& operator<<(std::ostream& out, const ScaleShown& s) {
  out << s.kind << " \"" << s.title << "\" " << s.first << ".." << s.last
      << (s.rangeReads ? "" : " (no range)");
  for (const auto& i : s.items) out << "\n  item " << ::testing::PrintToString(i);
  return out << "\n  zones " << ::testing::PrintToString(s.zones);
}

// A part that does not exist reads as "--none--", which keeps it apart from a part that is there
// but empty.
String partText(const Ref<uiTextEditor>& part) {
  return part ? part->text() : String("--none--");
}

// Reads a page through its laid-out parts and not through stored values, so that it can be
// compared with expectedOf for the same template.
ScaleShown shownOf(const Ref<trovScaleView>& page) {
  ScaleShown s;
  s.kind = page->viewClassID->k4;
  // The layout comes before any reading, so the texts, the range and the items below are those of
  // a laid-out page.
  page->layoutScale();
  Ref<trovScaleLine> line = page->line();
  // Without a line there is no range to ask for. The result then holds the kind alone, and the
  // comparison fails instead of a null being followed.
  if (!line) return s;
  s.title = page->myTitle();
  // A segment page's line is neither a timeline nor a numeric line, so its first and last stay
  // empty.
  if (auto time = cast<trovTimeline>(line))
    s.first = time->firstDatePart->text(), s.last = time->lastDatePart->text();
  if (auto numbers = cast<trovNumericLine>(line))
    s.first = numbers->firstNumberPart->text(), s.last = numbers->lastNumberPart->text();
  s.rangeReads = line->rangeValid;
  std::map<Integer, String> zoneNames;
  if (auto segments = cast<trovSegmentView>(page))
    for (const Ref<trovSegmentZone>& z : segments->zones()) {
      s.zones.push_back(z->namePart->text());
      // An item refers to its zone by number, so the names are gathered by number before the items
      // are read.
      zoneNames[z->pID()->no] = z->namePart->text();
    }
  // A zone number without a zone gives an empty name; count is asked first because the index
  // operator would add an entry.
  for (const Ref<trovScaleItem>& i : page->items())
    s.items.push_back({i->titlePart->text(), partText(i->beginPart), partText(i->endPart),
                       i->descriptionPart->text(),
                       zoneNames.count(i->zoneNumber) ? zoneNames[i->zoneNumber] : ""});
  return s;
}

// What the template says the page shows, in the edition.
ScaleShown expectedOf(const contentBook::Template& t, Integer language) {
  // French numbers are shown with a decimal comma, so 2.5 in the source is expected as 2,5. A text
  // with a slash is left as it is.
  auto value = [&](const std::string& v) {
    String text = v;
    if (language == 1 && text.find('/') == String::npos) std::replace(text.begin(), text.end(), '.', ',');
    return text;
  };
  ScaleShown s;
  s.kind = t.kind;
  s.title = t.name.in(int(language));
  // Segment pages have no ends, so both stay empty, as in shownOf.
  if (t.kind != "dlSZ") s.first = value(t.scale.first), s.last = value(t.scale.last);
  // Every shipped template has to have a readable range, whatever its kind.
  s.rangeReads = true;
  for (const contentBook::Zone& z : t.scale.zones) s.zones.push_back(z.name.in(int(language)));
  // On a segment page the begin and end are expected to be missing parts and the zone a name; on
  // the other kinds the begin and end are texts and the zone is empty. A zone index outside the
  // list throws.
  for (const contentBook::ScaleItem& i : t.scale.items)
    s.items.push_back({i.title.in(int(language)), t.kind == "dlSZ" ? String("--none--") : value(i.begin),
                       t.kind == "dlSZ" ? String("--none--") : value(i.end), i.description.in(int(language)),
                       t.kind == "dlSZ" ? s.zones.at(size_t(i.zone)) : String()});
  return s;
}

TEST_P(BothEditions, EveryScaleTemplateOpensAsItsKindWithItsItemsAndKeepsThemCopiedSavedAndReopened) {
  startIn(GetParam());
  Ref<trovGroupView> lib = globTROV::TPLIBgetCatalog();
  ASSERT_TRUE(lib);
  // Keyed by title, so two templates of the same title in different categories would leave just
  // the later one here.
  std::map<String, Ref<trovViewObject>> models;
  for (const Ref<trovViewObject>& category : pageObjects(lib))
    for (const Ref<trovViewObject>& model : pageObjects(indexOf(category)))
      models[model->cocoonedView->myTitle()] = model;
  Ref<trovDocument> doc = contentPages::newDocument("Scales");
  // Copying a page needs an event; the window's drawing event of the new document serves for it.
  Ref<uiEvent> ev = doc->theWindow()->evDraw();
  std::set<String> kinds;
  std::map<String, ScaleShown> expected;
  for (const contentBook::Category& c : contentBook::library())
    for (const contentBook::Template& t : c.templates) {
      // rfind from position 0 tests for a beginning: dlSH, dlSN and dlSZ pass, dlDG does not.
      if (t.kind.rfind("dlS", 0) != 0) continue;
      SCOPED_TRACE(t.name.in(int(language)));
      // Checked before the lookup, since the index operator would put a null entry into the map
      // for an unknown title.
      ASSERT_TRUE(models.count(t.name.in(int(language))));
      const Ref<trovViewObject>& model = models[t.name.in(int(language))];
      Ref<trovScaleView> page = cast<trovScaleView>(model->cocoonedView);
      ASSERT_TRUE(page);
      // The class of the page is tested as well as its code, because shownOf compares the code
      // alone.
      const bool ofItsKind = t.kind == "dlSH"   ? isA<trovTimeView>(page)
                             : t.kind == "dlSN" ? isA<trovNumericView>(page)
                                                : isA<trovSegmentView>(page);
      EXPECT_TRUE(ofItsKind);
      const ScaleShown shown = expectedOf(t, language);
      expected[shown.title] = shown;
      EXPECT_EQ(shownOf(page), shown);
      // Nothing of the page is out of its range or left unread.
      for (const Ref<trovScaleItem>& i : page->items()) {
        // These flags are read after shownOf has laid the page out.
        EXPECT_EQ(i->outside, 0) << i->titlePart->text();
        EXPECT_FALSE(i->parked) << i->titlePart->text();
        EXPECT_FALSE(i->endBeforeBegin) << i->titlePart->text();
      }
      kinds.insert(t.kind);
      // The template is copied into the document while the test still holds the library's own
      // page, so later checks concern the copy.
      doc->AllGroupView->actionViewClone(ev, model, false);
    }
  // Guards against the loop having skipped a kind, in which case nothing of it was compared.
  EXPECT_EQ(kinds, (std::set<String>{"dlSH", "dlSN", "dlSZ"}));
  // The copies, by their titles.
  auto shownIn = [](const Ref<trovDocument>& d) {
    std::map<String, ScaleShown> out;
    for (const Ref<trovViewObject>& o : pageObjects(d->AllGroupView))
      if (auto page = cast<trovScaleView>(o->cocoonedView)) {
        const ScaleShown shown = shownOf(page);
        out[shown.title] = shown;
      }
    return out;
  };
  EXPECT_EQ(shownIn(doc), expected);
  Ref<FolderItem> file = scratch("scales.vyx");
  ASSERT_TRUE(contentPages::saveTo(doc, file, 0));
  // Closed before the file is opened again, so that what is compared next was read from the file
  // and not from the document in memory.
  contentPages::closeDocument(doc);
  Ref<trovDocument> again = trovDocument::open(file, nullptr, String());
  ASSERT_FALSE(again->errorReadingDoc);
  EXPECT_EQ(shownIn(again), expected);
  contentPages::closeDocument(again);
}

TEST_P(BothEditions, EveryTemplateCopiesIntoADocumentDrawsSavesAndReopens) {
  startIn(GetParam());
  Ref<trovGroupView> lib = globTROV::TPLIBgetCatalog();
  ASSERT_TRUE(lib);
  Ref<trovDocument> doc = contentPages::newDocument("Copies");
  Ref<uiEvent> ev = doc->theWindow()->evDraw();
  // One pair for each copy, its kind and its number of objects, to be compared with the reopened
  // document.
  std::vector<std::pair<String, size_t>> copied;
  for (const Ref<trovViewObject>& category : pageObjects(lib))
    for (const Ref<trovViewObject>& model : pageObjects(indexOf(category))) {
      // Taken before the copy is made, since the new object is found by what this list lacks.
      const std::vector<Ref<trovViewObject>> before = pageObjects(doc->AllGroupView);
      doc->AllGroupView->actionViewClone(ev, model, false);
      // The index keeps its order: the copy is the one page object it did not hold.
      Ref<trovViewObject> copy;
      for (const Ref<trovViewObject>& o : pageObjects(doc->AllGroupView))
        if (std::find(before.begin(), before.end(), o) == before.end()) copy = o;
      ASSERT_TRUE(copy) << model->rowTitle();
      const Ref<trovView>& page = copy->cocoonedView;
      ASSERT_TRUE(page);
      const String title = model->cocoonedView->myTitle();
      // The copy bears the template's title, in its page and in its row, not its kind and a number.
      EXPECT_EQ(page->myBetterTitle(), model->cocoonedView->myBetterTitle()) << title;
      EXPECT_EQ(copy->rowTitle(), model->rowTitle()) << title;
      EXPECT_EQ(page->viewClassID->k4, model->cocoonedView->viewClassID->k4) << title;
      // The copy has the template's objects, and they draw.
      const size_t objects = page->content().objects()->spList.size();
      EXPECT_EQ(objects, model->cocoonedView->content().objects()->spList.size()) << title;
      // More than one object is asked for, because two empty pages would also have equal counts.
      EXPECT_GT(objects, 1u) << title;
      // The page's own background is what counts as not drawn, so a coloured but empty page does
      // not pass.
      EXPECT_GT(drawnPixels(contentPages::pagePicture(doc, page, 900, 640), page->backgroundColor), 200)
          << title;
      copied.emplace_back(page->viewClassID->k4, objects);
    }
  ASSERT_GE(copied.size(), 24u);
  Ref<FolderItem> file = scratch("copies.vyx");
  ASSERT_TRUE(contentPages::saveTo(doc, file, 0));
  contentPages::closeDocument(doc);

  Ref<trovDocument> again = trovDocument::open(file, nullptr, String());
  ASSERT_FALSE(again->errorReadingDoc);
  std::vector<std::pair<String, size_t>> reopened;
  // Indexes are left out here because the copies were all pages.
  for (const Ref<trovViewObject>& o : pageObjects(again->AllGroupView))
    if (!indexOf(o))
      reopened.emplace_back(o->cocoonedView->viewClassID->k4,
                            o->cocoonedView->content().objects()->spList.size());
  // The order may differ after reading, so both lists are sorted. As pairs with repeats kept, they
  // still show a page lost or doubled.
  std::sort(copied.begin(), copied.end());
  std::sort(reopened.begin(), reopened.end());
  EXPECT_EQ(reopened, copied);
  contentPages::closeDocument(again);
}

// Both editions' files are written by one run of the content maker: the work page's labels must not
// keep the first edition's words.
void expectStepLabelsOfTheEdition(const Ref<trovDocument>& doc) {
  // The work page is the first record of the project view's stack.
  Ref<qelRecord> work = cast<qelRecord>(doc->projectView->stack->content->getBlindly(0));
  ASSERT_TRUE(work);
  for (const Ref<uiSprite>& s : work->content->spList)
    if (auto f = cast<qelFldText>(s)) {
      // The label is compared with the text of the language the program runs in, so a label left
      // over from the other edition fails.
      EXPECT_EQ(f->label(), generalUtils::MU("labelStep"));
    }
}

TEST_P(BothEditions, EveryProjectMakesADocumentWithItsWorkFilledThatSavesAndReopens) {
  startIn(GetParam());
  std::vector<Ref<FolderItem>> files = projectFiles();
  // Compares the number of files with the source list, so a stray document in the folder shows
  // although the loop below goes by the list.
  ASSERT_EQ(files.size(), contentBook::projects().size());
  for (const contentBook::Project& p : contentBook::projects()) {
    SCOPED_TRACE(p.file.in(language));
    Ref<FolderItem> file = projectsFolder()->Child(p.file.in(language));
    ASSERT_TRUE(file->Exists());
    // As File > New Document makes it: a copy that never writes back to the template.
    Ref<trovDocument> doc = trovDocument::open(file, nullptr, String());
    ASSERT_FALSE(doc->errorReadingDoc);
    // Each document takes the next number from the shared counter, as one made by hand would.
    doc->convertToTemplate(++docManagement::nextNumber, true);
    // Reads the filled fields of the first record in their order. Empty fields are passed over, so
    // a plan may be shorter than the page has lines.
    auto steps = [](const Ref<trovDocument>& d) {
      std::vector<String> out;
      Ref<qelRecord> r = cast<qelRecord>(d->projectView->stack->content->getBlindly(0));
      for (const Ref<uiSprite>& s : r->content->spList)
        if (auto f = cast<qelFldText>(s); f && !f->value().empty()) out.push_back(f->value());
      return out;
    };
    std::vector<String> expected;
    for (const Text& s : p.steps) expected.push_back(s.in(language));
    // Checked before saving as well as after, which tells a wrong template from a fault in writing
    // or reading.
    EXPECT_EQ(steps(doc), expected);
    expectStepLabelsOfTheEdition(doc);
    EXPECT_EQ(doc->schoolworkName_->text, globTROV::cleanUpName(p.file.in(language)));
    EXPECT_GT(drawnPixels(contentPages::pagePicture(doc, doc->projectView, 800, 560),
                          doc->projectView->backgroundColor),
              200);
    // Its first pages wait in an index, one per template named.
    std::vector<Ref<trovViewObject>> top = pageObjects(doc->AllGroupView);
    // ASSERT, because the next line takes the first entry.
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(pageObjects(indexOf(top[0])).size(), p.pages.size());
    // Each project writes to the same name. The document of the turn before is closed by then, so
    // the file can be replaced.
    Ref<FolderItem> copy = scratch("project.vyx");
    ASSERT_TRUE(contentPages::saveTo(doc, copy, 0));
    contentPages::closeDocument(doc);
    Ref<trovDocument> again = trovDocument::open(copy, nullptr, String());
    ASSERT_FALSE(again->errorReadingDoc);
    EXPECT_EQ(steps(again), expected);
    EXPECT_EQ(pageObjects(indexOf(pageObjects(again->AllGroupView).at(0))).size(), p.pages.size());
    contentPages::closeDocument(again);
  }
}

TEST_P(BothEditions, EveryCacheKeyNamesAProjectAndItsStepsComeOutOfThePlannersFormulas) {
  startIn(GetParam());
  auto cache = make<utf8textfile>(projectsFolder()->Child("cache.u8"));
  cache->read(false);
  std::vector<String> lines;
  // The text is split at carriage returns, and empty pieces, such as the one after a last line
  // end, are dropped.
  for (const String& line : Split(cache->data, "\r"))
    if (!line.empty()) lines.push_back(line);
  ASSERT_EQ(lines.size(), contentBook::projects().size());
  std::vector<Ref<FolderItem>> files = projectFiles();
  for (const String& line : lines) {
    // A line begins with its key, up to the first bar. The key is compared with the first three
    // characters of the file names, so a key of another length finds nothing.
    const String key = line.substr(0, line.find('|'));
    size_t named = 0;
    for (const Ref<FolderItem>& f : files)
      if (Left(f->Name(), 3) == key) ++named;
    // One match is required: none would leave the line without a project, and two would make the
    // choice unclear.
    EXPECT_EQ(named, 1u) << key;
  }
  // The planner's school year is taken as proposed.
  plannerAnswers::Given settings{{.askSettings = [](const Ref<bDate>& begin, const Ref<bDate>& end,
                                                    const Ref<kbCatalog>&, const String&) {
    // Answers the settings question with the very dates it was offered, so no dialog is needed and
    // the year is the planner's own.
    return make<someParams>(std::initializer_list<Variant>{Variant("DATEBEGIN"), Variant(begin),
                                                           Variant("DATEEND"), Variant(end)});
  }}};
  Ref<trovAgendaDocument> planner = trovAgendaDocument::createNew(77);
  ASSERT_TRUE(planner && planner->agendaView);
  Ref<trovAgendaView> view = planner->agendaView;
  Ref<uiEvent> ev = planner->theWindow()->evDraw();
  // A plain object stands in for the dialog's window, and the choices are not filled, since the
  // answer comes from askDialog below.
  globTROV::makeNewProjectDialog = [] { return make<Object>(); };
  globTROV::fillProjectChoices = nullptr;
  for (const contentBook::Project& p : contentBook::projects()) {
    const String name = p.file.in(language);
    SCOPED_TRACE(name);
    Ref<FolderItem> file = projectsFolder()->Child(name);
    // The new-document dialog answers with the template, as the pupil picks it.
    globTROV::askDialog = [file](const Ref<Object>&, const Ref<uiEvent>&, const String&,
                                 const Ref<someParams>& bag) {
      // The answer goes back in the same bag that was handed in, with OK set as if the dialog had
      // been confirmed.
      bag->setValue("OK", Variant(true));
      bag->setValue("type", Variant(Ref<Object>(file)));
      bag->setValue("templateFile", Variant(Ref<Object>(file)));
      bag->setValue("projectName", Variant(file->Name()));
      return bag;
    };
    const size_t before = view->content().objects()->spList.size();
    view->insertNewSchoolwork(ev, "", "", nullptr, 0, false);
    // One new object and no more. The next line depends on this, as it takes the last entry of the
    // list for the new work.
    ASSERT_EQ(view->content().objects()->spList.size(), before + 1);
    Ref<trovSchoolwork> work = cast<trovSchoolwork>(view->content().objects()->spList.back());
    ASSERT_TRUE(work);
    // The work carries the cleaned name followed directly by the step description, with nothing
    // put between them here.
    EXPECT_EQ(work->templateData->text,
              globTROV::cleanUpName(name) + contentBook::stepDescription(p, language));
    EXPECT_EQ(work->projectStepFormula, p.formula);
    const size_t s = p.steps.size();
    // Index 0 is no step, the s work steps follow from 1, then the due date and the assessment. A
    // plan of 5 steps has 8 entries, with the due date at 6 and the assessment at 7.
    ASSERT_EQ(work->projectStepName.size(), s + 3);
    // The planner numbers the steps it shows.
    for (size_t i = 0; i < s; ++i)
      EXPECT_EQ(work->projectStepName[i + 1], Str(Integer(i) + 1) + ". " + p.steps[i].in(language));
    // The work steps share the days to the due date; the due date and the assessment take one each.
    ASSERT_GT(work->nbrOfDays, 0);
    // Sums entries 1 to s; the end is one past the last work step. The 0.0 makes the sum a double,
    // where a plain 0 would cut each partial sum to an integer.
    const double shared = std::accumulate(work->projectStepDayPCent.begin() + 1,
                                          work->projectStepDayPCent.begin() + 1 + long(s), 0.0);
    EXPECT_DOUBLE_EQ(shared, double(work->nbrOfDays));
    EXPECT_DOUBLE_EQ(work->projectStepDayPCent[s + 1], 1.0);
    EXPECT_DOUBLE_EQ(work->projectStepDayPCent[s + 2], 1.0);
  }
  contentPages::closeDocument(planner);
}

TEST_P(BothEditions, TheKnowledgeBaseOpensAsOneWithAnIndexPerSubject) {
  startIn(GetParam());
  Ref<FolderItem> kb = globTROV::getKnowledgeBaseTemplateFile();
  ASSERT_TRUE(kb);
  // Both files are linked in the app folder, so the name shows that the language made the choice.
  EXPECT_EQ(kb->Name(), language == 1 ? "BdeC.vyx" : "KB.vyx");
  Ref<trovDocument> doc = trovDocument::open(kb, nullptr, String());
  ASSERT_FALSE(doc->errorReadingDoc);
  EXPECT_TRUE(doc->isKnowledgeBase_);
  std::vector<String> subjects, expected;
  for (const Ref<trovViewObject>& o : pageObjects(doc->AllGroupView)) {
    // A loose page at the top level would fail here, as each entry has to be an index.
    EXPECT_TRUE(indexOf(o));
    subjects.push_back(o->rowTitle());
  }
  // The keys run from KB01 to KB10. The last two characters of "0" and the number are taken: 7
  // gives "07", and 10 gives "10" out of "010".
  for (Integer n = 1; n <= 10; ++n) expected.push_back(generalUtils::MU("KB" + Right("0" + Str(n), 2)));
  EXPECT_EQ(sorted(subjects), sorted(expected));
  expectStepLabelsOfTheEdition(doc);
  contentPages::closeDocument(doc);
}

TEST_P(BothEditions, TheGuideHasItsPagesAndEveryGuideLinkOfTheHelpFindsOne) {
  startIn(GetParam());
  const String name = generalUtils::MU("UserGuidePDF");
  Ref<FolderItem> pdf = appFolder()->Child("pdf")->Child(name);
  ASSERT_TRUE(pdf->Exists());
  // The page tree's count: the PDF's own number of pages.
  const String bytes = testSupport::readBytes(pdf);
  // Found at position 0, so the file begins with the PDF mark and does not merely contain it.
  ASSERT_EQ(bytes.rfind("%PDF-", 0), 0u);
  int pages = 0;
  const std::regex count("/Count ([0-9]+)");
  // A page tree may have inner nodes with counts of their own. The root counts all pages, so the
  // greatest number is the one wanted.
  for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), count); it != std::sregex_iterator(); ++it)
    pages = std::max(pages, std::stoi((*it)[1]));
  EXPECT_GE(pages, 15);
  EXPECT_LE(pages, 30);
  // The same source laid out again gives the same pages, and where each chapter begins.
  const String source = testSupport::readBytes(
      make<FolderItem>(String(ZIB_GUIDE_SOURCES) + "/" + guideBook::sourceName(int(language))));
  QTemporaryDir temp;
  QPdfWriter writer(temp.filePath("layout.pdf"));
  // The device is set up before the layout, because the page breaks depend on its page size and
  // resolution.
  guideBook::setUpDevice(writer);
  QTextDocument text;
  const guideBook::Layout layout = guideBook::layOut(text, source, {}, writer);
  // Ties the layout made here to the shipped file; without it the chapter pages used below could
  // belong to another division into pages.
  EXPECT_EQ(layout.pages, pages);
  std::map<String, int> chapters;
  for (const guideBook::Chapter& c : layout.chapters) chapters[c.title] = c.page;
  EXPECT_GE(chapters.size(), 10u);
  // The help bubble's guide links name the edition's guide and one of its chapters.
  const String help = testSupport::readBytes(appFolder()->Child(generalUtils::MU("helpFile")));
  Integer links = 0;
  // Only lines that begin with H2/ are guide links; all others are passed over.
  for (const String& line : Split(help, "\r")) {
    if (line.rfind("H2/", 0) != 0) continue;
    const std::vector<String> f = Split(line, "/");
    // A link has five fields between slashes, the guide's name in the fourth and the chapter's
    // title in the fifth. A slash inside a title would give six and fail here.
    ASSERT_EQ(f.size(), 5u) << line;
    EXPECT_EQ(f[3], name) << line;
    ASSERT_TRUE(chapters.count(f[4])) << line;
    // No chapter may begin on the first page.
    EXPECT_GE(chapters[f[4]], 2);
    EXPECT_LE(chapters[f[4]], pages);
    ++links;
  }
  // Without a floor, a help file that had lost its links would pass the loop untouched.
  EXPECT_GE(links, 8);
  // Help > user guide hands the guide to the system.
  testSupport::RecordedOpener opener;
  // Looks for the folder and sets the flag checked next, ahead of the request to open the guide.
  filePDF::checkFolderPDF();
  EXPECT_TRUE(filePDF::APPhasFolderPDF);
  EXPECT_TRUE(filePDF::openAcrobatPDF(name));
  // One request is expected; the size is settled before the first entry is read.
  ASSERT_EQ(Opener::recorded().size(), 1u);
  EXPECT_EQ(Opener::recorded()[0].target, pdf->AbsolutePath());
}

namespace {
// A PDF string, literal "(...)" or hexadecimal "<...>", as UTF-8 (UTF-16 when it begins with its mark).
String pdfString(const String& pdf, size_t at) {
  String bytes;
  if (pdf[at] == '<') {
    // Two digits make one byte, so FEFF0041 gives FE FF 00 41, which the part below reads as "A".
    for (size_t i = at + 1; i + 1 < pdf.size() && pdf[i] != '>'; i += 2)
      bytes += char(std::stoi(pdf.substr(i, 2), nullptr, 16));
  } else {
    // A backslash is dropped and the byte after it kept, so an escaped closing bracket does not
    // end the string.
    for (size_t i = at + 1; i < pdf.size() && pdf[i] != ')'; ++i) bytes += pdf[i] == '\\' ? pdf[++i] : pdf[i];
  }
  // Without the two-byte mark the bytes are returned as they stand.
  if (bytes.rfind("\xFE\xFF", 0) != 0) return bytes;
  QString text;
  // Starts after the mark and joins two bytes at a time, the high one first. The casts to unsigned
  // matter: where char is signed, a byte from 0x80 up would otherwise spread its sign over the
  // whole unit.
  for (size_t i = 2; i + 1 < bytes.size(); i += 2)
    text += QChar(char16_t((uint8_t(bytes[i]) << 8) | uint8_t(bytes[i + 1])));
  return text.toStdString();
}

// The text of the last definition of object n (an update writes an object again after the first).
String pdfObject(const String& pdf, long n) {
  // The leading line end keeps object 2 from being found inside "12 0 obj".
  const String head = "\n" + std::to_string(n) + " 0 obj";
  const size_t at = pdf.rfind(head);
  // An unknown number, including the -1 of refAfter, gives an empty text. A broken chain of
  // references therefore ends in a failed check and not in an exception.
  if (at == String::npos) return {};
  return pdf.substr(at + head.size(), pdf.find("endobj", at) - at - head.size());
}

// Gives the object number of the first reference after the key, so "/Next 14 0 R" gives 14, or -1
// when there is none. The key is part of a regular expression, and special characters in it have
// to be escaped by the caller.
long refAfter(const String& text, const String& key) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(key + "\\s*([0-9]+) 0 R"))) return -1;
  return std::stol(m[1]);
}
}  // namespace

TEST_P(BothEditions, TheGuideBearsItsOwnTitleAndAnOutlineOfItsChaptersEachOpeningItsPage) {
  startIn(GetParam());
  const String name = generalUtils::MU("UserGuidePDF");
  const String pdf = testSupport::readBytes(appFolder()->Child("pdf")->Child(name));
  ASSERT_FALSE(pdf.empty());
  const String source = testSupport::readBytes(
      make<FolderItem>(String(ZIB_GUIDE_SOURCES) + "/" + guideBook::sourceName(int(language))));
  // The document's title is the guide's, as its cover reads, not its file's name.
  const String trailer = pdf.substr(pdf.rfind("trailer"));
  const String info = pdfObject(pdf, refAfter(trailer, "/Info"));
  const size_t titleAt = info.find("/Title");
  ASSERT_NE(titleAt, String::npos) << info;
  // The value may be written in either form, so it begins at the first round or angle bracket
  // after the key.
  const String title = pdfString(info, info.find_first_of("(<", titleAt));
  EXPECT_EQ(title, language == 1 ? "Zib! Vorra \u2014 Le guide de l'utilisateur"
                                 : "Zib! Quarn \u2014 The user guide");
  // The source has to give the same title, which shows that the file was made from it and not
  // given a fixed text.
  EXPECT_EQ(guideBook::title(source), title);
  EXPECT_EQ(title.find(".pdf"), String::npos);

  // The catalog opens on the outline, whose items are the chapters in order, each opening its first page.
  const String catalog = pdfObject(pdf, refAfter(trailer, "/Root"));
  EXPECT_NE(catalog.find("/PageMode /UseOutlines"), String::npos) << catalog;
  const String outline = pdfObject(pdf, refAfter(catalog, "/Outlines"));
  ASSERT_NE(outline.find("/Type /Outlines"), String::npos) << outline;
  // The object numbers of the pages in reading order, so that page p of the layout is entry p - 1.
  std::vector<long> kids;
  const String pages = pdfObject(pdf, refAfter(catalog, "/Pages"));
  // Just the part between the square brackets is searched, as the object holds other references
  // too.
  const String list = pages.substr(pages.find('['), pages.find(']') - pages.find('['));
  const std::regex ref("([0-9]+) 0 R");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), ref); it != std::sregex_iterator(); ++it)
    kids.push_back(std::stol((*it)[1]));
  QTemporaryDir temp;
  QPdfWriter writer(temp.filePath("layout.pdf"));
  guideBook::setUpDevice(writer);
  QTextDocument text;
  const guideBook::Layout layout = guideBook::layOut(text, source, {}, writer);
  // One child for each page also shows that the page list is flat; with inner nodes the numbers
  // would not be pages.
  ASSERT_EQ(kids.size(), size_t(layout.pages));
  std::vector<std::pair<String, long>> items, chapters;
  // Follows the chain from the first item through each next one until refAfter gives -1. The bound
  // on the size ends a chain that runs in a circle, after at most one item too many, and the
  // comparison below then fails.
  for (long n = refAfter(outline, "/First"); n > 0 && items.size() <= layout.chapters.size();) {
    const String item = pdfObject(pdf, n);
    // The object number after /Dest is the page that the item opens. The bracket in the key is
    // escaped for the regular expression.
    items.emplace_back(pdfString(item, item.find_first_of("(<", item.find("/Title"))),
                       refAfter(item, "/Dest \\["));
    n = refAfter(item, "/Next");
  }
  for (const guideBook::Chapter& c : layout.chapters)
    chapters.emplace_back(c.title, kids[size_t(c.page - 1)]);
  EXPECT_GE(chapters.size(), 10u);
  // Titles, order and target pages are compared in one go; a chapter on page 4 has to point to the
  // fourth child.
  EXPECT_EQ(items, chapters);
}

TEST_P(BothEditions, NoPageOfTheGuideHoldsOnlyTheLastLinesOfTheOnesBefore) {
  // The guide's source is read directly, so this test does not start the program and takes the
  // edition from its parameter.
  const String source = testSupport::readBytes(
      make<FolderItem>(String(ZIB_GUIDE_SOURCES) + "/" + guideBook::sourceName(int(GetParam()))));
  QTemporaryDir temp;
  QPdfWriter writer(temp.filePath("layout.pdf"));
  guideBook::setUpDevice(writer);
  QTextDocument text;
  const guideBook::Layout layout = guideBook::layOut(text, source, {}, writer);
  // The lines laid out on each page, a picture counting as one.
  const double pageHeight = text.pageSize().height();
  std::vector<int> lines(size_t(layout.pages), 0);
  std::vector<String> shown(size_t(layout.pages));
  for (QTextBlock b = text.begin(); b.isValid(); b = b.next()) {
    // Line positions are relative to their block, so the block's top in the whole document is
    // added to them.
    const double top = text.documentLayout()->blockBoundingRect(b).top();
    for (int i = 0; b.layout() && i < b.layout()->lineCount(); ++i) {
      const QTextLine line = b.layout()->lineAt(i);
      // The document is one tall strip cut into pages of equal height, counted from 0: with a
      // height of 1000, a line at 2350 is on page 2, the third.
      const size_t page = size_t((top + line.y()) / pageHeight);
      // A line below the last counted page has no entry to go to.
      if (page >= lines.size()) continue;
      ++lines[page];
      // Kept for the failure message, which shows the words of the page that is too short.
      shown[page] += b.text().mid(line.textStart(), line.textLength()).toStdString() + "\n";
    }
  }
  for (size_t page = 0; page < lines.size(); ++page)
    EXPECT_GE(lines[page], 3) << "page " << page + 1 << ":\n" << shown[page];
}

TEST_P(BothEditions, TheGuideShowsTheDiagramToolbarsOwnButtonsAndNamesEachByItsTipInTheirOrder) {
  startIn(GetParam());
  auto row = make<uiList>();
  // The program's own function makes the buttons, so a change to their tips or order reaches this
  // test without an edit here.
  globTROV::createSharedButton(row, "link+ box+ linkbox+", nullptr);
  std::vector<Ref<btnTool>> buttons;
  for (const Ref<uiSprite>& sp : row->spList)
    if (Ref<btnTool> b = cast<btnTool>(sp)) buttons.push_back(b);
  ASSERT_EQ(buttons.size(), 3u);
  const String source = testSupport::readBytes(
      make<FolderItem>(String(ZIB_GUIDE_SOURCES) + "/" + guideBook::sourceName(int(language))));
  // In the diagrams' chapter, the picture of the buttons, then each tool by the name its tip gives, in
  // the toolbar's order.
  const size_t chapter = source.find(language == 1 ? "# Les diagrammes" : "# Diagrams");
  ASSERT_NE(chapter, String::npos);
  // The next heading of the same level ends the chapter. For a last chapter this is npos, which is
  // greater than any position found.
  const size_t next = source.find("\n# ", chapter + 1);
  size_t at = source.find("[picture diagramtools ", chapter);
  ASSERT_LT(at, next);
  for (const Ref<btnTool>& b : buttons) {
    // Each search starts where the one before ended, so a name that stands earlier than its place
    // in the toolbar is not found.
    const size_t named = source.find("- *" + b->rollOverText + "*", at);
    EXPECT_LT(named, next) << b->rollOverText;
    // The position moves on only after a find inside the chapter, so one missing name does not
    // make the following ones fail too.
    if (named < next) at = named;
  }
  // The picture holds one button a tool, side by side, each showing its own picture.
  const QImage picture = guideBook::toolButtonsPicture("link+ box+ linkbox+");
  ASSERT_FALSE(picture.isNull());
  // With this variable set to a folder, the picture is also saved there to be looked at; the
  // checks do not depend on it.
  if (const char* look = std::getenv("ZIB_LOOK_DIR"); look && *look)
    picture.save(QString(look) +
                 (language == 1 ? "/guide-diagram-tools-fr.png" : "/guide-diagram-tools-en.png"));
  const int cell = picture.height();
  std::vector<QImage> shown;
  for (int i = 0; i < 3; ++i) {
    // Each button's square, at twice the size: 12 pixels of margin, 56 of button, 16 between buttons.
    const QImage square = picture.copy(12 + i * 72, 12, 56, 56);
    shown.push_back(square);
    // The tool's picture is drawn on the toolbar's ground, inside the button's square.
    int drawn = 0;
    // The corner pixel lies in the margin and gives the ground colour, so what differs from it
    // counts as drawn.
    for (int y = 0; y < square.height(); ++y)
      for (int x = 0; x < square.width(); ++x) drawn += square.pixel(x, y) != picture.pixel(0, 0);
    EXPECT_GT(drawn, 200) << i;
  }
  // 12 of margin, 56 of button and 12 of margin again make 80. If this fails, the squares cut out
  // above were not the buttons.
  EXPECT_EQ(cell, 80);
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_NE(shown[1], shown[2]);
  // All three pairs are compared, because the first and last could be alike while both differ from
  // the middle one.
  EXPECT_NE(shown[0], shown[2]);
}

// Runs every test of the suite in both editions and names the runs by language, so that a failure
// tells which edition it concerns.
INSTANTIATE_TEST_SUITE_P(Content, BothEditions, ::testing::Values(Integer(0), Integer(1)),
                         [](const ::testing::TestParamInfo<Integer>& info) {
                           return info.param == 1 ? std::string("French") : std::string("English");
                         });

}  // namespace
