// The interface picture library the build wrote: every name of its manifest is there as a picture with a
// mask, and a contact sheet of all of them is written for a look.
#include <gtest/gtest.h>

#include <fstream>

#include "builtLibrary.h"
#include "canvas/uiBitmapLibrary.h"
#include "foundation/generalUtils.h"
#include "foundation/traceCapture.h"
#include "platform/Dictionary.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "store/BinaryFile.h"
#include "store/bSerialFactory.h"
#include "store/ddDepot.h"
#include "store/ddFIleUtils.h"
#include "support/testSupport.h"

using testSupport::Restore;

namespace {
struct ManifestEntry {
  String name;
  Integer w, h;
};

std::vector<ManifestEntry> manifest() {
  std::vector<ManifestEntry> out;
  std::ifstream in(ZIB_FACELIB_MANIFEST);
  String line;
  while (std::getline(in, line)) {
    String text = Trim(line);
    if (text.empty() || text[0] == '#') continue;
    std::vector<String> parts = Split(text, "|");
    if (parts.size() != 3) continue;
    std::vector<String> size = Split(Trim(parts[1]), "x");
    out.push_back({Trim(parts[0]), Integer(Val(size[0])), Integer(Val(size.size() > 1 ? size[1] : "0"))});
  }
  return out;
}

using canvasTest::BuiltLibrary;
}  // namespace

TEST_F(BuiltLibrary, HoldsEveryPictureOfTheManifestAtItsSize) {
  auto entries = manifest();
  ASSERT_GT(entries.size(), 100u);
  // Names are looked up case-blind: two lines for one name would hide one picture.
  for (size_t i = 0; i < entries.size(); ++i)
    for (size_t j = i + 1; j < entries.size(); ++j)
      EXPECT_FALSE(sameText(entries[i].name, entries[j].name)) << entries[j].name;
  for (const auto& e : entries) {
    Ref<bBitmap> b = uiBitmapLibrary::getAppBmp(e.name);
    ASSERT_TRUE(b && b->pic) << e.name;
    EXPECT_EQ(b->pic->Width(), e.w) << e.name;
    EXPECT_EQ(b->pic->Height(), e.h) << e.name;
    EXPECT_TRUE(b->hasMask) << e.name;
  }
  // The names are case-blind, and a name that is not there is traced and answers nil.
  EXPECT_TRUE(uiBitmapLibrary::getAppBmp("ICO undo"));
  TraceCapture traces;
  EXPECT_EQ(uiBitmapLibrary::getAppBmpPicture("ico NOSUCHPICTURE"), nullptr);
  EXPECT_TRUE(traces.has("image [\xE2\x80\xA2ico NOSUCHPICTURE] is not in the appLibrary file"));
}

TEST_F(BuiltLibrary, ContactSheetOfAllPictures) {
  auto entries = manifest();
  const Integer cell = 120, rowH = 76, columns = 8;
  const Integer rows = (Integer(entries.size()) + columns - 1) / columns;
  auto sheet = Picture::create(columns * cell, rows * rowH, 32);
  auto g = sheet->Graphics();
  g->setForeColor(Color(0xFFFFFF));
  g->FillRect(0, 0, sheet->Width(), sheet->Height());
  g->setTextFont("DejaVu Sans");
  g->setTextSize(9);
  for (size_t i = 0; i < entries.size(); ++i) {
    const Integer x = Integer(i % columns) * cell, y = Integer(i / columns) * rowH;
    g->setForeColor(Color(0xF0F0F0));
    g->DrawRect(x, y, cell, rowH);
    Ref<Picture> pic = uiBitmapLibrary::getAppBmpPicture(entries[i].name);
    if (pic && pic->Width() <= 28 && pic->Height() <= 28) {
      // Small pictures at their size and, beside, twice as large for a closer look.
      const Integer w = pic->Width(), h = pic->Height();
      g->DrawPicture(pic, x + 30 - w / 2, y + 28 - h / 2, w, h);
      g->DrawPicture(pic, x + 85 - w, y + 28 - h, 2 * w, 2 * h);
    } else if (pic) {
      const Integer w = std::min(pic->Width(), cell - 8), h = std::min(pic->Height(), rowH - 20);
      g->DrawPicture(pic, x + (cell - w) / 2, y + 4 + (rowH - 20 - h) / 2, w, h);
    }
    g->setForeColor(Color(0x303030));
    g->DrawString(entries[i].name, x + 3, y + rowH - 5);
  }
  testSupport::saveLook(sheet, "faceLib-contact-sheet.png");
}
