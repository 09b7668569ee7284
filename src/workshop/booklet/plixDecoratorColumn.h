#pragma once
// The table decorator of the workshop's list pages: one row per record, one column per field label, the
// rows gathered into groups (each with a band at the left of its rows and a rule above them), tinted
// alternately over the whole table, and the column headers in bold above it. How records are grouped is
// the subclasses' choice (arrangeClasser); the room is the view's own paper rectangle and only grows.

#include <vector>

#include "study/records/plixDecoratorPlain.h"

class LiDBcolorPalette;
class plixDecoGrouper;
class qelField;
class qelList;
class qelRecord;

class plixDecoratorColumn : public plixDecoratorPlain {
 public:
  // The column headers, each also the label of the field its column shows.
  std::vector<String> headers;
  // One width per header; the arrangement writes the flexible column's and hands the list back to the
  // view, which shares it.
  std::vector<Integer> colWidths;
  // Row tints: entry 0 for even rows, 1 for odd rows, counted over the whole table.
  Ref<LiDBcolorPalette> palettes[2];
  // Entry 0 stays nil; the groups stand at 1 and up.
  std::vector<Ref<plixDecoGrouper>> steps = std::vector<Ref<plixDecoGrouper>>(1);
  Integer colFlexible = 0;
  // Left x of each column after an arrangement; -999 hides a column's header.
  std::vector<double> colX;
  double colY = 0;
  double colH = 12;
  double interX = 6;
  double interY = 6;
  String headerSorted;
  Ref<LiDBcolorPalette> masterPal;

  using plixDecoratorPlain::Constructor;
  virtual void Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                           const std::vector<String>& headers, const std::vector<Integer>& widths,
                           Integer colFlexible, const String& headerSorted);

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void arrange() override;
  virtual void arrangeColumns();
  virtual void arrangeFlexible(double available);
  virtual void arrangeClasser(const Ref<qelList>&) {}
  virtual double arrangeField(const Ref<qelField>& field, const Ref<LiDBcolorPalette>& palette, double x,
                              double y, double width);
  virtual void drawCard(const Ref<uiEvent>& ev, const Ref<bGraphics>& view);
  virtual void drawGroup(const Ref<plixDecoGrouper>& group, const Ref<uiEvent>& ev,
                         const Ref<bGraphics>& view, const Ref<bGraphics>& finder);

  // Each row becomes a copy of the view's palette with its own highlight colour as card colour.
  void refreshTints();

 protected:
  // The least height of a row, whatever fields it holds.
  virtual double leastRowHeight() { return 0; }
  // False when the cells are neither moved nor restyled and every row takes leastRowHeight: the
  // arrangement then need not look the fields up.
  virtual bool placesCells() { return true; }
  // The finder hit area of a record's row (grown by 2) and, on screen, its selection halo.
  void drawRowFrame(const Ref<qelRecord>& record, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                    bool halo);
};
