#pragma once
// A place in a laid-out text, known both as a character position and as a point: paragraph, line, x,
// line top and height, and the styles there. It is a caret or a selection end, or the reading cursor of
// a text flowed into pages. Whoever sets one side asks, through pleaseRefresh, for the other side to be
// recomputed by the locator's owner (1: from ch; 2: from x and y).

#include "foundation/textStyle.h"
#include "text/paragStyle.h"

class textPresenter;

class textLocator : public Object {
 public:
  textLocator() = default;
  explicit textLocator(const Ref<textLocator>& other);
  ~textLocator() override = default;

  // Not owned: the text the place belongs to.
  WeakRef<textPresenter> src;
  Integer wrapLine = 0;
  double y = 0;
  double x = 0;
  double h = 0;
  Integer ch = 0;
  bool inactive = false;
  Integer pgiNo = 0;
  Integer pleaseRefresh = 0;
  Ref<textStyle> peekTxStyle;
  Ref<paragStyle> peekPgStyle;

  // Everything but pleaseRefresh; a nil other throws NilObjectException.
  virtual void becomes(const Ref<textLocator>& other);
  virtual void dump();
  // Everything but src, which becomes text.
  virtual void becomes(const Ref<textLocator>& other, const Ref<textPresenter>& text);
  virtual void moveBy(double dx, double dy);
  virtual String toStr() const;
  virtual void setCH(Integer position);
  virtual void setXY(double px, double py);
  virtual void needChar2Loc();
};
