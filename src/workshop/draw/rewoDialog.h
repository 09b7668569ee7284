#pragma once
// The linking-words dialog of the story manuscript: a panel across the canvas under the top toolbar. Its
// index page is one picture whose twelve zones stand for twelve groups of linking words; a group's page
// shows its picture and up to twelve words in three columns of four. The chosen word, in lower case, is
// copied to the application clipboard or typed at the caret, and the dialog closes. A zone whose slot
// holds no group shows nothing and takes no click.

#include <array>
#include <vector>

#include "canvas/uiSprite.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "platform/Picture.h"

class btnText;
class plixEditView;

// One group of linking words; examples(k) explains words(k).
class rewoSection : public Object {
 public:
  std::vector<String> words;
  Ref<Picture> picture;
  std::vector<String> examples;
  String title;
};

class rewoDialog : public uiSprite {
 public:
  static Ref<rewoDialog> create(const Ref<plixEditView>& view);

  WeakRef<plixEditView> myView;
  Ref<Picture> fond;
  Ref<Picture> index;
  std::array<Ref<bRect>, 12> rewoRect;
  Ref<bRect> bounds = make<bRect>(0, 0, 0, 0);
  Ref<bPoint> mxy = make<bPoint>(0, 0);
  Integer isOverZone = -1;
  Ref<rewoSection> selectedZone;
  Integer zonX = 0, zonY = 0, zonW = 0, zonH = 0;
  Integer selectedChoice = -1;
  // 0 Copy, 1 Insert, 2 Index.
  std::array<Ref<btnText>, 3> btn;
  // Entry 0 moves the bottom band's text down by that many pixels.
  std::array<Integer, 4> CORR{};

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseMove(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& press, const Ref<uiEvent>& release) override;
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  void mouseUpDouble(const Ref<uiEvent>& press, const Ref<uiEvent>& release) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;

  // The zone (index page) or cell (word page) under mxy; -1 for none.
  virtual Integer locate();
  virtual void open(const Ref<uiEvent>& ev);
  virtual void close(const Ref<uiEvent>& ev);
  virtual void adjustRects(const Ref<uiEvent>& ev);
  virtual void selectAndClose(const Ref<uiEvent>& ev, bool insert);
  virtual void goIndex(const Ref<uiEvent>& ev);
  // The group of slot i of the workshop's linking-word pages; nil when the slot is empty.
  static Ref<rewoSection> group(Integer i);
};
