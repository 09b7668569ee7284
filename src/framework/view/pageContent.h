#pragma once
// What a page holds: its objects in drawing order (index 0 at the back), its selection, the identifier
// lists its record stores for both, whether the objects are built yet, and the table of a copy in
// progress (each source object to its clone). A page kind that defers its content leaves the stored
// objects unbuilt until their first use: most pages of a big document are never shown in a session, and
// their objects would hold most of its memory. A list never built is saved as it was read.
//
// The page owns it and gives it a host: the host reads the record, lends the store the identifiers name,
// builds the objects and gives them their view.

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "framework/objects/qelList.h"
#include "platform/Dictionary.h"
#include "store/ddArray.h"
#include "store/ddSerializable.h"

class ddDepot;
class ddStuff;
class qelObject;

// What a page's content asks of its page.
class pageContentHost {
 public:
  // The store the stored identifiers name; nil without one.
  virtual Ref<ddDepot> contentStore() const = 0;
  // Whether the content is left to its first use when the record lists objects.
  virtual bool contentDefers() const = 0;
  // The content was left to its first use.
  virtual void contentLeft() = 0;
  // Fills the objects from the stored identifiers.
  virtual void contentLoad() = 0;
  // The objects just built take their view.
  virtual void contentJoined() = 0;
  // One of the identifier lists is about to be written or dumped.
  virtual void contentWriting(const Ref<ddSerializable>& list) = 0;

 protected:
  ~pageContentHost() = default;
};

class pageContent : public ddSerialNoticable {
 public:
  explicit pageContent(pageContentHost& host);
  pageContent(const pageContent&) = delete;
  pageContent& operator=(const pageContent&) = delete;

  // The page's objects in drawing order. Content left to its first use is built at the first call,
  // whoever asks (the page drawn, searched, printed, changed); building is no change of the page.
  const Ref<qelList>& objects() const {
    // A content is never a const object (its page holds it): building from a const reader is building
    // on first use, which changes nothing the reader or a save sees.
    if (pending_) const_cast<pageContent*>(this)->build();
    return objects_;
  }
  // Another list becomes the objects, once what was to be built is built (so that a save writes what
  // the page held).
  void setObjects(const Ref<qelList>& list) {
    if (pending_) build();
    objects_ = list;
  }
  // Whether the list is the objects, built or not.
  bool holds(const uiSprite* list) const { return list && list == objects_.get(); }
  // The one way to ask a page whose objects are not built yet: `stored` may answer from the record
  // without building them (nullopt when it cannot); otherwise the objects are built and `built` answers.
  // For a step that answers nothing (answer<void>), `stored` tells whether it did the step.
  template <class T, class Stored, class Built>
  T answer(Stored&& stored, Built&& built) const {
    if constexpr (std::is_void_v<T>) {
      if (pending_ && stored()) return;
    } else if (pending_) {
      if (std::optional<T> known = stored()) return *std::move(known);
    }
    objects();
    return built();
  }
  // Runs the step now when the objects are built, else right after they are.
  void onceBuilt(std::function<void()> step);
  // Whether the objects being built were left to their first use (the document is then open, not
  // opening).
  bool buildingLate() const { return buildingLate_; }

  Ref<ddArray> contentID;
  Ref<qelList> selection;
  Ref<ddArray> selectionID;

  // The record's identifier lists (stored empty when missing, each telling `me`, this content as its page
  // holds it, before it is written) and fresh objects, layered when asked, with an empty selection and
  // clone table.
  void read(ddStuff& stuff, const Ref<ddSerialNoticable>& me, bool layered);
  // Builds the objects now, or leaves them to their first use when the host defers them and the record
  // lists objects.
  void start();
  // Selects the objects the stored selection names.
  void loadSelection();
  // Fills the identifier list about to be written from the objects or the selection; a list never built
  // is left as it was read.
  void writeList(const Ref<ddSerializable>& list);
  void prepareSerialize(const Ref<ddSerializable>& value) override { host_.contentWriting(value); }

  // --- The table of a copy in progress: each source object to its clone
  Ref<Dictionary> contentCloning;
  void clearClones() { contentCloning = make<Dictionary>(); }
  void registerClone(const Ref<qelObject>& source, const Ref<qelObject>& clone);
  // The copy registered for source, of its kind; nil when source was not cloned.
  Ref<qelObject> contentCloneReplace(const Ref<qelObject>& source) const;
  // The copy registered for source as the table holds it, for a caller that tells its kind itself.
  Ref<Object> contentCloneHeld(const Ref<qelObject>& source) const;

 private:
  pageContentHost& host_;
  Ref<qelList> objects_;
  bool pending_ = false;
  bool buildingLate_ = false;
  // The steps onceBuilt keeps for the build.
  std::vector<std::function<void()>> afterBuild_;
  void build();
};
