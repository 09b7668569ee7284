#pragma once
// What a page holds: its objects in drawing order (index 0 at the back), its selection, the identifier
// lists its record stores for both, whether the objects are built yet, and the table of a copy in
// progress (each source object to its clone). A page kind that defers its content leaves the stored
// objects unbuilt until their first use: most pages of a big document are never shown in a session, and
// their objects would hold most of its memory. A list never built is saved as it was read.
//
// The page view is its owner: it reads the record, lends the store the identifiers name and gives the
// built objects their view.

#include <functional>
#include <optional>
#include <vector>

#include "framework/objects/qelList.h"
#include "platform/Dictionary.h"
#include "store/ddArray.h"
#include "store/ddSerializable.h"

class ddDepot;
class ddStuff;
class qelObject;

class pageContent : public ddSerialNoticable {
 public:
  pageContent();

  // The page's objects in drawing order. A page kind that defers its content builds it at the first call
  // (the page drawn, searched, printed, changed).
  const Ref<qelList>& content() {
    if (contentPending_) buildContent();
    return content_;
  }
  // The same for a reader that cannot build, on a page kind that builds at once; asked of content still to
  // be built, it raises std::logic_error.
  const Ref<qelList>& content() const;
  // Another list becomes the content, once what was to be built is built (so that a save writes what the
  // page held): the owner's one holder of it, which the layer reads too.
  void setContent(const Ref<qelList>& list) {
    if (contentPending_) buildContent();
    content_ = list;
  }
  // Whether the list is the content, built or not.
  bool isContentList(const uiSprite* list) const { return list && list == content_.get(); }
  // While the content is not built, `stored` may answer from the record without building it (nullopt when
  // it cannot); otherwise `built` answers, from the objects.
  template <class T>
  T answerUnbuilt(const std::function<std::optional<T>()>& stored, const std::function<T()>& built) {
    if (contentPending_)
      if (std::optional<T> answer = stored()) return *std::move(answer);
    return built();
  }
  // Runs the step now when the content is built, else right after it is.
  void onceBuilt(std::function<void()> step);
  // Whether the content is still to be built; for the tests, which watch a page stay unbuilt.
  bool contentPending() const { return contentPending_; }
  Ref<ddArray> contentID;
  Ref<qelList> selection;
  Ref<ddArray> selectionID;
  Ref<Dictionary> contentCloning;

  // Fills content from the stored identifiers; nothing in the base.
  virtual void loadContent() {}
  // Whether construct leaves the content to its first use (a page read with objects); no in the base.
  virtual bool defersContent() const { return false; }
  // In construct, for content left to its first use.
  virtual void contentDeferred() {}
  // Whether the content being built was left by construct (the document is then open, not opening).
  bool buildingLate() const { return buildingLate_; }
  virtual void loadSelection();
  void prepareSerialize(const Ref<ddSerializable>& value) override;

  // --- Clone table (pageContent.cpp)
  virtual void contentClonePrepare();
  virtual void contentCloneRegister(const Ref<qelObject>& source, const Ref<qelObject>& clone);
  virtual Ref<qelObject> contentCloneReplace(const Ref<qelObject>& source);
  // The copy registered for source as the table holds it, for a caller that tells its kind itself; nil
  // when source was not cloned.
  Ref<Object> contentCloneHeld(const Ref<qelObject>& source) const;
  virtual void contentCloneUpdate();

 protected:
  // The record's identifier lists (stored empty when missing, each telling `me` before it is written) and
  // a fresh content, layered when asked, with an empty selection and clone table.
  void contentRead(ddStuff& stuff, const Ref<ddSerialNoticable>& me, bool layered);
  // Builds the content now, or leaves it to its first use when the page kind defers it and the record
  // lists objects.
  void contentStart();
  // The store the stored identifiers name; nil without one.
  virtual Ref<ddDepot> contentStore() const = 0;
  // The objects just built take the owner as their view.
  virtual void contentJoined() = 0;

 private:
  Ref<qelList> content_;
  bool contentPending_ = false;
  bool buildingLate_ = false;
  // The steps onceBuilt keeps for the build.
  std::vector<std::function<void()>> afterBuild_;
  // The content's objects from the stored identifiers, given this view, and the stored selection.
  void buildContent();
};
