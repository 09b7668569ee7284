#pragma once
// The search side panel of a study window: the text to find, where to look (the whole document, the
// current index, the page shown, or the active editor or the selected objects), the Go button, and the
// hits as rows of a list (kind icon, a few characters before, the found text in bold, what follows). A
// row clicked brings the pupil to its hit. Refusals are the error beep alone.

#include <array>
#include <vector>

#include "framework/objects/qelStylePanel.h"
#include "menus/pseudoListable.h"
#include "platform/Color.h"

class Picture;
class SearchEngine;
class bRect;
class btnTool;
class menuAnchor;
class resultListBox;
class textPointer;
class textStyle;
class uiField;
class uiFieldWithMenu;

class trovSearchPanel : public qelStylePanel, public pseudoListable {
 public:
  // Fields only: create<trovSearchPanel>() builds it.
  trovSearchPanel();

  Ref<btnTool> btnGo;
  Ref<uiField> searchFld;
  // Made at the first search that gets past the empty-text test, then kept.
  Ref<SearchEngine> theSearchEngine;
  Ref<resultListBox> mtxResults;
  // The panel frame the list was last fitted to; nil until the first drawing.
  Ref<bRect> oldBounds;
  Integer lineHeight = 23;
  // From a row's top to the baseline of its texts.
  Integer dhAscent = 0;
  Integer margItemX = 5;
  Ref<textStyle> normMet;
  Ref<textStyle> boldMet;
  // In the order of the kinds objectType2Icon tests.
  std::vector<Ref<Picture>> icons;
  Ref<menuAnchor> menuMode;
  Ref<uiFieldWithMenu> fieldMode;
  std::vector<String> nameModes;
  // 0 the whole document, 1 the current index, 2 the page shown, 3 the active editor or selection.
  Integer currentMode = 0;
  // The found text on an ordinary row and on the selected one.
  std::array<Color, 2> boldColor{};

  void Constructor() override;
  void ConstructAllPanel() override {}
  void updatePanel(const Ref<uiEvent>&) override {}
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  void drawIntoBounds(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                      const Ref<bRect>& frame) override;
  // The focus goes to the search field with its whole text selected.
  void justBeenOpened(const Ref<uiEvent>& ev) override;

  virtual void ConstructPanel();
  virtual void prepareAndStartSearch(const Ref<uiEvent>& ev);
  // Nothing for a negative index or before the first search.
  virtual void focusOnResult(const Ref<uiEvent>& ev, Integer index);
  // The list ends 9 pixels above the frame's bottom.
  virtual void adaptWindowResized(const Ref<bRect>& frame);

  Integer totalItems(const Ref<menuMatrix>& list) override;
  void drawItem(const Ref<menuMatrix>& list, Integer index, Integer lastIndex, double x, double y,
                const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void drawPrepare(const Ref<menuMatrix>&, Integer, const Ref<uiEvent>&, const Ref<bGraphics>&) override {}
  bool willUseTheFinder(const Ref<uiSprite>&) override { return false; }
  virtual void drawHilited(const Ref<uiEvent>& ev, double x, double y, const Ref<bGraphics>& view);
  // The kind icon of the object holding a hit; nil for none.
  virtual Ref<Picture> objectType2Icon(const Ref<uiSprite>& owner);
  // The same for a hit, whose object may be known by its record alone.
  Ref<Picture> hitIcon(const Ref<textPointer>& hit);
};
