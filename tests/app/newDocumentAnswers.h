#pragma once
// The new-document dialog answered without a window: each question takes the next queued answer (a
// project template's file, a blank kind, or nil for Cancel); with none queued it answers the blank
// document. The bags asked with are kept for the tests to read the dates; a due date queued beside an answer
// is the one the pupil typed in the dialog.

#include <deque>
#include <functional>
#include <vector>

#include "foundation/bDate.h"
#include "foundation/someParams.h"
#include "platform/Variant.h"
#include "study/document/globTROV.h"
#include "support/testSupport.h"

class NewDocumentAnswers {
 public:
  std::deque<Variant> answers;
  // The due date typed with each answer, in order; none queued leaves the dialog's own.
  std::deque<Ref<bDate>> dueDates;
  std::vector<Ref<someParams>> asked;

 private:
  template <class T>
  using Keep = testSupport::Restore<T>;
  Keep<std::function<Ref<Object>()>> maker{globTROV::makeNewProjectDialog, [] { return make<Object>(); }};
  Keep<Ref<Object>> dialog{globTROV::newProjectDialog, nullptr};
  Keep<decltype(globTROV::fillProjectChoices)> fill{globTROV::fillProjectChoices, nullptr};
  Keep<decltype(globTROV::askDialog)> ask{
      globTROV::askDialog,
      [this](const Ref<Object>&, const Ref<uiEvent>&, const String&, const Ref<someParams>& bag) {
        asked.push_back(bag);
        Variant answer = Variant(Integer(2));
        if (!answers.empty()) {
          answer = answers.front();
          answers.pop_front();
        }
        if (!dueDates.empty()) {
          if (auto due = bag->Lookup("DATEEND", Variant()).objectAs<bDate>()) due->becomes(dueDates.front());
          dueDates.pop_front();
        }
        bag->setValue("OK", Variant(!answer.isNil()));
        if (!answer.isNil()) bag->setValue("type", answer);
        return bag;
      }};
};
