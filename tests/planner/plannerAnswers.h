#pragma once
// Answers of a test to what the planner page asks (its clock, its three dialogs, a work's state): given to
// the pages made while they are held, or to one page already made, and taken back when they end. A question
// a test leaves unanswered is answered as it was before.

#include <functional>
#include <memory>
#include <utility>

#include "foundation/bDate.h"
#include "foundation/someParams.h"
#include "planner/agendaQuestions.h"
#include "planner/kbCatalog.h"
#include "planner/trovAgendaView.h"

namespace plannerAnswers {

struct Replies {
  std::function<Ref<bDate>()> today{};
  std::function<Ref<someParams>(const Ref<bDate>&, const Ref<bDate>&, const Ref<kbCatalog>&, const String&)>
      askSettings{};
  std::function<Variant(const Ref<someParams>&)> askNewProject{};
  std::function<Ref<someParams>(const Ref<bDate>&, const Ref<bDate>&, const String&)> askDateRange{};
  std::function<Integer(const Ref<qelObject>&, Integer, Integer&)> workStatus{};
};

class Given {
 public:
  // To the pages made from now on.
  explicit Given(Replies replies) : Given(agendaQuestions::given(), nullptr, std::move(replies)) {}
  // To one page already made.
  Given(const Ref<trovAgendaView>& page, Replies replies)
      : Given(page->questions, page, std::move(replies)) {}
  ~Given() {
    // A page that outlives the test asks the answers before it again.
    answers_->replies = Replies{};
    slot_ = answers_->before;
  }
  Given(const Given&) = delete;
  Given& operator=(const Given&) = delete;

 private:
  struct Answers final : agendaQuestions {
    Replies replies;
    std::shared_ptr<agendaQuestions> before;
    Ref<bDate> today() override { return replies.today ? replies.today() : before->today(); }
    Ref<someParams> askSettings(const Ref<bDate>& b, const Ref<bDate>& e, const Ref<kbCatalog>& c,
                                const String& title) override {
      return replies.askSettings ? replies.askSettings(b, e, c, title) : before->askSettings(b, e, c, title);
    }
    Variant askNewProject(const Ref<someParams>& bag) override {
      return replies.askNewProject ? replies.askNewProject(bag) : before->askNewProject(bag);
    }
    Ref<someParams> askDateRange(const Ref<bDate>& b, const Ref<bDate>& e, const String& title) override {
      return replies.askDateRange ? replies.askDateRange(b, e, title) : before->askDateRange(b, e, title);
    }
    Integer workStatus(const Ref<qelObject>& obj, Integer today, Integer& dueDay) override {
      return replies.workStatus ? replies.workStatus(obj, today, dueDay)
                                : before->workStatus(obj, today, dueDay);
    }
  };

  Given(std::shared_ptr<agendaQuestions>& slot, Ref<trovAgendaView> page, Replies replies)
      : slot_(slot), page_(std::move(page)), answers_(std::make_shared<Answers>()) {
    answers_->replies = std::move(replies);
    answers_->before = slot_;
    slot_ = answers_;
  }

  std::shared_ptr<agendaQuestions>& slot_;
  // Kept alive while its answers are in it.
  Ref<trovAgendaView> page_;
  std::shared_ptr<Answers> answers_;
};

}  // namespace plannerAnswers
