#pragma once
// A fixed-size window onto content that another sprite, its responder, draws in its own coordinates: the
// content lands in an off-screen picture shifted by the scroll offsets and is copied to the window's place,
// so everything outside is cut away. A second picture serves hit testing. The window has its own vertical
// scroll bar, pans when its empty background is dragged, scrolls with the wheel (a notch as far as an
// arrow of the bar) and turns a mouse position into content coordinates. Offsets are 0 or negative; they
// are kept within their limits only when changed by a scroll or a drag. While the responder says its
// content shows the same as at the last frame, the two pictures of that frame are shown again instead of
// being drawn anew.

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "canvas/scrollABLE.h"
#include "canvas/uiSprite.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"

class bGContext;
class clippingCache;
class uiScroller;

class uiViewPort : public uiSprite, public scrollABLE {
 public:
  uiViewPort() = default;
  // The responder draws the content, gives its size and hears the mouse reports.
  static Ref<uiViewPort> create(const Ref<uiSprite>& responder, Integer width, Integer height,
                                Integer arrowLength);

  Ref<bPoint> viewPort = make<bPoint>(0, 0);
  WeakRef<uiSprite> resp;
  Ref<bGContext> keepCtx;
  Ref<clippingCache> viewCache;
  Ref<bPoint> worldPort = make<bPoint>(0, 0);
  Ref<bPoint> scrollMax = make<bPoint>(0, 0);
  std::array<Color, 5> colors{};
  Ref<bRect> viewRect = make<bRect>(0, 0, 0, 0);
  // 0 horizontal (never made), 1 vertical.
  std::array<Ref<uiScroller>, 2> scrollers;
  Integer scrolSize = 16;
  Ref<bRect> bounds = make<bRect>(0, 0, 0, 0);
  Ref<clippingCache> findCache;
  Ref<bPoint> stepScroll = make<bPoint>(24, 24);
  Integer inMouseX = 0;
  Integer inMouseY = 0;
  Color bgCol{0};
  Integer scrollArrowHeight = 20;
  Integer ox = 0;
  Integer oy = 0;
  // Fills the ground of the content's picture before the responder draws on it.
  std::function<void()> drawGround;
  // Appends everything the responder's content shows (its state, not its pixels). Nil: the content is
  // drawn at every frame.
  std::function<void(std::vector<int64_t>&)> describeContent;
  // How many frames drew the content anew.
  Integer contentDrawings = 0;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& press, const Ref<uiEvent>& now) override;
  void mouseUp(const Ref<uiEvent>& press, const Ref<uiEvent>& now) override;
  bool mouseWheel(const Ref<uiEvent>& ev, Integer dx, Integer dy) override;
  Ref<bRect> getBounds() override;

  // The pointer in content coordinates, into inMouseX and inMouseY.
  virtual void locateMouse(const Ref<uiEvent>& ev);
  virtual void moveTo(Integer x, Integer y);
  virtual void setHue(Integer hue);
  virtual Color drawBorder(const Ref<uiEvent>&, const Ref<bGraphics>&) { return Color(0); }
  // Within the limits; true when the offsets changed.
  virtual bool scrollBy(Integer dx, Integer dy);
  void scrollDirectThumb(const Ref<uiEvent>& ev, double position, Integer orientation) override;
  void getScrollData(const Ref<scrollMetrics>& metrics, Integer orientation) override;
  void scrollDeltaLine(const Ref<uiEvent>& ev, const Ref<scrollMetrics>& metrics, Integer count,
                       Integer orientation) override;
  void scrollDeltaPage(const Ref<uiEvent>& ev, const Ref<scrollMetrics>& metrics, Integer count,
                       Integer orientation) override;
  // Unclamped; true when the offsets changed.
  virtual bool scrollTo(Integer sx, Integer sy);
  virtual double width() const { return viewRect->w(); }
  virtual double height() const { return viewRect->h(); }
  virtual void drawBackOfViewPort(const Ref<uiEvent>& ev);
  virtual void resize(Integer width, Integer height);
  virtual void construScrollers();

  // The present offsets (0, 0 without a context).
  Integer sx() const;
  Integer sy() const;
  // The next frame draws the content anew.
  void forgetKeptContent() { kept_ = false; }

 private:
  // The ground, the back and the responder's content into the pictures; the identifiers the finder
  // picture was drawn with are remembered when keep is set.
  void drawContent(const Ref<uiEvent>& ev, const Ref<uiSprite>& responder, const Ref<bGraphics>& finder,
                   bool keep);
  // The finder's identifiers of the kept pictures entered again into its table; false when one of their
  // objects is gone.
  bool enterKeptIdentifiers(const Ref<bGraphics>& finder) const;
  bool kept_ = false;
  std::vector<int64_t> keptState_;
  // Not owning: the table would otherwise hold the viewport itself.
  std::vector<std::pair<Variant, WeakRef<Object>>> keptIdentifiers_;

  // The limits of scrollBy for one axis.
  static Integer clampAxis(Integer offset, Integer delta, Integer most);
};
