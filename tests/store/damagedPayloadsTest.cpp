#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "../foundation/traceCapture.h"
#include "foundation/picFileUtils.h"
#include "platform/RGBSurface.h"
#include "store/pBitmap.h"
#include "store/pColor.h"
#include "store/pGContext.h"
#include "store/pLayoutInfo.h"
#include "store/pPaintStyle.h"
#include "store/pParagStyle.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"
#include "store/pShape.h"
#include "store/pTextLocator.h"
#include "store/pTextPresenter.h"
#include "store/pTextStyle.h"
#include "storedValueSupport.h"

using namespace storedValues;

namespace {
// Styles that differ in size, so that reading does not join their runs.
Ref<textStyle> style(Integer id) {
  auto s = make<textStyle>();
  s->set("Verdana", 10 + id, true, false, false, RGB(1, 2, 3));
  s->ID = id;
  return s;
}

// Two paragraphs with styles, a link, tabs and a point attached to a style.
Ref<pTextPresenter> sampleText() {
  auto t = make<pTextPresenter>();
  auto first = make<paragObj>();
  auto bold = style(3);
  bold->tSpecial = make<pPoint>(1, 2);
  first->tString = {run("Le ", style(0)), run("chat", bold)};
  first->pStyle = make<paragStyle>();
  first->pStyle->tabsI = {1, 2};
  first->pStyle->tabsX = {40, 80};
  auto second = make<paragObj>();
  second->tString = {make<hyperString>(3, "x", "lien", style(1)), run(" fin")};
  t->chops = {first, second};
  t->defaultParagStyle = make<paragStyle>();
  t->defaultTextStyle = style(4);
  t->wrap = true;
  t->width = 300;
  t->contentChanged();
  return t;
}

Ref<Picture> smallPicture() {
  auto p = Picture::create(3, 2, 32);
  p->RGBSurface()->setPixel(1, 1, RGB(200, 10, 10));
  p->Mask()->RGBSurface()->setPixel(2, 0, RGB(255, 255, 255));
  return p;
}

struct Kind {
  String name;
  Integer code;
  String payload;
};

// A valid payload of every kind of stored value.
std::vector<Kind> everyKind() {
  auto context = make<pGContext>();
  context->sx = 3;
  context->z = 1.5;
  auto masked = make<pBitmap>();
  masked->pic = smallPicture();
  masked->hasMask = true;
  auto raw = make<pBitmap>();
  raw->pic = smallPicture();
  raw->hasMask = true;
  raw->saveAsPng = false;
  auto shape = make<pShape>();
  shape->append(make<bPoint>(1, 2));
  shape->append(make<bPoint>(3, 4));
  shape->line[1]->setH1(5, 6);
  shape->line[1]->setH2(7, 8);
  auto ts = make<pTextStyle>();
  ts->tSpecial = make<pColor>(RGB(9, 9, 9));
  auto ps = make<pParagStyle>();
  ps->tabsX = {1, 2, 3};
  auto loc = make<pTextLocator>();
  loc->ch = 4;
  return {
      {"point", 2, written(make<pPoint>(1, 2))},
      {"context", 4, written(context)},
      {"text", 6, written(make<pPlainString>("\xC3\xA9t\xC3\xA9"))},
      {"colour", 14, written(make<pColor>(RGB(12, 34, 56)))},
      {"paint style", globQEL::TYP_paintStyle, written(make<pPaintStyle>())},
      {"picture", 11, written(masked)},
      {"raw picture", 11, written(raw)},
      {"shape", 10, written(shape)},
      {"page layout", 102, written(make<pLayoutInfo>(96))},
      {"styled text", 13, written(sampleText())},
      {"text style", 15, written(ts)},
      {"paragraph style", 16, written(ps)},
      {"text position", 103, written(loc)},
  };
}

bool keepsItsBytes(Integer code) {
  return code == 13 || code == 15 || code == 16;
}

// The store read from a file holding the payload; the value of its first record.
Ref<ddSerializable> readInStore(Integer code, const String& bytes, Ref<ddDepot>* storeOut = nullptr) {
  Integer answer = 0;
  auto store = storeOf(fileHolding({{code, bytes}}), &answer);
  EXPECT_GT(answer, 1);
  EXPECT_EQ(store->rowCount(), 2);
  EXPECT_EQ(store->getV(2).stringValue(), "after");
  if (storeOut) *storeOut = store;
  return valueAt(store, 1);
}

String hugePngHeader() {
  // A PNG signature and a header announcing 60000 by 60000 pixels, then nothing.
  return unhex("89 50 4E 47 0D 0A 1A 0A 00 00 00 0D 49 48 44 52 00 00 EA 60 00 00 EA 60 08 06 00 00 00");
}
}  // namespace

TEST(DamagedPayloads, EveryKindCutAtEveryByte) {
  Factories factories;
  TraceCapture traces;
  for (const Kind& k : everyKind()) {
    // Whole, each kind reads whole and writes the same bytes (a raw picture comes back as PNG).
    auto whole = readInStore(k.code, k.payload);
    ASSERT_TRUE(whole) << k.name;
    EXPECT_TRUE(readWhole(whole)) << k.name;
    if (k.name != "raw picture") {
      EXPECT_EQ(hex(written(whole)), hex(k.payload)) << k.name;
    }
    for (size_t cut = 0; cut < k.payload.size(); ++cut) {
      Ref<ddDepot> store;
      String part = k.payload.substr(0, cut);
      auto v = readInStore(k.code, part, &store);
      ASSERT_TRUE(v) << k.name << " cut at " << cut;
      // An empty shape payload is the empty shape; every other cut is damage.
      if (!(k.code == 10 && cut == 0)) {
        EXPECT_FALSE(readWhole(v)) << k.name << " cut at " << cut;
      }
      if (keepsItsBytes(k.code)) {
        EXPECT_EQ(hex(written(v)), hex(part)) << k.name << " cut at " << cut;
      }
      // Whatever was read can be saved and read again.
      Integer again = 0;
      storeOf(fileOf(store), &again);
      EXPECT_GT(again, 1) << k.name << " cut at " << cut;
    }
  }
}

TEST(DamagedPayloads, HostileCountsLengthsAndSizes) {
  Factories factories;
  TraceCapture traces;
  const String text = written(sampleText());
  // Offsets into the styled text: version 4, flags and width 10, last paragraph index 4, last run 4,
  // then the first run's text length.
  const size_t paragraphs = 14, runs = 18, firstRunText = 22;
  auto patched = [&](size_t at, const String& bytes) {
    return text.substr(0, at) + bytes + text.substr(at + 4);
  };
  auto attachedCode = [&](Integer code) {
    auto out = BinaryStream::fromBytes(String());
    out->WriteInt32(code);
    String tsWithCode = written(make<pTextStyle>());
    return tsWithCode.substr(0, tsWithCode.size() - 4) + out->bytes() + "garbage";
  };
  struct Case {
    String name;
    Integer code;
    String payload;
  };
  const Case cases[] = {
      {"text length huge", 6, unhex("7F FF FF FF 41")},
      {"text length negative", 6, unhex("80 00 00 00 41")},
      {"paint style length huge", globQEL::TYP_paintStyle, unhex("7F FF FF FF 31")},
      {"PNG length huge", 11, unhex("0E 7F FF FF FF 01 02")},
      {"PNG length negative", 11, unhex("0F FF FF FF FE 01 02")},
      {"PNG announcing a huge picture", 11, unhex("0E 00 00 00 1D") + hugePngHeader()},
      {"raw width and height huge", 11, unhex("00 7F FF FF FF 7F FF FF FF 01 02 03")},
      {"raw width huge", 11, unhex("01 7F FF FF FF 00 00 00 01 01 02 03")},
      {"raw height huge", 11, unhex("00 00 00 00 01 00 01 00 00 01 02 03")},
      {"shape of 256 points holding 2", 10,
       unhex("FF 01") + String(16, '\0') + unhex("01") + String(16, '\0')},
      {"shape point cut in a handle", 10, unhex("00 04") + String(20, '\0')},
      {"unknown text version", 13, unhex("00 00 00 63") + text.substr(4)},
      {"negative text version", 13, unhex("80 00 00 00") + text.substr(4)},
      {"paragraph count huge", 13, patched(paragraphs, unhex("7F FF FF FF"))},
      {"run count huge", 13, patched(runs, unhex("7F FF FF FE"))},
      {"run text length huge", 13, patched(firstRunText, unhex("7F FF FF FF"))},
      {"run text length negative", 13, patched(firstRunText, unhex("FF FF FF F0"))},
      {"unknown attached value", 15, attachedCode(9999)},
      {"inline attached value", 15, attachedCode(-1)},
      {"tab count huge", 16,
       unhex("00 00 00 00 00 00 00 00 01") + String(48, '\0') + unhex("7F FF FF FF 01")},
  };
  for (const Case& c : cases) {
    auto v = readInStore(c.code, c.payload);
    ASSERT_TRUE(v) << c.name;
    EXPECT_FALSE(readWhole(v)) << c.name;
    if (keepsItsBytes(c.code)) {
      EXPECT_EQ(hex(written(v)), hex(c.payload)) << c.name;
    }
    if (c.code == 11) {
      EXPECT_FALSE(as<pBitmap>(v)->pic) << c.name;
    }
  }
  EXPECT_TRUE(traces.has("pBitmap.read() <ERROR> newPicture() w,h = 2147483647,2147483647"));
}

TEST(DamagedPayloads, AnUnreadableTextShowsWhatWasReadUntilEdited) {
  Factories factories;
  String text = written(sampleText());
  // The second paragraph's link text claims more bytes than the record holds.
  size_t link = text.find(String("\0x\0", 3));
  ASSERT_NE(link, String::npos);
  String damaged = text.substr(0, link - 4) + unhex("00 10 00 00") + text.substr(link);
  auto t = as<pTextPresenter>(readInStore(13, damaged));
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->readWhole());
  ASSERT_EQ(t->chops.size(), 2u);
  EXPECT_EQ(t->xtractData("/"), "Le chat/");
  EXPECT_EQ(written(t), damaged);
  EXPECT_EQ(written(t), damaged);  // saved twice, still the same bytes
  // Its owner laying it out at another width does not edit it.
  t->setWrapAndWidth(500, false);
  EXPECT_EQ(written(t), damaged);

  // Once edited it is written as version 101, and reads back whole.
  t->paste(1, 0, "Oh ", nullptr);
  String edited = written(t);
  EXPECT_EQ(hex(edited.substr(0, 4)), "00 00 00 65");
  auto back = as<pTextPresenter>(readInStore(13, edited));
  EXPECT_TRUE(back->readWhole());
  EXPECT_EQ(back->xtractData("/"), "Oh Le chat/");

  // An unknown version shows nothing and goes back as it came; edited, it is a version 101 text.
  auto unknown = as<pTextPresenter>(readInStore(13, unhex("00 00 00 66 01 02 03")));
  EXPECT_EQ(unknown->writeVersion, 102);
  EXPECT_EQ(unknown->length(), 0);
  EXPECT_EQ(hex(written(unknown)), "00 00 00 66 01 02 03");
  unknown->paste(1, 0, "new", nullptr);
  EXPECT_EQ(as<pTextPresenter>(readInStore(13, written(unknown)))->xtractData("/"), "new");
  EXPECT_EQ(unknown->writeVersion, 101);
}

TEST(DamagedPayloads, AttachedValuesNestOnlySoDeep) {
  Factories factories;
  auto nest = [](int levels) {
    auto inner = make<pTextPresenter>();
    for (int i = 0; i < levels; ++i) {
      auto outer = make<pTextPresenter>();
      outer->defaultTextStyle = make<textStyle>();
      outer->defaultTextStyle->tSpecial = inner;
      inner = outer;
    }
    return written(inner);
  };
  EXPECT_TRUE(readWhole(readInStore(13, nest(textSerializUtils::mostNesting))));
  String deep = nest(textSerializUtils::mostNesting + 1);
  auto v = readInStore(13, deep);
  EXPECT_FALSE(readWhole(v));
  EXPECT_EQ(written(v), deep);
}

// The fuzz target's seed store holds one record of every kind, each read whole.
TEST(DamagedPayloads, TheFuzzSeedHoldsEveryKind) {
  Factories factories;
  std::ifstream in(String(ZIB_TEST_DATA) + "/../../../fuzz/seeds/storeReaderFuzz/valueKinds.dd",
                   std::ios::binary);
  String bytes{std::istreambuf_iterator<char>(in), {}};
  Integer answer = 0;
  auto store = storeOf(bytes, &answer);
  EXPECT_GT(answer, 1);
  std::set<Integer> codes;
  for (Integer i = 1; i <= store->rowCount(); ++i) {
    auto v = valueAt(store, i);
    if (!v) continue;
    EXPECT_TRUE(readWhole(v)) << i;
    codes.insert(v->serializTYP());
  }
  std::set<Integer> expected;
  for (const Kind& k : everyKind()) expected.insert(k.code);
  EXPECT_EQ(codes, expected);
}
