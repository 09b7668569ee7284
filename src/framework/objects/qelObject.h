#pragma once
// The base of every persistent object drawn on a page (notes, boxes, links, scale items, records, school
// works...). Beside being a sprite it is bound to one record of its document's store, keeps the state
// that every object shares (class code, drawing layer, location, paint style, selection and the four
// restrictions) and answers the calls that the page view makes on every object. Kinds override the hooks
// they need.

#include "canvas/focusABLE.h"
#include "canvas/uiSprite.h"
#include "editing/styleABLE.h"
#include "graphics/paintStyle.h"
#include "store/ddArray.h"
#include "store/ddStuff.h"
#include "store/pClassID.h"

class gridSystem;
class qelList;
class qelView;
class uiEditor;
class uiList;

class qelObject : public uiSprite, public styleABLE, public focusABLE, public ddSerialNoticable {
 public:
  // The drawing layer in a layered list: higher layers are drawn later, in front. Kinds set it in their
  // constructors and never change it while the object is in a list.
  Integer category = 0;
  bool isSelected = false;
  // Nil until first asked for (myKind), then the stored code once bound.
  Ref<pClassID> kind;
  // Kinds that have a location make it in their constructors.
  Ref<bPoint> loc;
  Ref<ddStuff> stuff;
  Ref<ddID> privID;
  // One of the objects being dragged: no snap guides, no drop target.
  bool flyAround = false;
  bool flewedOver = false;
  bool dontSelect = false;
  bool dontDrag = false;
  WeakRef<qelView> myView;
  WeakRef<qelObject> myContainer;
  // Nil: the object has no paint style. Once bound it is the stored wrapper.
  Ref<paintStyle> paintInfo;
  bool dontClip = false;
  // Carries the four restrictions in the store; refreshed just before the store writes it.
  Ref<ddArray> saveRestrictionsID;
  bool dontQuestion = false;

  // =pID: binds to the record the identifier names; nil unbinds.
  virtual void setPID(const Ref<ddID>& id);
  virtual Ref<ddID> pID() const { return privID; }
  // Binds through a bag that exists already; nil changes nothing.
  virtual void pSTUFF(const Ref<ddStuff>& bag);
  // =selected: refused altogether while dontSelect is set.
  virtual void setSelected(bool on);
  virtual bool selected() const { return isSelected; }
  virtual Ref<pClassID> myKind();
  virtual void moveTo(double x, double y);
  virtual void recalcBounds() {}
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) override;
  Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) override;
  // Into the bag, the current values of the keys of this base part (dontQuestion, the paint) that the style
  // holds, for the styleExtractFor of a kind that knows its own keys. Answers the bag.
  Ref<someParams> styleExtractBaseFor(const someParams& style, const Ref<someParams>& bag);
  // Marks the record's rows dead and forgets the binding.
  virtual void linkNone();
  // Reads every stored field, or stores its current value as the default.
  virtual void linkStuff();
  virtual bool isTouchedBy(const Ref<bRect>& r);
  virtual bool isTouchedBy(const Ref<bPoint>& p);
  // Dead rows are not written when the document is saved.
  virtual void linkMarkDead(bool dead);
  // The identifiers of the records the object keeps: its own, then those of the objects it holds.
  virtual void heldRecords(std::vector<Ref<ddID>>& ids);
  // "<" identifier number ">"; "<>" while unbound.
  virtual String myName();
  virtual void orderToFront(const Ref<qelList>& list);
  virtual void dump(const String& prefix);
  virtual Ref<uiEditor> hasEditor() { return nullptr; }
  virtual Ref<qelObject> clone();
  virtual void becomes(const Ref<qelObject>& other);
  virtual bool dropAcceptable(const Ref<uiList>&) { return false; }
  virtual void dropReceive(const Ref<uiList>&, Integer) {}
  virtual void dropOver(bool over) { flewedOver = over; }
  // Copies the shared state, never the binding.
  virtual void beQelObject(const Ref<qelObject>& other);
  // Without a view the focus is refused.
  bool focusGetting(const Ref<uiEvent>& ev) override;
  void focusLoosing(const Ref<uiEvent>&) override {}
  void nextBlinking(const Ref<uiEvent>&, bool) override {}
  virtual Ref<qelObject> container() const { return myContainer.lock(); }
  // =container
  virtual void setContainer(const Ref<qelObject>& c) { myContainer = c; }
  bool isTemporary() override { return false; }
  // The guides other dragged objects snap to, and by which this one snaps: the corners of its bounds, or
  // with an editor the editor's middle and location.
  virtual void addSnapPoints(const Ref<gridSystem>& grid);
  // The editor after the given one: here the object's editor, or none after it.
  virtual Ref<uiEditor> hasNextEditor(const Ref<uiEditor>& after, bool withLabel);
  virtual void linkPaint();
  void prepareSerialize(const Ref<ddSerializable>& value) override;

  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  bool mouseWheel(const Ref<uiEvent>& ev, Integer dx, Integer dy) override;
  Ref<bRect> getBounds() override { return nullptr; }

 private:
  void readRestrictions();
};
