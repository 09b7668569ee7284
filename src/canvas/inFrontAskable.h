#pragma once
// A member of a button row that may ask to be drawn after all the others, on top of its neighbours (a
// panel tab whose picture overlaps them).

class inFrontAskable {
 public:
  virtual ~inFrontAskable() = default;
  virtual bool asksToBeInFront() const = 0;
  virtual void setAskingToBeInFront(bool inFront) = 0;
};
