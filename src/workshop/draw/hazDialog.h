#pragma once
// The random-draw dialog, drawn on the window's canvas. While shown, a background of its own stands in
// for the page view, no editor has the focus, and the index of decks, grouped under section titles,
// waits for a click; the chosen deck then deals its card, which Insert (or Return) hands to the owner.
//
// Phases: 0 opened, the page still shown; 1 the index; 2 a deck chosen; 3 the card being dealt (seven
// frame ticks); 4 the card shown.

#include <array>
#include <vector>

#include "canvas/focusABLE.h"
#include "canvas/uiLayer.h"
#include "canvas/uiSprite.h"
#include "study/document/hazardable.h"

class Picture;
class btnText;
class hazBucket;
class hazBucketSection;
class hazDialog;
class qelList;

// The layer that stands in for the page view while the dialog is shown.
class hazBackground : public uiLayer {
 public:
  explicit hazBackground(const Ref<hazDialog>& boss_) : boss(boss_) {}
  WeakRef<hazDialog> boss;
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
};

class hazDialog : public uiSprite, public focusABLE {
 public:
  static Ref<hazDialog> create(const Ref<hazardable>& owner);
  // The workshop document's dialog: its twelve decks in three rows under three section headers, a place
  // the deck table lacks left as an empty entry.
  static Ref<hazDialog> createForWorkshop(const Ref<hazardable>& owner);

  // Decks, and nil entries that leave an empty row.
  std::vector<Ref<hazBucket>> choices;
  Integer rendu = 0;
  Integer phase = 0;
  Integer width = 0;
  Integer height = 0;
  Ref<uiLayer> backupDocument;
  Ref<focusABLE> backupEditor;
  // Drawings since opening.
  Integer frame = 0;
  Ref<hazBackground> voileNoir;
  Ref<hazBucket> chosen;
  // Drawing order of the index, shuffled at each opening.
  std::vector<Integer> order;
  WeakRef<hazardable> myMaster;
  std::vector<Ref<hazBucketSection>> decor;
  Ref<uiLayer> backupInterface;
  Ref<Picture> chapeau;
  Ref<Picture> fond;
  // 0 Cancel, 1 Index, 2 Insert.
  std::array<Ref<btnText>, 3> btn;

  void addBlindly(const Ref<hazBucket>& deck);
  void screenGrabControl(const Ref<uiEvent>& ev);
  void screenRelease(const Ref<uiEvent>& ev);
  void freezeStageSprites(const Ref<uiEvent>& ev);
  void firstFrame(const Ref<uiEvent>& ev);
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void drawBack(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  void nextFrame(const Ref<uiEvent>& ev) override;
  void bucketIsChosen(const Ref<uiEvent>& ev, const Ref<hazBucket>& deck);
  void bucketHasFinished(const Ref<uiEvent>& ev);
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& value) override;
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  void mouseUp(const Ref<uiEvent>& down, const Ref<uiEvent>& up) override;

  bool focusGetting(const Ref<uiEvent>& ev) override;
  void focusLoosing(const Ref<uiEvent>& ev) override;
  void nextBlinking(const Ref<uiEvent>& ev, bool on) override;
  bool isTemporary() override;
  bool mouseWheel(const Ref<uiEvent>& ev, Integer dx, Integer dy) override {
    return uiSprite::mouseWheel(ev, dx, dy);
  }

  // Row pitch and first row of the index for a canvas height between the panels.
  struct Rows {
    Integer pitch = 0;
    Integer first = 0;
  };
  static Rows rowsFor(Integer entries, Integer top, Integer bottom, Integer canvasHeight);

 private:
  void Constructor(const Ref<hazardable>& owner);
};
