#pragma once
// The scroll bar drawn with library pictures: a background picture for the arrow ends and the thumb, a
// groove for the track, two arrows and a grip, chosen by orientation and kind. Everything else is the
// plain bar's. A missing picture is skipped.

#include "canvas/uiScroller.h"

class bBitmap;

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
};
