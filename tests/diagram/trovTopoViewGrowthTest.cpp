// The diagram page at scale: copying every box and link and pasting them, opening a page from its store,
// and a line size given to the whole selection and its undo, each costing what the page holds, not the
// page times the objects.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "diagram/trovLinkSupport.h"
#include "editing/bClipboard.h"
#include "foundation/someParams.h"
#include "framework/undo/undoStyle.h"
#include "framework/undo/undos.h"
#include "framework/view/resizer.h"
#include "graphics/paintStyle.h"
#include "platform/Strings.h"
#include "store/ddFIleUtils.h"
#include "store/pClassID.h"
#include "store/pTextPresenter.h"
#include "support/timeGrowth.h"

// The heap allocations made while a count is open: under the address sanitizer through its allocation
// hook, otherwise through this program's operator new.
namespace {
std::atomic<bool> growthCountingOn{false};
std::atomic<long> growthAllocations{0};

void growthCountOne() {
  if (growthCountingOn.load(std::memory_order_relaxed))
    growthAllocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
namespace {
void growthOnMalloc(const volatile void*, size_t) {
  growthCountOne();
}
void growthOnFree(const volatile void*) {}
bool growthHooked() {
  static const bool hooked = __sanitizer_install_malloc_and_free_hooks(growthOnMalloc, growthOnFree) != 0;
  return hooked;
}
}  // namespace
#else
void* operator new(std::size_t size) {
  growthCountOne();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
namespace {
bool growthHooked() {
  return true;
}
}  // namespace
#endif

namespace {
// The allocations job() makes.
long growthAllocationsOf(const std::function<void()>& job) {
  growthAllocations = 0;
  growthCountingOn = true;
  job();
  growthCountingOn = false;
  return growthAllocations.load();
}
}  // namespace

namespace {
// A link that counts its re-placings: the ends put on their boxes, and the rest drawn from the ends.
class growthCountingLink : public trovLink {
 public:
  static inline Integer endPlacings = 0;
  static inline Integer restDrawings = 0;
  static inline Integer clones = 0;
  void recalcFootPositions(bool snap) override {
    ++endPlacings;
    trovLink::recalcFootPositions(snap);
  }
  void recalcAllOtherPositions() override {
    ++restDrawings;
    trovLink::recalcAllOtherPositions();
  }
  // Its copies count too.
  Ref<qelObject> clone() override {
    ++clones;
    auto copy = make<growthCountingLink>();
    copy->Constructor(myView.lock(), nullptr);
    copy->becomes(Ref<trovLink>(selfRef(this)));
    return copy;
  }
};

// A box that counts its layouts; its copies are counting boxes too.
class growthCountingBox : public trovBox {
 public:
  static inline Integer layouts = 0;
  static inline Integer clones = 0;
  void recalcIntern() override {
    ++layouts;
    trovBox::recalcIntern();
  }
  Ref<qelObject> clone() override {
    ++clones;
    auto copy = make<growthCountingBox>();
    copy->Constructor(myView.lock(), "rect");
    copy->becomes(Ref<trovBox>(selfRef(this)));
    return copy;
  }
};

// A page whose links, as it reads them from the store, count their re-placings.
class growthCountingTopo : public trovTopoView {
 public:
  Ref<qelObject> newAnyObject(const Ref<pClassID>& code) override {
    if (!code || !sameText(code->k4, "LINK")) return trovTopoView::newAnyObject(code);
    auto link = make<growthCountingLink>();
    link->Constructor(selfRef(this), nullptr);
    return link;
  }
};

// A stored text that counts the layouts of its paragraphs.
class growthCountingText : public pTextPresenter {
 public:
  static inline Integer mostOfOneParagraph = 0;
  Integer layouts = 0;
  std::map<const paragObj*, Integer> laidOut;
  Ref<paragPresenter> paragRecalc(const Ref<paragObj>& p) override {
    ++layouts;
    mostOfOneParagraph = std::max(mostOfOneParagraph, ++laidOut[p.get()]);
    return pTextPresenter::paragRecalc(p);
  }
};

// Stored styled texts made as counting texts; the other values as the factory before it makes them.
class growthCountingFactory : public newInstanceCapable {
 public:
  Ref<newInstanceCapable> before;
  Variant newInstance(Integer code) override { return Variant(newValue(code).object); }
  ddMadeValue newValue(Integer code) override {
    if (code == 13) return ddMadeValue::of(make<growthCountingText>());
    return before ? before->newValue(code) : ddMadeValue{};
  }
};

// While it lives, the store reads its styled texts as counting texts.
struct growthCountingTexts {
  Ref<growthCountingFactory> factory = make<growthCountingFactory>();
  growthCountingTexts() { factory->before = ddFIleUtils::ddRegisterSerialFactory(13, factory); }
  ~growthCountingTexts() { ddFIleUtils::ddRegisterSerialFactory(13, factory->before); }
};

class DiagramGrowth : public linkTest::Links {
 protected:
  Ref<bClipboard> clip = make<bClipboard>();
  std::vector<Ref<trovBox>> boxes;
  // A page of n boxes on a grid and n links, link i joining box i to box 7i + 1.
  void page(int n) {
    topo->selectClear(ev);
    topo->content().objects()->removeAll();
    boxes.clear();
    for (int i = 0; i < n; ++i) {
      Ref<trovBox> b = place(160.0 * (i % 30), 110.0 * (i / 30));
      topo->contentObjectInsert(b, -1);
      write(b, "Box " + std::to_string(i), ev);
      boxes.push_back(b);
    }
    for (int i = 0; i < n; ++i)
      topo->contentObjectInsert(join(boxes[size_t(i)], boxes[size_t((i * 7 + 1) % n)]), -1);
  }
  // The same page with links that count their re-placings.
  void countingPage(int n) {
    page(n);
    const std::vector<Ref<uiSprite>> objects = topo->content().objects()->spList;
    for (const Ref<uiSprite>& s : objects)
      if (Ref<trovLink> plain = cast<trovLink>(s)) {
        auto l = make<growthCountingLink>();
        l->Constructor(topo, make<bPoint>(plain->foot[0]->loc->x, plain->foot[0]->loc->y));
        l->foot[1]->moveTo(plain->foot[1]->loc->x, plain->foot[1]->loc->y);
        topo->newIDforObject(l);
        l->footAttach(0, plain->linkedObjectRef[0]);
        l->footAttach(1, plain->linkedObjectRef[1]);
        l->recalcIntern(true);
        topo->contentObjectRemove(plain);
        topo->contentObjectInsert(l, -1);
      }
  }
  // A page of n counting boxes on a grid, of three styles and two lengths of text.
  std::vector<Ref<trovBox>> countingBoxes(int n) {
    topo->selectClear(ev);
    topo->content().objects()->removeAll();
    std::vector<Ref<trovBox>> sources;
    for (int i = 0; i < n; ++i) {
      auto b = make<growthCountingBox>();
      b->Constructor(topo, "rect");
      topo->newIDforObject(b);
      b->moveTo(160.0 * (i % 10), 110.0 * (i / 10));
      // Styles of other hook counts than the rectangle the copies start as.
      if (i % 3 != 0) {
        b->changeBoxStyle(i % 3 == 1 ? "decision" : "ellipse");
        b->recalcIntern();
      }
      topo->contentObjectInsert(b, -1);
      write(b, "Box " + std::to_string(i) + (i % 2 ? " with a longer text that wraps" : ""), ev);
      sources.push_back(b);
    }
    return sources;
  }
  // The same boxes joined by n counting links, link i joining box i to box 3i + 1, every other one curved.
  void countingBoxesAndLinks(int n) {
    const std::vector<Ref<trovBox>> sources = countingBoxes(n);
    for (int i = 0; i < n; ++i) {
      const Ref<trovBox>& from = sources[size_t(i)];
      const Ref<trovBox>& to = sources[size_t((i * 3 + 1) % n)];
      auto l = make<growthCountingLink>();
      l->Constructor(topo, make<bPoint>(from->loc->x, from->loc->y));
      l->foot[1]->moveTo(to->loc->x, to->loc->y);
      if (i % 2) {
        l->linkStyleName->text = "curve";
        l->updateLineStyle();
      }
      topo->newIDforObject(l);
      l->footAttach(0, from);
      l->footAttach(1, to);
      l->recalcIntern(true);
      topo->contentObjectInsert(l, -1);
    }
  }
  Integer links() const {
    Integer count = 0;
    for (const auto& s : topo->content().objects()->spList)
      if (cast<trovLink>(s)) ++count;
    return count;
  }
};
}  // namespace

TEST_F(DiagramGrowth, CopyingAndPastingEveryBoxAndLinkGrowsWithThePage) {
  // The size of the page copied. Before a timing of the same size the last paste is undone, which gives
  // back the page as it was copied, instead of building and copying the page again.
  int copied = 0;
  auto prepare = [&](int n) {
    if (copied == n) {
      undos::doUndo(ev);
      if (topo->content().objects()->uBound() == 2 * n - 1) return;
    }
    page(n);
    topo->selectAll(ev);
    topo->clipCopy(ev, clip);
    copied = n;
  };
  auto job = [&](int n) {
    topo->clipPaste(ev, clip);
    ASSERT_EQ(topo->content().objects()->uBound(), 4 * n - 1);
  };
  // Linear is about 4; a search of the page per pasted object about 16.
  EXPECT_TRUE(testSupport::growsLessThan(10.0, job, 200, prepare));
  // The pasted links hang on the pasted boxes.
  const Ref<trovLink> pasted = cast<trovLink>(topo->content().objects()->spList.back());
  ASSERT_TRUE(pasted);
  for (const Ref<trovBox>& end : pasted->linkedObjectRef) {
    ASSERT_TRUE(end);
    EXPECT_EQ(std::find(boxes.begin(), boxes.end(), end), boxes.end());
  }
}

TEST_F(DiagramGrowth, ACopyAndItsPasteDoEachCopysWorkOnceInProportionToThePage) {
  ASSERT_TRUE(growthHooked());
  // Copying every box and link and pasting them, counted at n and 4n boxes with as many links.
  struct Work {
    Integer copyClones = 0, pasteClones = 0;
    Integer copyLayouts = 0, pasteLayouts = 0;
    Integer copyPlacings = 0, pastePlacings = 0, pasteDrawings = 0;
    Integer copyRows = 0, pasteRows = 0;
    long copyAllocations = 0, pasteAllocations = 0;
  };
  auto work = [&](int n) {
    countingBoxesAndLinks(n);
    topo->selectAll(ev);
    Work w;
    auto count = [&](Integer& clones, Integer& layouts, Integer& placings, Integer& rows, long& allocations,
                     const std::function<void()>& job) {
      growthCountingBox::clones = growthCountingLink::clones = 0;
      growthCountingBox::layouts = 0;
      growthCountingLink::endPlacings = growthCountingLink::restDrawings = 0;
      const Integer before = doc->depot->rowCount();
      allocations = growthAllocationsOf(job);
      rows = doc->depot->rowCount() - before;
      clones = growthCountingBox::clones + growthCountingLink::clones;
      layouts = growthCountingBox::layouts;
      placings = growthCountingLink::endPlacings;
    };
    count(w.copyClones, w.copyLayouts, w.copyPlacings, w.copyRows, w.copyAllocations,
          [&] { topo->clipCopy(ev, clip); });
    count(w.pasteClones, w.pasteLayouts, w.pastePlacings, w.pasteRows, w.pasteAllocations,
          [&] { topo->clipPaste(ev, clip); });
    w.pasteDrawings = growthCountingLink::restDrawings;
    EXPECT_EQ(topo->content().objects()->uBound(), 4 * n - 1);
    return w;
  };
  // The first round also fills what the program keeps once for all (fonts, shared styles).
  work(25);
  const Work small = work(25), large = work(100);
  for (const auto& [w, n] : {std::pair{&small, 25}, std::pair{&large, 100}}) {
    SCOPED_TRACE(n);
    // One clone of each object for the clipboard and one of that for the page: the clipboard gives the
    // next paste copies of its own.
    EXPECT_EQ(w->copyClones, 2 * n);
    EXPECT_EQ(w->pasteClones, 2 * n);
    // The clipboard's copies are neither laid out nor placed, nor stored: only the pasted ones, once each,
    // where they go.
    EXPECT_EQ(w->copyLayouts, 0);
    EXPECT_EQ(w->copyPlacings, 0);
    EXPECT_EQ(w->copyRows, 0);
    EXPECT_EQ(w->pasteLayouts, n);
    EXPECT_EQ(w->pastePlacings, n);
    EXPECT_EQ(w->pasteDrawings, n);
  }
  // As many store rows for each pasted object, and allocations in proportion to the objects (linear is 4
  // and a little less, what the operation makes once being counted once).
  EXPECT_EQ(large.pasteRows, 4 * small.pasteRows);
  for (const auto& [part, a, b] : {std::tuple{"copy", small.copyAllocations, large.copyAllocations},
                                   std::tuple{"paste", small.pasteAllocations, large.pasteAllocations}}) {
    SCOPED_TRACE(part);
    ASSERT_GT(a, 0);
    const double growth = double(b) / double(a);
    EXPECT_GT(growth, 3.5) << a << " " << b;
    EXPECT_LT(growth, 4.3) << a << " " << b;
  }
}

TEST_F(DiagramGrowth, APasteOrADuplicatePlacesEachCopiedLinkOnceOnTheCopiesOfItsBoxes) {
  // A pasted or duplicated copy is placed once, where it goes; the clipboard's copy it is made from keeps
  // the state of its source.
  struct Case {
    const char* name;
    std::function<void()> copies;
    int placings;
  };
  const std::vector<Case> cases = {
      {"paste",
       [&] {
         topo->clipCopy(ev, clip);
         growthCountingLink::endPlacings = growthCountingLink::restDrawings = 0;
         topo->clipPaste(ev, clip);
       },
       1},
      {"duplicate",
       [&] {
         growthCountingLink::endPlacings = growthCountingLink::restDrawings = 0;
         topo->clipDuplicate(ev);
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int n : {25, 100}) {
      SCOPED_TRACE(n);
      countingPage(n);
      topo->selectAll(ev);
      c.copies();
      ASSERT_EQ(topo->content().objects()->uBound(), 4 * n - 1);
      // Once each, not once when cloned, again when bound and again when moved.
      EXPECT_EQ(growthCountingLink::restDrawings, n);
      EXPECT_EQ(growthCountingLink::endPlacings, n);
      // Each copy lies on the copies of its boxes as a clone of its source placed as often lies on the
      // source's boxes (where the ends overlap, a placing may turn the link's axis).
      const std::vector<Ref<uiSprite>> objects = topo->content().objects()->spList;
      for (size_t k = size_t(n); k < size_t(2 * n); ++k) {
        Ref<trovLink> copy = cast<trovLink>(objects[k + size_t(2 * n)]);
        Ref<trovLink> source = cast<trovLink>(cast<trovLink>(objects[k])->clone());
        ASSERT_TRUE(source && copy);
        for (int i = 0; i < c.placings; ++i) source->recalcIntern(true);
        EXPECT_EQ(copy->spatialConfig, source->spatialConfig);
        for (size_t e = 0; e < 2; ++e) {
          const Ref<trovBox>& box = copy->linkedObjectRef[e];
          ASSERT_TRUE(box);
          EXPECT_EQ(std::find(boxes.begin(), boxes.end(), box), boxes.end());
          const Ref<trovBox>& was = source->linkedObjectRef[e];
          EXPECT_DOUBLE_EQ(copy->foot[e]->loc->x - box->loc->x, source->foot[e]->loc->x - was->loc->x);
          EXPECT_DOUBLE_EQ(copy->foot[e]->loc->y - box->loc->y, source->foot[e]->loc->y - was->loc->y);
          EXPECT_EQ(copy->foot[e]->hookIndex, source->foot[e]->hookIndex);
          EXPECT_DOUBLE_EQ(copy->xyFoot[e]->x, copy->foot[e]->loc->x);
        }
        EXPECT_DOUBLE_EQ(copy->loc->x - copy->linkedObjectRef[0]->loc->x,
                         source->loc->x - source->linkedObjectRef[0]->loc->x);
      }
    }
  }
}

TEST_F(DiagramGrowth, APasteOrADuplicateLaysOutEachCopiedBoxOnceWhereItGoes) {
  struct Case {
    const char* name;
    std::function<void()> copies;
  };
  const std::vector<Case> cases = {
      {"paste",
       [&] {
         topo->clipCopy(ev, clip);
         growthCountingBox::layouts = 0;
         topo->clipPaste(ev, clip);
       }},
      {"duplicate",
       [&] {
         growthCountingBox::layouts = 0;
         topo->clipDuplicate(ev);
       }},
  };
  // The figures of a layout, which a copy laid out late must share with one laid out at every step.
  auto expectSameLayout = [](const trovBox& late, const trovBox& eager) {
    EXPECT_EQ(late.bounds->x(), eager.bounds->x());
    EXPECT_EQ(late.bounds->y(), eager.bounds->y());
    EXPECT_EQ(late.bounds->w(), eager.bounds->w());
    EXPECT_EQ(late.bounds->h(), eager.bounds->h());
    EXPECT_EQ(late.bigW, eager.bigW);
    EXPECT_EQ(late.bigH, eager.bigH);
    EXPECT_EQ(late.boxShape->polygon, eager.boxShape->polygon);
    EXPECT_EQ(late.myEditor->loc->x, eager.myEditor->loc->x);
    EXPECT_EQ(late.myEditor->loc->y, eager.myEditor->loc->y);
    EXPECT_EQ(late.myEditor->topW, eager.myEditor->topW);
    EXPECT_EQ(late.realMinWH->x, eager.realMinWH->x);
    EXPECT_EQ(late.realMinWH->y, eager.realMinWH->y);
    ASSERT_EQ(late.PRIVhooks.size(), eager.PRIVhooks.size());
    for (size_t k = 1; k < late.PRIVhooks.size(); ++k) {
      EXPECT_EQ(late.PRIVhooks[k]->x, eager.PRIVhooks[k]->x);
      EXPECT_EQ(late.PRIVhooks[k]->y, eager.PRIVhooks[k]->y);
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int n : {10, 40}) {
      SCOPED_TRACE(n);
      const std::vector<Ref<trovBox>> sources = countingBoxes(n);
      for (int i = 0; i < n; ++i)
        topo->contentObjectInsert(join(sources[size_t(i)], sources[size_t((i * 3 + 1) % n)]), -1);
      topo->selectAll(ev);
      c.copies();
      ASSERT_EQ(topo->content().objects()->uBound(), 4 * n - 1);
      // Once each, not when cloned, again when bound and again when moved.
      EXPECT_EQ(growthCountingBox::layouts, n);
      Integer copies = 0;
      for (const Ref<uiSprite>& s : topo->content().objects()->spList) {
        Ref<trovBox> copy = cast<trovBox>(s);
        if (!copy || std::find(sources.begin(), sources.end(), copy) != sources.end()) continue;
        ++copies;
        EXPECT_FALSE(copy->layoutWaitsForPage);
        // Its source copied and laid out at each step, then moved where the copy went.
        Ref<trovBox> eager;
        for (const Ref<trovBox>& b : sources)
          if (b->myEditor->text() == copy->myEditor->text()) eager = cast<trovBox>(b->clone());
        ASSERT_TRUE(eager);
        eager->moveTo(copy->loc->x, copy->loc->y);
        expectSameLayout(*copy, *eager);
      }
      EXPECT_EQ(copies, n);
    }
  }
}

TEST_F(DiagramGrowth, TheClipboardsCopiesOfBoxesMakeNoHooksAndEachPastedBoxMakesThoseOfItsStyle) {
  ASSERT_TRUE(growthHooked());
  // Pages of boxes alike but for their style, of 12, 8, 4 and 3 hooks: the clipboard's copies are never
  // laid out, so copying them allocates as much whatever the style, and a paste gives each copy the hooks
  // of its style. The first round also fills what the program keeps once for all.
  struct Case {
    const char* style;
    size_t hooks;
  };
  const std::vector<Case> cases = {
      {"rect", 12}, {"rect", 12}, {"ellipse", 8}, {"decision", 4}, {"underline", 3}};
  std::vector<long> copying;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    topo->selectClear(ev);
    topo->content().objects()->removeAll();
    for (int i = 0; i < 20; ++i) {
      Ref<trovBox> b = place(160.0 * (i % 5), 110.0 * (i / 5), c.style);
      topo->contentObjectInsert(b, -1);
      write(b, "Box", ev);
    }
    topo->selectAll(ev);
    auto held = make<bClipboard>();
    copying.push_back(growthAllocationsOf([&] { topo->clipCopy(ev, held); }));
    topo->clipPaste(ev, held);
    ASSERT_EQ(topo->content().objects()->uBound(), 39);
    for (size_t k = 20; k < 40; ++k) {
      Ref<trovBox> pasted = cast<trovBox>(topo->content().objects()->spList[k]);
      ASSERT_TRUE(pasted);
      EXPECT_EQ(pasted->PRIVhooks.size(), c.hooks + 1);
      EXPECT_TRUE(pasted->hasHooks());
    }
  }
  for (size_t i = 2; i < copying.size(); ++i) EXPECT_EQ(copying[i], copying[1]) << cases[i].style;
}

TEST_F(DiagramGrowth, OpeningAPageGrowsWithIt) {
  Ref<ddDepot> store;
  Integer number = 0;
  // Opening reads the store and leaves it as it was: each size's store is written once and opened in
  // every round.
  std::map<int, std::pair<Ref<ddDepot>, Integer>> stored;
  auto prepare = [&](int n) {
    auto& [kept, keptNumber] = stored[n];
    if (!kept) {
      page(n);
      keptNumber = topo->privID->no;
      kept = storedValues::storeOf(storedValues::fileOf(doc->depot));
    }
    store = kept;
    number = keptNumber;
  };
  auto job = [&](int n) {
    Ref<trovTopoView> opened = trovTopoView::create(store->toID(Variant(number)));
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->content().objects()->uBound(), 2 * n - 1);
  };
  EXPECT_TRUE(testSupport::growsLessThan(10.0, job, 200, prepare));
}

TEST_F(DiagramGrowth, OpeningAPageReplacesEachLinkAFewTimesWhateverItsSize) {
  // Each link is drawn from its ends once, when its ends are on their boxes. Its ends are put on their
  // boxes at most three times before its first box, after it and after its second, never once per object
  // of the page.
  for (int n : {50, 200}) {
    SCOPED_TRACE(n);
    page(n);
    const Integer number = topo->privID->no;
    Ref<ddDepot> store = storedValues::storeOf(storedValues::fileOf(doc->depot));
    growthCountingLink::endPlacings = 0;
    growthCountingLink::restDrawings = 0;
    Ref<trovTopoView> opened = trovTopoView::create<growthCountingTopo>(store->toID(Variant(number)));
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->content().objects()->uBound(), 2 * n - 1);
    EXPECT_EQ(growthCountingLink::restDrawings, n);
    EXPECT_LE(growthCountingLink::endPlacings, 9 * n);
    // Every link hangs on its two boxes.
    Integer attached = 0;
    for (const auto& s : opened->content().objects()->spList)
      if (auto l = cast<trovLink>(s))
        attached += Integer(bool(l->linkedObjectRef[0])) + bool(l->linkedObjectRef[1]);
    EXPECT_EQ(attached, 2 * n);
  }
}

TEST_F(DiagramGrowth, ALineSizeOnTheWholeSelectionAndItsUndoGrowWithIt) {
  auto bag = make<someParams>();
  bag->setValue("linesize", Variant(4.0));
  struct Case {
    const char* name;
    std::function<void(int)> prepare;
    std::function<void(int)> job;
  };
  // The size of the page built. Before a timing of the same size the last job is taken back (the style
  // undone, the undone style given again), instead of building the page again.
  int built = 0;
  const std::vector<Case> cases = {
      {"the style",
       [&](int n) {
         if (built == n) {
           undos::doUndo(ev);
           topo->selectAll(ev);
           if (boxes.back()->paintInfo->lineSize != 4.0) return;
         }
         page(n);
         topo->selectAll(ev);
         built = n;
       },
       [&](int) {
         topo->styleApply(ev, bag);
         ASSERT_EQ(boxes.back()->paintInfo->lineSize, 4.0);
       }},
      {"its undo",
       [&](int n) {
         if (built == n) {
           topo->selectAll(ev);
           topo->styleApply(ev, bag);
           if (boxes.back()->paintInfo->lineSize == 4.0) return;
         }
         page(n);
         topo->selectAll(ev);
         topo->styleApply(ev, bag);
         built = n;
       },
       [&](int) {
         undos::doUndo(ev);
         ASSERT_NE(boxes.back()->paintInfo->lineSize, 4.0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    built = 0;
    EXPECT_TRUE(testSupport::growsLessThan(10.0, c.job, 100, c.prepare));
  }
}

TEST_F(DiagramGrowth, ALineSizeKeepsOneValueAnObjectAndPlacesNoLinkAgain) {
  // Counted at n and 4n boxes with as many links: the values the step keeps, and the boxes whose links the
  // style and its undo ask to place again.
  auto bag = make<someParams>(std::vector<Variant>{"linesize", 4.0});
  struct Work {
    Integer kept = -1;
    size_t placings = 0;
  };
  auto work = [&](int n) {
    page(n);
    topo->selectAll(ev);
    topo->calls.clear();
    topo->styleApply(ev, bag);
    Work w;
    // One record of the page's own: no text part recorded a restyle beside it.
    if (auto record = cast<undoStyle>(doc->undoMem->undoHistory.back())) {
      w.kept = 0;
      for (Integer i = 0; i < record->objStyles->Count(); ++i)
        w.kept += cast<someParams>(record->objStyles->valueAt(i).objectValue())->Count();
    }
    undos::doUndo(ev);
    EXPECT_EQ(boxes.back()->paintInfo->lineSize, 1.0);
    w.placings = topo->calls.size();
    return w;
  };
  const Work small = work(50), large = work(200);
  EXPECT_EQ(small.kept, 2 * 50);
  EXPECT_EQ(large.kept, 4 * small.kept);
  EXPECT_EQ(small.placings, 0u);
  EXPECT_EQ(large.placings, 0u);
}

TEST_F(DiagramGrowth, OpeningAPageLaysOutEachBoxTextOnceAsItWasShown) {
  for (int n : {20, 100}) {
    SCOPED_TRACE(n);
    page(n);
    const Integer number = topo->privID->no;
    Ref<ddDepot> store;
    growthCountingText::mostOfOneParagraph = 0;
    {
      growthCountingTexts counting;
      store = storedValues::storeOf(storedValues::fileOf(doc->depot));
    }
    Ref<trovTopoView> opened = trovTopoView::create(store->toID(Variant(number)));
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->content().objects()->uBound(), 2 * n - 1);
    // Read at its stored width and wrapping, which the box keeps: its text is laid out once.
    EXPECT_EQ(growthCountingText::mostOfOneParagraph, 1);
    // The same text figures and box outlines as on the page that was stored.
    std::map<Integer, Ref<trovBox>> stored;
    for (const Ref<trovBox>& b : boxes) stored[b->privID->no] = b;
    Integer compared = 0;
    for (const auto& s : opened->content().objects()->spList) {
      Ref<trovBox> box = cast<trovBox>(s);
      if (!box) continue;
      Ref<growthCountingText> text = cast<growthCountingText>(box->myEditor->src);
      ASSERT_TRUE(text);
      EXPECT_EQ(text->layouts, Integer(text->chops.size()));
      ASSERT_TRUE(box->privID && stored.count(box->privID->no));
      const Ref<trovBox> was = stored[box->privID->no];
      ++compared;
      const textPresenter& t = *box->myEditor->src;
      const textPresenter& w = *was->myEditor->src;
      EXPECT_EQ(box->myEditor->text(), was->myEditor->text());
      EXPECT_EQ(t.width, w.width);
      EXPECT_EQ(t.height, w.height);
      EXPECT_EQ(t.firstAscent, w.firstAscent);
      EXPECT_EQ(t.wrap, w.wrap);
      EXPECT_EQ(box->myEditor->topW, was->myEditor->topW);
      EXPECT_EQ(box->myEditor->topH, was->myEditor->topH);
      EXPECT_EQ(box->bounds->x(), was->bounds->x());
      EXPECT_EQ(box->bounds->y(), was->bounds->y());
      EXPECT_EQ(box->bounds->w(), was->bounds->w());
      EXPECT_EQ(box->bounds->h(), was->bounds->h());
    }
    EXPECT_EQ(compared, n);
  }
}

TEST_F(DiagramGrowth, OpenedObjectsOwnTheirPaintStylesAndTheSharedDefaultNeverChanges) {
  const String defaultLook = paintStyle::sharedDefault()->toStr();
  auto restyle = make<someParams>(std::vector<Variant>{
      "fillColor", Variant(Ref<Object>(make<bColor>(Color(0xFF0000)))), "lineSize", 3.0});
  page(6);
  // One record holds a value of another kind where its paint style goes: the box opened from it makes a
  // style of its own from the default.
  boxes[0]->stuff->setAt("PAINTSTYLE", Variant(String("damaged")));
  const Integer number = topo->privID->no;
  Ref<ddDepot> store = storedValues::storeOf(storedValues::fileOf(doc->depot));
  Ref<trovTopoView> opened = trovTopoView::create(store->toID(Variant(number)));
  ASSERT_TRUE(opened);
  std::vector<Ref<qelObject>> objects;
  for (const auto& s : opened->content().objects()->spList)
    if (auto o = cast<qelObject>(s)) objects.push_back(o);
  ASSERT_EQ(objects.size(), 12u);
  std::set<const paintStyle*> styles;
  for (const Ref<qelObject>& o : objects) {
    ASSERT_TRUE(o->paintInfo);
    EXPECT_FALSE(paintStyle::isSharedDefault(o->paintInfo));
    styles.insert(o->paintInfo.get());
  }
  EXPECT_EQ(styles.size(), objects.size());
  // Styling the opened objects changes them alone.
  for (const Ref<qelObject>& o : objects) o->styleApply(ev, restyle);
  for (const Ref<qelObject>& o : objects) EXPECT_EQ(o->paintInfo->lineSize, 3.0);
  EXPECT_EQ(paintStyle::sharedDefault()->toStr(), defaultLook);

  // An object still holding the shared default, styled or given another's state, styles a copy.
  auto source = trovBox::create(topo, "rect");
  source->paintInfo->set(Color(0x102030), Color(0x405060), 4, false, false);
  struct Case {
    const char* name;
    std::function<void(const Ref<qelObject>&)> change;
    double lineSize;
  };
  const std::vector<Case> cases = {
      {"styled", [&](const Ref<qelObject>& o) { o->qelObject::styleApply(ev, restyle); }, 3.0},
      {"given another's state", [&](const Ref<qelObject>& o) { o->beQelObject(source); }, 4.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Ref<qelObject>& o :
         {Ref<qelObject>(trovBox::createToRead(topo)), Ref<qelObject>(trovLink::createToRead(topo))}) {
      ASSERT_TRUE(paintStyle::isSharedDefault(o->paintInfo));
      c.change(o);
      EXPECT_FALSE(paintStyle::isSharedDefault(o->paintInfo));
      EXPECT_EQ(o->paintInfo->lineSize, c.lineSize);
      EXPECT_EQ(paintStyle::sharedDefault()->toStr(), defaultLook);
    }
  }
}

TEST_F(DiagramGrowth, OpeningAPageAllocatesInProportionToItAndMakesHandlesOnlyForCurves) {
  ASSERT_TRUE(growthHooked());
  struct Opening {
    long allocations = 0;
    Integer boxes = 0, frames = 0, links = 0, curves = 0, curveHandles = 0, straightHandles = 0;
  };
  // n boxes and n links, every other one curved; the page read back from its saved store.
  auto open = [&](int n) {
    page(n);
    Integer i = 0;
    for (const auto& s : topo->content().objects()->spList)
      if (auto l = cast<trovLink>(s); l && i++ % 2) {
        l->linkStyleName->text = "curve";
        l->updateLineStyle();
        l->recalcIntern(false);
      }
    const Integer number = topo->privID->no;
    Ref<ddDepot> store = storedValues::storeOf(storedValues::fileOf(doc->depot));
    Ref<trovTopoView> opened;
    Opening o;
    // The page's objects are built when first asked for, as when the page is shown.
    o.allocations = growthAllocationsOf([&] {
      opened = trovTopoView::create(store->toID(Variant(number)));
      if (opened) opened->content().objects();
    });
    EXPECT_TRUE(opened);
    if (!opened) return o;
    for (const auto& s : opened->content().objects()->spList) {
      if (auto b = cast<trovBox>(s)) {
        ++o.boxes;
        o.frames += Integer(bool(b->theResizer));
      } else if (auto l = cast<trovLink>(s)) {
        ++o.links;
        const bool curve = sameText(l->linkStyleName->text, "curve");
        o.curves += Integer(curve);
        for (const Ref<trovHandle>& h : l->hPointHandle)
          (curve ? o.curveHandles : o.straightHandles) += bool(h);
      }
    }
    return o;
  };
  // The first opening also fills what the program keeps once for all (fonts, shared styles).
  open(50);
  const Opening small = open(50), large = open(200);
  for (const Opening* o : {&small, &large}) {
    // No box shows its handles on opening: none has a resize frame yet; only the curves place theirs.
    EXPECT_EQ(o->frames, 0);
    EXPECT_EQ(o->curves * 2, o->links);
    EXPECT_EQ(o->curveHandles, 2 * o->curves);
    EXPECT_EQ(o->straightHandles, 0);
  }
  EXPECT_EQ(large.boxes, 4 * small.boxes);
  // Linear is 4 and a little less (what the page itself makes is counted once); no object may allocate
  // according to the size of the page.
  ASSERT_GT(small.allocations, 0);
  const double growth = double(large.allocations) / double(small.allocations);
  EXPECT_GT(growth, 3.5) << small.allocations << " " << large.allocations;
  EXPECT_LT(growth, 4.3) << small.allocations << " " << large.allocations;
}
