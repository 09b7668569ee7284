#pragma once
// The quiz's list of questions, kept small: each question is its index, its page and its object (or the
// object's identifier number while the page is not built), and its question object is made the first time
// someone asks for it. A quiz lists every question of its indexes but shows only a few: those few are
// made, the rest cost a small entry each.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/Object.h"

class qelObject;
class questContext;
class trovGroupView;
class trovView;

class questionList {
 public:
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear();

  // The question at that place: made on first asking, the same object after.
  const Ref<questContext>& operator[](size_t i) const;
  // As [], past the last throwing out_of_range.
  const Ref<questContext>& at(size_t i) const;
  const Ref<questContext>& front() const { return at(0); }
  const Ref<questContext>& back() const { return at(size() - 1); }

  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Ref<questContext>;
    using difference_type = std::ptrdiff_t;
    using pointer = const Ref<questContext>*;
    using reference = const Ref<questContext>&;
    iterator() = default;
    iterator(const questionList* list, size_t at) : list_(list), at_(at) {}
    reference operator*() const { return (*list_)[at_]; }
    pointer operator->() const { return &(*list_)[at_]; }
    iterator& operator++() {
      ++at_;
      return *this;
    }
    iterator operator++(int) {
      iterator was = *this;
      ++at_;
      return was;
    }
    bool operator==(const iterator& other) const { return at_ == other.at_; }

   private:
    const questionList* list_ = nullptr;
    size_t at_ = 0;
  };
  iterator begin() const { return {this, 0}; }
  iterator end() const { return {this, size()}; }

  // --- Listing: the index and the page of the questions added next, then each question.
  void startGroup(const Ref<trovGroupView>& group);
  void startPage(const Ref<trovView>& page);
  // A question of a built page: its object, whose text editor gives the answer.
  void addBuilt(Ref<qelObject> object);
  // A question of a page not built: its object's identifier number.
  void addStored(Integer number);

  // The page of each question, as a number shared by the questions of one page and by no other, from 0
  // up without a gap.
  std::vector<uint32_t> pageNumbers() const;
  // The questions put in that order: entry i becomes the one that was at order[i], a permutation of the
  // places. Questions made already move with their places.
  void reorder(const std::vector<uint32_t>& order);

 private:
  struct entry {
    Ref<qelObject> object;
    Integer number = 0;
    uint32_t group = 0;
    uint32_t page = 0;
  };
  std::vector<Ref<trovGroupView>> groups_;
  std::vector<Ref<trovView>> pages_;
  // Whether the page last started has its place in pages_ yet: it takes one with its first question.
  Ref<trovView> pageStarted_;
  bool pageTaken_ = false;
  std::vector<entry> entries_;
  // The question objects made so far, by place; empty until the first is asked for.
  mutable std::vector<Ref<questContext>> made_;
  void takePage();
};
