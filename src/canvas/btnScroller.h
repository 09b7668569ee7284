#pragma once
// The scroll bar drawn with library pictures: a background picture for the arrow ends and the thumb, a
// groove for the track, two arrows and a grip, chosen by orientation and kind. Everything else is the
// plain bar's. A missing picture is skipped.

#include <array>

#include "canvas/uiScroller.h"

class bBitmap;
class Picture;

class btnScroller : public uiScroller {
 public:
  btnScroller(const Ref<scrollABLE>& resp, Integer lessEnd, Integer moreEnd, Integer orientation,
              const String& kind);

  Ref<bBitmap> picFond;
  Ref<bBitmap> picCreux;
  // 0 the less arrow, 1 the more arrow.
  Ref<bBitmap> picIcon[2];
  Ref<bBitmap> picIconThumb;
  // Shows only the background and takes no clicks.
  bool disabled = false;

  void drawBackground(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                      const Ref<bGraphics>& finder) override;
  void drawBtnLess(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void drawBtnMore(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void drawThumb(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  virtual void drawBtn(const Ref<uiEvent>& ev, Integer which, const Ref<bGraphics>& view,
                       const Ref<bGraphics>& finder);
  virtual void drawBackgroundOnly(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                  const Ref<bGraphics>& finder);

 private:
  // The track's pictures stretched along the bar as they were last put down, copied again while the
  // bar keeps its place and size: they are opaque, so they give the same pixels whatever lies under them.
  Ref<Picture> keptGround_;
  std::array<Integer, 9> keptGroundAt_{};
  Ref<Picture> keptGroundFrom_[2];
  // The track's pictures stretched on g, from (x, y).
  void drawGround(const Ref<bGraphics>& g, Integer x, Integer y, Integer w, Integer h);
};
