#pragma once
// The story plan page of a workshop document: one plan graph of five zones and the plan items the pupil
// places along them, numbered zone by zone in plan order (left to right), plus notes. Content index 0
// holds the graph, always; a page it built itself holds the five quiet items, one per zone, at 1 to 5.
// A double click on empty space, or a click with the plan-item tool, adds an item; Tab runs through the
// graph's section texts, the numbered items in plan order, then the notes. The manuscript page reads the
// plan order to list the items, and finds the item an elasticker points to by its store identifier.

#include <functional>
#include <unordered_map>
#include <vector>

#include "framework/view/plixView.h"

class plixElastiPlan;
class plixPlan;
class textLocator;
class uiTextEditor;

class plixPlanView : public plixView {
 public:
  // A page on the record the identifier names, its content loaded.
  static Ref<plixPlanView> create(const Ref<ddID>& id);

  Ref<plixPlan> thePlan;
  // The plan-order keys, ascending: the item's whole x plus its content index over decimals2int.
  std::vector<double> elasINDEX;
  double decimals2int = 0;

  void viewEntering(const Ref<uiEvent>& ev) override;
  void toolSelectDragDuring(const Ref<uiEvent>& ev, const Ref<bPoint>& start, const Ref<bPoint>& current,
                            double dx, double dy, const Ref<qelObject>& grabbed) override;
  void loadContent() override;
  void contentPostProcessing(const std::vector<Ref<qelObject>>& objects, bool inserted) override;
  Ref<undoDrag> undoDRG(const Ref<uiEvent>& ev, const Ref<undoDrag>& record) override;
  bool toolDoubleClicEdit(const Ref<uiEvent>& ev) override;
  Ref<qelObject> getNextObject(const Ref<uiEvent>& ev, const Ref<qelObject>& afterThis) override;
  String exportAsTXT(const Ref<uiEvent>& ev) override;
  Ref<qelObject> newAnyObject(const Ref<pClassID>& code) override;
  bool createMyButtons(const Ref<uiEvent>& ev) override;

  // A new non-quiet item at the world point, with its identity (so clamped and zoned); not inserted.
  virtual Ref<plixElastiPlan> newElasPlanObject(const Ref<uiEvent>& ev, double x, double y);
  // Content index of the object with that identifier number; -1 when none.
  virtual Integer findThisElasID(const Ref<ddID>& id);
  virtual Integer findThisElasID(Integer number);
  // --- Placement (plixPlanView_placement.cpp)
  virtual void addSilentFive();
  // Content index of the item at that position of the plan order.
  virtual Integer elasticK(Integer position) const;
  // Rebuilds the plan order and numbers the items zone by zone.
  virtual void sortElastiPlan();
  // Ties each item to the first elasticker of the manuscript that points to it.
  virtual void updateElastiPlaced(const Ref<uiEvent>& ev);
  // Adds an item at the event's mouse, with undo, selected and open for typing.
  virtual void placeNewElastiPlan(const Ref<uiEvent>& ev);
  // Each quiet item at the whole-number left edge of its zone, at y 0.
  virtual void placeSilentFive();

  // One elasticker of a manuscript as the plan page sees it.
  struct manuscriptTab {
    Integer planNumber = 0;
    Ref<uiTextEditor> editor;
    Ref<textLocator> anchor;
  };
  // The manuscript page lends these at start-up: its elastickers in list order, and the move of its caret
  // to the anchor of one of them. Without them a plan page sees no elasticker.
  static inline std::function<std::vector<manuscriptTab>(const Ref<qelView>& manuscript)> manuscriptTabs;
  static inline std::function<void(const Ref<uiEvent>&, const Ref<qelView>& manuscript, Integer position)>
      manuscriptGoTo;
  // The manuscript page of the document of the event's window; nil when there is none.
  static Ref<qelView> manuscriptOf(const Ref<uiEvent>& ev);

 private:
  // Identifier number to content index, as findThisElasID last found the content.
  std::unordered_map<Integer, Integer> placeOfNumber_;
};
