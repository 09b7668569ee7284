// qelView.cpp: a page view's stored record, its construction, the identifiers of its objects, entering
// and leaving, and its bounds.

#include "editing/uiTextEditor.h"
#include "framework/view/pageSupport.h"
#include "platform/Printer.h"
#include "store/pGContext.h"
#include "store/pPlainString.h"

using namespace pageTest;

namespace {
// A page kind that loads its objects from the stored identifiers, as the page kinds do.
class loadingView : public qelView {
 public:
  // Rebuilds the cards from the stored numbers in page order. uBound is the last index and -1 for
  // an empty list, so a new page runs no step of the loop.
  void loadContent() override {
    Ref<ddDepot> store = privID->dd.lock();
    for (Integer i = 0; i <= content().contentID->uBound(); ++i) {
      Ref<ddID> id = content().contentID->get(store, i);
      // A number for which the store has no identifier makes no card, so the indexes of the
      // objects may be lower than those of the stored list.
      if (!id) continue;
      auto c = make<Card>("#" + Str(id->no));
      // The card takes over the stored identifier instead of getting a new one; the saved
      // selection names objects by these numbers and could not be matched otherwise.
      c->setPID(id);
      content().objects()->add(c);
    }
  }
};
}  // namespace

TEST_F(Pages, ANewPageStoresItsFourKeysWithTheirDefaults) {
  auto store = doc->depot;
  auto id = store->asIDsystem();
  auto page = qelView::create(id);
  auto bag = make<ddStuff>();
  // The bag reads the record through the identifier alone, independently of the page object, so
  // the checks below see what was really stored.
  bag->setGather(id);
  auto context = bag->at("GCONTEXT").objectAs<pGContext>();
  ASSERT_TRUE(context);
  EXPECT_EQ(context.get(), page->ctx.get()) << "the stored context is the layer's live context";
  EXPECT_EQ(context->sx, 0);
  EXPECT_EQ(context->sy, 0);
  EXPECT_EQ(context->z, 1);
  EXPECT_EQ(context->rot, 1);
  auto setup = bag->at("PRINTSETTINGS_OSX").objectAs<pPlainString>();
  ASSERT_TRUE(setup);
  EXPECT_EQ(setup->text, "");
  for (const char* key : {"CONTENT", "SELECTION"}) {
    auto list = bag->at(key).objectAs<ddArray>();
    ASSERT_TRUE(list) << key;
    EXPECT_EQ(list->uBound(), -1) << key;
  }
  // Step 2 is the zoom step of factor 1, the z stored above.
  EXPECT_EQ(page->curZoom, 2);
  EXPECT_FALSE(page->printerSettings);
  EXPECT_EQ(page->spriteVisible(1).get(), page->content().objects().get());
  // With no objects the bounds are an empty rectangle at the origin widened by 40 on each side:
  // -40 for the corner and 0 + 2 * 40 = 80 for the size.
  Ref<bRect> b = page->getBounds();
  EXPECT_EQ(b->toStr(), make<bRect>(-40, -40, 80, 80)->toStr());
}

TEST_F(Pages, ANilIdentifierRaisesAndStoresNothing) {
  // Counted beforehand to show that the nil identifier is refused before any row is written.
  const Integer rows = doc->depot->rowCount();
  EXPECT_THROW(qelView::create(nullptr), NilObjectException);
  EXPECT_EQ(doc->depot->rowCount(), rows);
}

TEST_F(Pages, AStoredSetupGivesThePageItsPrinterSetup) {
  auto id = doc->depot->asIDsystem();
  auto bag = make<ddStuff>();
  bag->setGather(id);
  String text = make<PrinterSetup>()->SetupString();
  ASSERT_FALSE(text.empty());
  // The setup has to be in the store before the page is created, because the page reads it during
  // its construction.
  bag->setAt("PRINTSETTINGS_OSX", Variant(make<pPlainString>(text)));
  auto page = qelView::create(id);
  ASSERT_TRUE(page->printerSettings);
  EXPECT_EQ(page->printerSettingsSaved->text, text);
}

TEST_F(Pages, TheStoredListsFollowTheContentAndTheSelectionAtEachSave) {
  auto cards = fill({"A", "B", "C"});
  auto loose = card("loose");
  view->content().objects()->add(loose);  // never given an identifier
  view->selectAdd(cards[2]);
  view->selectAdd(cards[0]);
  view->selectAdd(loose);
  // Refills the array from the live objects. The content follows the page's order, the selection
  // the order of picking, here C before A; loose has no identifier and leaves no entry in either.
  view->prepareSerialize(view->content().contentID);
  view->prepareSerialize(view->content().selectionID);
  std::vector<Integer> contentIDs = view->content().contentID->aPRIV;
  std::vector<Integer> selectionIDs = view->content().selectionID->aPRIV;
  EXPECT_EQ(contentIDs,
            (std::vector<Integer>{cards[0]->privID->no, cards[1]->privID->no, cards[2]->privID->no}));
  EXPECT_EQ(selectionIDs, (std::vector<Integer>{cards[2]->privID->no, cards[0]->privID->no}));
  // Another value is none of the view's business.
  auto other = make<ddArray>();
  other->append(Integer(5));
  view->prepareSerialize(other);
  EXPECT_EQ(other->aPRIV, std::vector<Integer>{5});
}

TEST_F(Pages, APageReadBackRestoresItsSelectionWithoutTheObjectsThatLeft) {
  auto id = doc->depot->asIDsystem();
  std::vector<Integer> numbers;
  {
    auto first = qelView::createKind<loadingView>(id);
    for (const char* n : {"A", "B", "C"}) {
      auto c = card(n);
      first->contentObjectInsert(c, -1);
      numbers.push_back(c->privID->no);
    }
    first->selectAdd(first->content().objects()->getObj(2));
    first->selectAdd(first->content().objects()->getObj(0));
    // This must come before the append below: refilling the array again would rewrite it from the
    // live selection and lose the number added by hand.
    first->prepareSerialize(first->content().selectionID);
    // B leaves the page; the stored selection still names a number no object has.
    first->content().selectionID->append(Integer(987654));
    first->contentObjectRemove(first->content().objects()->getObj(1));
    // The stored content is now A and C, while the stored selection holds C, A and the unknown
    // number.
    first->prepareSerialize(first->content().contentID);
  }
  auto again = qelView::createKind<loadingView>(id);
  ASSERT_EQ(again->content().objects()->uBound(), 1);
  for (Integer i = 0; i <= again->content().objects()->uBound(); ++i)
    EXPECT_EQ(again->content().objects()->getObj(i)->myView.lock().get(), again.get());
  ASSERT_EQ(again->content().selection->uBound(), 1);
  EXPECT_EQ(again->content().selection->getObj(0)->privID->no, numbers[2]);
  EXPECT_EQ(again->content().selection->getObj(1)->privID->no, numbers[0]);
  EXPECT_TRUE(again->content().selection->getObj(0)->isSelected);
  // Saving again writes only what was restored, so the unknown number disappears from the record.
  again->prepareSerialize(again->content().selectionID);
  EXPECT_EQ(again->content().selectionID->aPRIV, (std::vector<Integer>{numbers[2], numbers[0]}));
}

TEST_F(Pages, ObjectsGetAnIdentifierOfThisDocumentOnlyWhenTheyLackOne) {
  auto fresh = card("fresh");
  view->newIDforObject(fresh);
  ASSERT_TRUE(fresh->privID);
  EXPECT_TRUE(fresh->privID->belongsTo(doc->depot.get()));
  EXPECT_EQ(fresh->myView.lock().get(), view.get());

  Ref<ddID> kept = fresh->privID;
  // A second call must keep the very same identifier; a new one would cut the object off from what
  // is stored under the old one.
  view->newIDforObject(fresh);
  EXPECT_EQ(fresh->privID.get(), kept.get());

  // From another document: its old record dies there, and it is stored anew here.
  auto otherStore = make<ddDepot>();
  auto foreign = card("foreign");
  foreign->setPID(otherStore->asIDsystem());
  Ref<ddStuff> oldBag = foreign->stuff;
  view->newIDforObject(foreign);
  ASSERT_TRUE(foreign->privID);
  EXPECT_TRUE(foreign->privID->belongsTo(doc->depot.get()));
  // Rows count from 1 up to and including rowCount.
  for (Integer row = 1; row <= otherStore->rowCount(); ++row) EXPECT_TRUE(otherStore->isDead(row)) << row;
}

TEST_F(Pages, DetachingTheRecordKillsOnlyTheViewsOwnRows) {
  auto cards = fill({"A"});
  view->ddDetach();
  Ref<ddDepot> store = doc->depot;
  Integer own = 0;
  for (Integer row = 1; row <= store->rowCount(); ++row) {
    // Rows are told apart by their owner's number: those of the view die, those of its card live
    // on, although the card belongs to the page.
    if (store->getO(row)->no == view->pID()) {
      EXPECT_TRUE(store->isDead(row));
      ++own;
    } else if (store->getO(row)->no == cards[0]->privID->no) {
      EXPECT_FALSE(store->isDead(row));
    }
  }
  // One row for each of the four keys CONTENT, SELECTION, GCONTEXT and PRINTSETTINGS_OSX.
  EXPECT_EQ(own, 4);
  // Detaching is reversible: attaching brings the same rows back to life.
  view->ddAttach();
  for (Integer row = 1; row <= store->rowCount(); ++row) EXPECT_FALSE(store->isDead(row)) << row;
}

TEST_F(Pages, EnteringReadsTheZoomStepOfTheStoredFactor) {
  struct Case {
    double z;
    Integer step;
  };
  // A stored factor need not match a step. Values beyond the ends take the end step, so 0.5 gives
  // 0 like 0.75, and 2 gives 4 like 4/3; 0.9 gives 1, the step of 0.875.
  for (Case c : {Case{0.9, 1}, Case{4.0 / 3.0, 4}, Case{0.5, 0}, Case{2, 4}, Case{1.2, 3}, Case{1, 2},
                 Case{0.875, 1}, Case{0.75, 0}}) {
    // Written straight into the context, past the zoom methods, so curZoom is out of date until
    // viewEntering derives it again.
    view->ctx->z = c.z;
    view->viewEntering(ev);
    EXPECT_EQ(view->curZoom, c.step) << c.z;
    EXPECT_EQ(view->zoomDirectGet(false), c.step) << c.z;
  }
}

TEST_F(Pages, EnteringGivesBackTheToolAndTheEditorOfTheLastVisit) {
  auto text = make<uiSprite>();
  auto select = make<uiSprite>();
  theTools::theToolEditing = text;
  theTools::registerTool(text, "t");
  theTools::registerTool(select, "s");
  view->viewEntering(ev);
  EXPECT_EQ(theTools::curTool().get(), text.get()) << "the text tool the first time";

  view->toolForce(ev, select);
  auto editor = make<uiTextEditor>();
  canvas->activateEditor(ev, editor, false);
  ASSERT_EQ(canvas->theEditor.get(), static_cast<focusABLE*>(editor.get()));
  view->viewLeaving(ev);
  EXPECT_FALSE(canvas->theEditor);
  // Another tool is set while the page is left; without this the check after the return would pass
  // even if nothing were restored.
  theTools::setTool(text);

  view->viewEntering(ev);
  EXPECT_EQ(theTools::curTool().get(), select.get());
  EXPECT_EQ(canvas->theEditor.get(), static_cast<focusABLE*>(editor.get()));
  // The slot for the kept editor is emptied once the editor has the focus again.
  EXPECT_FALSE(view->patchLostFocusEditor);
  canvas->activateEditor(ev, nullptr, false);
}

TEST_F(Pages, BoundsAreRecomputedOnlyWhenAsked) {
  EXPECT_EQ(view->getBounds()->toStr(), make<bRect>(-40, -40, 80, 80)->toStr());
  view->contentObjectInsert(card("A", 10, 20, 100, 50), -1);
  Ref<bRect> first = view->getBounds();
  // The card spans 10 to 110 and 20 to 70. With 40 added on each side that gives -30, -20 and the
  // size 100 + 80 by 50 + 80. The origin is not included, as it would be if the empty page's
  // bounds had been kept.
  EXPECT_EQ(first->toStr(), make<bRect>(-30, -20, 180, 130)->toStr())
      << "an empty page's bounds stay undefined";
  view->contentObjectInsert(card("B", 200, 20, 10, 10), -1);
  EXPECT_EQ(view->getBounds()->toStr(), make<bRect>(-30, -20, 180, 130)->toStr()) << "the earlier bounds";
  // Inserting does not refresh the bounds; only after this call does B count. The objects then
  // span 10 to 210, and 200 + 80 = 280.
  view->recalcBounds();
  Ref<bRect> second = view->getBounds();
  // A caller that keeps the rectangle sees its values change at the next recomputation, so it must
  // copy them if it needs the old ones.
  EXPECT_EQ(second.get(), first.get()) << "one rectangle serves every call";
  EXPECT_EQ(second->toStr(), make<bRect>(-30, -20, 280, 130)->toStr());
}
