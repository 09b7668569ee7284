#pragma once
// The page view every page kind is built on. It adds the page's own strip of buttons in the window's
// toolbar (made once, installed again each time the page becomes current), the header a page's text
// export begins with, and the walk from one note of the page to the next. A page kind constructs it as it
// constructs the base page view.

#include <functional>

#include "framework/view/qelView.h"

class LiDBcolorPalette;
class qelDocument;
class uiList;

class plixView : public qelView {
 public:
  // The page's own buttons, in toolbar order; nil until made by createMyButtons.
  Ref<uiList> myButtons;
  // The colour palette of a list-database page; set and read by those pages ("zon1" when they gave
  // none).
  Ref<LiDBcolorPalette> colorPalette;

  // Draws as the layer does.
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // Enters as the base page does, then installs the page's buttons.
  void viewEntering(const Ref<uiEvent>& ev) override;

  // A tool a page kind ties to held modifier keys; none here.
  virtual Ref<uiSprite> toolWhileModSpecific(const Ref<uiEvent>& ev, const Ref<uiSprite>& chosen);
  // Puts myButtons after the fixed part of the window toolbar's tool group.
  virtual void installMyButtons(const Ref<uiEvent>& ev);
  // Story title, then the author and a tab, then the page's name, then an empty line.
  virtual String makeExportTXTHeader(const Ref<uiEvent>& ev);
  // Makes myButtons (an empty list here); false when the page has no button list.
  virtual bool createMyButtons(const Ref<uiEvent>& ev);
  // The note after afterThis in content order; with none or an object that is not a note, the first
  // note; none after the last note, for an object not on the page, or on a page without notes.
  virtual Ref<qelObject> getNextNote(const Ref<uiEvent>& ev, const Ref<qelObject>& afterThis);

  // The story fields of the document (tag "tplTit" the title, "tplNom" the author, with a placeholder
  // when empty). Only the writing-workshop documents have a story: their layer, above this one, fills
  // this in. A document without a story answers nil here and gives empty texts.
  static inline std::function<Variant(const Ref<qelDocument>& doc, const String& tag, bool placeholder)>
      storyInfo;
};
