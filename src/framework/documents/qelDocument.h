#pragma once
// The base of every document: its file, its store with the document's root record, its undo stack, its
// window and a few stored values (version and language stamps, author, title, print choices, window
// place and size). Documents are made in two phases: the C++ constructor sets fields only, and create()
// then runs the construction steps with the subclass's overrides in force.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "canvas/ActionnABLE.h"
#include "canvas/undoABLE.h"
#include "canvas/undoStack.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelFile.h"
#include "framework/view/bVContext.h"
#include "framework/view/qelView.h"
#include "platform/FileType.h"
#include "store/ddArray.h"
#include "store/ddStuff.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"

class PrinterSetup;
class SearchLocator;
class bEContext;
class bGContext;
class uiButton;
class uiCanvas;
class uiEvent;

class qelDocument : public Object, public ddSerialNoticable, public ActionnABLE, public undoABLE {
 public:
  // A document opened from this file, shown in a window; the registry calls it only for a readable file.
  template <class D, class... Args>
  static Ref<D> create(const Ref<FolderItem>& file, Args&&... args) {
    auto d = make<D>(std::forward<Args>(args)...);
    d->constructOpened(file, true);
    return d;
  }
  // A new, empty, untitled document shown in a window.
  template <class D, class... Args>
  static Ref<D> create(Integer untitledNumber, Args&&... args) {
    auto d = make<D>(std::forward<Args>(args)...);
    d->constructNew(untitledNumber, true);
    return d;
  }
  // The same without chrome, window or progress messages.
  template <class D, class... Args>
  static Ref<D> createWindowless(const Ref<FolderItem>& file, Args&&... args) {
    auto d = make<D>(std::forward<Args>(args)...);
    d->constructOpened(file, false);
    return d;
  }
  template <class D, class... Args>
  static Ref<D> createWindowless(Integer untitledNumber, Args&&... args) {
    auto d = make<D>(std::forward<Args>(args)...);
    d->constructNew(untitledNumber, false);
    return d;
  }

  ~qelDocument() override;

  Integer savedMrk = 0;
  Ref<qelFile> f;
  bool hasChanged = false;
  Ref<qelDocWindow> privWin;
  Ref<undoStack> undoMem;
  Ref<ddDepot> depot;
  Ref<ddStuff> stuff;
  Ref<pPoint> winDim;
  Ref<pPoint> winLoc;
  Ref<qelView> currentView;
  Ref<ddArray> permData;
  Ref<pPlainString> savedAuthorname;
  Ref<pPlainString> savedTitle;
  bool errorReadingDoc = false;  // refused or unreadable: no window, and the creator drops it
  bool openAsTemplate = false;   // opens as an untitled copy
  Ref<Object> winInterface;      // the window chrome, once it exists
  Ref<pPlainString> docAppVersion;
  Integer docLang = 0;
  Ref<bVContext> savedActive;
  Integer bottomPanelHeight = 46;
  Integer docType = 0;  // 0 study document, 1 planner, 2 template: set before create() runs
  Ref<FileType> docFileType;
  Ref<pPlainString> printerUserSettings;
  // The assistant of the document's window, in the zone bar; nil without a window or a maker.
  Ref<uiButton> helperBoy;
  // Makes the assistant button (the help layer lends it at start-up); the argument is its lift.
  static inline std::function<Ref<uiButton>(Integer)> helperBoyMaker;

  // --- changed mark, saving and closing
  virtual bool changed() const { return hasChanged; }
  // Also marks the window as modified or not.
  virtual void setChanged(bool value);
  // A change the file keeps but the undo history holds no step for: the document stays changed until it
  // is saved (or closed without saving), whatever is undone meanwhile, so that Save writes it and closing
  // asks. Every such change goes through here.
  virtual void markChangedWithoutStep();
  // True when saved or nothing to save. A failed save answers false and keeps the document changed. When
  // the file changed on the disk since the document read or wrote it, the pupil chooses first: another
  // name, writing over it, or nothing (false, still changed). When the file is gone (or its folder), the
  // save is a save as that offers the file's name and folder.
  virtual bool save();
  virtual bool saveAs();
  // The write; true when the file was written whole.
  virtual bool saveFile();
  virtual bool saveFileReally();
  // The save question; true keeps the window open.
  virtual bool winCancelClose(const Ref<uiEvent>& ev);
  virtual bool cancelClose();
  virtual void winClose(const Ref<uiEvent>& ev);
  virtual void close();
  // Turns the document into an untitled copy of itself; the store is kept as it is.
  virtual void convertToTemplate(const String& name, bool updateTitle);
  virtual void convertToTemplate(Integer untitledNumber, bool updateTitle);

  // --- saved state: the changed mark follows where the undo history stands against the last save or
  // open, so that undoing back to the saved content clears it and nothing else does.
  static constexpr Integer savedStateLost = INT32_MIN;
  // Changes in force since opening: one more per recorded or redone change, one less per undone one.
  Integer historyLevel = 0;
  // historyLevel at the last save or open; savedStateLost once no undo or redo can lead back there.
  Integer savedLevel = 0;
  // The merge runs not ended yet: the answer each one was given and the level when it began.
  std::vector<std::pair<Integer, Integer>> mergeRuns;
  // Called by the undo facade after each step of the history; redoDropped: the step emptied the redo
  // side; reversed: the responder answered a reverse change.
  virtual void historyRecorded(bool redoDropped);
  virtual void historyUndone(bool reversed);
  virtual void historyRedone(bool reversed);
  // The two newest changes became one.
  virtual void historyMerged();
  // The newest change grew in place (typing goes on in one record).
  virtual void historyGrew();
  virtual bool atSavedState() const { return savedLevel == historyLevel; }

  // --- recovery copy (docRecovery): the clock when the changes not in a copy yet began and last grew
  // (-1: none), the copy's name in the recovery folder ("" while none is written), and whether the document
  // was taken back from a copy and not saved since.
  double changesSinceCopy = -1;
  double lastChangeAt = -1;
  String recoveryName;
  bool recoveredFromCopy = false;

  // --- window, pages shown and printing
  // The page setup the print job uses; nil until the first page setup.
  Ref<PrinterSetup> printerSettings;

  virtual Ref<qelDocWindow> theWindow() const { return privWin; }
  virtual void setTheWindow(const Ref<qelDocWindow>& w) { privWin = w; }
  // Places and makes the window from the stored place and size, then lets the kind show its first page.
  virtual void winCreate(const String& title);
  virtual void winShow();
  // The window's canvas; nil without a window.
  virtual Ref<uiCanvas> theCanvas() const;
  virtual void winActivate(const Ref<uiEvent>& ev);
  virtual void winDeactivate(const Ref<uiEvent>& ev);
  // Hook: resized is 1 for a resize, 0 for a move. Nothing is stored until the next save.
  virtual void winMovedOrResized(const Ref<qelDocWindow>&, Integer) {}
  // Makes the view of that identifier the one shown; answers it, or nil (0 or an unknown identifier).
  virtual Ref<qelView> viewChange(const Ref<uiEvent>& ev, Integer viewID);
  // Hook: the view of an identifier; a document of one view answers it whatever the identifier.
  virtual Ref<qelView> viewSelect(Integer) { return currentView; }
  // Shows the view and puts back a remembered place (page, zoom and scroll, selection, text caret);
  // the last three may be nil, and page -999 keeps the view's page.
  virtual void viewActivate(Integer viewID, const Ref<bGContext>& ctx, const Ref<qelList>& sel,
                            const Ref<bEContext>& editCtx);
  virtual void viewActivate(Integer viewID, Integer pageID, const Ref<bGContext>& ctx,
                            const Ref<qelList>& sel, const Ref<bEContext>& editCtx);
  virtual void synchronizeScrollers(const Ref<qelView>& view, bool flag);
  // Hooks the document kinds fill in; the base does nothing.
  virtual void firstViewActivation() {}
  virtual void initViewContexts(Integer, Integer) {}
  virtual void zoneGo(Integer) {}
  virtual void help(const Ref<uiEvent>&, const String&) {}
  virtual void findTextBegin(const Ref<uiEvent>&, const Ref<SearchLocator>&, const Ref<SearchLocator>&) {}
  virtual bool findTextSearch(const Ref<uiEvent>&, const String&, const Ref<SearchLocator>&,
                              const Ref<SearchLocator>&) {
    return false;
  }
  void action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant&) override {}
  Ref<undoContext> undo(const Ref<uiEvent>&, const Ref<undoContext>&) override { return nullptr; }
  // The File menu's page setup and print for this document.
  virtual void paperSetup();
  virtual void print();

  // --- root record
  virtual void linkStuff();
  virtual void linkStuffCustom() {}
  void prepareSerialize(const Ref<ddSerializable>& who) override;
  // The identifier stored under the key; a new one is made and stored when there is none.
  virtual Ref<ddID> getMeThisID(const String& name);
  virtual String theAuthor() const;
  // The file's document name, not the stored title.
  virtual String theTitle() const;

  // --- version and language stamps
  virtual void linkStuffVersLang();
  virtual void linkStuffAppVersion();
  virtual Ref<ddArray> linkStuffPermData(const Ref<ddStuff>& record);
  virtual Integer getDocumentLanguage(const Ref<ddArray>& data);

  // --- construction steps
  virtual void initGeneral();
  virtual void initInterface();
  virtual void initHelperBoy();
  virtual void initZonePanel() {}

  // The name of an untitled document of that number.
  static String untitledName(Integer number);

 protected:
  // Nothing makes a plain document: subclasses set their fields and docType, then create() runs.
  qelDocument() = default;

 private:
  // The changed mark as the history stands; setChanged(true) from anywhere else loses the saved state.
  void followHistory();
  bool followingHistory_ = false;
  void constructNew(Integer untitledNumber, bool withWindow);
  void constructOpened(const Ref<FolderItem>& file, bool withWindow);
  // False when the store read is unusable: a box was shown and nothing opens.
  bool acceptRead(const Ref<FolderItem>& file, Integer answer);
  // Save as with the dialog offering that name (a path places it in its folder).
  bool saveAsProposing(const String& proposed);
  // Where a file that is gone is offered again: its name in its folder, or in the nearest folder above
  // when the folder went too, or the name alone when that folder cannot be written in.
  String proposedPlaceOfGoneFile() const;
};
