#pragma once
// One record of a card page: its fields in card order, stored as the list of their identifiers under
// "CONTENT" and rebuilt from it on opening through the view's object factory. It reads and writes values
// by field label, copies itself whole or as an empty record of the same form, and passes the container
// chain and the visit start down to its fields. It draws nothing: the page's decorator lays its card out.

#include <functional>

#include "framework/objects/qelObject.h"

class qelField;
class qelList;
class uiEditor;

class qelRecord : public qelObject {
 public:
  qelRecord();

  Ref<bRect> bounds;
  // Refilled from content just before it is written.
  Ref<ddArray> contentID;
  Ref<qelList> content;
  // The record opener an index page lends; none otherwise.
  Ref<uiEditor> indexEditor;

  using qelObject::becomes;
  // Takes the other's object state and bounds, and appends copies of its fields after its own.
  virtual void becomes(const Ref<qelRecord>& other);
  // A record of the same form: the template copies of the fields, the bounds, nothing else.
  virtual Ref<qelRecord> cloneTemplate();
  // =value: the first field of that label only; nothing when none.
  virtual void setValue(const String& label, const String& value);
  // The first field of that label's value; "" when none.
  virtual String value(const String& label);
  virtual void startSession(const Ref<uiEvent>& ev);
  // The first field whose whole label equals the text without regard to case.
  virtual Ref<qelField> findField(const String& label);

  void draw(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&) override {}
  void mouseUpDouble(const Ref<uiEvent>&, const Ref<uiEvent>&) override {}
  Ref<bRect> getBounds() override { return bounds; }
  Ref<pClassID> myKind() override;
  void moveTo(double, double) override {}
  void recalcBounds() override {}
  void styleApply(const Ref<uiEvent>&, const Ref<someParams>&) override {}
  Ref<someParams> styleExtract(const Ref<uiEvent>&, const Ref<someParams>&) override { return nullptr; }
  void linkStuff() override;
  void dump(const String& indent) override;
  Ref<uiEditor> hasEditor() override { return indexEditor; }
  Ref<qelObject> clone() override;
  // =container: unless given itself, takes it and becomes its fields' container.
  void setContainer(const Ref<qelObject>& c) override;
  // Its own record and its members'.
  void heldRecords(std::vector<Ref<ddID>>& ids) override;
  void prepareSerialize(const Ref<ddSerializable>& value) override;

  // The binding that records and stacks share: binds "CONTENT" of the owner's record and appends a member
  // for each stored identifier that the view's factory makes, bound to its own record. An identifier of
  // the owner or of an object whose binding is under way (an ancestor), an identifier listed twice, and a
  // member that cannot live in the owner (accepts answers false) are skipped, so that no damaged file can
  // make the binding loop. With fillFromList, an empty stored list instead gives identifiers to the
  // members already in the list. False, after a trace and the error beep, without a view.
  static bool bindContent(qelObject& owner, Ref<ddArray>& contentID, const Ref<qelList>& content,
                          bool fillFromList, const String& who,
                          const std::function<bool(const Ref<qelObject>&)>& accepts);
  // The trace line of the owner followed by each member's with the indent doubled.
  static void dumpContent(qelObject& owner, const Ref<qelList>& content, const String& indent);
};
