#pragma once
// The vocabulary list of a workshop document, and the base of its hint list: word cards (the word, its
// variants, an explanation) over one stack, shown as an index of words and variants or one card at a
// time. A page loaded with no cards is filled from a heads list: entries "stem.count" separated by
// commas, each giving a card whose title and lines are message texts of keys made from the stem. The two
// kinds share one paper; each keeps one template record for the whole run.

#include <utility>
#include <vector>

#include "study/records/plixLiDBView.h"

class plixVocaView : public plixLiDBView {
 public:
  // A vocabulary page on the record the identifier names, with the arguments the workshop document gives.
  static Ref<plixVocaView> create(const Ref<ddID>& id);

  // One entry of a heads list: the stem (spaces kept) and its counts, 0 for any the entry lacks or that is
  // no number.
  struct head {
    String stem;
    std::vector<Integer> counts;
  };
  // The entries of the list in order, each with that many counts; an empty entry gives none.
  static std::vector<head> readHeads(const String& list, size_t counts);
  // The texts of the keys key + "1" ... key + n (n 0 or less: none), joined by carriage returns.
  static String headLines(const String& key, Integer n);

  void beforeFirstDraw(const Ref<uiEvent>& ev) override;
  void initTemplate() override;
  void loadDefaultContent() override;
  void ConstructorInitPaper() override;
  void ConstructorInitNavigators() override {}

  // Appends a card of the title and variant lines to the stack, without undo.
  virtual void loadDefaultRecord(const String& title, const String& text);

 protected:
  // A copy of the template's first record with these values given by label, stored and appended.
  void appendDefaultRecord(const std::vector<std::pair<String, String>>& values);
  // Makes the page's template the kind's shared list, first building its one record of text fields
  // (label tag, locked, minimum height) when the list is still empty.
  struct fieldRow {
    String tag;
    bool locked;
    Integer minimumHeight;
  };
  void takeTemplate(std::vector<Ref<qelRecord>>& shared, const std::vector<fieldRow>& rows);
};
