// The picture field: its viewer's size in a column, its stored form, the file chooser with undo and its
// failures, its copies, and a picture drawn at its own size.

#include <gtest/gtest.h>

#include "foundation/picFileUtils.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "graphics/bGraphics.h"
#include "platform/FileType.h"
#include "recordsSupport.h"
#include "store/pBitmap.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"
#include "study/records/LiDBcolorPalette.h"
#include "support/scriptedResponder.h"

namespace {

// Runs picture fields against files in a temporary folder and scripted dialogs, so that no real
// chooser opens. A test queues the chooser's answer, plays a double click on the picture part,
// then reads the colour shown, the bounds, the undo steps and the messages asked. The dialogs keep
// a log of every question, which also lets a test prove that nothing was asked. Other tests save
// and reopen a field, copy it, or draw it into a picture and compare pixels.
class PictureFields : public recordsTest::Fields {
 protected:
  ScriptedDialogs dialogs;
  Ref<FolderItem> folder = make<FolderItem>(testSupport::makeTempFolder());

  Ref<FolderItem> fileWith(const String& name, const String& bytes) {
    Ref<FolderItem> f = folder->Child(name);
    testSupport::writeBytes(f, bytes);
    return f;
  }
  Ref<FolderItem> pngOf(const String& name, const Ref<Picture>& pic) {
    return fileWith(name, picFileUtils::picture2strpng(pic, -999));
  }
  // A double click on the field's picture, the chooser answering with the file (nil: cancelled).
  void choose(const Ref<qelFldImage>& field, const Ref<FolderItem>& file) {
    // The answer is queued first because the chooser is opened, and answered, inside the double
    // click.
    dialogs->files.push_back(file);
    field->myValue->mouseUpDouble(ev, ev);
  }
  // Without a picture the answer is a colour none of the tests paints with, so a field that lost
  // its picture fails the comparison.
  static Color shown(const Ref<qelFldImage>& field, Integer x = 1, Integer y = 1) {
    Ref<Picture> pic = field->myValue->picture();
    return pic ? pic->Graphics()->Pixel(x, y) : Color(0x123456);
  }
  std::vector<String> boxes() const {
    std::vector<String> out;
    // The log also holds the chooser's own questions, of kind openFile; they are left out here.
    for (const auto& q : dialogs->asked)
      if (q.kind == "msgBox") out.push_back(q.message);
    return out;
  }
};

}  // namespace

TEST_F(PictureFields, TheViewerTakesTheColumnWidthAndThePictureProportions) {
  struct Case {
    String what;
    Integer picW, picH;  // 0: no picture
    Integer minimumHeight;
    double width;
    double wantW, wantH;
  };
  // With a picture the height is width times picture height over picture width: 160 * 300 / 400 =
  // 120, and 100 * 7 / 3 = 233.3 gives 233. The minimum height counts for the empty frame only:
  // 260 replaces 200, but 500 leaves the 120 of the picture.
  const std::vector<Case> cases = {
      {"empty: a portrait frame", 0, 0, 0, 160, 160, 200},
      {"empty, a larger minimum height", 0, 0, 260, 160, 160, 260},
      {"400 x 300 in 160", 400, 300, 0, 160, 160, 120},
      {"rounded to the nearest", 3, 7, 0, 100, 100, 233},
      {"a minimum height does not bend a picture", 400, 300, 500, 160, 160, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<qelFldImage> field = newPictureField("", c.picW ? filled(c.picW, c.picH, Color(0x3366AA)) : nullptr);
    // Set before the resize, which works out the height from it.
    field->myValue->setHeightMinimum(c.minimumHeight);
    const double h = field->moveAndResize(10, 20, c.width, 0);
    EXPECT_DOUBLE_EQ(h, c.wantH);
    EXPECT_EQ(field->bounds->toStr(), make<bRect>(10, 20, c.wantW, c.wantH)->toStr());
    EXPECT_DOUBLE_EQ(field->loc->x, 10);
    // Width 0 keeps the width the viewer has.
    EXPECT_DOUBLE_EQ(field->moveAndResize(30, 40, 0, 0), c.wantH);
    EXPECT_DOUBLE_EQ(field->bounds->w(), c.wantW);
    EXPECT_DOUBLE_EQ(field->bounds->x(), 30);
  }
}

TEST_F(PictureFields, TheColumnGivesThePictureThePaletteColoursAndTheLabelJoinsTheSelection) {
  Ref<qelFldImage> field = newPictureField("tplNom", nullptr);
  field->moveAndResizeLabel(10, 0, 160, 0, -1);
  field->moveAndResize(10, 30, 160, 0);
  EXPECT_EQ(field->myValue->foreColor, field->palette()->cardColorDK);
  EXPECT_EQ(field->myValue->backColor, field->palette()->cardColorLT);
  EXPECT_EQ(field->label(), "Name");
  EXPECT_DOUBLE_EQ(field->selectBounds->y(), field->myLabel->topY);
  // The empty frame starts at 30 and is 200 high at a width of 160, so the selection ends at 230
  // while it begins at the label's top.
  EXPECT_DOUBLE_EQ(field->selectBounds->y() + field->selectBounds->h(), 230);
  field->dontShowLabel = true;
  // Setting dontShowLabel alone does not move the box; recalcBounds has to follow.
  field->recalcBounds();
  EXPECT_EQ(field->selectBounds->toStr(), field->bounds->toStr());
  // Equal in value but separate objects, so changing one rectangle cannot move the other.
  EXPECT_NE(field->selectBounds.get(), field->bounds.get());
}

TEST_F(PictureFields, ANewFieldStoresItsDefaultsAndTheAccessPathIsOnlyAText) {
  Ref<qelFldImage> field = newPictureField("tplNom", filled(40, 30, Color(0x00AA00)));
  EXPECT_EQ(field->myKind()->k4, "mFDI");
  EXPECT_EQ(field->value(), "");
  // The path leads nowhere on purpose: it must be stored and read back as text, with no attempt to
  // open it.
  field->setValue("/no/such/folder/x.png");
  Ref<ddStuff> saved = savedRecord(field);
  auto path = saved->at("ACCESSPATH").objectAs<pPlainString>();
  ASSERT_TRUE(path);
  EXPECT_EQ(path->text, "/no/such/folder/x.png");
  EXPECT_EQ(saved->at("PAN").objectAs<pPoint>()->toStr(), make<bPoint>(0, 0)->toStr());
  // The x of MODE&ANCHOR is the scaling mode: the stored 1 opens below as squeezed.
  EXPECT_EQ(saved->at("MODE&ANCHOR").objectAs<pPoint>()->toStr(), make<bPoint>(1, 0)->toStr());
  ASSERT_TRUE(saved->at("PICTURE").objectAs<pBitmap>());

  Ref<qelFldImage> again = qelFldImage::create();
  // The view is set before the record is read, as in the other tests that open a field by hand.
  again->myView = view;
  again->pSTUFF(saved);
  EXPECT_EQ(again->value(), "/no/such/folder/x.png");
  EXPECT_TRUE(again->myValue->squeezed);
  EXPECT_EQ(shown(again), Color(0x00AA00));
  EXPECT_EQ(again->label(), "Name");
  // Nothing was ever asked of the file system or the pupil for the path.
  EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(PictureFields, ChoosingAPictureReplacesItAndUndoPutsTheOldOneBack) {
  Ref<qelFldImage> field = newPictureField("", filled(20, 20, Color(0xAA0000)));
  field->moveAndResize(0, 0, 160, 0);
  // A square picture of 20 by 20 is 160 high at a width of 160, so the change to 40 below can come
  // only from the new picture.
  ASSERT_DOUBLE_EQ(field->bounds->h(), 160);

  choose(field, pngOf("wide.png", filled(400, 100, Color(0x0000CC))));
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].kind, "openFile");
  EXPECT_EQ(shown(field), Color(0x0000CC));
  // The width stays, the height follows the new picture.
  EXPECT_DOUBLE_EQ(field->bounds->w(), 160);
  // 160 * 100 / 400 = 40.
  EXPECT_DOUBLE_EQ(field->bounds->h(), 40);
  EXPECT_TRUE(boxes().empty());

  undo();
  EXPECT_EQ(shown(field), Color(0xAA0000));
  redo();
  EXPECT_EQ(shown(field), Color(0x0000CC));

  // Return while the picture is edited asks too.
  dialogs->files.push_back(nullptr);
  // The null file queued just above cancels this chooser; only the number of questions matters
  // here.
  field->action(ev, field->myValue, Variant("ENTER"));
  EXPECT_EQ(dialogs->asked.size(), 2u);
  // A call from anything else than the picture part asks nothing.
  field->action(ev, field, Variant("ENTER"));
  EXPECT_EQ(dialogs->asked.size(), 2u);
}

TEST_F(PictureFields, TheChooserOffersThePictureTypesThePlatformReads) {
  Ref<qelFldImage> field = newPictureField("", nullptr);
  // A cancelled chooser is enough, since the filter is already in the log as the question's
  // message.
  choose(field, nullptr);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  // A semicolon at both ends lets each type be searched as a whole entry; without them ".tif"
  // would also be found inside ".tiff".
  const String filter = ";" + dialogs->asked[0].message + ";";
  for (const char* ext : {".png", ".jpg", ".jpeg", ".gif"})
    EXPECT_NE(filter.find(String(";") + ext + ";"), String::npos) << ext << " in " << filter;
  EXPECT_EQ(filter.find("pict"), String::npos) << filter;
  const bool tiff = filter.find(";.tif;") != String::npos;
  // TIFF is offered exactly when the platform's FileType knows extensions for it, so the test
  // holds on either kind of platform.
  EXPECT_EQ(tiff, FileType::filterExtensions("image/tiff") != "");
}

TEST_F(PictureFields, ACancelledChooserOrAFileWithoutAPictureLeavesTheFieldAsItWas) {
  struct Case {
    String what;
    // A function and not a file, so that each file is written only when its row runs.
    std::function<Ref<FolderItem>()> file;
    bool readErrorBox;
  };
  // Only the PNG rows bring up the message box; a damaged JPEG is refused silently. For "gone.png"
  // the item is named but nothing is written to it.
  const std::vector<Case> cases = {
      {"cancelled", [] { return Ref<FolderItem>(); }, false},
      {"a damaged PNG", [&] { return fileWith("broken.png", "\x89PNG\r\n\x1a\n garbage"); }, true},
      {"a PNG that is gone", [&] { return folder->Child("gone.png"); }, true},
      {"a damaged JPEG", [&] { return fileWith("broken.jpg", "\xFF\xD8\xFF garbage"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log is shared by all rows; without this the boxes of an earlier row would be counted
    // again.
    dialogs->asked.clear();
    Ref<qelFldImage> field = newPictureField("", filled(20, 10, Color(0xAA0000)));
    field->moveAndResize(0, 0, 160, 0);
    // Counted after the field is made and placed, so only a step added by the choice could change
    // it.
    const Integer undoBefore = undos()->undoQuantity();
    choose(field, c.file());
    EXPECT_EQ(shown(field), Color(0xAA0000));
    EXPECT_DOUBLE_EQ(field->bounds->h(), 80);
    EXPECT_EQ(undos()->undoQuantity(), undoBefore);
    const std::vector<String> shownBoxes = boxes();
    if (c.readErrorBox) {
      ASSERT_EQ(shownBoxes.size(), 1u);
      // rfind from position 0 can match only at the start, so this asks whether the message begins
      // with the text.
      EXPECT_EQ(shownBoxes[0].rfind("Impossible to read file [", 0), 0u) << shownBoxes[0];
    } else {
      EXPECT_TRUE(shownBoxes.empty());
    }
  }
}

TEST_F(PictureFields, ATemplateCopyHasNoPictureAndACloneItsOwnCopy) {
  Ref<qelFldImage> field = newPictureField("tplTit", filled(40, 30, Color(0x00AA00)));
  field->moveAndResize(5, 6, 160, 0);
  field->setValue("p.png");
  field->sideLabel = true;

  Ref<qelFldImage> blank = cast<qelFldImage>(field->cloneTemplate());
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->label(), "Title");
  EXPECT_EQ(blank->myTag->text, "tplTit");
  EXPECT_TRUE(blank->sideLabel);
  EXPECT_FALSE(blank->myValue->picture());
  EXPECT_EQ(blank->bounds->toStr(), field->bounds->toStr());
  EXPECT_EQ(shown(field), Color(0x00AA00));

  Ref<qelFldImage> copy = cast<qelFldImage>(field->clone());
  ASSERT_TRUE(copy && copy->myValue->picture());
  // A clone needs a picture of its own: if both fields shared one, the pixel painted into the copy
  // below would show in the original too.
  EXPECT_NE(copy->myValue->picture().get(), field->myValue->picture().get());
  copy->myValue->picture()->Graphics()->setPixel(1, 1, Color(0x0000FF));
  EXPECT_EQ(shown(copy), Color(0x0000FF));
  EXPECT_EQ(shown(field), Color(0x00AA00));
  EXPECT_EQ(copy->value(), "p.png");
  copy->setValue("q.png");
  EXPECT_EQ(field->value(), "p.png");
  // Each part points to the field it reports to. In a copy that must be the copy, or its clicks
  // and edits would go to the original.
  EXPECT_EQ(copy->myValue->resp.lock().get(), copy.get());
  EXPECT_EQ(copy->myLabel->resp.lock().get(), copy.get());
  // The copy's own stored points start anew.
  EXPECT_EQ(copy->squeezANDsnap->toStr(), make<bPoint>(1, 0)->toStr());
}

TEST_F(PictureFields, AStoredModeOfZeroDrawsThePictureAtItsOwnSizeCentredAndCropped) {
  // Red, with a green middle exactly the viewer's size: cropped, the viewer shows only green.
  Ref<Picture> pic = filled(400, 300, Color(0xFF0000));
  pic->Graphics()->setForeColor(Color(0x00FF00));
  // The green part is centred: (400 - 160) / 2 = 120 and (300 - 120) / 2 = 90. Its size is the
  // viewer's, 160 by 120.
  pic->Graphics()->FillRect(120, 90, 160, 120);
  for (bool squeezed : {false, true}) {
    SCOPED_TRACE(squeezed ? "scaled" : "own size");
    Ref<qelFldImage> field = newPictureField("", pic);
    field->stuff->setAt("MODE&ANCHOR", Variant(make<pPoint>(squeezed ? 1 : 0, 0)));
    Ref<qelFldImage> opened = qelFldImage::create();
    opened->myView = view;
    opened->pSTUFF(field->stuff);
    EXPECT_EQ(opened->myValue->squeezed, squeezed);
    opened->moveAndResize(10, 10, 160, 0);

    Ref<Picture> out = filled(200, 160, Color(0xFFFFFF));
    opened->draw(ev, make<bGraphics>(out->Graphics(), make<bGContext>()), nullptr);
    Ref<Graphics> g = out->Graphics();
    // Green in both modes: scaled by 0.4, the green middle covers about x 58 to 122 and y 46 to 94
    // of the output. The corners tell the modes apart.
    EXPECT_EQ(g->Pixel(80, 60), Color(0x00FF00));
    const Color corner = squeezed ? Color(0xFF0000) : Color(0x00FF00);
    EXPECT_EQ(g->Pixel(11, 11), corner);
    EXPECT_EQ(g->Pixel(168, 128), corner);
    // The viewer ends at x 170 and y 130, so this point must stay white; a picture drawn at its
    // own size without cropping would cover it.
    EXPECT_EQ(g->Pixel(175, 140), Color(0xFFFFFF));
  }
}
