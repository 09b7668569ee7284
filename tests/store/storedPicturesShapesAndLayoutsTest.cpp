/*
 * Saves pictures, point shapes and page layouts, checks the bytes, and reads them back into new
 * values. written() gives the payload and readAs() makes a value from its type code before
 * reading, so each test creates Factories first. Unusual payloads are spelled out as hex text, and
 * a TraceCapture made beforehand holds the lines that reading, writing or dumping reports.
 */
#include <gtest/gtest.h>

#include "../foundation/traceCapture.h"
#include "foundation/picFileUtils.h"
#include "platform/RGBSurface.h"
#include "platform/Strings.h"
#include "store/pBitmap.h"
#include "store/pLayoutInfo.h"
#include "store/pShape.h"
#include "storedValueSupport.h"

using namespace storedValues;

namespace {
Ref<Picture> twoByOne(bool withMask) {
  auto p = Picture::create(2, 1, 32);
  p->RGBSurface()->setPixel(0, 0, RGB(10, 20, 30));
  p->RGBSurface()->setPixel(1, 0, RGB(40, 50, 60));
  if (withMask) {
    p->Mask()->RGBSurface()->setPixel(0, 0, RGB(0, 0, 0));
    p->Mask()->RGBSurface()->setPixel(1, 0, RGB(200, 200, 200));
  }
  return p;
}

// Reads four bytes, highest first: 00 00 01 02 gives 258. Going through uint8_t keeps a byte of 80
// or more from being sign-extended where char is signed. The caller must make sure that at + 3
// lies inside the string.
Integer int32At(const String& bytes, size_t at) {
  return Integer(uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
                 uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3])));
}
}  // namespace

TEST(StoredPicture, Forms) {
  Factories factories;
  auto none = make<pBitmap>();
  EXPECT_EQ(hex(written(none)), "FF");
  EXPECT_EQ(none->serializeDUMP(), "<OUPS: pBitmap.pic = NIL>");
  auto noneBack = as<pBitmap>(readAs(11, "\xFF"));
  EXPECT_FALSE(noneBack->pic);
  EXPECT_FALSE(noneBack->hasMask);
  EXPECT_TRUE(noneBack->saveAsPng);

  for (bool masked : {false, true}) {
    auto b = make<pBitmap>();
    b->pic = twoByOne(masked);
    b->hasMask = masked;
    String bytes = written(b);
    // The PNG form is a marker, 14 without a mask or 15 with one, a four-byte length and the PNG.
    // The length does not count the five bytes before the PNG.
    EXPECT_EQ(uint8_t(bytes[0]), masked ? 15 : 14);
    EXPECT_EQ(int32At(bytes, 1), Integer(bytes.size() - 5));
    EXPECT_EQ(bytes.substr(5), picFileUtils::picture2strpng(b->pic, -999));
    auto back = as<pBitmap>(readAs(11, bytes));
    ASSERT_TRUE(back->pic);
    EXPECT_EQ(back->hasMask, masked);
    EXPECT_EQ(back->pic->RGBSurface()->Pixel(1, 0), RGB(40, 50, 60));
    if (masked) {
      EXPECT_EQ(back->pic->Mask()->RGBSurface()->Pixel(1, 0), RGB(200, 200, 200));
    }

    // The raw form, column by column, and back to the PNG form at the next save.
    b->saveAsPng = false;
    // With a mask: flag 01, width 2, height 1, three colour bytes for each pixel, then one mask
    // byte per pixel, 00 and C8 (200). Without one, the flag is 00 and the last two bytes are
    // absent.
    String raw = written(b);
    EXPECT_EQ(hex(raw), masked ? "01 00 00 00 02 00 00 00 01 0A 14 1E 28 32 3C 00 C8"
                               : "00 00 00 00 02 00 00 00 01 0A 14 1E 28 32 3C");
    auto fromRaw = as<pBitmap>(readAs(11, raw));
    ASSERT_TRUE(fromRaw->pic);
    EXPECT_EQ(fromRaw->pic->Depth(), masked ? 32 : 24);
    EXPECT_EQ(fromRaw->pic->RGBSurface()->Pixel(0, 0), RGB(10, 20, 30));
    if (masked) {
      EXPECT_EQ(fromRaw->pic->Mask()->RGBSurface()->Pixel(1, 0), RGB(200, 200, 200));
    }
    // The raw bytes do not carry saveAsPng, so the value read from them has it true again and
    // saves with a PNG marker.
    EXPECT_EQ(uint8_t(written(fromRaw)[0]), masked ? 15 : 14);
  }

  auto dumped = make<pBitmap>();
  dumped->setBitmap(Picture::create(64, 48, 32));
  dumped->pic->Mask();
  dumped->hasMask = true;
  EXPECT_EQ(dumped->serializeDUMP(), "<32 bits,HasMask=True,64x48 PNG!>");
}

TEST(StoredPicture, WhatCannotBeShown) {
  Factories factories;
  TraceCapture traces;
  // A size no picture can have: the trace line with both numbers, no picture.
  auto zero = as<pBitmap>(readAs(11, unhex("00 00 00 00 00 00 00 00 05")));
  EXPECT_FALSE(zero->pic);
  EXPECT_TRUE(traces.has("pBitmap.read() <ERROR> newPicture() w,h = 0,5"));
  // Other markers read nothing more.
  for (int m : {2, 13, 16, 254}) {
    auto stream = payload(String(1, char(m)) + "rest");
    auto b = make<pBitmap>();
    b->serializeREAD(Ref<ddDepot>(), 5, stream);
    EXPECT_EQ(stream->Position(), 1) << m;
    EXPECT_FALSE(b->pic);
  }
  // PNG bytes that do not decode keep the mask flag the marker gave.
  auto bad = as<pBitmap>(readAs(11, unhex("0F 00 00 00 03 01 02 03")));
  EXPECT_FALSE(bad->pic);
  EXPECT_TRUE(bad->hasMask);
  EXPECT_EQ(bad->serializeDUMP(), "<OUPS: pBitmap.pic = NIL>");
}

TEST(StoredShape, Points) {
  Factories factories;
  TraceCapture traces;
  auto one = make<pShape>();
  one->append(make<bPoint>(1, 2));
  // The first byte is the number of points less one. Then come the point's kind, 01 for no
  // handles, and x and y as eight-byte doubles.
  EXPECT_EQ(hex(written(one)), "00 01 3F F0 00 00 00 00 00 00 40 00 00 00 00 00 00 00");

  auto handles = make<pShape>();
  for (int i = 0; i < 4; ++i) handles->append(make<bPoint>(i, -i));
  handles->line[1]->setH1(5, 6);
  handles->line[2]->setH2(7, 8);
  handles->line[3]->setH1(9, 10);
  handles->line[3]->setH2(11, 12);
  String bytes = written(handles);
  // The points have no handle, h1, h2 and both. Each takes a kind byte and 16 bytes of
  // coordinates, plus 16 per handle: 17, 33, 33 and 49 after the count byte. The third point's
  // kind is therefore at offset 51.
  EXPECT_EQ(bytes.size(), 1 + 17 + 33 + 33 + 49u);
  EXPECT_EQ(uint8_t(bytes[1 + 17 + 33]), 3);
  auto back = as<pShape>(readAs(10, bytes));
  ASSERT_EQ(back->line.size(), 4u);
  EXPECT_FALSE(back->line[2]->h1);
  EXPECT_EQ(back->line[2]->h2->x, 7);
  EXPECT_EQ(back->line[3]->h1->y, 10);
  // The stored handles: the handle itself where one was stored, else a point at (0, 0).
  for (size_t i = 0; i < back->line.size(); ++i) {
    SCOPED_TRACE(i);
    const Ref<bPointplex>& p = back->line[i];
    ASSERT_TRUE(p->hideH1 && p->hideH2);
    for (const auto& [shown, stored] : {std::pair{p->h1, p->hideH1}, std::pair{p->h2, p->hideH2}}) {
      if (shown) {
        // This compares the objects, not their coordinates: both names must refer to the same
        // point.
        EXPECT_EQ(stored.get(), shown.get());
      } else {
        EXPECT_EQ(stored->x, 0);
        EXPECT_EQ(stored->y, 0);
      }
    }
  }
  EXPECT_TRUE(back->polygon.empty());
  EXPECT_TRUE(back->lineTemp.empty());
  EXPECT_EQ(written(back), bytes);

  // 256 points fit the count byte; 257 do not and go as the empty shape, with a trace.
  auto full = make<pShape>();
  for (int i = 0; i < 256; ++i) full->append(make<bPoint>(i, i));
  String fullBytes = written(full);
  EXPECT_EQ(uint8_t(fullBytes[0]), 255);
  EXPECT_EQ(as<pShape>(readAs(10, fullBytes))->line.size(), 256u);
  full->append(make<bPoint>(0, 0));
  EXPECT_EQ(written(full), "");
  EXPECT_TRUE(traces.has("pShape.write() <ERROR> 257 points, at most 256: written empty"));
  auto empty = as<pShape>(readAs(10, ""));
  EXPECT_TRUE(empty->line.empty());
  EXPECT_TRUE(empty->readWhole());

  // Unknown kinds give a point at (0, 0) without handles.
  auto odd = as<pShape>(readAs(10, unhex("01 00 05")));
  ASSERT_EQ(odd->line.size(), 2u);
  EXPECT_EQ(odd->line[1]->x, 0);
  EXPECT_FALSE(odd->line[1]->h1 || odd->line[1]->h2);

  auto dumped = make<pShape>();
  dumped->append(make<bPoint>(10, 20));
  dumped->line[0]->setH1(12, 25);
  // The dump returns no text; its table goes to the trace, with the point, h1 and h2 as columns
  // and NIL for the handle not set.
  EXPECT_EQ(dumped->serializeDUMP(), "");
  EXPECT_TRUE(traces.has("x = | 10      12      NIL |"));
  EXPECT_TRUE(traces.has("y = | 20      25      NIL |"));
}

TEST(StoredPageLayout, OneHundredTwentyFourBytes) {
  Factories factories;
  auto layout = make<pLayoutInfo>(96);
  String bytes = written(layout);
  ASSERT_EQ(bytes.size(), 124u);
  // 40 58 followed by zeros is the double 96, the value given to the constructor; 3F F0 is 1.
  EXPECT_EQ(hex(bytes.substr(0, 16)), "40 58 00 00 00 00 00 00 3F F0 00 00 00 00 00 00");
  EXPECT_EQ(hex(bytes.substr(120)), "01 00 00 00");
  layout->withCover = true;
  EXPECT_EQ(hex(written(layout).substr(122)), "00 01");

  layout->rectoVerso = true;
  layout->pagesBySheet = 2;
  layout->pageHeight[4] = 12.25;
  layout->paperPageHeight = 1123;
  layout->margVerti[1] = -3;
  auto back = make<pLayoutInfo>(96);
  // Set before the read and still 3 after it: reading leaves this field alone.
  back->whichSheetsToPrint = 3;
  back->serializeREAD(Ref<ddDepot>(), 124, payload(written(layout)));
  EXPECT_EQ(written(back), written(layout));
  EXPECT_TRUE(back->rectoVerso && back->withCover && !back->withBack);
  EXPECT_EQ(back->pagesBySheet, 2);
  EXPECT_EQ(back->pageHeight[4], 12.25);
  EXPECT_EQ(back->margVerti[1], -3);
  EXPECT_EQ(back->whichSheetsToPrint, 3);
  EXPECT_EQ(back->serializeDUMP(), "<LAYOUT INFO>");
  // bytes was taken before layout was changed, so this is the margin a new layout for 96 starts
  // with.
  EXPECT_EQ(as<pLayoutInfo>(readAs(102, bytes))->margHoriz[0], 120);
}
