#pragma once
// The planner window's left panel: the planner's months as a column of small month grids in a scrolling
// viewport, showing which days the planner page shows, today and the days school works fall due. A click
// on a day scrolls the planner page to it.

#include <cstdint>
#include <vector>

#include "menus/optionalPanel.h"

class bDate;
class bGraphics;
class bPalette;
class bVeil;
class dayViewInfo;
class monthPresenter;
class optionalInternalPanel;
class trovAgendaView;
class uiViewPort;

class trovMonthNavigPanel : public optionalPanel {
 public:
  trovMonthNavigPanel();
  static Ref<trovMonthNavigPanel> create(const Ref<trovAgendaView>& view);

  Integer monthWidth = 240;
  Integer monthHeight = 196;
  Integer dayWidth = 28;
  Integer dayHeight = 28;
  Ref<uiViewPort> listOfMonth;
  Ref<bRect> oldBounds;
  // Index 0 holds none.
  std::vector<Ref<monthPresenter>> calendar;
  Integer totalOfDays = 0;
  Ref<bPalette> palColours;
  Integer dayFontSize = 11;
  Ref<dayViewInfo> dayInfo;
  Ref<bVeil> bgImage;
  Ref<bGraphics> bgGr;
  Ref<bRect> bounds;
  bool weekStartOnMonday = true;
  WeakRef<trovAgendaView> myView;

  virtual void ConstructAllPanel();
  // Everything the month grids show, for the viewport to keep their pictures while it stays the same.
  void describeShown(std::vector<int64_t>& out);
  // The first and last day index of the months the viewport shows, a month more on each side; false when
  // it shows none.
  bool daysShown(Integer& first, Integer& last) const;
  virtual void calendarPrepare(const Ref<bDate>& start, const Ref<bDate>& end, const Ref<dayViewInfo>& info);
  virtual void attachToOptionalPanel(const Ref<optionalInternalPanel>& panel);
  void drawIntoBounds(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                      const Ref<bRect>& area) override;
  virtual void adaptWindowResized(const Ref<bRect>& area);
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  Ref<bRect> getBounds() override;
  // The new week-start flag.
  virtual bool toggleSundayMonday();
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  bool mouseWheel(const Ref<uiEvent>& ev, Integer dx, Integer dy) override;
  void mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>&) override {}
  void mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>&) override {}
  void mouseLeave(const Ref<uiEvent>&) override {}
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;

 private:
  // The picture's ground under the month grids.
  void drawGround();
  // Whether the viewport's bar is hidden, the grids then standing further right.
  bool barHidden();
};
