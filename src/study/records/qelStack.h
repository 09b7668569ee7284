#pragma once
// The record stack of a card page: its records in order, stored as the list of their identifiers under
// "CONTENT" and rebuilt from it on opening through the view's object factory. It finds fields and values
// by label over its records and passes the visit start and the container chain down. It draws nothing.

#include "framework/objects/qelObject.h"

class qelField;
class qelList;

class qelStack : public qelObject {
 public:
  qelStack();

  Ref<qelList> content;
  // Refilled from content just before it is written.
  Ref<ddArray> contentID;

  virtual void indexShow() {}
  virtual void startSession(const Ref<uiEvent>& ev);
  // The first value of that label that is not empty, records in order; "" when none.
  virtual String value(const String& label);
  virtual Ref<qelField> findField(const String& label);

  // Never called on a stack: it only traces.
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  Ref<pClassID> myKind() override;
  void moveTo(double, double) override {}
  void recalcBounds() override {}
  // Without a view nothing is read: a trace and the error beep.
  void linkStuff() override;
  void dump(const String& indent) override;
  Ref<uiEditor> hasEditor() override { return nullptr; }
  // =container: the stack keeps none; unless given itself, it becomes its records' container.
  void setContainer(const Ref<qelObject>& c) override;
  // Its own record and its members'.
  void heldRecords(std::vector<Ref<ddID>>& ids) override;
  void prepareSerialize(const Ref<ddSerializable>& value) override;
};
