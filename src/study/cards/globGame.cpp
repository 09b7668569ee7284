#include "study/cards/globGame.h"

#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "editing/uiTextEditor.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelObject.h"
#include "framework/undo/undos.h"
#include "platform/Random.h"
#include "platform/Wait.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "study/cards/questContext.h"
#include "study/cards/storedObjects.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "study/records/qelField.h"

namespace globGame {

void listOfIndexes(const Ref<uiEvent>& ev, std::vector<Ref<trovGroupView>>& list) {
  list.clear();
  Ref<qelDocument> doc = ev ? undos::getDocument(ev) : Ref<qelDocument>();
  auto* pages = dynamic_cast<globTROV::studyPagesABLE*>(doc.get());
  Ref<trovGroupView> top = pages ? pages->studyContentIndex() : Ref<trovGroupView>();
  if (!top || !top->content()) return;
  for (const Ref<uiSprite>& entry : top->content()->spList) {
    if (auto o = cast<trovViewObject>(entry))
      if (auto index = cast<trovGroupView>(o->cocoonedView)) list.push_back(index);
    Wait::backgroundYield();
  }
}

namespace {
// The object's text editor when it asks a question: a text editor holding some text, on an object
// neither kept out of the quiz nor a hidden field; nil otherwise.
Ref<uiTextEditor> gameQuestionEditor(const Ref<qelObject>& o) {
  if (!o || o->dontQuestion) return nullptr;
  auto ed = cast<uiTextEditor>(o->hasEditor());
  if (!ed) return nullptr;
  if (auto field = cast<qelField>(o); field && field->hidden) return nullptr;
  return ed->text().empty() ? nullptr : ed;
}
}  // namespace

void listOfQuestions(const std::vector<Ref<trovGroupView>>& indexes, std::vector<Integer>& pagesByIndex,
                     std::vector<Integer>& questByIndex, std::vector<Ref<questContext>>& questions) {
  questions.clear();
  std::unique_ptr<storedObjects::reader> reader;
  const ddDepot* readerStore = nullptr;
  pagesByIndex.assign(indexes.size(), 0);
  questByIndex.assign(indexes.size(), 0);
  for (size_t i = 0; i < indexes.size(); ++i) {
    const Ref<trovGroupView>& group = indexes[i];
    Integer pageCount = 0;
    Integer questionCount = 0;
    if (group && group->content()) {
      for (const Ref<uiSprite>& entry : group->content()->spList) {
        auto holder = cast<trovViewObject>(entry);
        // A page object that holds no page (a damaged record) is no page of the quiz.
        Ref<trovView> page = holder ? holder->cocoonedView : Ref<trovView>();
        if (!page) continue;
        ++pageCount;
        // A page not built is read from its records where they tell its objects.
        std::optional<std::span<const storedObjects::object>> stored;
        if (page->contentPending()) {
          Ref<ddDepot> store = page->privID ? page->privID->dd.lock() : Ref<ddDepot>();
          if (store && (!reader || readerStore != store.get())) {
            reader = std::make_unique<storedObjects::reader>(store);
            readerStore = store.get();
          }
          if (store) stored = reader->read(page);
        }
        if (stored) {
          for (const storedObjects::object& o : *stored) {
            if (o.keptOutOfQuiz || o.mainText < 0 || reader->text(o, size_t(o.mainText)).empty()) continue;
            auto q = make<questContext>(group, page, nullptr, nullptr);
            q->storedObject = o.number;
            questions.push_back(std::move(q));
            ++questionCount;
            Wait::backgroundYield();
          }
        } else if (page->content()) {
          for (const Ref<uiSprite>& s : page->content()->spList) {
            auto o = cast<qelObject>(s);
            if (Ref<uiTextEditor> ed = gameQuestionEditor(o)) {
              questions.push_back(make<questContext>(group, page, o, ed));
              ++questionCount;
              Wait::backgroundYield();
            }
          }
        }
        Wait::backgroundYield();
      }
    }
    pagesByIndex[i] = pageCount;
    questByIndex[i] = questionCount;
    Wait::backgroundYield();
  }
}

void shakeTheListWithStyle(std::vector<Ref<questContext>>& questions) {
  // The framework's shuffle: every permutation equally likely, from the shared random source.
  Random& random = Random::shared();
  for (size_t k = questions.size(); k > 1; --k)
    std::swap(questions[k - 1], questions[size_t(random.InRange(0, Integer(k - 1)))]);
  if (questions.size() < 2) return;
  // Positions before i are placed for good; the rest is a queue whose front is position i, and a
  // question put back "at the end" goes to its back. The last question is never examined.
  const size_t n = questions.size() - 1;
  std::deque<Ref<questContext>> rest(questions.begin(), questions.end());
  std::vector<Ref<questContext>> placed;
  placed.reserve(questions.size());
  // Questions still in the queue, per page; a page leaves the table with its last question, so that
  // opening a pass costs the pages left, not the questions.
  std::unordered_map<const trovView*, Integer> left;
  for (const Ref<questContext>& q : questions) ++left[q->view.get()];
  std::unordered_set<const trovView*> pending;
  Integer passSize = -1;
  while (placed.size() < n) {
    if (pending.empty()) {
      for (const auto& [page, count] : left) pending.insert(page);
      passSize = Integer(pending.size()) - 1;
    }
    if (passSize == 0) break;
    Ref<questContext> q = std::move(rest.front());
    rest.pop_front();
    const trovView* page = q->view.get();
    if (pending.erase(page) > 0) {
      if (--left[page] == 0) left.erase(page);
      placed.push_back(std::move(q));
    } else {
      rest.push_back(std::move(q));
    }
    Wait::backgroundYield();
  }
  for (Ref<questContext>& q : rest) placed.push_back(std::move(q));
  questions = std::move(placed);
}

}  // namespace globGame
