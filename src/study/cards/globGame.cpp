#include "study/cards/globGame.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "editing/uiTextEditor.h"
#include "foundation/kindCast.h"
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
#include "text/paragObj.h"
#include "text/textObj.h"
#include "text/textString.h"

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
// Whether the text holds anything: what its whole text would say, without the text made.
bool holdsText(const textObj& t) {
  // A second paragraph starts after the first one's end.
  if (t.chops.size() > 1) return true;
  if (t.chops.empty() || !t.chops[0]) return false;
  for (const Ref<textString>& run : t.chops[0]->tString)
    if (!run->tData().empty()) return true;
  return false;
}

// The object's text editor when it asks a question: a text editor holding some text, on an object
// neither kept out of the quiz nor a hidden field; nil otherwise. Tested on every object of the quiz's
// pages: no reference is taken until one asks.
Ref<uiTextEditor> gameQuestionEditor(qelObject* o) {
  if (!o || o->dontQuestion) return nullptr;
  if (const qelField* field = kindCast<qelField>(o); field && field->hidden) return nullptr;
  const Ref<uiEditor> editor = o->hasEditor();
  const uiTextEditor* ed = kindCast<uiTextEditor>(editor.get());
  if (!ed || !ed->src || !holdsText(*ed->src)) return nullptr;
  return Ref<uiTextEditor>(std::static_pointer_cast<uiTextEditor>(editor.shared()));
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
        auto holder = kindCast<trovViewObject>(entry);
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
            if (Ref<uiTextEditor> ed = gameQuestionEditor(kindCast<qelObject>(s.get()))) {
              questions.push_back(make<questContext>(
                  group, page, Ref<qelObject>(std::static_pointer_cast<qelObject>(s.shared())), ed));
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
  // Each page gets a number in the order its first question comes, and the queue holds places in the
  // shuffled list: a pass then costs small numbers moved, not references.
  std::unordered_map<const trovView*, uint32_t> numbers;
  std::vector<uint32_t> pageOf(questions.size());
  for (size_t i = 0; i < questions.size(); ++i)
    pageOf[i] = numbers.try_emplace(questions[i]->view.get(), uint32_t(numbers.size())).first->second;
  // Positions before i are placed for good; the rest is a queue whose front is position i, and a
  // question put back "at the end" goes to its back. The last question is never examined.
  const size_t n = questions.size() - 1;
  std::deque<uint32_t> rest;
  for (size_t i = 0; i < questions.size(); ++i) rest.push_back(uint32_t(i));
  std::vector<uint32_t> placed;
  placed.reserve(questions.size());
  // Questions still in the queue, per page; the pages with some left, so that opening a pass costs the
  // pages left, not the questions.
  std::vector<Integer> left(numbers.size(), 0);
  for (uint32_t page : pageOf) ++left[page];
  std::vector<uint32_t> pagesLeft;
  for (uint32_t page = 0; page < left.size(); ++page) pagesLeft.push_back(page);
  std::vector<char> pending(numbers.size(), 0);
  size_t pendingCount = 0;
  Integer passSize = -1;
  while (placed.size() < n) {
    if (pendingCount == 0) {
      size_t kept = 0;
      for (uint32_t page : pagesLeft)
        if (left[page] > 0) {
          pagesLeft[kept++] = page;
          pending[page] = 1;
        }
      pagesLeft.resize(kept);
      pendingCount = kept;
      passSize = Integer(pendingCount) - 1;
    }
    if (passSize == 0) break;
    const uint32_t q = rest.front();
    rest.pop_front();
    const uint32_t page = pageOf[q];
    if (pending[page]) {
      pending[page] = 0;
      --pendingCount;
      --left[page];
      placed.push_back(q);
    } else {
      rest.push_back(q);
    }
    Wait::backgroundYield();
  }
  for (uint32_t q : rest) placed.push_back(q);
  std::vector<Ref<questContext>> ordered;
  ordered.reserve(questions.size());
  for (uint32_t q : placed) ordered.push_back(std::move(questions[q]));
  questions = std::move(ordered);
}

}  // namespace globGame
