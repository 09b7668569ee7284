/*
 * Builds the shipped files of one edition from the contentBook tables. Each of the three write
 * functions sets the application language, makes an untitled document, gives it named indexes, and
 * then saves and closes it; the library and the projects also fill those indexes with template
 * pages. A template page is made by its kind code, then filled by the routine matching the view
 * class that came out of it. Projects find their first pages in the library table by English name,
 * so that table serves both outputs. The two picture functions draw a page or a whole window of
 * such a document into a bitmap.
 */
#include "contentPages.h"

#include <cstdio>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "editing/uiTextEditor.h"
#include "foundation/bGContext.h"
#include "foundation/bPoint.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelFile.h"
#include "framework/objects/qelDateObjectPart.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelNumericObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "platform/TextStream.h"
#include "scales/trovNumericLine.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovScaleView.h"
#include "scales/trovSegmentView.h"
#include "scales/trovSegmentZone.h"
#include "scales/trovTimeline.h"
#include "store/ddDepot.h"
#include "store/pClassID.h"
#include "study/cards/trovQAview.h"
#include "study/cards/trovRecordView.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovProjectView.h"
#include "study/pages/trovViewObject.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"
#include "text/textPresenter.h"

namespace contentPages {

using contentBook::Template;

namespace {
// Shared by the documents of a run and raised before use, so the first one gets 901 and no two get
// the same number.
Integer untitled = 900;

// The new page joins the same group class as the index that receives it. An index page ("anyv")
// carries its name in a second field as well.
Ref<trovViewObject> addPage(const Ref<trovGroupView>& index, const String& kind, const String& title) {
  auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
  // Named, not numbered: the name is the page's title until the pupil writes one.
  o->templateName = title;
  if (kind == "anyv") o->templateIndexName = title;
  index->contentObjectInsert(o, -1);
  return o;
}

// Keeps the order of the sprite list, which callers depend on: they take place 0 as the title or
// the question and the rest as what follows it. A null list gives an empty result, and sprites of
// other classes are skipped.
std::vector<Ref<qelFldText>> textFields(const Ref<qelList>& list) {
  std::vector<Ref<qelFldText>> out;
  if (list)
    for (const Ref<uiSprite>& s : list->spList)
      if (Ref<qelFldText> f = cast<qelFldText>(s)) out.push_back(f);
  return out;
}

// A field without a value, or whose value is not a text editor, is left as it is.
void hint(const Ref<qelFldText>& f, const String& text) {
  if (!f->myValue) return;
  if (auto editor = cast<uiTextEditor>(f->myValue)) editor->changeExplicText(text, 12, 1);
}

// Entry 0 is the title, so field i of the template goes to entry i + 1. A template with four
// fields needs five entries: a new card with two gets three more. Entries beyond the template's
// are not touched.
void fillCard(const Ref<trovRecordView>& page, const contentBook::Card& card, int language) {
  // This is a snapshot of the page's list, so a field created below must be added both to the page
  // and here.
  std::vector<Ref<qelFldText>> fields = textFields(page->content().objects());
  // A new card holds its title field and one more; the template's other fields follow.
  while (fields.size() < card.fields.size() + 1) {
    Ref<qelFldText> f = page->addCreateNewField();
    page->newIDforObject(f);
    page->content().objects()->add(f);
    fields.push_back(f);
  }
  fields[0]->setLabel(card.title.label.in(language));
  hint(fields[0], card.title.hint.in(language));
  for (size_t i = 0; i < card.fields.size(); ++i) {
    const contentBook::Field& given = card.fields[i];
    const Ref<qelFldText>& f = fields[i + 1];
    f->setLabel(given.label.in(language));
    hint(f, given.hint.in(language));
    // Only the height changes: the place and width are those the field already has, with 0, 0 for
    // a field that has no place yet.
    f->moveAndResize(f->loc ? f->loc->x : 0, f->loc ? f->loc->y : 0, f->getBounds()->w(), given.height);
  }
  page->needDecoration = true;
  page->redecorateNow();
}

void fillQuestions(const Ref<trovQAview>& page, const contentBook::Questions& q, int language) {
  std::vector<Ref<qelFldText>> cards = textFields(page->content().objects());
  while (cards.size() < q.answers.size() + 1) {
    Ref<qelFldText> f = page->addCreateNewFieldQA("R");
    page->content().objects()->add(f);
    f->decorationCode = 0;
    globTROV::QArecalcCard(f);
    cards.push_back(f);
  }
  hint(cards[0], q.question.in(language));
  // The question is 400 wide at x -460 and the answers start at x -10, which leaves 50 between the
  // columns. Answers step down by 190, so the third stands at -230 + 2 * 190 = 150. The height is
  // given as 0 and QArecalcCard runs after the move, once the hint is in.
  cards[0]->moveAndResize(-460, -230, 400, 0);
  globTROV::QArecalcCard(cards[0]);
  for (size_t i = 0; i < q.answers.size(); ++i) {
    const Ref<qelFldText>& f = cards[i + 1];
    hint(f, q.answers[i].in(language));
    // The answers stand in a column beside the question, so that none hides another.
    f->moveAndResize(-10, -230 + double(i) * 190, 400, 0);
    globTROV::QArecalcCard(f);
  }
  page->needDecoration = true;
}

// Pastes over positions 1 to the length, so the old text is replaced and not added to. The editor
// is recalculated before the box is told of the change, because the box works from the editor's
// result.
void writeBox(const Ref<trovBox>& box, const String& text) {
  Ref<textPresenter> t = box->myEditor->src;
  t->paste(1, t->length(), text, nullptr);
  box->myEditor->recalcIntern();
  box->internalChange(nullptr, Variant(Ref<Object>(box->myEditor)));
}

// All boxes are made before the first link, and the local list keeps the table's order, since
// links name their boxes by place in it.
void fillDiagram(const Ref<trovTopoView>& page, const contentBook::Diagram& d, int language) {
  std::vector<Ref<trovBox>> boxes;
  for (const contentBook::Box& given : d.boxes) {
    Ref<trovBox> box = trovBox::create(page, "rect");
    page->newIDforObject(box);
    page->content().objects()->add(box);
    if (given.shape != "rect") box->changeBoxStyle(given.shape);
    // The text first: the box takes its size from it, then its place.
    String text = given.text.in(language);
    // The tables break lines with LF while the text here uses CR; the swap is one character for
    // one.
    for (char& c : text)
      if (c == '\n') c = '\r';
    writeBox(box, text);
    box->moveTo(given.x, given.y);
    box->recalcIntern();
    boxes.push_back(box);
  }
  for (const contentBook::Link& given : d.links) {
    // Both ends are zero-based places and index the list directly, so a template with three boxes
    // may only use 0, 1 and 2.
    const Ref<trovBox>& a = boxes[size_t(given.from)];
    const Ref<trovBox>& b = boxes[size_t(given.to)];
    Ref<trovLink> l = trovLink::create(page, make<bPoint>(a->loc->x, a->loc->y));
    l->linkStyleName->text = given.style;
    l->updateLineStyle();
    page->newIDforObject(l);
    // Both feet are put at their boxes' places before they are attached, and the line is
    // recalculated only when both ends are fixed.
    l->foot[0]->moveTo(a->loc->x, a->loc->y);
    l->foot[1]->moveTo(b->loc->x, b->loc->y);
    l->footAttach(0, a);
    l->footAttach(1, b);
    l->recalcIntern(true);
    page->content().objects()->add(l);
  }
}
// A date or a number as the edition writes it: the French one with a decimal comma.
String valueText(const std::string& value, int language) {
  // A slash marks a date, which passes unchanged. In French "2.5" becomes "2,5", while "12/5/1900"
  // stays as it is.
  String text = value;
  if (language == 1 && text.find('/') == String::npos)
    for (char& c : text)
      if (c == '.') c = ',';
  return text;
}

// Lets callers write any part without knowing its class: a missing part is skipped, and a date
// part gets its text through its own date setter.
void writePart(const Ref<uiTextEditor>& part, const String& text) {
  if (!part) return;
  if (Ref<qelDateObjectPart> date = cast<qelDateObjectPart>(part))
    date->changeDateString(text);
  else
    part->changeSrcData(text);
  part->recalcIntern();
}

// The line's ends are written first, then the zones, then the items that refer to them, and the
// layout comes last, when all are in place. A page without a line is left unfilled.
void fillScale(const Ref<trovScaleView>& page, const Template& t, int language) {
  const contentBook::Scale& scale = t.scale;
  Ref<trovScaleLine> line = page->line();
  if (!line) return;
  writePart(line->titlePart, t.name.in(language));
  if (Ref<trovTimeline> time = cast<trovTimeline>(line)) {
    writePart(time->firstDatePart, scale.first);
    writePart(time->lastDatePart, scale.last);
  } else if (Ref<trovNumericLine> numbers = cast<trovNumericLine>(line)) {
    writePart(numbers->firstNumberPart, valueText(scale.first, language));
    writePart(numbers->lastNumberPart, valueText(scale.last, language));
    writePart(numbers->unitPart, scale.unit.in(language));
  }
  // Stays empty unless the page is segmented, and the item loop uses that to decide whether an
  // item gets a zone.
  std::vector<Ref<trovSegmentZone>> zones;
  if (Ref<trovSegmentView> segments = cast<trovSegmentView>(page)) {
    zones = segments->zones();
    // A new page has its three empty zones: the template's take them first, then come after them.
    while (zones.size() < scale.zones.size()) {
      Ref<trovSegmentZone> zone = cast<trovSegmentZone>(segments->newAnyObject(make<pClassID>("ZOSG")));
      segments->newIDforObject(zone);
      segments->giveNextColour(zone);
      segments->contentObjectInsert(zone, 0);
      // Fetched again after each insertion, so that the loop sees the new zone and the order is
      // the view's own. A template with five zones goes round twice from the three of a new page.
      zones = segments->zones();
    }
    // With fewer template zones than the page has, the remaining ones keep their state.
    for (size_t k = 0; k < scale.zones.size(); ++k) {
      writePart(zones[k]->namePart, scale.zones[k].name.in(language));
      zones[k]->zoneSize->x = trovSegmentZone::saneWidth(scale.zones[k].width);
    }
  }
  for (const contentBook::ScaleItem& it : scale.items) {
    Ref<trovScaleItem> item = page->newItem();
    item->myView = page;
    page->newIDforObject(item);
    writePart(item->titlePart, it.title.in(language));
    writePart(item->beginPart, valueText(it.begin, language));
    writePart(item->endPart, valueText(it.end, language));
    writePart(item->descriptionPart, it.description.in(language));
    if (!zones.empty()) {
      // An index past the end falls to the last zone: 7 with three zones gives place 2. The item
      // stores the zone's ID number, not this index, with 0 for a zone that has no ID.
      const Ref<trovSegmentZone>& zone = zones[std::min(size_t(it.zone), zones.size() - 1)];
      item->zoneNumber = zone->pID() ? zone->pID()->no : 0;
      item->place->x = it.across;
    }
    item->recalcIntern();
    page->contentObjectInsert(item, -1);
  }
  page->layoutScale();
}
}  // namespace

// The callers here end with closeDocument, which also takes the document off the register.
Ref<trovDocument> newDocument(const String& name) {
  Ref<trovDocument> doc = trovDocument::createNew(++untitled, nullptr, name, String());
  return doc;
}

Ref<trovGroupView> addIndex(const Ref<trovGroupView>& index, const String& title) {
  return cast<trovGroupView>(addPage(index, "anyv", title)->cocoonedView);
}

// In a new document the first call takes over the blank index, and later calls add their own.
Ref<trovGroupView> topIndex(const Ref<trovDocument>& doc, const String& title) {
  // A new document holds one blank index: it takes the first name instead of staying empty.
  for (const Ref<uiSprite>& s : doc->AllGroupView->content().objects()->spList) {
    Ref<trovViewObject> o = cast<trovViewObject>(s);
    Ref<trovGroupView> index = o ? cast<trovGroupView>(o->cocoonedView) : nullptr;
    // Having no pages is not enough to count as blank. The knowledge base names its indexes
    // without filling them, so without the title test the second subject would overwrite the first
    // one's name.
    if (index && index->content().objects()->spList.empty() && index->myTitleEditor &&
        index->myTitleEditor->text().empty()) {
      index->myTitleEditor->src->becomesWith(title, nullptr);
      return index;
    }
  }
  return addIndex(doc->AllGroupView, title);
}

// The kind code decides which page is created, but the filling goes by the class of the resulting
// view, so the three scale kinds share one branch. A view of another class is still added and
// titled, but not filled.
Ref<trovViewObject> addTemplate(const Ref<trovGroupView>& index, const Template& t, int language) {
  Ref<trovViewObject> o = addPage(index, t.kind, t.name.in(language));
  const Ref<trovView>& page = o->cocoonedView;
  if (Ref<trovQAview> qa = cast<trovQAview>(page))
    fillQuestions(qa, t.questions, language);
  else if (Ref<trovRecordView> card = cast<trovRecordView>(page))
    fillCard(card, t.card, language);
  else if (Ref<trovTopoView> topo = cast<trovTopoView>(page))
    fillDiagram(topo, t.diagram, language);
  else if (Ref<trovScaleView> scale = cast<trovScaleView>(page))
    fillScale(scale, t, language);
  // Projects and links name a template the same way in both editions.
  page->setCodedTitle(generalUtils::intoShortCode(t.name.en));
  return o;
}

// Compares the full English name, not its short code, and the first match in library order wins.
// The result points into the library table, so it must not be freed; it is null when no name
// matches.
const Template* findTemplate(const String& englishName) {
  for (const contentBook::Category& c : contentBook::library())
    for (const Template& t : c.templates)
      if (t.name.en == englishName) return &t;
  return nullptr;
}

// Record 0 of the stack holds the steps and record 1 the description and instructions. Texts
// beyond the available fields are dropped: four steps on a sheet of three fields write three.
void fillProjectPage(const Ref<trovDocument>& doc, const contentBook::Project& p, int language) {
  Ref<trovProjectView> page = doc->projectView;
  if (!page || !page->stack) return;
  // A missing record gives an empty list, which the size tests below turn into nothing written.
  auto sheet = [&](Integer n) {
    Ref<qelRecord> r = cast<qelRecord>(page->stack->content->getBlindly(n));
    return r ? textFields(r->content) : std::vector<Ref<qelFldText>>();
  };
  std::vector<Ref<qelFldText>> steps = sheet(0);
  for (size_t i = 0; i < p.steps.size() && i < steps.size(); ++i) steps[i]->setValue(p.steps[i].in(language));
  std::vector<Ref<qelFldText>> project = sheet(1);
  const String need = language == 1 ? "Il te faudra : " : "You will need: ";
  if (project.size() > 0) project[0]->setValue(p.description.in(language));
  if (project.size() > 1)
    project[1]->setValue(p.instructions.in(language) + "\r" + need + p.resources.in(language));
}

// Borrows the canvas's current world and the page's own context for the drawing and puts both back
// before returning, so the live document shows no trace of it.
Ref<Picture> pagePicture(const Ref<trovDocument>& doc, const Ref<qelView>& page, Integer w, Integer h) {
  Ref<uiCanvas> canvas = doc->theCanvas();
  auto ev = make<uiEvent>(canvas);
  Ref<uiLayer> was = canvas ? canvas->theWorld : nullptr;
  if (canvas) canvas->theWorld = page;
  page->recalcBounds();
  Ref<Picture> pic = Picture::create(w, h, 32);
  mathAndGraphics::fillWithColor(pic, page->backgroundColor);
  auto ctx = make<bGContext>();
  // Page coordinates run around the middle of the window: a picture of 800 by 600 puts the page's
  // 0, 0 at 400, 300.
  ctx->sx = double(w) / 2;
  ctx->sy = double(h) / 2;
  // The page leaves out what lies outside its own scrolled window: for the picture, its window is the
  // picture's.
  auto kept = make<bGContext>();
  if (page->ctx) {
    kept->becomes(page->ctx);
    page->ctx->becomes(ctx);
  }
  auto g = make<bGraphics>(pic->Graphics(), ctx);
  // The drawing calls want a second surface besides the visible one; this one is dropped
  // afterwards.
  Ref<Picture> found = Picture::create(w, h, 32);
  auto finder = make<bGraphics>(found->Graphics(), ctx);
  if (Ref<trovGroupView> index = cast<trovGroupView>(page)) {
    // An index hangs its list from the top of its window.
    ctx->sy = 40;
    // The page's context took its values before the top offset changed, so it has to take them
    // again.
    if (page->ctx) page->ctx->becomes(ctx);
    index->drawVisible(ev, g, finder);
  } else {
    // The page's own sprites in slots 0 to 2 go first, so the content objects are painted over
    // them.
    for (Integer slot = 0; slot < 3; ++slot)
      if (Ref<uiSprite> sprite = page->spriteVisible(slot)) sprite->draw(ev, g, finder);
    page->content().objects()->draw(ev, g, finder);
  }
  if (page->ctx) page->ctx->becomes(kept);
  if (canvas) canvas->theWorld = was;
  return pic;
}

// Without a window or a canvas the result is an unpainted picture of the requested size. The
// window keeps the new size afterwards.
Ref<Picture> windowPicture(const Ref<trovDocument>& doc, Integer w, Integer h) {
  Ref<qelDocWindow> window = doc->theWindow();
  Ref<uiCanvas> canvas = doc->theCanvas();
  Ref<Picture> pic = Picture::create(w, h, 32);
  if (!window || !canvas) return pic;
  window->setSize(w, h);
  canvas->forceRedraw = true;
  canvas->draw(pic->Graphics(), false, true);
  return pic;
}

// The file kind is a place in the table of preferred types: 2 for the library, 0 for projects and
// the knowledge base. If the file cannot be opened, the document is untouched.
bool saveTo(const Ref<trovDocument>& doc, const Ref<FolderItem>& file, Integer fileKind) {
  Ref<FileType> type = documentPreferredType[size_t(fileKind)];
  auto f = make<qelFile>(type);
  if (!f->open(file, doc->depot)) return false;
  // What ships is written as the store holds it, without the record count of the pupils' documents.
  f->ddf->countsRecords = false;
  // saveFile writes to the document's current file, so the new one is swapped in for the call and
  // the former one put back whether or not the writing succeeded.
  Ref<qelFile> was = doc->f;
  doc->f = f;
  const bool written = doc->saveFile();
  f->close();
  doc->f = was;
  if (!written) std::fprintf(stderr, "contentMaker: cannot write %s\n", file->AbsolutePath().c_str());
  return written;
}

// Call it after saving: the changed mark is cleared first, so unsaved work is given up. The window
// is closed while the document is still registered.
void closeDocument(const Ref<trovDocument>& doc) {
  doc->hasChanged = false;
  if (Ref<qelDocWindow> w = doc->theWindow()) w->CloseForQuit();
  docManagement::documentUnregister(doc.get());
}

Ref<FolderItem> folderBeside(const String& name) {
  Ref<FolderItem> folder = SpecialFolder::ApplicationFolder()->Child(name);
  if (!folder->Exists()) folder->CreateAsFolder();
  return folder;
}

// The language is a global that stays set afterwards. It must come before the MU calls, which
// supply the document, folder and file names.
bool writeLibrary(int language) {
  generalUtils::theApplicationLanguage = language;
  Ref<trovDocument> doc = newDocument(generalUtils::MU("templateLib"));
  for (const contentBook::Category& c : contentBook::library()) {
    Ref<trovGroupView> category = topIndex(doc, c.name.in(language));
    for (const Template& t : c.templates) addTemplate(category, t, language);
  }
  Ref<FolderItem> file =
      folderBeside(generalUtils::MU("templateDir"))->Child(generalUtils::MU("templateLib"));
  const bool ok = saveTo(doc, file, 2);
  closeDocument(doc);
  return ok;
}

bool writeProjects(int language) {
  generalUtils::theApplicationLanguage = language;
  // Items count from 1 and are deleted from the last down, so a removal does not shift those still
  // to be visited. The old cache file goes too, while subfolders stay.
  Ref<FolderItem> folder = folderBeside(generalUtils::MU("projectDir"));
  // The folder is the build's: a template renamed since the last build must not stay listed.
  for (Integer i = folder->Count(); i >= 1; --i)
    if (Ref<FolderItem> old = folder->Item(i); old && !old->IsFolder()) old->Delete();
  bool ok = true;
  // Each line opens with the first three characters of the file name, its ordering prefix: "05
  // Name" gives "05 ", directly followed by the step description.
  String cache;
  for (const contentBook::Project& p : contentBook::projects()) {
    const String file = p.file.in(language);
    Ref<trovDocument> doc = newDocument(globTROV::cleanUpName(file));
    fillProjectPage(doc, p, language);
    // The first pages wait in an index of their own, where the recent-pages list finds them.
    Ref<trovGroupView> pages = topIndex(doc, language == 1 ? "Mon travail" : "My work");
    // A name that the library does not hold is passed over, and the project is still written.
    for (const std::string& name : p.pages)
      if (const Template* t = findTemplate(name)) addTemplate(pages, *t, language);
    // saveTo stands on the left so that it still runs after an earlier failure; with the operands
    // swapped, one bad file would stop the saving of those after it.
    ok = saveTo(doc, folder->Child(file), 0) && ok;
    closeDocument(doc);
    // One line per template, ended by CR only.
    cache += Left(file, 3) + contentBook::stepDescription(p, language) + "\r";
  }
  // Written once the projects are done, even if one of them failed; the return value still reports
  // that failure.
  auto out = TextOutputStream::Create(folder->Child("cache.u8"));
  if (!out) return false;
  out->Write(cache);
  out->Close();
  return ok;
}

bool writeKnowledgeBase(int language) {
  generalUtils::theApplicationLanguage = language;
  // Every blank document is a copy of it: it carries the blank document's name.
  Ref<trovDocument> doc = newDocument(String());
  doc->setAsKnowledgeBase(true);
  // The number is padded to two digits: 3 gives "03", and 10 gives "010", cut to "10". The keys
  // thus run from KB01 to KB10.
  for (Integer n = 1; n <= 10; ++n) topIndex(doc, generalUtils::MU("KB" + Right("0" + Str(n), 2)));
  const bool ok = saveTo(doc, SpecialFolder::ApplicationFolder()->Child(generalUtils::MU("kbTmpl")), 0);
  closeDocument(doc);
  return ok;
}

}  // namespace contentPages
