// Bringing up the study document of a planner's school work or subject item, finding its file again
// when the planner has moved, and the changed documents shown before quitting.
#include <string_view>

#include "foundation/bDate.h"
#include "foundation/dialogUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/qelList.h"
#include "framework/undo/undos.h"
#include "planner/globTROV_planner.h"
#include "planner/kbCatalog.h"
#include "planner/trovAgendaView.h"
#include "planner/trovSchoolwork.h"
#include "platform/FolderItem.h"
#include "platform/Modal.h"
#include "platform/Strings.h"
#include "platform/Window.h"
#include "store/ddID.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"

namespace globTROV {

namespace {
bool isPlanner(const Ref<qelDocument>& doc) {
  return doc && doc->docType == 1;
}

Ref<kbCatalog> catalogOf(const Ref<trovSchoolwork>& work) {
  Ref<qelView> page = work->myAgenda.lock();
  if (auto plannerPage = cast<trovAgendaView>(page)) return plannerPage->knowledgeBases;
  auto* planner = dynamic_cast<knowledgeBasesABLE*>(page.get());
  return planner ? planner->knowledgeBases() : nullptr;
}

// A file a planner names is opened only when it is an existing plain file holding a study document (of
// the study type, when what it holds does not tell).
bool isOpenableStudyFile(const Ref<FolderItem>& file) {
  if (!file || !file->Exists() || !file->IsPlainFile()) return false;
  const Integer held = documentKindHeld(file);
  return held == 0 || (held == -2 && isFileOfDocumentKind(file, 0));
}

enum class MovedAnswer { found, makeNew, cancelled };

// The message keys of the question asked for a moved document: its title, its question, the buttons that
// look for it and make a new one, and the title of the file dialog.
struct MovedTexts {
  const char* notFound;
  const char* question;
  const char* find;
  const char* makeNew;
  const char* where;
};
constexpr MovedTexts workMoved{"swMoved1", "swMoved3", "swMovedFind", "swMovedNew", "swMovedWhere"};
constexpr MovedTexts knowledgeBaseMoved{"kbMoved1", "kbMoved3", "kbMovedFind", "kbMovedNew", "kbMovedWhere"};

// The document is neither where the planner saw it last nor beside the planner: the pupil is told
// before a new document takes its place, and may look for it. The study document found so is answered
// in chosen.
MovedAnswer askForMovedDocument(const String& savedPath, const MovedTexts& texts, Ref<FolderItem>& chosen) {
  using generalUtils::MU;
  const Integer answer = dialogUtils::queryDialog(
      MU(texts.notFound), MU("swMoved2") + savedPath + EndOfLine() + MU(texts.question), MU(texts.find),
      MU("B annul"), MU(texts.makeNew));
  if (answer == 2) return MovedAnswer::makeNew;
  if (answer != 1) return MovedAnswer::cancelled;
  // The dialog starts where the document was, or as near as still exists.
  Ref<FolderItem> start = savedPath.empty() || savedPath[0] != '/' ? nullptr : GetFolderItem(savedPath);
  while (start && !start->IsFolder()) start = start->Parent();
  Ref<FileType> type = documentPreferredType[0];
  chosen = Modal::responder().openFileIn(start, MU(texts.where), type ? type->Extensions : String());
  if (!chosen) return MovedAnswer::cancelled;
  if (!isOpenableStudyFile(chosen)) {
    const bool otherVersion = documentKindHeld(chosen) == -3;
    trace::msgReadError(chosen, generalUtils::theApplicationLanguage,
                        otherVersion ? trace::ReadCause::otherVersion : trace::ReadCause::notADocument);
    chosen = nullptr;
    return MovedAnswer::cancelled;
  }
  trace::put("<askForMovedDocument> " + savedPath + " is now " + chosen->AbsolutePath());
  return MovedAnswer::found;
}

// A work's document found so becomes the work's, and the planner will keep its new place.
MovedAnswer askForMovedDocument(const Ref<trovSchoolwork>& work, const String& savedPath) {
  Ref<FolderItem> chosen;
  const MovedAnswer moved = askForMovedDocument(savedPath, workMoved, chosen);
  if (moved != MovedAnswer::found) return moved;
  if (auto page = cast<trovAgendaView>(work->myAgenda.lock()))
    page->trackSWfile(work, chosen);
  else
    work->projectFile = chosen;
  return moved;
}

// The text after the last separator; false when the text holds none.
bool lastComponent(std::string_view path, char separator, String& last) {
  const size_t at = path.rfind(separator);
  if (at == std::string_view::npos) return false;
  last = String(path.substr(at + 1));
  return true;
}

Ref<FolderItem> existingChild(const Ref<FolderItem>& folder, const String& name) {
  Ref<FolderItem> child = folder ? folder->Child(name) : nullptr;
  return child && child->Exists() ? child : nullptr;
}

String savedText(const Ref<pPlainString>& saved) {
  return saved ? saved->text : String();
}

// The planner file's path and the work's record number in it: what names a work across a close and a
// new opening of its planner. Empty for a planner never saved.
String workKeyIn(const Ref<qelDocument>& planner, const Ref<trovSchoolwork>& work) {
  if (!planner || !planner->f || !planner->f->vf || !work || !work->pID()) return String();
  return planner->f->vf->AbsolutePath() + "#" + Str(work->pID()->no);
}

Ref<qelDocument> plannerOf(const Ref<trovSchoolwork>& work) {
  auto page = cast<trovAgendaView>(work->myAgenda.lock());
  return page ? page->agendaDocument.lock() : nullptr;
}

Ref<trovDocument> documentOfWindow(const Ref<Window>& w) {
  auto docWindow = cast<qelDocWindow>(w);
  return docWindow ? cast<trovDocument>(docWindow->theDocument.lock()) : nullptr;
}

// The open document left behind by this work when its planner closed, linked to the work again.
Ref<Window> documentLeftBehind(const Ref<trovSchoolwork>& work) {
  const String key = workKeyIn(plannerOf(work), work);
  if (key.empty()) return nullptr;
  for (Integer i = 0, n = Window::WindowCount(); i < n; ++i) {
    Ref<Window> w = Window::WindowAt(i);
    Ref<trovDocument> doc = documentOfWindow(w);
    if (!doc || doc->workLeftBehind != key || doc->liveSchoolwork.lock()) continue;
    doc->workLeftBehind.clear();
    doc->liveSchoolwork = Ref<Object>(work);
    doc->liveAgenda = work->myAgenda.lock();
    return w;
  }
  return nullptr;
}
}  // namespace

Ref<Window> swFindWindow(const Ref<trovSchoolwork>& work) {
  if (!work) return nullptr;
  const bool subject = work->isKB();
  const Integer k = subject ? work->getKB() : 0;
  Ref<kbCatalog> catalog = subject ? catalogOf(work) : nullptr;
  Ref<Window> known = subject ? (catalog ? catalog->windowAT(k) : nullptr) : work->liveWindow.lock();
  Ref<FolderItem> sought = subject ? (catalog ? catalog->fileAT(k) : nullptr) : work->projectFile;
  // The registry tells files apart by their paths, byte for byte.
  Ref<qelDocument> registered = sought ? docManagement::documentIsRegistered(sought) : nullptr;
  Ref<Window> found;
  for (Integer i = 0, n = Window::WindowCount(); i < n; ++i) {
    Ref<Window> w = Window::WindowAt(i);
    if (!w) continue;
    if (known && w == known) {
      found = w;
      continue;
    }
    auto docWindow = cast<qelDocWindow>(w);
    Ref<qelDocument> doc = docWindow ? docWindow->theDocument.lock() : nullptr;
    if (!registered || doc != registered) continue;
    found = w;
    if (auto study = cast<trovDocument>(doc)) {
      study->liveAgenda = work->myAgenda.lock();
      if (!subject) study->liveSchoolwork = Ref<Object>(work);
    }
  }
  if (subject) {
    if (catalog) catalog->setWindowAT(k, found);
  } else {
    // An unsaved document has no file to be found by: after its planner was closed and opened again,
    // only what the document remembered of its work tells it.
    if (!found) found = documentLeftBehind(work);
    work->liveWindow = found;
  }
  if (found) trace::put("<swFindWindow> found " + found->Title());
  return found;
}

void swRememberWorkDocuments(const Ref<qelDocument>& planner, const Ref<qelView>& page) {
  Ref<qelList> works = page ? page->content().objects() : nullptr;
  for (Integer i = 0; works && i <= works->uBound(); ++i) {
    auto work = cast<trovSchoolwork>(works->getObj(i));
    if (!work || work->isKB()) continue;
    Ref<trovDocument> doc = documentOfWindow(work->liveWindow.lock());
    if (doc) doc->workLeftBehind = workKeyIn(planner, work);
  }
}

void swOpenProjectFile(const Ref<trovSchoolwork>& work, const Ref<FolderItem>& file,
                       const Ref<bDate>& dueDate, bool asCopy) {
  if (!work) return;
  const bool subject = work->isKB();
  const Integer k = subject ? work->getKB() : 0;
  Ref<kbCatalog> catalog = subject ? catalogOf(work) : nullptr;
  // A school work's own name is not given to its document; a knowledge base takes its subject's.
  const String name = catalog ? catalog->nameAT(k) : String();
  Ref<trovDocument> doc;
  if (!file) {
    if (newEmptyStudyDocument)
      doc = cast<trovDocument>(newEmptyStudyDocument(docManagement::untitledNumber(), dueDate, name));
    if (!doc) {
      trace::put("<swOpenProjectFile> no new document");
      return;
    }
  } else {
    if (!isOpenableStudyFile(file)) {
      trace::put("<swOpenProjectFile> not a study document: " + file->AbsolutePath());
      return;
    }
    doc = trovDocument::open(file, dueDate, name);
    if (doc->errorReadingDoc) {
      trace::put("<swOpenProjectFile> cannot read " + file->AbsolutePath());
      return;
    }
    if (asCopy) {
      if (doc->isKnowledgeBase())
        doc->convertToTemplate(name, true);
      else
        doc->convertToTemplate(docManagement::untitledNumber(), true);
    }
    docManagement::documentRegister(doc);
    if (!asCopy) docManagement::docRecentRegister(file);
    trace::put(String("<swOpenProjectFile> ") + (asCopy ? "copy of " : "opened ") + file->AbsolutePath());
  }
  doc->liveAgenda = work->myAgenda.lock();
  if (subject) {
    if (catalog) catalog->setWindowAT(k, doc->theWindow());
    work->liveWindow.reset();
  } else {
    work->liveWindow = doc->theWindow();
    doc->liveSchoolwork = Ref<Object>(work);
  }
}

Ref<FolderItem> swLocateFileAdaptively(const Ref<uiEvent>& ev, const String& savedPath) {
  Ref<FolderItem> plannerFolder;
  if (Ref<qelDocWindow> w = undos::getWindow(ev)) {
    Ref<qelDocument> doc = w->theDocument.lock();
    if (isPlanner(doc) && doc->f && doc->f->vf) plannerFolder = doc->f->vf->Parent();
  }
  // The path as it stands, while the folder that held the file still exists; its last component must be
  // a plain name, which Child refuses otherwise.
  Ref<FolderItem> candidate;
  String last;
  if (!savedPath.empty() && savedPath[0] == '/' && lastComponent(savedPath, '/', last)) {
    Ref<FolderItem> folder = GetFolderItem(savedPath.substr(0, savedPath.rfind('/') + 1));
    if (folder && folder->Exists() && folder->IsFolder()) {
      candidate = folder->Child(last);
      if (!candidate) return nullptr;
    }
  }
  if (!candidate) {
    if (!plannerFolder) return nullptr;
    if (!lastComponent(savedPath, '\\', last) && !lastComponent(savedPath, ':', last) &&
        !lastComponent(savedPath, '/', last))
      return nullptr;
    Ref<FolderItem> beside = existingChild(plannerFolder, generalUtils::MU("projectDIR"));
    if (!beside) beside = existingChild(plannerFolder, generalUtils::MU("kbDIR"));
    candidate = beside ? beside->Child(last) : nullptr;
  }
  if (!isOpenableStudyFile(candidate)) return nullptr;
  trace::put("<swLocateFileAdaptively> " + savedPath + " is " + candidate->AbsolutePath());
  return candidate;
}

void swShowProjectFile(const Ref<uiEvent>& ev, const Ref<trovSchoolwork>& work) {
  if (!work) return;
  // A file found again is stored and the search starts over; each source is found at most once, and the
  // pupil is asked at most once for a document that moved.
  bool askedForMoved = false;
  for (int pass = 0; pass < 3; ++pass) {
    if (Ref<Window> w = swFindWindow(work)) {
      w->Show();
      return;
    }
    if (work->isKB()) break;
    if (work->projectFile) {
      swOpenProjectFile(work, work->projectFile, work->dateEnd, false);
      return;
    }
    const String projectPath = savedText(work->projectFilePathSaved);
    if (!projectPath.empty()) {
      if (Ref<FolderItem> f = swLocateFileAdaptively(ev, projectPath)) {
        work->projectFile = f;
        continue;
      }
      if (!askedForMoved) {
        askedForMoved = true;
        const MovedAnswer moved = askForMovedDocument(work, projectPath);
        if (moved == MovedAnswer::cancelled) return;
        if (moved == MovedAnswer::found) continue;
      }
    }
    if (work->templateFile) {
      swOpenProjectFile(work, work->templateFile, work->dateEnd, true);
      return;
    }
    const String templatePath = savedText(work->templateFilePathSaved);
    if (!templatePath.empty()) {
      if (Ref<FolderItem> f = swLocateFileAdaptively(ev, templatePath)) {
        work->templateFile = f;
        continue;
      }
    }
    swOpenProjectFile(work, nullptr, work->dateEnd, false);
    return;
  }
  if (!work->isKB()) return;
  const Integer k = work->getKB();
  Ref<kbCatalog> catalog = catalogOf(work);
  Ref<bDate> today = giveMeToday();
  if (Ref<FolderItem> file = catalog ? catalog->fileAT(k) : nullptr) {
    swOpenProjectFile(work, file, today, false);
    return;
  }
  const String path = catalog ? catalog->pathAT(k) : String();
  if (!path.empty()) {
    if (Ref<FolderItem> f = swLocateFileAdaptively(ev, path)) {
      catalog->setFileAT(k, f);
      swOpenProjectFile(work, f, today, false);
      return;
    }
    // A knowledge base moved away is asked for as a work's document is, before a blank copy stands in.
    Ref<FolderItem> chosen;
    const MovedAnswer moved = askForMovedDocument(path, knowledgeBaseMoved, chosen);
    if (moved == MovedAnswer::cancelled) return;
    if (moved == MovedAnswer::found) {
      catalog->setFileAT(k, chosen);
      swOpenProjectFile(work, chosen, today, false);
      // The planner keeps the new place at its next save.
      if (auto page = cast<trovAgendaView>(work->myAgenda.lock()))
        page->trackKBfile(cast<qelDocWindow>(catalog->windowAT(k)), chosen);
      return;
    }
  }
  if (Ref<FolderItem> kb = getKnowledgeBaseTemplateFile()) {
    swOpenProjectFile(work, kb, today, true);
    return;
  }
  trace::beepError();
  MsgBox(generalUtils::MU("kbTmpl") + generalUtils::MU("libError"));
}

Ref<qelDocWindow> swFindAgendaWindow() {
  for (Integer i = 0, n = Window::WindowCount(); i < n; ++i) {
    auto w = cast<qelDocWindow>(Window::WindowAt(i));
    if (w && isPlanner(w->theDocument.lock())) return w;
  }
  return nullptr;
}

void bringOtherWindowToFront() {
  bool afterPlanner = false;
  for (const Ref<qelDocument>& doc : std::vector(docManagement::documentList)) {
    if (isPlanner(doc)) {
      afterPlanner = true;
      continue;
    }
    if (!afterPlanner || !doc->changed()) continue;
    if (Ref<qelDocWindow> w = doc->theWindow()) w->Show();
  }
}

}  // namespace globTROV
