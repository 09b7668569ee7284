#pragma once
// One step of the writing-process table: the tasks of that step, drawn beside a coloured block with the
// step's number large at its top right and its title at its top left, under a thin rule across the table.

#include "workshop/booklet/plixDecoGrouper.h"

class plixWPstep : public plixDecoGrouper {
 public:
  static Ref<plixWPstep> create(Integer no, const String& name, const Ref<LiDBcolorPalette>& palette);

  Integer no = 0;
  String name;
  // no in decimal.
  String number;

  using plixDecoGrouper::Constructor;
  virtual void Constructor(Integer no, const String& name, const Ref<LiDBcolorPalette>& palette);
  // Into the view surface only: the block is not clickable.
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& g, const Ref<bGraphics>& finder) override;
};
