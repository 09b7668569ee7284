// pageContent: a page's objects, built once at their first use whatever reads them first, saved as they
// were read while never built, replaced whole (the layer then shows the new list, and undo changes it),
// and cloned through the table of a copy.

#include <functional>
#include <optional>

#include "framework/view/pageSupport.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "support/pageBuilt.h"

using namespace pageTest;

namespace {
// A page kind that leaves its stored objects to their first use, as the card and diagram pages do, and
// counts its builds.
class deferringView : public qelView {
 public:
  Integer builds = 0;
  bool defersContent() const override { return true; }
  void loadContent() override {
    ++builds;
    Ref<ddDepot> store = privID->dd.lock();
    for (Integer i = 0; i <= content().contentID->uBound(); ++i) {
      Ref<ddID> id = content().contentID->get(store, i);
      if (!id) continue;
      auto c = make<Card>("#" + Str(id->no), 300 + 40 * i, 200);
      c->setPID(id);
      content().objects()->add(c);
    }
  }
};

class PageContent : public Pages {
 protected:
  // A record whose stored lists name three objects and select the last, as a saved page holds them.
  Ref<ddID> storedPage() {
    auto id = doc->depot->asIDsystem();
    auto first = qelView::create(id);
    for (const char* n : {"A", "B", "C"}) first->contentObjectInsert(card(n), -1);
    first->selectAdd(first->content().objects()->getObj(2));
    first->prepareSerialize(first->content().contentID);
    first->prepareSerialize(first->content().selectionID);
    return id;
  }
  Ref<deferringView> unbuilt(const Ref<ddID>& id) {
    auto page = qelView::createKind<deferringView>(id);
    EXPECT_TRUE(neverBuilt(*page));
    EXPECT_EQ(page->builds, 0);
    return page;
  }
  Ref<bGraphics> surface(const Ref<qelView>& page) {
    pictures.push_back(Picture::create(400, 300, 32));
    return make<bGraphics>(pictures.back()->Graphics(), page->ctx);
  }
  std::vector<Ref<Picture>> pictures;
};

TEST_F(PageContent, APageIsBuiltOnceAtItsFirstUseWhicheverReaderComesFirst) {
  const Ref<ddID> id = storedPage();
  struct Reader {
    const char* what;
    std::function<void(const Ref<deferringView>&)> read;
    // The objects selected after it: the stored one, or all of them, each once.
    Integer selected = 1;
  };
  const Reader readers[] = {
      {"drawn on the screen", [&](const Ref<deferringView>& p) { p->draw(ev, surface(p), nullptr); }},
      {"a key", [&](const Ref<deferringView>& p) { p->keyDown(ev, "a"); }},
      {"exported as a picture", [&](const Ref<deferringView>& p) { p->exportAsPNG(ev); }},
      {"measured for the scroll bars", [&](const Ref<deferringView>& p) { p->getBounds(); }},
      {"printed into an area",
       [&](const Ref<deferringView>& p) {
         Ref<bGraphics> sheet = surface(p);
         sheet->forPrinting = true;
         p->printScaledIntoArea(ev, sheet, make<bRect>(0, 0, 400, 300), 2, 2);
       }},
      {"selected whole", [&](const Ref<deferringView>& p) { p->selectAll(ev); }, 3},
      {"asked whether it holds anything", [&](const Ref<deferringView>& p) { p->isSomethingThere(); }},
  };
  for (const Reader& r : readers) {
    Ref<deferringView> page = unbuilt(id);
    r.read(page);
    EXPECT_FALSE(neverBuilt(*page)) << r.what;
    EXPECT_EQ(page->builds, 1) << r.what;
    ASSERT_EQ(page->content().objects()->uBound(), 2) << r.what;
    for (Integer i = 0; i <= 2; ++i)
      EXPECT_EQ(page->content().objects()->getObj(i)->myView.lock().get(), page.get()) << r.what;
    // The stored selection came with the objects.
    ASSERT_EQ(page->content().selection->uBound(), r.selected - 1) << r.what;
    EXPECT_EQ(page->content().selection->getObj(r.selected - 1).get(),
              page->content().objects()->getObj(2).get())
        << r.what;
    r.read(page);
    EXPECT_EQ(page->builds, 1) << r.what;
  }
}

TEST_F(PageContent, ThePictureOfAPageNeverDrawnReachesItsObjects) {
  Ref<deferringView> page = unbuilt(storedPage());
  Ref<Picture> never = page->exportAsPNG(ev);
  page->draw(ev, surface(page), nullptr);
  Ref<Picture> drawn = page->exportAsPNG(ev);
  ASSERT_TRUE(never && drawn);
  // Three objects from x 300 to 400, with 40 units of margin: not the 80 units of an empty page.
  EXPECT_EQ(drawn->Width(), 180);
  EXPECT_EQ(never->Width(), drawn->Width());
  EXPECT_EQ(never->Height(), drawn->Height());
}

TEST_F(PageContent, ASaveOfAPageNeverBuiltWritesItsListsAsTheyWereRead) {
  const Ref<ddID> id = storedPage();
  Ref<deferringView> page = unbuilt(id);
  const std::vector<Integer> objectsRead = page->content().contentID->aPRIV,
                             selectedRead = page->content().selectionID->aPRIV;
  ASSERT_EQ(objectsRead.size(), 3u);
  ASSERT_EQ(selectedRead.size(), 1u);
  page->prepareSerialize(page->content().contentID);
  page->prepareSerialize(page->content().selectionID);
  EXPECT_EQ(page->content().contentID->aPRIV, objectsRead);
  EXPECT_EQ(page->content().selectionID->aPRIV, selectedRead);
  EXPECT_TRUE(neverBuilt(*page));
  EXPECT_EQ(page->builds, 0);
  // A reader holding the page as constant gets its objects too, built once, rather than a refusal.
  const qelView& reader = *page;
  EXPECT_EQ(reader.content().objects()->uBound(), 2);
  EXPECT_EQ(page->builds, 1);
}

TEST_F(PageContent, AStepForTheBuiltPageRunsOnceItIsBuiltAndAStoredAnswerSparesTheBuild) {
  Ref<deferringView> page = unbuilt(storedPage());
  Integer ran = 0;
  page->content().onceBuilt([&] { ran += page->content().objects()->uBound() + 1; });
  EXPECT_EQ(ran, 0);
  auto fromStore = [&](bool answers) {
    return page->content().answer<String>(
        [&]() -> std::optional<String> {
          if (answers) return String("stored");
          return std::nullopt;
        },
        [&] { return String("built"); });
  };
  EXPECT_EQ(fromStore(true), "stored");
  EXPECT_TRUE(neverBuilt(*page));
  EXPECT_EQ(fromStore(false), "built");
  page->content().objects();
  EXPECT_EQ(ran, 3);
  EXPECT_EQ(fromStore(true), "built");
  page->content().onceBuilt([&] { ran += 10; });
  EXPECT_EQ(ran, 13);
  EXPECT_EQ(page->builds, 1);
}

TEST_F(PageContent, AReplacedContentIsTheOneTheLayerShowsAndUndoChanges) {
  canvas->theWorld = view;
  fill({"A", "B"});
  view->actionInsert(ev, card("C", 60, 0), "");
  // The page's objects move into another list, as a page of inner pages changes list.
  auto moved = make<qelList>();
  for (const Ref<uiSprite>& s : view->content().objects()->spList) moved->addBlindly(s);
  view->content().setObjects(moved);
  EXPECT_EQ(view->content().objects().get(), moved.get());
  EXPECT_EQ(view->spriteVisible(1).get(), moved.get());
  undo();
  EXPECT_EQ(names(), (std::vector<String>{"A", "B"}));
  EXPECT_EQ(namesOf(cast<qelList>(view->spriteVisible(1))), (std::vector<String>{"A", "B"}));
  redo();
  EXPECT_EQ(namesOf(cast<qelList>(view->spriteVisible(1))), (std::vector<String>{"A", "B", "C"}));
  // A slot given another sprite no longer shows the content; given the content again, it does.
  auto other = make<qelList>();
  view->setSpriteVisible(1, other);
  EXPECT_EQ(view->spriteVisible(1).get(), other.get());
  view->setSpriteVisible(2, view->content().objects());
  EXPECT_EQ(view->spriteVisible(2).get(), moved.get());
}

TEST_F(PageContent, ACopyOfAPageNeverBuiltHoldsAClonePerObjectAndLeavesThePageAsItWas) {
  Ref<deferringView> page = unbuilt(storedPage());
  auto copies = make<qelList>();
  page->cloneExtractContent(copies);
  EXPECT_EQ(page->builds, 1);
  ASSERT_EQ(copies->uBound(), 2);
  ASSERT_EQ(page->content().objects()->uBound(), 2);
  for (Integer i = 0; i <= 2; ++i) {
    auto source = cast<Card>(page->content().objects()->getObj(i));
    auto copy = cast<Card>(copies->getObj(i));
    ASSERT_TRUE(source && copy);
    EXPECT_NE(source.get(), copy.get());
    EXPECT_EQ(copy->name, source->name + "'");
  }
  // The table served the copy alone.
  EXPECT_EQ(page->content().contentCloning->Count(), 0);
  EXPECT_EQ(page->spriteVisible(1).get(), page->content().objects().get());
}

}  // namespace

namespace {
// A page's content on its own: a stand-in host that counts what it is asked, fills the objects from the
// stored numbers and logs the steps, with no page view around it.
class standInHost : public pageContentHost {
 public:
  bool defers = true;
  std::vector<String> log;
  pageContent* content = nullptr;
  Ref<ddDepot> contentStore() const override { return nullptr; }
  bool contentDefers() const override { return defers; }
  void contentLeft() override { log.push_back("left"); }
  void contentLoad() override {
    log.push_back(content->buildingLate() ? "load late" : "load");
    for (Integer number : content->contentID->aPRIV)
      content->objects()->addBlindly(make<Card>("#" + Str(number)));
  }
  void contentJoined() override { log.push_back("joined " + Str(content->objects()->uBound() + 1)); }
  void contentWriting(const Ref<ddSerializable>& list) override {
    log.push_back("writing");
    content->writeList(list);
  }
};

class PageContentAlone : public Pages {};

struct Held {
  standInHost host;
  std::shared_ptr<pageContent> content;
  Ref<ddStuff> stuff = make<ddStuff>();
  // A record of the store listing the numbers, read and started as a page reads and starts its content.
  Held(const Ref<ddID>& record, std::vector<Integer> numbers, bool defers) {
    stuff->setGather(record);
    host.defers = defers;
    content = std::make_shared<pageContent>(host);
    host.content = content.get();
    auto list = make<ddArray>();
    list->aPRIV = std::move(numbers);
    stuff->setAt("CONTENT", list);
    content->read(*stuff, Ref<ddSerialNoticable>(std::shared_ptr<ddSerialNoticable>(content, content.get())),
                  false);
    content->start();
  }
  bool neverBuilt() const {
    return content->answer<bool>([] { return std::optional<bool>(true); }, [] { return false; });
  }
};

TEST_F(PageContentAlone, ItIsBuiltOnceAtItsFirstUseOrAtOnceWhenNothingIsLeft) {
  struct Case {
    const char* what;
    std::vector<Integer> numbers;
    bool defers;
    std::vector<String> afterStart;
  };
  const Case cases[] = {
      {"a deferring page with objects", {4, 7}, true, {"left"}},
      {"a deferring page with none", {}, true, {"load", "joined 0"}},
      {"a page built at once", {4, 7}, false, {"load", "joined 2"}},
  };
  for (const Case& c : cases) {
    Held held(doc->depot->asIDsystem(), c.numbers, c.defers);
    EXPECT_EQ(held.host.log, c.afterStart) << c.what;
    Integer ran = 0;
    held.content->onceBuilt([&] { ran = held.content->objects()->uBound() + 1; });
    // A reader holding the content as constant builds it too.
    const pageContent& reader = *held.content;
    EXPECT_EQ(reader.objects()->uBound() + 1, Integer(c.numbers.size())) << c.what;
    EXPECT_EQ(ran, Integer(c.numbers.size())) << c.what;
    reader.objects();
    std::vector<String> built = c.afterStart;
    if (c.afterStart.front() == "left") built.insert(built.end(), {"load late", "joined 2"});
    EXPECT_EQ(held.host.log, built) << c.what;
    EXPECT_FALSE(held.neverBuilt()) << c.what;
    EXPECT_FALSE(held.content->buildingLate()) << c.what;
  }
}

TEST_F(PageContentAlone, AStoredAnswerIsAskedOnlyWhileNothingIsBuilt) {
  Held held(doc->depot->asIDsystem(), {1, 2, 3}, true);
  Integer storedAsked = 0;
  auto ask = [&](bool storedKnows) {
    return held.content->answer<Integer>(
        [&]() -> std::optional<Integer> {
          ++storedAsked;
          if (storedKnows) return -1;
          return std::nullopt;
        },
        [&] { return held.content->objects()->uBound() + 1; });
  };
  EXPECT_EQ(ask(true), -1);
  EXPECT_TRUE(held.neverBuilt());
  // The records cannot tell: the objects are built and answer.
  EXPECT_EQ(ask(false), 3);
  EXPECT_FALSE(held.neverBuilt());
  EXPECT_EQ(ask(true), 3);
  EXPECT_EQ(storedAsked, 2);
}

TEST_F(PageContentAlone, AStepThatAnswersNothingIsDoneFromTheRecordsOnlyWhileTheyCanTellIt) {
  Held held(doc->depot->asIDsystem(), {1, 2}, true);
  std::vector<String> done;
  auto step = [&](bool recordsTell) {
    held.content->answer<void>(
        [&] {
          if (recordsTell) done.push_back("records");
          return recordsTell;
        },
        [&] { done.push_back("objects " + Str(held.content->objects()->uBound() + 1)); });
  };
  step(true);
  EXPECT_TRUE(held.neverBuilt());
  step(false);
  step(true);
  EXPECT_EQ(done, (std::vector<String>{"records", "objects 2", "objects 2"}));
}

TEST_F(PageContentAlone, ItsListsAreWrittenAsReadUntilBuiltThenFromTheObjects) {
  Held held(doc->depot->asIDsystem(), {9, 8}, true);
  // The list tells the content, which tells its host, before it is written.
  held.content->contentID->oups.lock()->prepareSerialize(held.content->contentID);
  EXPECT_EQ(held.host.log, (std::vector<String>{"left", "writing"}));
  EXPECT_EQ(held.content->contentID->aPRIV, (std::vector<Integer>{9, 8}));
  EXPECT_TRUE(held.neverBuilt());
  // Replaced whole, the content is built first, so that the save writes what the page then holds: the
  // objects here have no identifiers, so the list comes out empty.
  auto other = make<qelList>();
  held.content->setObjects(other);
  EXPECT_TRUE(held.content->holds(other.get()));
  held.content->prepareSerialize(held.content->contentID);
  EXPECT_TRUE(held.content->contentID->aPRIV.empty());
}
}  // namespace
