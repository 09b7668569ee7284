/*
 * Builds the list of quiz questions as small entries that point by number into groups_ and pages_,
 * and makes a question object only when its place is asked for. Listing runs from the outside in:
 * startGroup, then startPage, then addBuilt or addStored for each question. made_ runs parallel to
 * entries_ by place, so reorder moves both alike.
 */
#include "study/cards/questionList.h"

#include <stdexcept>
#include <utility>

#include "editing/uiTextEditor.h"
#include "foundation/firstSeenNumbers.h"
#include "framework/objects/qelObject.h"
#include "study/cards/questContext.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovView.h"

void questionList::clear() {
  groups_.clear();
  pages_.clear();
  pageStarted_ = nullptr;
  pageTaken_ = false;
  entries_.clear();
  made_.clear();
}

const Ref<questContext>& questionList::operator[](size_t i) const {
  // Growing made_ may move its elements, so a reference returned before more questions were listed
  // is not to be kept.
  if (made_.size() != entries_.size()) made_.resize(entries_.size());
  Ref<questContext>& q = made_[i];
  if (!q) {
    const entry& e = entries_[i];
    const Ref<uiTextEditor> editor = e.object ? cast<uiTextEditor>(e.object->hasEditor()) : nullptr;
    q = make<questContext>(groups_[e.group], pages_[e.page], e.object, editor);
    q->storedObject = e.number;
  }
  return q;
}

const Ref<questContext>& questionList::at(size_t i) const {
  if (i >= entries_.size()) throw std::out_of_range("questionList::at");
  return (*this)[i];
}

void questionList::startGroup(const Ref<trovGroupView>& group) {
  groups_.push_back(group);
}

void questionList::startPage(const Ref<trovView>& page) {
  pageStarted_ = page;
  pageTaken_ = false;
}

void questionList::takePage() {
  // A page without questions takes no place: starting A, then B, and adding two questions to B
  // leaves pages_ with B alone and both entries at page 0.
  if (pageTaken_) return;
  pages_.push_back(pageStarted_);
  pageTaken_ = true;
}

void questionList::addBuilt(Ref<qelObject> object) {
  takePage();
  // A group must have been started, as the place is the last one: with none, size() - 1 would wrap
  // round.
  entries_.push_back({std::move(object), 0, uint32_t(groups_.size() - 1), uint32_t(pages_.size() - 1)});
}

void questionList::addStored(Integer number) {
  takePage();
  entries_.push_back({nullptr, number, uint32_t(groups_.size() - 1), uint32_t(pages_.size() - 1)});
}

std::vector<uint32_t> questionList::pageNumbers() const {
  // A page listed twice (by two page objects, or in two indexes) is still one page.
  firstSeenNumbers numbers(pages_.size());
  std::vector<uint32_t> ofPlace(pages_.size());
  for (size_t p = 0; p < pages_.size(); ++p) ofPlace[p] = numbers.numberOf(pages_[p].get());
  std::vector<uint32_t> out;
  out.reserve(entries_.size());
  for (const entry& e : entries_) out.push_back(ofPlace[e.page]);
  return out;
}

void questionList::reorder(const std::vector<uint32_t>& order) {
  std::vector<entry> ordered;
  ordered.reserve(entries_.size());
  // Each entry is moved out, so a place named twice in order would give an emptied entry the
  // second time. An order of 2, 0, 1 puts the third question first.
  for (uint32_t from : order) ordered.push_back(std::move(entries_[from]));
  entries_ = std::move(ordered);
  if (made_.empty()) return;
  std::vector<Ref<questContext>> madeOrdered;
  madeOrdered.reserve(made_.size());
  for (uint32_t from : order) madeOrdered.push_back(std::move(made_[from]));
  made_ = std::move(madeOrdered);
}
