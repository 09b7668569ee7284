#pragma once
// What the planner page asks beyond itself: today's date, the pupil's answers to its three dialogs (the
// planner settings, a new school work, the dates of a work) and the state of a work seen from a day. The
// program answers with its clock, its dialogs and the works' own rule; a page is given the answers it asks
// when it is made, so that a test can give it answers of its own.

#include <memory>

#include "foundation/bDate.h"
#include "platform/Variant.h"

class kbCatalog;
class qelObject;
class someParams;

class agendaQuestions {
 public:
  virtual ~agendaQuestions() = default;
  // Nil for the clock's day.
  virtual Ref<bDate> today() = 0;
  // The planner settings dialog on copies of the dates; nil when cancelled.
  virtual Ref<someParams> askSettings(const Ref<bDate>& begin, const Ref<bDate>& end,
                                      const Ref<kbCatalog>& catalog, const String& title) = 0;
  // The new-project dialog, which edits the dates of the bag in place.
  virtual Variant askNewProject(const Ref<someParams>& bag) = 0;
  // The date-range dialog, which edits the two dates in place; nil when cancelled.
  virtual Ref<someParams> askDateRange(const Ref<bDate>& begin, const Ref<bDate>& end,
                                       const String& title) = 0;
  // The mark code of a content object seen from today, with its due day; below 0 for what is no work.
  virtual Integer workStatus(const Ref<qelObject>& obj, Integer today, Integer& dueDay) = 0;

  // The answers a page made from now on is given: the program's, unless a test put its own in their place.
  static std::shared_ptr<agendaQuestions>& given();
};

// The program's answers: the clock, the dialogs and the works' own rule. A stand-in overrides those it
// answers otherwise.
class agendaAnswers : public agendaQuestions {
 public:
  Ref<bDate> today() override;
  Ref<someParams> askSettings(const Ref<bDate>& begin, const Ref<bDate>& end, const Ref<kbCatalog>& catalog,
                              const String& title) override;
  Variant askNewProject(const Ref<someParams>& bag) override;
  Ref<someParams> askDateRange(const Ref<bDate>& begin, const Ref<bDate>& end, const String& title) override;
  // The work draws itself in the colours of its mark.
  Integer workStatus(const Ref<qelObject>& obj, Integer today, Integer& dueDay) override;
};
