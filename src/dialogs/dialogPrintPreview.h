#pragma once
// The printing-choices dialog: before every print the pupil chooses the current page, the pages of the
// current index or all pages, with or without the index pages, and may open the page setup. The answer
// holds the list of views to print ("views", a viewArray, present however the dialog closed) and one view
// per sheet ("nCols" 1, "nLines" 1); the caller's other keys ("margBetween", "doc") pass through. Every
// showing starts on "Current page only" with the indexes included; the window keeps its last size.

#include <array>

#include "dialogs/dialogControler.h"

class btnGroup;
class btnJumbo;
class btnRadioCheck;
class qelDocument;
class trovGroupView;
class viewArray;

class dialogPrintPreview : public dialogControler {
 public:
  // Titled with the text of "dialogPrintPreview".
  static Ref<dialogPrintPreview> create();

  Ref<btnRadioCheck> chkIndex;
  // The views of the last update, in print order.
  Ref<viewArray> views;
  // The document and the bag of the showing in progress.
  Ref<qelDocument> doc;
  Ref<btnJumbo> btnPageSetup;
  std::array<Ref<btnRadioCheck>, 3> radioWhichPages;
  Ref<someParams> keptTransit;

  // Without a document under "Doc" the dialog is not shown: "OK" false, with the error beep.
  Ref<someParams> askUser(const Ref<uiEvent>& ev, const Ref<someParams>& params) override;
  void constructPanel() override;
  void addOKgroup() override;
  void constructGridlines() override;
  void actionSpecific(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const String& command) override;
  void adaptWindowResized(const Ref<bRect>& bounds) override;
  // The indexes box dimmed while only the current page prints still shows its mark: ticked, it must not
  // read as unticked.
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;

  virtual void addSettingsGroup();
  virtual void addPreviewGroup();
  virtual void loadPanel(const Ref<uiEvent>& ev);
  virtual void savePanel(const Ref<uiEvent>& ev);
  // Rebuilds the list of views from the choices.
  virtual void updatePanel(const Ref<uiEvent>& ev);
  // The last radio that is on, else the default (kept within the group); exactly that one is on after.
  virtual Integer getRadioSelected(const std::array<Ref<btnRadioCheck>, 3>& radios, Integer byDefault);
  virtual void setRadioSelected(const std::array<Ref<btnRadioCheck>, 3>& radios, Integer index);
  // The innermost index that leads to the document's current page; the content index when none does.
  virtual Ref<trovGroupView> currentIndex();

 private:
  // The group of the page ranges and the indexes box.
  Ref<btnGroup> settingsGroup_;
};
