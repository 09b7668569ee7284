#pragma once
// The story manuscript page of a workshop document: one manuscript text object, the elastickers anchored
// in its text (kept in text order, their tabs stacked around the middle of the window left of the sheet)
// and the margin notes (kept in creation order). The anchors follow the text as the pupil types; deleting
// the text around an anchor takes its elasticker away in the same undo step. Tab runs from the page
// through the notes and back.

#include <vector>

#include "framework/view/plixView.h"
#include "menus/menuPopupTriggable.h"

class btnMenuElastickers;
class btnMenuStyles;
class btnRewo;
class menuAnchor;
class menuPopupSection;
class plixElasticker;
class plixNote;
class plixPage;
class rewoDialog;
class stylesDialog;
class textLocator;

class plixEditView : public plixView, public menuPopupTriggable {
 public:
  // A page on the record the identifier names, its content loaded.
  static Ref<plixEditView> create(const Ref<ddID>& id);

  Ref<plixPage> thePage;
  // Sorted keys: the anchor's character position plus the list index over decimals2intElas.
  std::vector<double> elasINDEX;
  Ref<uiList> elasLIST;
  double decimals2intElas = 0;
  Ref<plixElasticker> privfloatSticker;
  Ref<uiList> menuList;
  Ref<uiList> userList;
  Ref<uiList> planList;
  bool prepMenuNeeded = false;
  Ref<uiList> noteList;
  std::vector<double> noteINDEX;
  double decimals2intNote = 0;
  bool veryFirstTime = true;
  std::vector<Ref<textLocator>> bagOfLocator;
  std::vector<Ref<plixElasticker>> bagOfElas;
  Ref<btnMenuStyles> btnStyles;
  Ref<menuAnchor> menuStyles;
  Ref<stylesDialog> stylesBox;
  // Stored records of the content list that loading did not take (a second page; or everything when no
  // page was stored): written back after the view's own so that a save loses nothing.
  std::vector<Integer> keptIDs;
  // The elasticker menu, its button and its gap; the linking-words dialog and its button.
  Ref<menuAnchor> menuElas;
  Ref<btnMenuElastickers> btnMenu;
  Ref<menuPopupSection> sectionList;
  Ref<rewoDialog> rewoMenu;
  Ref<btnRewo> rewoBtn;

  void internalChange(const Ref<uiEvent>& ev, const Variant& subject) override;
  void scrollTo(const Ref<uiEvent>& ev, Integer x, Integer y, bool b) override;
  void viewEntering(const Ref<uiEvent>& ev) override;
  void loadContent() override;
  void prepareSerialize(const Ref<ddSerializable>& value) override;
  void contentPostProcessing(const std::vector<Ref<qelObject>>& objects, bool inserted) override;
  void contentObjectRemovePreProcessing(const Ref<qelObject>& obj) override;
  void contentObjectInsertPostProcessing(const Ref<qelObject>& obj, Integer index) override;
  void toolSelectDrop(const Ref<uiEvent>& ev, bool b) override;
  void toolSelectPick(const Ref<uiEvent>& ev, bool b) override;
  bool toolDoubleClicEdit(const Ref<uiEvent>& ev) override;
  Ref<qelObject> getNextObject(const Ref<uiEvent>& ev, const Ref<qelObject>& current) override;
  Ref<qelNote> noteCreate(const Ref<uiEvent>& ev, double x, double y) override;
  Ref<qelObject> newAnyObject(const Ref<pClassID>& code) override;

  // A new elasticker on the page anchored there, with a store identifier; not inserted.
  virtual Ref<plixElasticker> newElastickerObject(const Ref<uiEvent>& ev, const Ref<textLocator>& at);
  // The menu of the button the event names: the elasticker menu or the style menu ("1" to "5").
  bool popupShow(const Ref<uiEvent>& ev, double x, double y) override;
  void popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>& popup,
                   const Ref<menuPopupable>& item) override;
  virtual void setFloatSticker(const Ref<plixElasticker>& e);
  virtual Ref<plixElasticker> floatSticker() const { return privfloatSticker; }
  // Position in creation order; -1 for a note not listed.
  virtual Integer noteIndex(const Ref<plixNote>& note) const;
  virtual Integer noteUBound() const;
  virtual void modifyStylesApply(const Ref<uiEvent>& ev);
  virtual void modifyStylesShow(const Ref<uiEvent>& ev);

  // --- Menus, toolbar and linking words (plixEditView_menus.cpp)
  // The elasticker menu's anchor and gap and the linking-words dialog, made once with the view.
  void buildMenusAndDialogs();
  // Two free elastickers, the gap, then one per plan item no placed elasticker is tied to.
  virtual void prepareElasMenu(const Ref<uiEvent>& ev);
  virtual void preparePlanList(const Ref<uiEvent>& ev);
  bool createMyButtons(const Ref<uiEvent>& ev) override;
  virtual void marqRelaShow(const Ref<uiEvent>& ev);
  virtual void marqRelaSelect(const Ref<uiEvent>& ev);
  // --- Export (plixEditView_export.cpp)
  String exportAsHTML(const Ref<uiEvent>& ev, const Ref<FolderItem>& file) override;
  String exportAsTXT(const Ref<uiEvent>& ev) override;
  virtual String exportDefaultCSS();

  void sortElastickers();
  // The list index of the k-th elasticker in text order.
  Integer elasticK(Integer k) const;
  void placeElastickers();
  void sortNotes();
  Integer noteK(Integer k) const;
};
