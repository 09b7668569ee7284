#include "store/textSerializUtils.h"

#include <algorithm>
#include <cmath>

#include "store/binaryUtils.h"
#include "store/ddFIleUtils.h"
#include "store/ddReadChecked.h"
#include "store/pPoint.h"

namespace textSerializUtils {

namespace {
constexpr int64_t paragraphLeast = 4 + 1;  // last run index, style flag
constexpr int64_t runLeast = 4 + 1;        // text length, style flag

int nesting = 0;

bool room(const Ref<BinaryStream>& s, int64_t n) {
  return s->remaining() >= n;
}

bool readFlag(const Ref<BinaryStream>& s, bool& b) {
  if (!room(s, 1)) return false;
  b = s->ReadUInt8() != 0;
  return true;
}

bool readInt32(const Ref<BinaryStream>& s, Integer& v) {
  if (!room(s, 4)) return false;
  v = s->ReadInt32();
  return true;
}

bool readDouble(const Ref<BinaryStream>& s, double& v) {
  if (!room(s, 8)) return false;
  v = s->ReadDouble();
  return true;
}

// An unwrapped text's width is the widest line its last layout measured, which a long line takes past any
// page (a hundred thousand pasted characters measure some 460,000): it reads as stored, so that the width
// the text holds is the one it writes back, up to the farthest a stored place reads, near enough that a
// place plus the width stays in the Integer range.
constexpr double widestLine = pPoint::farthest;

bool readMeasure(const Ref<BinaryStream>& s, double& v, double most = measureLimit) {
  if (!readDouble(s, v)) return false;
  v = std::isnan(v) ? 0 : std::clamp(v, -measureLimit, most);
  return true;
}

// A text whose byte count the stream cannot hold, or a negative one, is damage.
bool readText(const Ref<BinaryStream>& s, String& text) {
  Integer n = 0;
  if (!readInt32(s, n) || n < 0 || n > s->remaining()) return false;
  text = s->Read(n);
  return true;
}

// The Part's arrays read a negative count as none; a count past the stream is damage.
bool readArray(const Ref<BinaryStream>& s, std::vector<Integer>& a, int width) {
  if (!room(s, 4)) return false;
  const int64_t at = s->Position();
  Integer count = s->ReadInt32();
  if (count > 0 && int64_t(count) * width > s->remaining()) return false;
  s->setPosition(at);
  binaryUtils::readIntegerArray(s, a, width);
  return true;
}

// How many items of at least `least` bytes each an index of the last one announces, or -1 when the
// stream cannot hold them (none for a negative index).
int64_t countFrom(const Ref<BinaryStream>& s, Integer last, int64_t least) {
  if (last < 0) return 0;
  int64_t count = int64_t(last) + 1;
  return count * least > s->remaining() ? -1 : count;
}

// A style read whole from a file is the reading's one object for its bytes: equal bytes are equal
// styles, and a text's paragraphs and runs replace their styles rather than change them.
template <class Style>
void shareRead(const Ref<ddDepot>& depot, ddDepot::ReadShare kind, const Ref<BinaryStream>& s, int64_t start,
               Ref<Style>& style) {
  if (!depot) return;
  const std::string_view all = s->bytes();
  const int64_t end = s->Position();
  if (start < 0 || end <= start || size_t(end) > all.size()) return;
  const std::string_view bytes = all.substr(size_t(start), size_t(end - start));
  if (Ref<Style> one = cast<Style>(depot->sharedWhileReading(kind, bytes, style))) style = one;
}

// The run as read, or the link run it encodes.
Ref<textString> asLinkWhenEncoded(const Ref<textString>& run) {
  if (run->tData().empty() || run->tData()[0] != '\0') return run;
  auto link = make<hyperString>();
  link->setHData(run);
  return link;
}
}  // namespace

void writeAll_v100(const Ref<textPresenter>& text, const Ref<ddDepot>& depot, const Ref<BinaryStream>& stream,
                   Integer version, bool links, std::optional<double> width) {
  stream->WriteBoolean(text->wrap);
  stream->WriteBoolean(text->singleLineOnly);
  stream->WriteDouble(width.value_or(text->width));
  stream->WriteInt32(Integer(text->chops.size()) - 1);
  for (const Ref<paragObj>& p : text->chops) {
    writeParagObj(depot, stream, p ? p : make<paragObj>(), version, links);
  }
  stream->WriteBoolean(bool(text->defaultParagStyle));
  if (text->defaultParagStyle) writeParagStyle(depot, stream, text->defaultParagStyle, version);
  stream->WriteBoolean(bool(text->defaultTextStyle));
  if (text->defaultTextStyle) writeTextStyle(depot, stream, text->defaultTextStyle, version);
}

bool readAll_v100(const Ref<textPresenter>& text, const Ref<ddDepot>& depot, Integer,
                  const Ref<BinaryStream>& stream, Integer version, bool links) {
  textPresenter& t = *text;
  bool flag = false;
  double width = 0;
  Integer last = 0;
  if (!readFlag(stream, flag)) return false;
  t.wrap = flag;
  if (!readFlag(stream, flag)) return false;
  t.singleLineOnly = flag;
  if (!readMeasure(stream, width, t.wrap ? measureLimit : widestLine)) return false;
  t.width = width;
  if (!readInt32(stream, last)) return false;
  const int64_t count = countFrom(stream, last, paragraphLeast);
  if (count < 0) return false;
  if (last >= 0) {
    // Paragraphs join the text as they are read, so a damaged one leaves those before it (and what it
    // held itself) in place.
    t.chops.clear();
    t.chops.reserve(size_t(count));
    bool whole = true;
    for (int64_t i = 0; i < count && whole; ++i) {
      auto p = make<paragObj>();
      whole = readParagObj(depot, stream, p, version, links);
      t.chops.push_back(p);
    }
    t.contentChanged();
    if (!whole) return false;
  }
  if (!readFlag(stream, flag)) return false;
  if (flag) {
    const int64_t start = stream->Position();
    t.defaultParagStyle = make<paragStyle>();
    if (!readParagStyle(depot, stream, t.defaultParagStyle, version)) return false;
    shareRead(depot, ddDepot::ReadShare::paragraphStyle, stream, start, t.defaultParagStyle);
  }
  if (!readFlag(stream, flag)) return false;
  if (flag) {
    t.defaultTextStyle = make<textStyle>();
    if (!readTextStyle(depot, stream, t.defaultTextStyle, version)) return false;
  }
  return true;
}

void writeParagObj(const Ref<ddDepot>& depot, const Ref<BinaryStream>& stream, const Ref<paragObj>& paragraph,
                   Integer version, bool links) {
  stream->WriteInt32(Integer(paragraph->tString.size()) - 1);
  for (const Ref<textString>& run : paragraph->tString) {
    writeTextString(depot, stream, run ? run : make<textString>(), version, links);
  }
  stream->WriteBoolean(bool(paragraph->pStyle));
  if (paragraph->pStyle) writeParagStyle(depot, stream, paragraph->pStyle, version);
}

bool readParagObj(const Ref<ddDepot>& depot, const Ref<BinaryStream>& stream, const Ref<paragObj>& paragraph,
                  Integer version, bool links) {
  Integer last = 0;
  if (!readInt32(stream, last)) return false;
  const int64_t count = countFrom(stream, last, runLeast);
  if (count < 0) return false;
  if (last >= 0) {
    paragraph->tString.clear();
    paragraph->tString.reserve(size_t(count));
    for (int64_t i = 0; i < count; ++i) {
      auto run = make<textString>();
      bool whole = readTextString(depot, stream, run, version);
      // A run whose text could not be read is left out; one whose style was cut keeps what it read.
      if (whole || !run->tData().empty()) paragraph->tString.push_back(links ? asLinkWhenEncoded(run) : run);
      if (!whole) {
        textChanged();
        return false;
      }
    }
    textChanged();
  }
  bool styled = false;
  if (!readFlag(stream, styled)) return false;
  if (styled) {
    const int64_t start = stream->Position();
    paragraph->pStyle = make<paragStyle>();
    if (!readParagStyle(depot, stream, paragraph->pStyle, version)) return false;
    shareRead(depot, ddDepot::ReadShare::paragraphStyle, stream, start, paragraph->pStyle);
  }
  return true;
}

void writeTextString(const Ref<ddDepot>& depot, const Ref<BinaryStream>& stream, const Ref<textString>& run,
                     Integer version, bool links) {
  // Asked of every run: the cast on the pointer alone spares the reference counts, and a plain run's
  // text is written where it stands, not copied first.
  const auto* link = links ? dynamic_cast<const hyperString*>(run.get()) : nullptr;
  if (link)
    binaryUtils::writeUTF8(stream, link->hData());
  else
    binaryUtils::writeUTF8(stream, run->tData());
  stream->WriteBoolean(bool(run->tStyle));
  if (run->tStyle) writeTextStyle(depot, stream, run->tStyle, version);
}

bool readTextString(const Ref<ddDepot>& depot, const Ref<BinaryStream>& stream, const Ref<textString>& run,
                    Integer version) {
  String text;
  if (!readText(stream, text)) return false;
  run->setTData(std::move(text));
  bool styled = false;
  if (!readFlag(stream, styled)) return false;
  if (styled) {
    const int64_t start = stream->Position();
    run->tStyle = make<textStyle>();
    if (!readTextStyle(depot, stream, run->tStyle, version)) return false;
    // A style carrying a value of its own (a link's) keeps it to itself.
    if (run->tStyle->tSpecial.isNil())
      shareRead(depot, ddDepot::ReadShare::runStyle, stream, start, run->tStyle);
  }
  return true;
}

void writeParagStyle(const Ref<ddDepot>&, const Ref<BinaryStream>& stream, const Ref<paragStyle>& style,
                     Integer version) {
  const paragStyle& p = *style;
  binaryUtils::writeUTF8(stream, p.name);
  stream->WriteBoolean(p.pageFeed);
  stream->WriteInt32(p.align);
  for (double d : {p.dxFirst, p.dxLeft, p.dxRight, p.dyBefore, p.dyAfter, p.dyLine}) stream->WriteDouble(d);
  binaryUtils::writeIntegerArray(stream, p.tabsI, 1);
  binaryUtils::writeIntegerArray(stream, p.tabsX, 4);
  if (version == 101) stream->WriteInt32(p.ID);
}

bool readParagStyle(const Ref<ddDepot>&, const Ref<BinaryStream>& stream, const Ref<paragStyle>& style,
                    Integer version) {
  paragStyle& p = *style;
  if (!readText(stream, p.name)) return false;
  if (!readFlag(stream, p.pageFeed)) return false;
  if (!readInt32(stream, p.align)) return false;
  for (double* d : {&p.dxFirst, &p.dxLeft, &p.dxRight, &p.dyBefore, &p.dyAfter, &p.dyLine}) {
    if (!readMeasure(stream, *d)) return false;
  }
  if (!readArray(stream, p.tabsI, 1)) return false;
  if (!readArray(stream, p.tabsX, 4)) return false;
  if (version == 101 && !readInt32(stream, p.ID)) return false;
  return true;
}

void writeTextStyle(const Ref<ddDepot>& depot, const Ref<BinaryStream>& stream, const Ref<textStyle>& style,
                    Integer version) {
  const textStyle& t = *style;
  binaryUtils::writeUTF8(stream, t.tFont);
  stream->WriteInt16(int16_t(t.tSize));
  binaryUtils::writeColor(stream, t.tColor);
  stream->WriteBoolean(t.tBold);
  stream->WriteBoolean(t.tItalic);
  stream->WriteBoolean(t.tUnderline);
  if (version != 101) return;
  stream->WriteInt32(t.ID);
  // Only a value with a payload can ride along: an inline code (an identifier) has nothing to write here.
  Ref<ddSerializable> attached = asSerializable(t.tSpecial);
  Integer code = attached ? attached->serializTYP() : 0;
  if (code < 0) code = 0;
  stream->WriteInt32(code);
  if (code != 0) attached->serializeWRITE(depot, stream);
}

bool readTextStyle(const Ref<ddDepot>& depot, const Ref<BinaryStream>& stream, const Ref<textStyle>& style,
                   Integer version) {
  textStyle& t = *style;
  if (!readText(stream, t.tFont)) return false;
  if (!room(stream, 2 + 3 + 3)) return false;
  t.tSize = stream->ReadInt16();
  t.tColor = binaryUtils::readColor(stream);
  t.tBold = stream->ReadUInt8() != 0;
  t.tItalic = stream->ReadUInt8() != 0;
  t.tUnderline = stream->ReadUInt8() != 0;
  t.ID = 0;
  t.tSpecial = Variant();
  if (version != 101) return true;
  Integer code = 0;
  if (!readInt32(stream, t.ID) || !readInt32(stream, code)) return false;
  if (code == 0) return true;
  // The attached payload has no length in front of it: a kind the store cannot make leaves the rest of
  // the stream unreadable. An inline kind has no payload here, so it cannot be one either.
  if (code < 0 || nesting >= mostNesting) return false;
  Ref<ddSerializable> value = ddFIleUtils::ddCreateInstanceFrom(depot, code);
  if (!value) return false;
  {
    struct Depth {
      Depth() { ++nesting; }
      ~Depth() { --nesting; }
    } depth;
    value->serializeREAD(depot, -999, stream);
  }
  t.tSpecial = Variant(Ref<Object>(std::dynamic_pointer_cast<Object>(value.shared())));
  auto checked = dynamic_cast<ddReadChecked*>(value.get());
  return !checked || checked->readWhole();
}

void keptPayload::keep(const Ref<BinaryStream>& stream, int64_t start, String asRead, size_t settings) {
  const int64_t end = stream->Position();
  stream->setPosition(start);
  original_ = stream->Read(stream->Length() - start);
  stream->setPosition(end);
  asRead_ = std::move(asRead);
  settings_ = settings;
  held_ = true;
}

bool keptPayload::write(const Ref<BinaryStream>& stream, const String& current) const {
  const bool unedited = held_ && current.size() == asRead_.size() && current.size() >= settings_ &&
                        current.compare(settings_, String::npos, asRead_, settings_) == 0;
  stream->Write(unedited ? original_ : current);
  return unedited;
}

}  // namespace textSerializUtils
