#pragma once
// The planner settings dialog: the school year's two dates (the date-range dialog's fields, checks and
// answers) and the names of the planner's first ten subjects, each shown with its colour swatch. The
// caller's catalog is only read: the answer "changedKB" is a new catalog that holds the names as edited,
// an emptied field keeping the subject's former name.
//
// Keys of the bag besides the date-range dialog's: "kbCatalog" (in, the planner's catalog) and
// "changedKB" (out).

#include <array>
#include <vector>

#include "dialogs/dialogDateRange.h"

class subjectNamesABLE;

class dialogAgendaSettings : public dialogDateRange {
 public:
  // Titled with the text of "AgendaSettings".
  static Ref<dialogAgendaSettings> create();

  // The subject fields, top to bottom.
  std::array<Ref<uiField>, 10> matterName;
  // The catalog of the current opening, and its names as edited, one per subject shown.
  Ref<Object> thisCatalog;
  std::vector<String> thisNames;

  Ref<someParams> askUser(const Ref<uiEvent>& ev, const Ref<someParams>& params) override;
  void constructPanel() override;
  void answersIntoTransitData() override;
  void constructGridlines() override;
  // No field takes the focus: the first Tab goes to the start date.
  void focusToEditor(const Ref<uiEvent>& ev) override;
  void adaptWindowResized(const Ref<bRect>& bounds) override;

  virtual void addMatterFields(const Ref<btnGroup>& group, Integer width, Integer topSpace);

  // The subject fields' text size, their width as built, and the widest they grow to for a long name.
  static constexpr Integer subjectTextSize = 16;
  static constexpr Integer subjectFieldWidth = 254;
  static constexpr Integer widestSubjectField = 480;
  virtual void addCentralGroup();
};
