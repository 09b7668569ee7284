#include "study/cards/globGame.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "editing/uiTextEditor.h"
#include "foundation/firstSeenNumbers.h"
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
#include "study/cards/questionList.h"
#include "study/cards/storedObjects.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "study/records/qelField.h"
#include "text/textObj.h"

namespace globGame {

void listOfIndexes(const Ref<uiEvent>& ev, std::vector<Ref<trovGroupView>>& list) {
  list.clear();
  Ref<qelDocument> doc = ev ? undos::getDocument(ev) : Ref<qelDocument>();
  auto* pages = dynamic_cast<globTROV::studyPagesABLE*>(doc.get());
  Ref<trovGroupView> top = pages ? pages->studyContentIndex() : Ref<trovGroupView>();
  if (!top || !top->content().objects()) return;
  for (const Ref<uiSprite>& entry : top->content().objects()->spList) {
    if (auto o = cast<trovViewObject>(entry))
      if (auto index = cast<trovGroupView>(o->cocoonedView)) list.push_back(index);
    Wait::backgroundYield();
  }
}

namespace {
// The text of the object's editor when the object may ask a question: its editor is a text editor, and
// the object is neither kept out of the quiz nor a hidden field; nil otherwise. Whether the text holds
// anything is asked of many objects at once. Tested on every object of the quiz's pages: no reference is
// taken until one asks.
const textObj* questionText(qelObject* o) {
  if (!o || o->dontQuestion) return nullptr;
  if (const qelField* field = kindCast<qelField>(o); field && field->hidden) return nullptr;
  const Ref<uiEditor> editor = o->hasEditor();
  const uiTextEditor* ed = kindCast<uiTextEditor>(editor.get());
  return ed ? ed->src.get() : nullptr;
}

// The objects of a run of pages that ask a question if their text holds anything, in order: the texts are
// looked at together once the run is long enough, then the questions go into the list. The pages and
// objects are held meanwhile; a text is held by its object's editor, or by the store for a page not built.
class pendingQuestions {
 public:
  explicit pendingQuestions(questionList& questions) : questions_(questions) {}
  // A page of the index: its objects come next.
  void startPage(const Ref<trovView>& page) {
    if (texts_.size() >= enough) flush();
    pages_.push_back(page);
  }
  void addBuilt(const textObj* text, const Ref<uiSprite>& object) {
    add(text, Ref<qelObject>(std::static_pointer_cast<qelObject>(object.shared())), 0);
  }
  void addStored(const textObj* text, Integer number) { add(text, nullptr, number); }
  // The questions held put into the list; every page held has had all its objects.
  void flush() {
    storedObjects::holdsTexts(texts_, held_);
    size_t startedPage = pages_.size();
    for (size_t i = 0; i < texts_.size(); ++i) {
      if (!held_[i]) continue;
      pending& q = pending_[i];
      if (q.page != startedPage) {
        startedPage = q.page;
        questions_.startPage(pages_[startedPage]);
      }
      if (q.built)
        questions_.addBuilt(std::move(q.built));
      else
        questions_.addStored(q.number);
      ++added_;
      Wait::backgroundYield();
    }
    texts_.clear();
    pending_.clear();
    pages_.clear();
  }
  // The questions put into the list since the count was last taken.
  Integer takeCount() { return std::exchange(added_, 0); }

 private:
  // About the objects of a few dozen pages: what they read stays in the nearest cache between passes.
  static constexpr size_t enough = 64;
  struct pending {
    Ref<qelObject> built;
    Integer number;
    size_t page;
  };
  void add(const textObj* text, Ref<qelObject> built, Integer number) {
    texts_.push_back(text);
    pending_.push_back({std::move(built), number, pages_.size() - 1});
  }
  questionList& questions_;
  std::vector<Ref<trovView>> pages_;
  std::vector<const textObj*> texts_;
  std::vector<pending> pending_;
  std::vector<bool> held_;
  Integer added_ = 0;
};
}  // namespace

void listOfQuestions(const std::vector<Ref<trovGroupView>>& indexes, std::vector<Integer>& pagesByIndex,
                     std::vector<Integer>& questByIndex, questionList& questions) {
  questions.clear();
  std::unique_ptr<storedObjects::reader> reader;
  const ddDepot* readerStore = nullptr;
  pagesByIndex.assign(indexes.size(), 0);
  questByIndex.assign(indexes.size(), 0);
  pendingQuestions asking(questions);
  for (size_t i = 0; i < indexes.size(); ++i) {
    const Ref<trovGroupView>& group = indexes[i];
    questions.startGroup(group);
    Integer pageCount = 0;
    if (group && group->content().objects()) {
      for (const Ref<uiSprite>& entry : group->content().objects()->spList) {
        auto holder = kindCast<trovViewObject>(entry.get());
        // A page object that holds no page (a damaged record) is no page of the quiz.
        if (!holder || !holder->cocoonedView) continue;
        const Ref<trovView>& page = holder->cocoonedView;
        ++pageCount;
        asking.startPage(page);
        // A page not built is read from its records where they tell its objects.
        page->content().answer<void>(
            [&] {
              Ref<ddDepot> store = page->privID ? page->privID->dd.lock() : Ref<ddDepot>();
              if (!store) return false;
              if (!reader || readerStore != store.get()) {
                reader = std::make_unique<storedObjects::reader>(store,
                                                                 storedObjects::reader::keeping::answersOnly);
                readerStore = store.get();
              }
              std::optional<std::span<const storedObjects::object>> stored = reader->read(page);
              if (!stored) return false;
              for (const storedObjects::object& o : *stored)
                if (!o.keptOutOfQuiz && o.mainText >= 0) asking.addStored(o.mainStored, o.number);
              return true;
            },
            [&] {
              if (const Ref<qelList>& objects = page->content().objects())
                for (const Ref<uiSprite>& s : objects->spList)
                  if (const textObj* text = questionText(kindCast<qelObject>(s.get())))
                    asking.addBuilt(text, s);
            });
        Wait::backgroundYield();
      }
    }
    asking.flush();
    pagesByIndex[i] = pageCount;
    questByIndex[i] = asking.takeCount();
    Wait::backgroundYield();
  }
}

void listOfQuestions(const std::vector<Ref<trovGroupView>>& indexes, std::vector<Integer>& pagesByIndex,
                     std::vector<Integer>& questByIndex, std::vector<Ref<questContext>>& questions) {
  questionList listed;
  listOfQuestions(indexes, pagesByIndex, questByIndex, listed);
  questions.assign(listed.begin(), listed.end());
}

namespace {
// The order of the shuffle with style, as the places the questions come from: the framework's shuffle,
// then the passes. A question is known here by its page's number only (0 up, one per page).
std::vector<uint32_t> styledOrder(const std::vector<uint32_t>& pageOfPlace) {
  const size_t count = pageOfPlace.size();
  std::vector<uint32_t> shuffled(count);
  for (size_t i = 0; i < count; ++i) shuffled[i] = uint32_t(i);
  // The framework's shuffle: every permutation equally likely, from the shared random source.
  Random& random = Random::shared();
  for (size_t k = count; k > 1; --k)
    std::swap(shuffled[k - 1], shuffled[size_t(random.InRange(0, Integer(k - 1)))]);
  if (count < 2) return shuffled;
  uint32_t pageCount = 0;
  for (uint32_t page : pageOfPlace) pageCount = std::max(pageCount, page + 1);
  // Positions before i are placed for good; the rest is a queue whose front is position i, and a
  // question put back "at the end" goes to its back. The last question is never examined.
  const size_t n = count - 1;
  std::deque<uint32_t> rest(shuffled.begin(), shuffled.end());
  std::vector<uint32_t> placed;
  placed.reserve(count);
  // Questions still in the queue, per page; the pages with some left, so that opening a pass costs the
  // pages left, not the questions.
  std::vector<Integer> left(pageCount, 0);
  for (uint32_t page : pageOfPlace) ++left[page];
  std::vector<uint32_t> pagesLeft;
  for (uint32_t page = 0; page < pageCount; ++page)
    if (left[page] > 0) pagesLeft.push_back(page);
  std::vector<char> pending(pageCount, 0);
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
    const uint32_t page = pageOfPlace[q];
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
  return placed;
}
}  // namespace

void shakeTheListWithStyle(std::vector<Ref<questContext>>& questions) {
  std::unordered_map<const trovView*, uint32_t> numbers;
  std::vector<uint32_t> pageOf(questions.size());
  for (size_t i = 0; i < questions.size(); ++i)
    pageOf[i] = numbers.try_emplace(questions[i]->view.get(), uint32_t(numbers.size())).first->second;
  std::vector<Ref<questContext>> ordered;
  ordered.reserve(questions.size());
  for (uint32_t q : styledOrder(pageOf)) ordered.push_back(std::move(questions[q]));
  questions = std::move(ordered);
}

void shakeTheListWithStyle(questionList& questions) {
  questions.reorder(styledOrder(questions.pageNumbers()));
}

}  // namespace globGame
