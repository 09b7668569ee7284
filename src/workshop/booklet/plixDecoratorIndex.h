#pragma once
// The index page's decorator of a list-database view: every record one line of a two-column table, each
// cell a tinted box with the first line of its field's text, and each line a button that opens the
// record's own page through the one record opener lent to every listed record. The lines follow the
// view's content order; a record holding none of the column fields still takes a full line.

#include "workshop/booklet/plixDecoGrouper.h"
#include "workshop/booklet/plixDecoratorColumn.h"

class plixDecoratorIndex;
class qelRecordOpener;

// The single group of the index: the records in content order, with no header of its own.
class plixIndexLister : public plixDecoGrouper {
 public:
  // The decorator that owns the group.
  WeakRef<plixDecoratorIndex> myDeco;

  using plixDecoGrouper::Constructor;
  virtual void Constructor(const Ref<plixDecoratorIndex>& deco, const Ref<LiDBcolorPalette>& palette);
};

class plixDecoratorIndex : public plixDecoratorColumn {
 public:
  static Ref<plixDecoratorIndex> create(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                        const std::vector<String>& headers,
                                        const std::vector<Integer>& widths, Integer colFlexible,
                                        const String& headerSorted);

  Ref<plixIndexLister> myLister;
  Ref<qelRecordOpener> trickOpener;
  // Height of one line, world units; lines stand lineH + interY apart.
  double lineH = 22;

  using plixDecoratorColumn::Constructor;
  void Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room, const std::vector<String>& headers,
                   const std::vector<Integer>& widths, Integer colFlexible,
                   const String& headerSorted) override;
  void arrangeClasser(const Ref<qelList>& records) override;
  double arrangeField(const Ref<qelField>&, const Ref<LiDBcolorPalette>&, double, double, double) override {
    return lineH;
  }
  void drawCard(const Ref<uiEvent>& ev, const Ref<bGraphics>& view) override;
  void drawGroup(const Ref<plixDecoGrouper>& group, const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                 const Ref<bGraphics>& finder) override;

 protected:
  double leastRowHeight() override { return lineH; }
  bool placesCells() override { return false; }
};
