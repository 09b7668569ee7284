#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "store/pClassID.h"
#include "store/pParagStyle.h"
#include "store/pPoint.h"
#include "store/pTextLocator.h"
#include "store/pTextPresenter.h"
#include "store/pTextStyle.h"
#include "store/textSerializUtils.h"
#include "storedValueSupport.h"
#include "support/timeGrowth.h"
#include "text/paragPresenter.h"

using namespace storedValues;
namespace codec = textSerializUtils;

namespace {
Ref<paragObj> paragraph(std::vector<Ref<textString>> runs, const Ref<paragStyle>& style = nullptr) {
  auto p = make<paragObj>();
  p->tString = std::move(runs);
  p->pStyle = style;
  return p;
}

Ref<pTextPresenter> textOf(std::vector<Ref<paragObj>> paragraphs) {
  auto t = make<pTextPresenter>();
  t->chops = std::move(paragraphs);
  t->contentChanged();
  return t;
}

String codecBytes(const Ref<textPresenter>& t, Integer version, bool links = true) {
  auto s = BinaryStream::fromBytes(String());
  codec::writeAll_v100(t, Ref<ddDepot>(), s, version, links);
  return s->bytes();
}

// Every paragraph's runs as "text|text", paragraphs joined by " / ".
String shape(const Ref<textObj>& t) {
  String out;
  for (const auto& p : t->chops) {
    if (!out.empty()) out += " / ";
    String runs;
    for (const auto& r : p->tString) runs += (runs.empty() ? "" : "|") + r->tData();
    out += runs;
  }
  return out;
}

Ref<textStyle> styled(const String& font, Integer size, bool bold, Integer id) {
  auto s = make<textStyle>();
  s->set(font, size, bold, false, true, RGB(10, 20, 30));
  s->ID = id;
  return s;
}

Ref<paragStyle> paragraphStyle(Integer id) {
  auto p = make<paragStyle>();
  p->name = "chapitre";
  p->pageFeed = true;
  p->set(1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 3, true);
  p->tabsI = {1, 2};
  p->tabsX = {100, -7};
  p->ID = id;
  return p;
}

// A text that uses every item of the codec: two paragraphs, styles with identifiers, a link, a point
// attached to a style, default styles.
Ref<pTextPresenter> richText() {
  auto bold = styled("Liberation Serif", 18, true, 7);
  bold->tSpecial = make<pPoint>(3, 4);
  auto t =
      textOf({paragraph({run("Le ", styled("Verdana", 12, false, 0)), run("chat", bold)}, paragraphStyle(5)),
              paragraph({make<hyperString>(3, "http://x.org/é", "lien", styled("Verdana", 12, false, 2)),
                         run(" fin")})});
  t->wrap = true;
  t->width = 321.5;
  t->defaultParagStyle = paragraphStyle(9);
  t->defaultTextStyle = styled("DejaVu Sans", 10, false, 11);
  return t;
}
}  // namespace

TEST(StyledTextCodec, ByteLayouts) {
  // One paragraph, one unstyled run, no styles: 29 bytes.
  EXPECT_EQ(hex(codecBytes(textOf({paragraph({run("abc")})}), 101)),
            "00 00 00 00 00 00 00 00 00 00 "  // wrap, single line, width
            "00 00 00 00 "                    // last paragraph
            "00 00 00 00 "                    // last run
            "00 00 00 03 61 62 63 00 "        // the run, unstyled
            "00 00 00");                      // no paragraph style, no default styles
  // A paragraph without runs: 5 bytes.
  auto s = BinaryStream::fromBytes(String());
  codec::writeParagObj(Ref<ddDepot>(), s, make<paragObj>(), 101, true);
  EXPECT_EQ(hex(s->bytes()), "FF FF FF FF 00");
  // A link run: NUL, destination, NUL, mode, NUL, visible text.
  s = BinaryStream::fromBytes(String());
  codec::writeTextString(Ref<ddDepot>(), s, make<hyperString>(3, "x", "abc", nullptr), 101, true);
  EXPECT_EQ(hex(s->bytes()), "00 00 00 08 00 78 00 33 00 61 62 63 00");
  // Without links it is its visible text.
  s = BinaryStream::fromBytes(String());
  codec::writeTextString(Ref<ddDepot>(), s, make<hyperString>(3, "x", "abc", nullptr), 101, false);
  EXPECT_EQ(hex(s->bytes()), "00 00 00 03 61 62 63 00");
  // A text style: 4 + n + 2 + 3 + 3 bytes, and 8 more in version 101 without an attached value.
  auto style = styled("Verdana", 300, true, 4);
  for (auto [version, size] : {std::pair{100, 19}, std::pair{101, 27}}) {
    s = BinaryStream::fromBytes(String());
    codec::writeTextStyle(Ref<ddDepot>(), s, style, version);
    EXPECT_EQ(Integer(s->bytes().size()), size) << version;
  }
  EXPECT_EQ(hex(s->bytes()),
            "00 00 00 07 " + hex("Verdana") + " 01 2C 0A 14 1E 01 00 01 00 00 00 04 00 00 00 00");
}

TEST(StyledTextCodec, ReadsBackWhatItWrote) {
  Factories factories;
  auto t = richText();
  for (Integer version : {100, 101}) {
    auto back = make<pTextPresenter>();
    ASSERT_TRUE(codec::readAll_v100(back, Ref<ddDepot>(), 1, payload(codecBytes(t, version)), version, true));
    EXPECT_EQ(codecBytes(back, version), codecBytes(t, version)) << version;
    EXPECT_EQ(shape(back), "Le |chat / lien| fin");
    EXPECT_TRUE(back->wrap);
    EXPECT_EQ(back->width, 321.5);
    auto link = cast<hyperString>(back->chops[1]->tString[0]);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->dest, "http://x.org/é");
    EXPECT_EQ(link->mode, 3);
    EXPECT_EQ(link->tData(), "lien");
    EXPECT_EQ(link->hypColor, hyperString::normalColor);
    EXPECT_EQ(link->tStyle->ID, version == 101 ? 2 : 0);
    auto bold = back->chops[0]->tString[1]->tStyle;
    EXPECT_EQ(bold->tFont, "Liberation Serif");
    EXPECT_EQ(bold->tSize, 18);
    EXPECT_EQ(bold->tColor, RGB(10, 20, 30));
    EXPECT_TRUE(bold->tBold && !bold->tItalic && bold->tUnderline);
    auto point = bold->tSpecial.objectAs<pPoint>();
    EXPECT_EQ(version == 101, point != nullptr);
    if (point) {
      EXPECT_EQ(point->toStr(), make<bPoint>(3, 4)->toStr());
    }
    auto ps = back->chops[0]->pStyle;
    EXPECT_EQ(ps->name, "chapitre");
    EXPECT_TRUE(ps->pageFeed);
    EXPECT_EQ(ps->align, 3);
    EXPECT_EQ(ps->dxFirst, 1.5);
    EXPECT_EQ(ps->dxLeft, 2.5);
    EXPECT_EQ(ps->dxRight, 3.5);
    EXPECT_EQ(ps->dyLine, 6.5);
    EXPECT_EQ(ps->tabsI, (std::vector<Integer>{1, 2}));
    EXPECT_EQ(ps->tabsX, (std::vector<Integer>{100, -7}));
    EXPECT_EQ(ps->ID, version == 101 ? 5 : 0);
    EXPECT_EQ(back->defaultTextStyle->ID, version == 101 ? 11 : 0);
  }

  // A text stored without links keeps a run beginning with NUL as a plain run.
  auto plain = make<pTextPresenter>();
  ASSERT_TRUE(codec::readAll_v100(plain, Ref<ddDepot>(), 1, payload(codecBytes(t, 101)), 101, false));
  EXPECT_FALSE(isA<hyperString>(plain->chops[1]->tString[0]));
  EXPECT_EQ(plain->chops[1]->tString[0]->tData(),
            make<hyperString>(3, "http://x.org/é", "lien", nullptr)->hData());

  // A negative paragraph index leaves the text's paragraphs as they were.
  auto kept = textOf({paragraph({run("kept")})});
  ASSERT_TRUE(codec::readAll_v100(kept, Ref<ddDepot>(), 1, payload(codecBytes(textOf({}), 101)), 101, true));
  EXPECT_EQ(shape(kept), "kept");
}

TEST(StoredStyledText, VersionsAndSizes) {
  Factories factories;
  // No paragraphs, no default styles: 20 bytes.
  EXPECT_EQ(hex(written(make<pTextPresenter>())),
            "00 00 00 65 00 00 00 00 00 00 00 00 00 00 FF FF FF FF 00 00");

  // A version 100 payload is read, laid out, simplified and written back as 101 without identifiers.
  auto t = richText();
  auto equalStyle = styled("Verdana", 12, false, 0);
  t->chops[1]->tString[1] = run(" fin", equalStyle);
  t->chops[1]->tString.push_back(run("al", styled("Verdana", 12, false, 0)));
  auto s = BinaryStream::fromBytes(String());
  s->WriteInt32(100);
  codec::writeAll_v100(t, Ref<ddDepot>(), s, 100, true);
  auto read = as<pTextPresenter>(readAs(13, s->bytes()));
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->readWhole());
  EXPECT_EQ(read->writeVersion, 101);
  EXPECT_EQ(shape(read), "Le |chat / lien| final");
  EXPECT_GT(read->height, 0);
  EXPECT_EQ(read->serializeDUMP(), "<pTextPresenter v:101 length:18>");
  String again = written(read);
  EXPECT_EQ(hex(again.substr(0, 4)), "00 00 00 65");
  auto reread = as<pTextPresenter>(readAs(13, again));
  EXPECT_EQ(written(reread), again);
  EXPECT_EQ(reread->chops[0]->pStyle->ID, 0);
  EXPECT_EQ(reread->chops[0]->tString[1]->tStyle->ID, 0);
  EXPECT_TRUE(reread->chops[0]->tString[1]->tStyle->tSpecial.isNil());
  EXPECT_EQ(reread->defaultTextStyle->ID, 0);

  // A clone is a new stored text of version 0, written as 101 with the same text.
  auto copy = cast<pTextPresenter>(reread->clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->writeVersion, 0);
  String copied = written(copy);
  EXPECT_EQ(hex(copied.substr(0, 4)), "00 00 00 65");
  EXPECT_EQ(shape(as<pTextPresenter>(readAs(13, copied))), shape(reread));
  auto other = make<pTextPresenter>();
  other->becomes(copy);
  EXPECT_EQ(other->writeVersion, 0);
  EXPECT_EQ(shape(other), shape(copy));

  // A program's text is written as version 101.
  EXPECT_EQ(written(richText()).substr(4), codecBytes(richText(), 101));
}

TEST(StoredStyledText, RunsThatLookAlikeKeepTheirIdentifiersAndValuesThroughSaveAndReopen) {
  Factories factories;
  auto marked = styled("Verdana", 12, false, 8);
  marked->tSpecial = make<pPoint>(3, 4);
  auto t = textOf({paragraph({run("abc", styled("Verdana", 12, false, 3)), run("def", marked)})});
  auto reopened = as<pTextPresenter>(readAs(13, written(t)));
  ASSERT_TRUE(reopened);
  auto again = as<pTextPresenter>(readAs(13, written(reopened)));
  ASSERT_TRUE(again);
  for (const auto& back : {reopened, again}) {
    EXPECT_EQ(shape(back), "abc|def");
    const auto& runs = back->chops[0]->tString;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0]->tStyle->ID, 3);
    EXPECT_TRUE(runs[0]->tStyle->tSpecial.isNil());
    EXPECT_EQ(runs[1]->tStyle->ID, 8);
    auto point = runs[1]->tStyle->tSpecial.objectAs<pPoint>();
    ASSERT_TRUE(point);
    EXPECT_EQ(point->toStr(), make<bPoint>(3, 4)->toStr());
  }
  EXPECT_EQ(written(again), written(reopened));

  // Runs that agree in everything are still joined on reading.
  auto plain = textOf({paragraph(
      {run("abc", styled("Verdana", 12, false, 3)), run("def", styled("Verdana", 12, false, 3))})});
  EXPECT_EQ(shape(as<pTextPresenter>(readAs(13, written(plain)))), "abcdef");
}

TEST(StoredStyledText, RunsJoinedOnReadingAreLaidOutJoined) {
  Factories factories;
  // Unwrapped, so that nothing lays it out again after reading: its layout is the one made on reading.
  auto plain = textOf({paragraph(
      {run("abc", styled("Verdana", 12, false, 3)), run("def", styled("Verdana", 12, false, 3))})});
  plain->wrap = false;
  auto read = as<pTextPresenter>(readAs(13, written(plain)));
  ASSERT_TRUE(read);
  ASSERT_EQ(shape(read), "abcdef");
  // Its figures come from the layout made on reading; its lines are made when first asked for.
  const double widthOnReading = read->biggestWidth;
  read->char2Loc(1, make<textLocator>());
  EXPECT_EQ(read->biggestWidth, widthOnReading);
  Ref<paragPresenter> lines = textPresenter::presenterOf(read->chops[0]);
  ASSERT_TRUE(lines);
  // Every segment names a run of the paragraph, and the segments hold all six characters.
  for (Integer r : lines->segTS) EXPECT_LT(size_t(r), read->chops[0]->tString.size());
  EXPECT_EQ(lines->nbCharOneLine(0, Integer(lines->segLON.size()) - 1), 6);
  const double widthRead = read->biggestWidth;
  read->recalcAfter(true);
  EXPECT_EQ(read->biggestWidth, widthRead);
}

TEST(StoredStyledText, AnUnwrappedTextReadAndWrittenBackKeepsTheWidthItsOwnersLayoutGaveIt) {
  Factories factories;
  // The width of an unwrapped text is what its owner's layout left: its widest line or the owner's least
  // width (a field's label column, a title's 200). Read, it is not laid out by that owner until a page
  // shows it; written before then, it is the width read, whatever the widest line measures here.
  struct Case {
    const char* text;
    bool wrap;
    double width;
  };
  const Case cases[] = {{"", false, 200}, {"", false, 540},    {"Card", false, 54}, {"Card", false, 0},
                        {"", false, 0},   {"Card", true, 540}, {"Card", true, 126}};
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.text) + (c.wrap ? " wrapped at " : " at ") + Str(c.width));
    auto t = textOf({paragraph({run(c.text, styled("Verdana", 12, false, 0))})});
    t->wrap = c.wrap;
    t->width = c.width;
    const String bytes = written(t);
    auto read = as<pTextPresenter>(readAs(13, bytes));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->wasRead());
    EXPECT_EQ(read->width, c.width);
    EXPECT_EQ(written(read), bytes);
  }
  // A text the program made was not read.
  EXPECT_FALSE(make<pTextPresenter>()->wasRead());
}

TEST(StoredStyledText, AWidthALayoutMeasuredReadsAsStoredAndADamagedOneAsTheWidthUsedAndWritten) {
  Factories factories;
  // An unwrapped text's width is its widest line as last laid out, which a long line takes past any page
  // (a hundred thousand pasted characters measure some 460,000): it reads as stored and goes back so. A
  // wrapped text's width is the one its lines are cut at. Damage reads within range, and what the text then
  // holds is what it writes.
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    bool wrap;
    double stored;
    double read;
  };
  const Case cases[] = {
      {false, 462855.58, 462855.58}, {false, 100000.5, 100000.5}, {false, 3.5e7, 3.5e7},    {false, 1e8, 1e8},
      {false, 1e300, 1e8},           {false, inf, 1e8},           {false, std::nan(""), 0}, {true, 540, 540},
      {true, 100000, 100000},        {true, 462855.58, 100000},   {true, 1e300, 100000},    {true, -inf, 0},
      {true, std::nan(""), 0}};
  auto widthIn = [](const String& bytes) {
    auto s = payload(bytes);
    s->ReadInt32();
    s->ReadUInt8();
    s->ReadUInt8();
    return s->ReadDouble();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.wrap ? "wrapped at " : "at ") + Str(c.stored));
    auto t = textOf({paragraph({run("Card", styled("Verdana", 12, false, 0))})});
    t->wrap = c.wrap;
    t->width = c.stored;
    const String bytes = written(t);
    auto read = as<pTextPresenter>(readAs(13, bytes));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, c.read);
    const String again = written(read);
    EXPECT_EQ(widthIn(again), read->width);
    EXPECT_EQ(again.substr(14), bytes.substr(14));
    if (c.read == c.stored) {
      EXPECT_EQ(again, bytes);
    }
  }
}

TEST(StoredStyledText, AWrappedWidthStoredBelowNoneIsLaidOutAtNoneAndWrittenBackUntilTheTextTakesAnother) {
  Factories factories;
  // Earlier layouts gave a field's value beside a wide label a width below none, which cuts no line.
  auto widthIn = [](const String& bytes) {
    auto s = payload(bytes);
    s->ReadInt32();
    s->ReadUInt8();
    s->ReadUInt8();
    return s->ReadDouble();
  };
  for (double stored : {-176.0, -2261.0, -0.5}) {
    SCOPED_TRACE(Str(stored));
    auto t = textOf({paragraph({run("Card\tvalue", styled("Verdana", 12, false, 0))})});
    t->wrap = true;
    t->width = stored;
    const String bytes = written(t);
    auto read = as<pTextPresenter>(readAs(13, bytes));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 0);
    EXPECT_EQ(written(read), bytes);
    // Its owner's layout giving it none again changes nothing; another width or no wrap is written as held.
    read->setWrapAndWidth(0, true);
    EXPECT_EQ(written(read), bytes);
    read->setWrapAndWidth(300, true);
    EXPECT_EQ(widthIn(written(read)), 300);
    read->setWrapAndWidth(0, true);
    read->setWrap(false);
    EXPECT_EQ(widthIn(written(read)), read->width);
  }
}

TEST(StoredStyles, AlwaysCarryTheVersion101Items) {
  Factories factories;
  auto ts = make<pTextStyle>();
  ts->set("Verdana", 12, false, true, false, RGB(1, 2, 3));
  ts->ID = 42;
  ts->tSpecial = make<pPoint>(1, 2);
  String bytes = written(ts);
  EXPECT_EQ(hex(bytes), "00 00 00 07 " + hex("Verdana") +
                            " 00 0C 01 02 03 00 01 00 00 00 00 2A 00 00 00 02 " +
                            hex(written(make<pPoint>(1, 2))));
  auto tsBack = as<pTextStyle>(readAs(15, bytes));
  EXPECT_TRUE(tsBack->readWhole());
  EXPECT_EQ(tsBack->ID, 42);
  EXPECT_EQ(written(tsBack), bytes);
  EXPECT_EQ(tsBack->serializeDUMP(), tsBack->toStr());

  auto ps = paragraphStyle(77);
  auto pps = make<pParagStyle>();
  pps->becomes(ps);
  pps->pageFeed = true;
  pps->ID = 77;
  String pbytes = written(pps);
  EXPECT_EQ(hex(pbytes.substr(pbytes.size() - 4)), "00 00 00 4D");
  auto psBack = as<pParagStyle>(readAs(16, pbytes));
  EXPECT_EQ(psBack->ID, 77);
  EXPECT_EQ(psBack->name, "chapitre");
  EXPECT_EQ(written(psBack), pbytes);
}

TEST(StoredTextPosition, ThirtySevenBytesAndAPlaceToRecompute) {
  Factories factories;
  auto loc = make<pTextLocator>();
  loc->ch = 12;
  loc->pgiNo = 2;
  loc->wrapLine = 1;
  loc->h = 14.5;
  loc->x = 30;
  loc->y = -4;
  loc->inactive = true;
  String bytes = written(loc);
  EXPECT_EQ(hex(bytes),
            "00 00 00 0C 00 00 00 02 00 00 00 01 40 2D 00 00 00 00 00 00 40 3E 00 00 00 00 00 00 "
            "C0 10 00 00 00 00 00 00 01");
  auto back = as<pTextLocator>(readAs(103, bytes));
  EXPECT_EQ(back->ch, 12);
  EXPECT_EQ(back->pgiNo, 2);
  EXPECT_EQ(back->wrapLine, 1);
  EXPECT_EQ(back->y, -4);
  EXPECT_TRUE(back->inactive);
  EXPECT_EQ(back->pleaseRefresh, 1);
  EXPECT_EQ(written(back), bytes);
  auto text = textOf({paragraph({run("abc")})});
  back->linkToText(text);
  EXPECT_EQ(back->src.lock(), text);
  EXPECT_EQ(back->serializeDUMP(), back->toStr());
}

TEST(StoredStyledText, ReadingGrowsWithTheText) {
  Factories factories;
  String payload;
  auto build = [&](int n) {
    std::vector<Ref<paragObj>> paragraphs;
    for (int i = 0; i < n; ++i)
      paragraphs.push_back(paragraph({run("word "), run("more", styled("Verdana", 9, true, i))}));
    String bytes = written(textOf(paragraphs));
    // Cut in the last run, so that the bytes are kept as well.
    payload = bytes.substr(0, bytes.size() - 6);
  };
  auto read = [&](int) {
    auto t = as<pTextPresenter>(readAs(13, payload));
    EXPECT_FALSE(t->readWhole());
    EXPECT_EQ(written(t), payload);
  };
  EXPECT_TRUE(testSupport::growsLessThan(10.0, read, 300, build));
}

TEST(StoredStyledText, EqualStylesReadFromAFileAreOneObjectThatAnEditOfOneTextLeavesToTheOthers) {
  Factories factories;
  // Three texts alike but for the third run's attached value, each with default styles of its own.
  auto textLike = [](bool attached) {
    auto style = styled("Verdana", 12, false, 0);
    if (attached) style->tSpecial = make<pPoint>(3, 4);
    auto t = textOf({paragraph({run("Le chat", style)}, paragraphStyle(0))});
    // Wrapped at a width: an unwrapped text takes its layout's width, and the file would change.
    t->wrap = true;
    t->width = 200;
    t->defaultParagStyle = paragraphStyle(0);
    t->defaultTextStyle = styled("Verdana", 12, false, 0);
    return t;
  };
  auto store = make<ddDepot>();
  auto object = store->asIDsystem();
  for (bool attached : {false, false, true})
    store->directAdd(object, store->asIDsystem("T"), textLike(attached));
  const String bytes = fileOf(store);
  Integer answer = 0;
  auto read = storeOf(bytes, &answer);
  ASSERT_GT(answer, 0);
  std::vector<Ref<pTextPresenter>> texts;
  for (Integer row = 1; row <= read->rowCount(); ++row)
    if (auto t = read->getV(row).objectAs<pTextPresenter>()) texts.push_back(t);
  ASSERT_EQ(texts.size(), 3u);
  auto runStyle = [](const Ref<pTextPresenter>& t) { return t->chops[0]->tString[0]->tStyle; };
  auto paragraphStyleOf = [](const Ref<pTextPresenter>& t) { return t->chops[0]->pStyle; };

  EXPECT_EQ(runStyle(texts[0]).get(), runStyle(texts[1]).get());
  EXPECT_EQ(paragraphStyleOf(texts[0]).get(), paragraphStyleOf(texts[1]).get());
  EXPECT_EQ(paragraphStyleOf(texts[0]).get(), paragraphStyleOf(texts[2]).get());
  EXPECT_EQ(texts[0]->defaultParagStyle.get(), paragraphStyleOf(texts[1]).get());
  // A style with a value attached keeps it to itself, and the default text style, which the runs made
  // from it follow when it changes, stays each text's own.
  EXPECT_NE(runStyle(texts[2]).get(), runStyle(texts[0]).get());
  EXPECT_NE(texts[0]->defaultTextStyle.get(), texts[1]->defaultTextStyle.get());
  // Written again, the file is the same bytes.
  EXPECT_EQ(fileOf(read), bytes);

  // A style given to part or all of one text, characters or paragraph, changes no other.
  const Integer length = texts[0]->length();
  texts[0]->pasteStyle(1, 3, make<someParams>(std::vector<Variant>{"bold", true}));
  texts[0]->pasteStyle(0, length, make<someParams>(std::vector<Variant>{"size", 30, "dxLeft", 40}));
  texts[0]->becomesStyle(make<someParams>(std::vector<Variant>{"italic", true, "dyLine", 9}));
  for (const auto& other : {texts[1], texts[2]}) {
    EXPECT_FALSE(runStyle(other)->tBold);
    EXPECT_FALSE(runStyle(other)->tItalic);
    EXPECT_EQ(runStyle(other)->tSize, 12);
    EXPECT_EQ(paragraphStyleOf(other)->dxLeft, 2.5);
    EXPECT_EQ(paragraphStyleOf(other)->dyLine, 6.5);
    EXPECT_EQ(other->defaultParagStyle->dyLine, 6.5);
  }
  EXPECT_EQ(runStyle(texts[0])->tSize, 30);
  EXPECT_EQ(texts[0]->defaultParagStyle->dyLine, 9);
  EXPECT_TRUE(texts[0]->defaultParagStyle->pageFeed);
  EXPECT_TRUE(texts[0]->chops[0]->tString[0]->tStyle->tBold);

  // Values read outside a file are each their own.
  auto a = as<pTextPresenter>(readAs(13, written(textLike(false))));
  auto b = as<pTextPresenter>(readAs(13, written(textLike(false))));
  ASSERT_TRUE(a && b);
  EXPECT_NE(runStyle(a).get(), runStyle(b).get());
}

TEST(StoreFileReading, ObjectsOfOneClassShareTheClassCodeReadForThem) {
  auto store = make<ddDepot>();
  auto classOf = store->asIDsystem("CLASS");
  std::vector<Ref<ddID>> objects;
  for (const char* code : {"vNOT", "TBOX", "vNOT", "vNOT"}) {
    objects.push_back(store->asIDsystem());
    store->directAdd(objects.back(), classOf, make<pClassID>(code));
  }
  const String bytes = fileOf(store);
  auto read = storeOf(bytes);
  std::vector<Ref<pClassID>> codes;
  for (Integer row = 1; row <= read->rowCount(); ++row)
    if (auto c = read->getV(row).objectAs<pClassID>()) codes.push_back(c);
  ASSERT_EQ(codes.size(), 4u);
  EXPECT_EQ(codes[0].get(), codes[2].get());
  EXPECT_EQ(codes[0].get(), codes[3].get());
  EXPECT_NE(codes[0].get(), codes[1].get());
  EXPECT_EQ(codes[1]->k4, "TBOX");
  EXPECT_EQ(fileOf(read), bytes);
}
