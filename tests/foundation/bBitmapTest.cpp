// Pictures with masks: bitmaps, copies with and without the mask, translucent copies, and the
// transparency surviving a PNG round trip.

#include <gtest/gtest.h>

#include <functional>

#include "foundation/bBitmap.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/PNG.h"
#include "traceCapture.h"

namespace {

// Three different channel values, so that swapped channels would not compare equal.
constexpr Color kInk{0x204060};

// A 32-bit picture, coloured, whose mask runs from 0 (left) to 255 (right) in steps.
Ref<Picture> maskedPicture() {
  Ref<Picture> p = Picture::create(8, 4, 32);
  // Every pixel gets a value of its own, from 0x100000 at (0, 0) to 0x800003 at (7, 3), so a
  // shifted or mirrored copy cannot pass for the source.
  for (Integer x = 0; x < 8; ++x)
    for (Integer y = 0; y < 4; ++y) p->Graphics()->setPixel(x, y, Color(uint32_t(0x100000 * (x + 1) + y)));
  // Asking for the mask gives the picture one if it has none, and drawing into it changes the
  // picture's own transparency.
  Ref<Picture> m = p->Mask();
  // 0 is opaque and 255 fully transparent. The values between let the tests see rounding and not
  // just the two ends.
  const Integer greys[8] = {0, 0, 64, 128, 179, 200, 255, 255};
  for (Integer x = 0; x < 8; ++x)
    for (Integer y = 0; y < 4; ++y) m->Graphics()->setPixel(x, y, RGB(greys[x], greys[x], greys[x]));
  return p;
}

// Lists the values row by row. The size is not part of the result, so pictures of different shapes
// but equal pixel counts could compare equal.
std::vector<uint32_t> pixelsOf(const Ref<Picture>& p) {
  std::vector<uint32_t> out;
  for (Integer y = 0; y < p->Height(); ++y)
    for (Integer x = 0; x < p->Width(); ++x) out.push_back(p->Graphics()->Pixel(x, y).value);
  return out;
}

// Red stands for the grey because the masks here have equal channels. Mask() may add a mask, so
// this cannot tell whether the picture had one; HasMask does that.
Integer greyAt(const Ref<Picture>& p, Integer x, Integer y) {
  return p->Mask()->Graphics()->Pixel(x, y).Red();
}

}  // namespace

TEST(mathAndGraphicsPictures, DuplicateKeepsTheMaskAndLeavesTheSourceAlone) {
  Ref<Picture> source = maskedPicture();
  std::vector<uint32_t> pixels = pixelsOf(source), mask = pixelsOf(source->Mask());
  // Keeping the mask wins over force24: both rounds must give a 32-bit copy, as the mask needs
  // that depth.
  for (bool force24 : {false, true}) {
    Ref<Picture> copy = mathAndGraphics::duplicatePicture(source, true, force24);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Depth(), 32);
    ASSERT_TRUE(copy->HasMask());
    EXPECT_EQ(pixelsOf(copy), pixels);  // every pixel, whatever its transparency
    EXPECT_EQ(pixelsOf(copy->Mask()), mask);
  }
  EXPECT_EQ(pixelsOf(source), pixels);
  EXPECT_EQ(pixelsOf(source->Mask()), mask);

  EXPECT_EQ(mathAndGraphics::duplicatePicture(nullptr, true, false), nullptr);

  TraceCapture traces;
  // A mask is asked for but the source has none: the copy still becomes 32-bit, gets no mask, and
  // the mismatch is traced.
  Ref<Picture> plain = Picture::create(5, 5, 24);
  Ref<Picture> copy = mathAndGraphics::duplicatePicture(plain, true, false);
  EXPECT_EQ(copy->Depth(), 32);
  EXPECT_FALSE(copy->HasMask());
  EXPECT_TRUE(traces.has("duplicatePicture BUT SOURCE hasMask=false!!!"));
  // With the mask declined, force24 does take effect, even though the source is a 32-bit picture
  // with a mask.
  Ref<Picture> narrow = mathAndGraphics::duplicatePicture(source, false, true);
  EXPECT_EQ(narrow->Depth(), 24);
  EXPECT_TRUE(traces.has("SPECIAL: creating a 24 bits duplicate picture..."));
}

TEST(mathAndGraphicsPictures, TransparentCopyLightensTheMask) {
  Ref<Picture> source = maskedPicture();
  std::vector<uint32_t> pixels = pixelsOf(source), mask = pixelsOf(source->Mask());

  // Level 0 adds no transparency, so mask and colours must come back unchanged.
  Ref<Picture> same = mathAndGraphics::duplicatePictureTransparent(source, 0);
  EXPECT_EQ(pixelsOf(same->Mask()), mask);
  EXPECT_EQ(pixelsOf(same), pixels);

  Ref<Picture> faded = mathAndGraphics::duplicatePictureTransparent(source, 179);
  EXPECT_EQ(greyAt(faded, 0, 0), 179);
  // The level is added to the old grey scaled by what remains: 179 + 77 / 256 * 128 + 0.5 = 218.
  // An opaque pixel, grey 0, ends at the level itself, 179.
  EXPECT_EQ(greyAt(faded, 3, 0), Integer(179 + 77.0 / 256 * 128 + 0.5));
  // The same sum for grey 255 comes to about 256.2, so the result has to be held at 255.
  EXPECT_EQ(greyAt(faded, 7, 2), 255);
  EXPECT_EQ(pixelsOf(source), pixels);  // the source is untouched
  EXPECT_EQ(pixelsOf(source->Mask()), mask);

  // Level 256 leaves nothing of the picture: even the opaque columns reach 255.
  Ref<Picture> gone = mathAndGraphics::duplicatePictureTransparent(source, 256);
  for (Integer x = 0; x < 8; ++x) EXPECT_EQ(greyAt(gone, x, 1), 255);
}

TEST(mathAndGraphicsPictures, TransparentCopyOfAPictureWithoutMaskCountsItOpaque) {
  for (Integer depth : {24, 32}) {
    Ref<Picture> source = Picture::create(4, 4, depth);
    mathAndGraphics::fillWithColor(source, kInk);
    Ref<Picture> faded = mathAndGraphics::duplicatePictureTransparent(source, 179);
    ASSERT_NE(faded, nullptr);
    EXPECT_FALSE(source->HasMask());  // not given one on the way
    for (Integer x = 0; x < 4; ++x) {
      // No mask counts as grey 0 everywhere, so each pixel gets exactly the level. The colour
      // stays as it was, since fading touches the mask alone.
      EXPECT_EQ(greyAt(faded, x, 2), 179);
      EXPECT_EQ(faded->Graphics()->Pixel(x, 2), kInk);
    }
  }
}

TEST(mathAndGraphicsPictures, CopiesOfAPictureWithASharperFormGetTheirOwn) {
  // The sharper form: the masked picture's device pixels at twice the size.
  Ref<Picture> sharp = Picture::fromDevicePixels(maskedPicture(), 2.0);
  // The 8 by 4 device pixels at ratio 2 stand for a picture of 4 by 2, the size given to each
  // source below.
  ASSERT_TRUE(sharp);
  const std::vector<uint32_t> sharpPixels = pixelsOf(sharp->DevicePixels());
  struct Case {
    const char* what;
    std::function<Ref<Picture>(const Ref<Picture>&)> copy;
    Integer grey;  // of the copy's form at device pixel (0, 0)
  };
  // Both copies are read at device pixel (0, 0), where the form's mask is 0: the plain copy keeps
  // 0 and the faded one gets 179.
  const Case cases[] = {
      {"copy", [](const Ref<Picture>& p) { return mathAndGraphics::duplicatePicture(p, true, false); }, 0},
      {"faded copy",
       [](const Ref<Picture>& p) { return mathAndGraphics::duplicatePictureTransparent(p, 179); }, 179},
  };
  for (const Case& c : cases) {
    Ref<Picture> source = Picture::create(4, 2, 32);
    // Gives the source a mask, so that the plain copy, which asks for one, has something to
    // duplicate.
    source->Mask();
    source->setDense(sharp);
    Ref<Picture> copy = c.copy(source);
    ASSERT_TRUE(copy) << c.what;
    Ref<Picture> form = copy->Dense();
    ASSERT_TRUE(form) << c.what;
    // The copy needs a form object of its own; with a shared one, fading the copy would fade the
    // source's form too.
    EXPECT_NE(form, sharp) << c.what;
    EXPECT_EQ(form->DevicePixelRatio(), 2.0) << c.what;
    // Compared with the pixels read before any copying, so fading may change the form's mask but
    // not its colours.
    EXPECT_EQ(pixelsOf(form->DevicePixels()), sharpPixels) << c.what;
    EXPECT_EQ(form->Mask()->Graphics()->Pixel(0, 0).Red(), c.grey) << c.what;
    EXPECT_EQ(form->Mask()->Graphics()->Pixel(7, 0).Red(), 255) << c.what;
    // Copying put the source's mask back, and the source keeps its form.
    EXPECT_EQ(source->Dense(), sharp) << c.what;
  }
}

TEST(mathAndGraphicsPictures, MaskedPictureSurvivesAPNGRoundTrip) {
  Ref<Picture> source = maskedPicture();
  String bytes = PNGu::GetData(source, 2.2f);
  ASSERT_FALSE(bytes.empty());
  Ref<Picture> back = PNGu::GetPictureWithMask(bytes, 2.2f);
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(back->HasMask());
  // Transparency must return exactly at every pixel. Colour is compared below at one pixel of
  // column 0, where the mask is 0.
  EXPECT_EQ(pixelsOf(back->Mask()), pixelsOf(source->Mask()));
  // Opaque pixels keep their colour exactly.
  EXPECT_EQ(back->Graphics()->Pixel(0, 1), source->Graphics()->Pixel(0, 1));

  // And its translucent copy keeps the lightened transparency through PNG too.
  Ref<Picture> faded = mathAndGraphics::duplicatePictureTransparent(source, 179);
  Ref<Picture> fadedBack = PNGu::GetPictureWithMask(PNGu::GetData(faded, 2.2f), 2.2f);
  EXPECT_EQ(pixelsOf(fadedBack->Mask()), pixelsOf(faded->Mask()));
}

TEST(bBitmap, MasksAddedAndRemoved) {
  Ref<bBitmap> b = make<bBitmap>();
  b->setBitmap(nullptr);
  EXPECT_EQ(b->pic, nullptr);
  EXPECT_FALSE(b->hasMask);
  b->addMask(Picture::create(2, 2, 32));  // nothing to mask: no change
  EXPECT_EQ(b->pic, nullptr);

  // A 24-bit picture becomes a 32-bit one carrying the grey.
  Ref<Picture> p24 = Picture::create(4, 4, 24);
  mathAndGraphics::fillWithColor(p24, kInk);
  b->pic = p24;
  Ref<Picture> grey = Picture::create(4, 4, 32);
  // The grey picture is 0 in columns 0 and 1 and 255 in columns 2 and 3, so one pixel from each
  // half shows the mask was taken over in place.
  mathAndGraphics::fillWithColor(grey, Color(0x000000));
  grey->Graphics()->setForeColor(Color(0xFFFFFF));
  grey->Graphics()->FillRect(2, 0, 2, 4);
  b->addMask(grey);
  // addMask puts a new picture in pic here, so whoever still holds p24 keeps the unmasked one. The
  // test holds it as well, so the new picture cannot sit at the old address.
  ASSERT_NE(b->pic.get(), p24.get());
  EXPECT_EQ(b->pic->Depth(), 32);
  EXPECT_TRUE(b->hasMask);
  EXPECT_EQ(greyAt(b->pic, 0, 0), 0);
  EXPECT_EQ(greyAt(b->pic, 3, 0), 255);
  // The colour survives even where the new mask makes the pixel fully transparent.
  EXPECT_EQ(b->pic->Graphics()->Pixel(3, 0), kInk);
  // Adding a null mask is no way of removing one: the bitmap stays masked.
  b->addMask(nullptr);
  EXPECT_TRUE(b->hasMask);

  // Shared bitmaps see in-place mask changes.
  Ref<bBitmap> partner = make<bBitmap>();
  partner->share(b);
  // Sharing hands over the same picture object, not a copy, and the check after removeMask depends
  // on that.
  EXPECT_EQ(partner->pic.get(), b->pic.get());
  b->removeMask();
  EXPECT_FALSE(b->hasMask);
  // removeMask turns the greys of the shared picture to 0, opaque, instead of swapping the
  // picture, so the partner sees 255 become 0.
  EXPECT_EQ(greyAt(partner->pic, 3, 0), 0);

  // removeMask on a picture that is not 32-bit leaves hasMask as it was.
  TraceCapture traces;
  Ref<bBitmap> narrow = make<bBitmap>();
  narrow->pic = Picture::create(3, 3, 24);
  narrow->hasMask = true;
  narrow->removeMask();
  EXPECT_TRUE(narrow->hasMask);
  EXPECT_TRUE(traces.has("...?? il n'y a pas de masque."));

  Ref<bBitmap> copy = make<bBitmap>();
  copy->setBitmap(maskedPicture());
  // setBitmap works the flag out from the picture it is given, so nobody has to set hasMask by
  // hand.
  EXPECT_TRUE(copy->hasMask);
  EXPECT_EQ(greyAt(copy->pic, 4, 0), 179);
}

TEST(mathAndGraphicsPictures, SharedMeasuringSurface) {
  Ref<bGraphics> helper = mathAndGraphics::bGraphicsHelper();
  ASSERT_NE(helper, nullptr);
  // Every caller gets the same helper, so a context or binding left on it would reach the next
  // caller.
  EXPECT_EQ(helper.get(), mathAndGraphics::bGraphicsHelper().get());
  Ref<Picture> pic = mathAndGraphics::graphicsHelper();
  EXPECT_EQ(pic->Width(), 1);
  EXPECT_EQ(pic->Depth(), 8);
  EXPECT_EQ(helper->graphics().get(), pic->Graphics().get());
  // Leaves the helper bound to a context and then to nothing. The next request must bind it to the
  // one-pixel picture's graphics again, or measuring text would have no surface.
  helper->useContext(make<bGContext>());
  helper->useNil();
  Ref<bGraphics> again = mathAndGraphics::bGraphicsHelper();
  EXPECT_EQ(again->graphics().get(), pic->Graphics().get());  // bound again, without context
  EXPECT_EQ(again->c, nullptr);
  again->setTextSize(14);
  EXPECT_GT(again->stringWidth("measure", true), 0);
  EXPECT_GT(again->textHeight(), 0);
}
