#include "framework/documents/qelDocument.h"

#include <cerrno>
#include <chrono>

#include "canvas/btnGroup.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "editing/bEContext.h"
#include "foundation/bGContext.h"
#include "foundation/bRect.h"
#include "foundation/dialogUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/progress.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/docRecovery.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/printManager.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "platform/BinaryStream.h"
#include "platform/Modal.h"
#include "platform/StaleTemporaries.h"
#include "platform/Strings.h"

using generalUtils::MU;

namespace {
const char* const rootRecordName = "TROV_DOCUMENT";

Ref<FileType> preferredType(Integer docType) {
  if (docType < 0 || docType >= Integer(documentPreferredType.size())) return nullptr;
  return documentPreferredType[size_t(docType)];
}

template <class T>
Ref<T> stored(const Ref<ddStuff>& bag, const String& key, const Ref<T>& fallback) {
  Ref<T> value = bag->at(key, Variant(fallback)).template objectAs<T>();
  if (value) return value;
  // A record of that key holding something else: the document's own value replaces it.
  bag->setAt(key, Variant(fallback));
  return fallback;
}
}  // namespace

qelDocument::~qelDocument() {
  trace::put("<qelDocument destructor> " + (f ? f->docName : String()));
}

String qelDocument::untitledName(Integer number) {
  return MU("Untitled-") + Str(number);
}

// --- construction

void qelDocument::constructNew(Integer untitledNumber, bool withWindow) {
  docFileType = preferredType(docType);
  String name = untitledName(untitledNumber);
  f = make<qelFile>(docFileType);
  f->docName = name;
  if (withWindow) {
    initGeneral();
    initInterface();
    initHelperBoy();
  }
  depot = make<ddDepot>();
  linkStuff();
  if (withWindow) initZonePanel();
  if (errorReadingDoc) {
    trace::put("<qelDocument> new document refused");
    trace::beepError();
    return;
  }
  savedMrk = depot->lastMrk();
  if (withWindow) {
    winCreate(name);
    winShow();
  }
}

bool qelDocument::acceptRead(const Ref<FolderItem>& file, Integer answer) {
  // A file that is not a store file, or that cannot be opened, opens nothing: a document opened empty
  // under the file's name would overwrite the file at its first save.
  if (answer == 0 || answer == 1) {
    // Not a store file at all (an empty file, a text), or one of another version of the format: that is
    // what the pupil is told.
    std::vector<String> names;
    if (answer == 1)
      trace::msgReadError(file, generalUtils::theApplicationLanguage,
                          ddFile::readNames(file, names) == ddFile::Head::otherVersion
                              ? trace::ReadCause::otherVersion
                              : trace::ReadCause::notADocument);
    return false;
  }
  if (answer == -1) {
    // A damaged file: what was read opens as an untitled copy, so that the original is never overwritten
    // with part of itself.
    trace::msgReadError(file, generalUtils::theApplicationLanguage, trace::ReadCause::damaged);
    // Nothing read whole (a record count taken out leaves its row dead): the copy is an empty document,
    // built on a store of its own as a new document is, with nothing of the names the file began with.
    bool anyRecord = false;
    for (Integer r = 1; r <= depot->rowCount() && !anyRecord; ++r) anyRecord = !depot->isDead(r);
    if (!anyRecord) {
      depot = make<ddDepot>();
      // Nor anything else of the file: the copy is stamped as a new document is, not as an old file.
      f->vf = nullptr;
      if (f->ddf) f->ddf->folderFile = nullptr;
    }
    openAsTemplate = true;
  }
  return true;
}

void qelDocument::constructOpened(const Ref<FolderItem>& file, bool withWindow) {
  const auto opening = std::chrono::system_clock::now();
  docFileType = preferredType(docType);
  f = make<qelFile>(docFileType);
  if (!f->open(file, nullptr) || !f->exists()) {
    trace::put("<qelDocument> cannot open " + (file ? file->AbsolutePath() : String("nil")));
    errorReadingDoc = true;  // nothing was built: the creator drops it like a refused one
    return;
  }
  String name = f->docName;
  Ref<qelBoxWindow> box;
  Integer answer = 0;
  if (withWindow) {
    initGeneral();
    initInterface();
    initHelperBoy();
    if (!docManagement::duringInitialisation) {
      box = winFactory::progressTaskBegins(MU("docOpen") + name + "]", MU("docRead"), false);
    }
    progress::progressRun(-1);
    answer = f->read();
    progress::progressRun(-1);
    progress::progressStart(MU("docRebuild"), -1);
  } else {
    answer = f->read();
  }
  depot = f->ddf->depot;
  // A read that failed, or stopped short, is told in a box of its own: the progress box goes first, and
  // what is left of a damaged file is rebuilt under a box of its own once the pupil has read why.
  const bool toldWhy = answer == 0 || answer == 1 || answer == -1;
  if (box && toldWhy) {
    winFactory::progressTaskEnds(box);
    box = nullptr;
  }
  bool usable = acceptRead(file, answer);
  if (usable && toldWhy && withWindow && !docManagement::duringInitialisation)
    box = winFactory::progressTaskBegins(MU("docOpen") + name + "]", MU("docRebuild"), false);
  if (usable) linkStuff();
  if (withWindow) {
    if (usable) initZonePanel();
    savedMrk = depot->lastMrk();
    progress::progressRun(-1);
    // During start-up the splash's own task goes on.
    if (box) winFactory::progressTaskEnds(box);
  } else {
    savedMrk = depot->lastMrk();
  }
  if (!usable) errorReadingDoc = true;
  if (errorReadingDoc) {
    trace::put("<qelDocument> document not opened: " + file->AbsolutePath());
    trace::beepError();
    return;
  }
  // What saves of this file left half done before this opening (the program killed while writing) only
  // takes room: the file beside them is whole.
  removeStaleTemporaries(file->AbsolutePath(), opening);
  if (openAsTemplate) {
    name = "(?)" + f->docName;
    convertToTemplate(name, false);
  }
  if (withWindow) {
    winCreate(name);
    winShow();
  }
}

void qelDocument::initGeneral() {
  hasChanged = false;
  // A limit of 24 keeps the 25 newest changes.
  undoMem = make<undoStack>(24);
  historyLevel = 0;
  savedLevel = 0;
  mergeRuns.clear();
  savedAuthorname = make<pPlainString>();
  savedTitle = make<pPlainString>();
  printerUserSettings = make<pPlainString>();
}

void qelDocument::initInterface() {
  auto chrome = make<qelInterface>();
  chrome->init(bottomPanelHeight);
  winInterface = chrome;
}

void qelDocument::initHelperBoy() {
  auto chrome = cast<qelInterface>(winInterface);
  if (!chrome || !chrome->funkyGroup) return;
  chrome->funkyGroup->setMarges(14, 1);
  // The assistant comes last in the zone bar's right group, which places it in its slot.
  if (!helperBoyMaker) return;
  helperBoy = helperBoyMaker(0);
  if (helperBoy) chrome->funkyGroup->addButton(helperBoy, true);
}

// --- root record

void qelDocument::linkStuff() {
  stuff = make<ddStuff>();
  stuff->setGather(depot->asIDsystem(rootRecordName));
  linkStuffVersLang();
  if (errorReadingDoc) return;
  // The windowless variants skip initGeneral: their wrappers are made here.
  if (!savedAuthorname) savedAuthorname = make<pPlainString>();
  if (!savedTitle) savedTitle = make<pPlainString>();
  if (!printerUserSettings) printerUserSettings = make<pPlainString>();
  savedAuthorname = stored(stuff, "DOC_AUTHOR", savedAuthorname);
  savedTitle = stored(stuff, "DOC_TITLE", savedTitle);
  printerUserSettings = stored(stuff, "DOC_PRINTUSERSETTINGS", printerUserSettings);
  linkStuffCustom();
  currentView = nullptr;
}

void qelDocument::prepareSerialize(const Ref<ddSerializable>& who) {
  if (!who || !permData || who.get() != static_cast<ddSerializable*>(permData.get())) {
    trace::put("<qelDocument prepareSerialize> not the stamps");
    return;
  }
  permData->setA(0, currentView ? currentView->pID() : 0);
  permData->setA(1, generalUtils::theApplicationLanguage);
  if (savedAuthorname) savedAuthorname->text = generalUtils::theUsername;
  if (savedTitle && f) savedTitle->text = f->docName;
  // Where the pupil left the window; the place stored while the window stands where it was opened.
  const qelDocWindow::Place place = privWin ? privWin->placeToStore() : qelDocWindow::Place{};
  if (privWin && winDim) {
    winDim->x = place.width;
    winDim->y = place.height;
  }
  if (privWin && winLoc) {
    winLoc->x = place.left;
    winLoc->y = place.top;
  }
}

Ref<ddID> qelDocument::getMeThisID(const String& name) {
  return stuff->asIDat(name);
}

String qelDocument::theAuthor() const {
  return savedAuthorname ? savedAuthorname->text : String();
}

String qelDocument::theTitle() const {
  return f ? f->docName : String();
}

// --- version and language stamps

void qelDocument::linkStuffVersLang() {
  linkStuffAppVersion();
  permData = linkStuffPermData(stuff);
  permData->oups = Ref<ddSerialNoticable>(selfRef(this));
  docLang = getDocumentLanguage(permData);
  savedActive = make<bVContext>(0, -999);
}

void qelDocument::linkStuffAppVersion() {
  docAppVersion = stuff->at("APP_VERSION").objectAs<pPlainString>();
  if (!docAppVersion) {
    // A file without a stamp was written before versions were recorded.
    bool fromFile = f && f->vf;
    docAppVersion = make<pPlainString>(fromFile ? String("1.0.0") : generalUtils::theApplicationVersion);
    stuff->setAt("APP_VERSION", Variant(docAppVersion));
  }
  const Integer appBig = docManagement::appVersionBigInt;
  if (appBig / 10000 > 0) {
    const Integer docV = docManagement::calcVersion2Integer(docAppVersion->text) / 100;
    const Integer appV = appBig / 100;
    const String current = MU("currentVersion") + generalUtils::theApplicationVersion + ". ";
    const String stamp = " (" + docAppVersion->text + ")";
    if (docV < appV && docV >= 100) {
      dialogUtils::queryDialog(MU("docV<appV") + stamp, current + MU("asTemplate"), String(), String(),
                               String());
      openAsTemplate = true;
    } else if (docV > appV) {
      Integer answer = dialogUtils::queryDialog(MU("docV>appV") + stamp, current + MU("prob&instab"),
                                                MU("Continuer"), MU("Annuler"), String());
      if (answer != 1) {
        errorReadingDoc = true;
        return;
      }
      openAsTemplate = true;
    }
  }
  docAppVersion->text = generalUtils::theApplicationVersion;
}

Ref<ddArray> qelDocument::linkStuffPermData(const Ref<ddStuff>& record) {
  Ref<ddArray> data = stored(record, "PERM_DATA", make<ddArray>());
  if (data->uBound() < 0) {
    data->append(0);
    data->append(generalUtils::theApplicationLanguage);
  } else if (data->uBound() == 0) {
    data->append(-1);  // written before the language was recorded
  }
  return data;
}

Integer qelDocument::getDocumentLanguage(const Ref<ddArray>& data) {
  Integer lang = data ? data->a(1, 0) : 0;
  if (!generalUtils::MUisDictionaryExist(lang))
    trace::put("<getDocumentLanguage> no messages for " + Str(lang));
  return lang;
}

// --- window

void qelDocument::winCreate(const String& title) {
  Integer k = Integer(docManagement::documentList.size());
  winLoc = stored(stuff, "WINLOC", make<pPoint>(6 + 4 * k, 48 + 12 * k));
  winDim = stored(stuff, "WINDIM", make<pPoint>(1200, 750));
  privWin = winFactory::newDocWindow(selfRef(this), title, winLoc, winDim);
  initViewContexts(winDim->wi(), winDim->hi());
  firstViewActivation();
}

Ref<uiCanvas> qelDocument::theCanvas() const {
  return privWin ? privWin->theCanvas() : nullptr;
}

void qelDocument::winActivate(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  if (canvas) canvas->pleaseRedraw(2);
}

void qelDocument::winDeactivate(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  // Closes a pop-up menu left open on the canvas.
  if (canvas && canvas->thePopup) {
    canvas->showPopup(nullptr);
    canvas->pleaseRedraw(0);
  }
}

Ref<qelView> qelDocument::viewChange(const Ref<uiEvent>& ev, Integer viewID) {
  if (viewID == 0) return nullptr;
  Ref<qelView> v = viewSelect(viewID);
  if (!v) return nullptr;
  if (v == currentView) return v;
  if (currentView) currentView->viewLeaving(ev);
  currentView = v;
  Ref<uiCanvas> canvas = theCanvas();
  if (canvas) canvas->theWorld = v;
  v->viewEntering(ev);
  synchronizeScrollers(v, false);
  if (canvas) canvas->pleaseRedraw(0);
  return v;
}

void qelDocument::viewActivate(Integer viewID, const Ref<bGContext>& ctx, const Ref<qelList>& sel,
                               const Ref<bEContext>& editCtx) {
  viewActivate(viewID, -999, ctx, sel, editCtx);
}

void qelDocument::viewActivate(Integer viewID, Integer pageID, const Ref<bGContext>& ctx,
                               const Ref<qelList>& sel, const Ref<bEContext>& editCtx) {
  Ref<uiCanvas> canvas = theCanvas();
  if (!canvas) {
    trace::put("<viewActivate> no window");
    return;
  }
  // The editor taken back needs the canvas's event, also before the first frame made it.
  if (!canvas->eventDraw) canvas->snapEventDraw();
  Ref<uiEvent> ev = canvas->eventDraw;
  Ref<qelView> v = viewChange(ev, viewID);
  if (!v) return;
  if (pageID != -999) v->setCurrentPage(pageID);
  if (ctx) {
    if (!v->ctx) v->ctx = make<bGContext>();
    v->ctx->becomes(ctx);
  }
  if (sel) v->selectReplace(sel);
  if (editCtx) {
    Ref<uiTextEditor> editor = editCtx->ed;
    editCtx->apply(editor);
    if (editor) {
      canvas->activateEditor(ev, editor, false);
      // Taking the focus may have moved the caret.
      editCtx->apply(editor);
      v->scrollForEditor(ev, make<bRect>(editor->topX, editor->topY, editor->topW, editor->topH), editor);
    }
  }
  canvas->pleaseRedraw(2);
}

void qelDocument::synchronizeScrollers(const Ref<qelView>& view, bool flag) {
  if (auto chrome = cast<qelInterface>(winInterface)) chrome->synchronizeScrollers(view, flag);
}

void qelDocument::paperSetup() {
  Ref<uiCanvas> canvas = theCanvas();
  if (!canvas) {
    trace::put("<paperSetup> no window");
    trace::beepError();
    return;
  }
  canvas->snapEventDraw();
  if (!winFactory::printMachine()->paperSetup(canvas->eventDraw, selfRef(this))) trace::beepError();
}

void qelDocument::print() {
  Ref<uiCanvas> canvas = theCanvas();
  if (!canvas) {
    trace::put("<print> no window");
    trace::beepError();
    return;
  }
  canvas->snapEventDraw();
  winFactory::printPreviewDialogShow(canvas->eventDraw, selfRef(this));
}

void qelDocument::winShow() {
  if (!privWin) {
    trace::put("<winShow> no window");
    trace::beepError();
    return;
  }
  privWin->Show();
}

// --- changed mark, saving and closing

void qelDocument::setChanged(bool value) {
  hasChanged = value;
  if (privWin) privWin->setModified(value);
  // Unchanged means the content is the saved one; a change the history does not know of cannot be
  // undone back to it.
  if (!value)
    savedLevel = historyLevel;
  else if (!followingHistory_)
    savedLevel = savedStateLost;
  docRecovery::noteChanged(*this, value);
}

void qelDocument::markChangedWithoutStep() {
  // Outside the history's bookkeeping, setChanged(true) also forgets the saved state: no undo can lead
  // back to what the file holds.
  setChanged(true);
}

void qelDocument::followHistory() {
  followingHistory_ = true;
  setChanged(!atSavedState());
  followingHistory_ = false;
}

void qelDocument::historyRecorded(bool redoDropped) {
  // The saved content was among the undone changes, which are gone now.
  if (redoDropped && savedLevel != savedStateLost && savedLevel > historyLevel) savedLevel = savedStateLost;
  ++historyLevel;
  followHistory();
}

void qelDocument::historyUndone(bool reversed) {
  // A change that could not be reversed leaves the content where the history no longer says it is.
  if (!reversed) savedLevel = savedStateLost;
  --historyLevel;
  followHistory();
}

void qelDocument::historyRedone(bool reversed) {
  if (!reversed) savedLevel = savedStateLost;
  ++historyLevel;
  followHistory();
}

void qelDocument::historyMerged() {
  // The merged entry ends where the newer change ended; the state between the two is gone.
  if (savedLevel == historyLevel)
    savedLevel = historyLevel - 1;
  else if (savedLevel == historyLevel - 1)
    savedLevel = savedStateLost;
  --historyLevel;
  followHistory();
}

void qelDocument::historyGrew() {
  if (atSavedState()) savedLevel = savedStateLost;
  followHistory();
}

bool qelDocument::save() {
  if (!f || !f->vf) return saveAs();
  // A file deleted behind the program's back (or its folder) is not made again unasked: the pupil
  // chooses where it goes, from its old name and place.
  if (!f->vf->Exists()) return saveAsProposing(proposedPlaceOfGoneFile());
  // A file still there that cannot be written, or whose folder takes no new file (the save writes the new
  // bytes beside the file and renames them over it): the pupil is told, and can save it elsewhere.
  Integer cause = f->vf->Exists() ? f->vf->WriteError() : ENOENT;
  if (cause == 0) cause = f->vf->FolderWriteError();
  if (cause != 0) {
    trace::msgWriteError(f->vf, generalUtils::theApplicationLanguage,
                         trace::writeRefusalCode(f->vf, cause, "ZQLA001"), cause);
    return false;
  }
  if (!hasChanged) return true;
  // Another program (another login, another session on a shared folder) wrote the file since this
  // document read or wrote it: writing now would silently drop that work.
  const FileStamp& seen = f->vf->SeenStamp();
  if (seen.known && seen != f->vf->Stamp()) {
    switch (dialogUtils::queryDlogChangedOnDisk(f->docName)) {
      case 1:
        return saveAs();
      case 2:
        break;
      default:
        return false;
    }
  }
  return saveFile();
}

bool qelDocument::saveAs() {
  return saveAsProposing(docManagement::withExtension(f ? f->docName : String(), docFileType));
}

String qelDocument::proposedPlaceOfGoneFile() const {
  const String name = f->vf->Name();
  // The file's own folder when it is still there, else the nearest folder above it that is; when that
  // one cannot be written in, the name alone, which the dialog places in its own start folder.
  for (Ref<FolderItem> folder = f->vf->Parent(); folder; folder = folder->Parent()) {
    if (!folder->Exists()) continue;
    if (!folder->IsFolder() || !folder->IsWriteable()) break;
    const String path = folder->AbsolutePath();
    return (path == "/" ? String() : path) + "/" + name;
  }
  return name;
}

bool qelDocument::saveAsProposing(const String& proposed) {
  String filter = docFileType ? docFileType->Extensions : String();
  Ref<FolderItem> chosen = Modal::responder().saveFile(String(), proposed, filter);
  if (!chosen) return false;
  // Two windows never write one file: another open document's file is refused like an unwritable one.
  Ref<qelDocument> holder = docManagement::documentIsRegistered(chosen);
  // A file that could be written in a folder that takes no new file is refused like an unwritable one.
  Integer refused = chosen->WriteError();
  if (refused == 0) refused = chosen->FolderWriteError();
  if (refused != 0 || (holder && holder.get() != this)) {
    Ref<FolderItem> folder = chosen->Parent();
    const bool folderGone = !chosen->Exists() && folder && !folder->Exists();
    // Another document's file is refused whatever the disk would allow.
    const Integer cause = folderGone ? ENOENT : refused != 0 ? refused : EACCES;
    trace::msgWriteError(chosen, generalUtils::theApplicationLanguage,
                         trace::writeRefusalCode(chosen, cause, "ZQLA002"), cause);
    return false;
  }
  auto file = make<qelFile>(docFileType);
  if (!file->open(chosen, depot)) {
    MsgBox(MU("ERRORSAVE"));
    return false;
  }
  // The new file takes over only once it is written: a failed write keeps the document on its old file.
  Ref<qelFile> previous = f;
  f = file;
  if (!saveFile()) {
    f = previous;
    return false;
  }
  if (privWin) winFactory::updateTitle(privWin, f->docName);
  docManagement::documentChangeName(selfRef(this));
  return true;
}

bool qelDocument::saveFile() {
  return saveFileReally();
}

bool qelDocument::saveFileReally() {
  if (docManagement::duringApplicationQuitting) return f->write() != 0;
  Ref<qelBoxWindow> box =
      winFactory::progressTaskBegins(MU("DocSave") + f->docName + "]", MU("DocWrite"), false);
  // The changed mark goes only once the file is written: while a write error shows, the window still
  // says its work is not saved.
  const Integer mrk = depot->lastMrk();
  const bool written = f->write() != 0;
  winFactory::progressTaskEnds(box);
  if (written) {
    setChanged(false);
    savedMrk = mrk;
  }
  return written;
}

bool qelDocument::winCancelClose(const Ref<uiEvent>&) {
  if (!hasChanged) return false;
  switch (dialogUtils::queryDlogSave(f ? f->docName : String())) {
    case 1:
      return !save();
    case 2:
      setChanged(false);
      return false;
    default:
      docManagement::duringApplicationQuitting = false;
      return true;
  }
}

bool qelDocument::cancelClose() {
  if (!hasChanged) return false;
  switch (dialogUtils::queryDlogSave(f ? f->docName : String())) {
    case 1:
      if (save()) return false;
      docManagement::duringApplicationQuitting = false;
      return true;
    case 2:
      hasChanged = false;
      return false;
    default:
      docManagement::duringApplicationQuitting = false;
      return true;
  }
}

void qelDocument::winClose(const Ref<uiEvent>&) {
  // Unregistering may let the last reference go.
  Ref<qelDocument> keep = selfRef(this);
  docManagement::documentUnregister(this);
  close();
}

void qelDocument::close() {
  docRecovery::noteClosed(*this);
  if (f) f->close();
}

void qelDocument::convertToTemplate(const String& name, bool updateTitle) {
  f->vf = nullptr;
  // The store file forgets the original too: nothing written from now on can reach it.
  if (f->ddf) f->ddf->folderFile = nullptr;
  f->docName = name;
  if (updateTitle && privWin) winFactory::updateTitle(privWin, name);
}

void qelDocument::convertToTemplate(Integer untitledNumber, bool updateTitle) {
  convertToTemplate(untitledName(untitledNumber), updateTitle);
}
