// The picture part of a page object: its binding to the owner's store record, its copies, the page
// coordinates of its clicks and the undo of every picture change.

#include <gtest/gtest.h>

#include "foundation/mathAndGraphics.h"
#include "foundation/traceCapture.h"
#include "framework/objects/objectSupport.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/undo/undoImageEdit.h"
#include "store/pBitmap.h"
#include "store/pPlainString.h"
#include "store/storedValueSupport.h"

namespace {

Ref<Picture> solidPicture(Integer w, Integer h, Color c) {
  Ref<Picture> p = Picture::create(w, h, 32);
  mathAndGraphics::fillWithColor(p, c);
  return p;
}

// An object owning one picture part under "PICTURE".
class Framed : public qelObject {
 public:
  Ref<qelBitmapObjectPart> part = make<qelBitmapObjectPart>();
  Integer changes = 0;
  void internalChange(const Ref<uiEvent>&, const Variant&) override { ++changes; }
};

// Each test starts with one owner already tied to the record "framed". A part finds its value
// through the owner's stuff, so the tests can check one entry from both sides.
class PictureBinding : public ::testing::Test {
 protected:
  storedValues::Factories factories;
  Ref<ddDepot> store = make<ddDepot>();
  Ref<Framed> owner;
  Ref<ddID> id;
  // Owner and part point at each other; the test breaks the loop at its end.
  std::vector<Ref<Framed>> owners;
  // Sets the part's resp to the new owner before handing it out, because linkStuff reaches the
  // owner's bag that way. The owner has no record until setPID or pSTUFF gives it one.
  Ref<Framed> framed() {
    owners.push_back(make<Framed>());
    owners.back()->part->resp = owners.back();
    return owners.back();
  }
  void SetUp() override {
    owner = framed();
    id = store->asID("framed");
    owner->setPID(id);
  }
  // Gathers the record into a new bag, so a value comes from the given store and not from an
  // owner's live stuff.
  static Ref<ddStuff> bagOf(const Ref<ddID>& record) {
    auto bag = make<ddStuff>();
    bag->setGather(record);
    return bag;
  }
  // Takes the store through its file form into a second store. Each call does this afresh, so the
  // result shows the state at the moment of the call.
  Ref<ddDepot> saved() const { return storedValues::storeOf(storedValues::fileOf(store)); }
};

}  // namespace

TEST_F(PictureBinding, AnEmptyRecordGetsAnEmptyStoredPictureOnce) {
  owner->part->linkStuff("PICTURE", make<bPoint>(12, 34));
  EXPECT_TRUE(owner->part->createdAtLinkStuff);
  auto stored = owner->stuff->at("PICTURE").objectAs<pBitmap>();
  ASSERT_TRUE(stored);
  // The part works on the stored object itself, not on a copy, so later edits need no separate
  // write to the record.
  EXPECT_EQ(owner->part->bitmap.get(), static_cast<bBitmap*>(stored.get()));
  EXPECT_FALSE(stored->pic);
  EXPECT_EQ(owner->part->topX, 12);
  EXPECT_EQ(owner->part->topY, 34);

  // The second binding finds the value left by the first, so the flag turns false and the object
  // stays the same.
  owner->part->linkStuff("PICTURE", make<bPoint>(0, 0));
  EXPECT_FALSE(owner->part->createdAtLinkStuff);
  EXPECT_EQ(owner->stuff->at("PICTURE").objectAs<pBitmap>().get(), stored.get());
}

TEST_F(PictureBinding, APictureGivenBeforeBindingIsStoredAndSaved) {
  Ref<Picture> pic = solidPicture(30, 20, Color(0x2266AA));
  owner->part->bitmap->pic = pic;
  owner->part->linkStuff("PICTURE", nullptr);
  EXPECT_TRUE(owner->part->createdAtLinkStuff);
  auto stored = owner->stuff->at("PICTURE").objectAs<pBitmap>();
  ASSERT_TRUE(stored);
  // The same picture object goes into the stored value; its pixels are not copied.
  EXPECT_EQ(stored->pic.get(), pic.get());

  // Edits go into the stored value in place and reach the file.
  owner->part->changeSrcData(solidPicture(8, 6, Color(0xAA2266)));
  // Read back from the saved form: a width of 8 and not 30 shows that the edit took the place of
  // the first picture.
  auto reread = bagOf(saved()->asID("framed"))->at("PICTURE").objectAs<pBitmap>();
  ASSERT_TRUE(reread);
  ASSERT_TRUE(reread->pic);
  EXPECT_EQ(reread->pic->Width(), 8);
  EXPECT_EQ(reread->pic->Graphics()->Pixel(2, 2), Color(0xAA2266));

  // Opening binds a new part to the stored picture.
  auto again = framed();
  // pSTUFF comes first, since linkStuff looks for the picture in the owner's bag.
  again->pSTUFF(bagOf(saved()->asID("framed")));
  again->part->linkStuff("PICTURE", nullptr);
  EXPECT_FALSE(again->part->createdAtLinkStuff);
  ASSERT_TRUE(again->part->isSomethingThere());
  EXPECT_EQ(again->part->bitmap->pic->Height(), 6);
}

TEST_F(PictureBinding, ADamagedValueGivesAnEmptyPartAndATrace) {
  owner->stuff->setAt("PICTURE", Variant(make<pPlainString>("not a picture")));
  // Capturing starts before the binding, or its trace line would be missed.
  TraceCapture trace;
  owner->part->linkStuff("PICTURE", nullptr);
  EXPECT_FALSE(owner->part->isSomethingThere());
  bool traced = false;
  for (const String& line : trace.lines()) traced = traced || line.find("\"PICTURE\"") != String::npos;
  EXPECT_TRUE(traced);
  // What the part shows from now on is stored.
  auto stored = owner->stuff->at("PICTURE").objectAs<pBitmap>();
  ASSERT_TRUE(stored);
  EXPECT_EQ(owner->part->bitmap.get(), static_cast<bBitmap*>(stored.get()));
}

TEST_F(PictureBinding, ACloneCopiesThePictureAndIsBoundToNothing) {
  owner->part->linkStuff("PICTURE", nullptr);
  owner->part->changeSrcData(solidPicture(10, 10, Color(0x336633)));
  Ref<qelBitmapObjectPart> copy = cast<qelBitmapObjectPart>(owner->part->clone());
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->toolSheep);
  ASSERT_TRUE(copy->isSomethingThere());
  EXPECT_NE(copy->bitmap.get(), owner->part->bitmap.get());
  EXPECT_NE(copy->bitmap->pic.get(), owner->part->bitmap->pic.get());
  // A null cast means the copy holds a plain bitmap and not a stored one.
  EXPECT_FALSE(cast<pBitmap>(copy->bitmap));
  EXPECT_FALSE(copy->cancel);
  // Emptying the copy must leave both the owner's part and its stored value filled.
  copy->changeSrcData(nullptr);
  EXPECT_TRUE(owner->part->isSomethingThere());
  EXPECT_TRUE(owner->stuff->at("PICTURE").objectAs<pBitmap>()->pic);
}
