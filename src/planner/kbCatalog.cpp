/*
 * Holds the subjects as parallel vectors and turns each one into a single DEL-joined text and
 * back. Subjects are appended first; linkStuff then walks them, and where an entry already exists
 * under a tag, decortique spreads its text over the vectors. In the other direction,
 * prepareSerialize finds a subject by its entry object and encortique rebuilds that entry's text
 * from the vectors. Index checks mostly go by the number of tags, so the other vectors must be at
 * least as long as kbTAG.
 */
#include "planner/kbCatalog.h"

#include <algorithm>

#include "foundation/trace.h"
#include "platform/FolderItem.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"
#include "platform/Window.h"
#include "store/pPlainString.h"

namespace {
const String fieldSeparator = Chr(127);

// DEL would split the entry wrongly when it is read back.
String withoutSeparator(const String& text) {
  return text.find('\x7f') == String::npos ? text : ReplaceAll(text, fieldSeparator, "");
}
}  // namespace

Ref<pClassID> kbCatalog::myKind() {
  if (!kind) kind = make<pClassID>("KBdb");
  return kind;
}

// Runs over the subjects already appended, so a stored entry whose tag is not in kbTAG is never
// looked at.
void kbCatalog::linkStuff() {
  someStuffed::linkStuff();
  if (!stuff) return;
  Ref<ddSerialNoticable> me = selfRef(this);
  for (size_t i = 0; i < kbSAVED.size(); ++i) {
    if (Ref<pPlainString> found = stuff->at(kbTAG[i]).objectAs<pPlainString>()) {
      decortique(Integer(i), found);
      found->oups = me;
    } else {
      // Without a usable entry, the subject's own object goes in under the tag. Its text is not
      // composed here; encortique does that once prepareSerialize receives the object.
      stuff->setAt(kbTAG[i], Variant(kbSAVED[i]));
      kbSAVED[i]->oups = me;
    }
  }
}

// All seven lists are emptied together so that they stay parallel. The entries already in stuff
// are left there.
void kbCatalog::redimALL() {
  kbTAG.clear();
  kbCOLOR.clear();
  kbNAME.clear();
  kbPATH.clear();
  kbSAVED.clear();
  kbFILE.clear();
  kbWIN.clear();
}

// Matches by object identity, not by text, which is why decortique must put the entry it read into
// kbSAVED. The position found there is the subject's index; an unknown object is traced and left
// unchanged.
void kbCatalog::prepareSerialize(const Ref<ddSerializable>& value) {
  if (!value) return;
  auto k = std::find_if(kbSAVED.begin(), kbSAVED.end(), [&](const Ref<pPlainString>& t) {
    return t && value.get() == static_cast<ddSerializable*>(t.get());
  });
  if (k == kbSAVED.end()) {
    trace::put("    kbCatalog.prepareSerailize() --- pas connu ??");
    return;
  }
  const Integer index = Integer(k - kbSAVED.begin());
  trace::put("    kbCatalog.prepareSerailize() k=" + Str(index) + "  tag=" + kbTAG[size_t(index)]);
  encortique(index);
}

// "RGB:200.30.40" splits at the colon, then "200.30.40" at the dots. The word before the colon is
// not checked, a missing part gives yellow, and a component of 300 is clamped to 255.
Color kbCatalog::readColour(const String& text) {
  const std::vector<String> parts = Split(text, ":");
  if (parts.size() < 2) return RGB(255, 255, 0);
  const std::vector<String> rgb = Split(parts[1], ".");
  if (rgb.size() < 3) return RGB(255, 255, 0);
  auto component = [](const String& s) { return std::clamp(toInteger(Val(s)), 0, 255); };
  return RGB(component(rgb[0]), component(rgb[1]), component(rgb[2]));
}

String kbCatalog::colourText(Color colour) {
  return "RGB:" + Str(Integer(colour.Red())) + "." + Str(Integer(colour.Green())) + "." +
         Str(Integer(colour.Blue()));
}

void kbCatalog::decortique(Integer position, const Ref<pPlainString>& entry) {
  if (!entry) return;
  const std::vector<String> fields = Split(entry->text, fieldSeparator);
  // The position argument counts only when the split yields no field at all.
  const Integer n = fields.empty() ? position : toInteger(Val(fields[0]));
  if (!inRange(n)) {
    trace::put("this numero is OUT of range : " + Str(n));
    return;
  }
  // Missing trailing fields read as "", so an entry holding just an index gets yellow, no name and
  // no path.
  auto field = [&](size_t i) { return i < fields.size() ? fields[i] : String(); };
  const size_t k = size_t(n);
  kbCOLOR[k] = readColour(field(1));
  kbNAME[k] = field(2);
  kbPATH[k] = field(3);
  // A file kept from before would make encortique overwrite the path just read.
  kbFILE[k] = nullptr;
  kbSAVED[k] = entry;
}

void kbCatalog::encortique(Integer index) {
  if (!inRange(index)) return;
  const size_t k = size_t(index);
  // A file that has been set decides the path; without one the path read earlier is kept.
  if (kbFILE[k]) kbPATH[k] = withoutSeparator(kbFILE[k]->AbsolutePath());
  kbSAVED[k]->text = Str(index) + fieldSeparator + colourText(kbCOLOR[k]) + fieldSeparator +
                     withoutSeparator(kbNAME[k]) + fieldSeparator + withoutSeparator(kbPATH[k]);
}

// One push on every list keeps a subject at the same index in all of them. The entry object must
// exist from the start, because linkStuff stores it when the tag has none.
void kbCatalog::append(Color colour, const String& tag, const String& name) {
  kbTAG.push_back(tag);
  kbCOLOR.push_back(colour);
  kbNAME.push_back(withoutSeparator(name));
  kbPATH.emplace_back();
  kbSAVED.push_back(make<pPlainString>());
  kbFILE.push_back(nullptr);
  kbWIN.emplace_back();
}

void kbCatalog::addSubject(const String& tag, const String& name, Color colour) {
  append(colour, tag, name);
}

Integer kbCatalog::uBound() const {
  return Integer(kbTAG.size()) - 1;
}

// Checked against the names rather than the tags, so it also answers for a catalog made by
// withNamesOnly, whose uBound is -1.
String kbCatalog::nameAT(Integer index) const {
  if (index < 0 || size_t(index) >= kbNAME.size()) return String();
  return kbNAME[size_t(index)];
}

Ref<Object> kbCatalog::withNamesOnly(const std::vector<String>& names) const {
  auto c = make<kbCatalog>();
  c->kbNAME = names;
  return c;
}

String kbCatalog::pathAT(Integer index) const {
  return inRange(index) ? kbPATH[size_t(index)] : String();
}

Ref<FolderItem> kbCatalog::fileAT(Integer index) const {
  return inRange(index) ? kbFILE[size_t(index)] : nullptr;
}

// pathAT keeps answering the old path until encortique next runs for this subject.
void kbCatalog::setFileAT(Integer index, const Ref<FolderItem>& file) {
  if (inRange(index)) kbFILE[size_t(index)] = file;
}

// The window is held weakly: the catalog does not keep it alive, and the answer is nil once it is
// gone.
Ref<Window> kbCatalog::windowAT(Integer index) const {
  return inRange(index) ? kbWIN[size_t(index)].lock() : nullptr;
}

void kbCatalog::setWindowAT(Integer index, const Ref<Window>& window) {
  if (inRange(index)) kbWIN[size_t(index)] = window;
}

void kbCatalog::copyNames(const Ref<kbCatalog>& other) {
  if (!other) return;
  kbNAME.resize(other->kbNAME.size());
  for (size_t i = 0; i < other->kbNAME.size(); ++i) kbNAME[i] = withoutSeparator(other->kbNAME[i]);
}

void kbCatalog::renameFrom(const Ref<kbCatalog>& other) {
  if (!other) return;
  const size_t n = std::min(kbNAME.size(), other->kbNAME.size());
  for (size_t i = 0; i < n; ++i) kbNAME[i] = withoutSeparator(other->kbNAME[i]);
}

void kbCatalog::dump(Integer index) {
  trace::put("DUMP KB no : " + Str(index));
  if (!inRange(index)) return;
  const size_t k = size_t(index);
  trace::put("      tag  : " + kbTAG[k]);
  trace::put("      coul : " + colourText(kbCOLOR[k]));
  trace::put("      name : " + kbNAME[k]);
  trace::put("      path : " + kbPATH[k]);
  trace::put(String("      file ? ") + (kbFILE[k] ? "true" : "false"));
  trace::put("");
}

Ref<Picture> kbCatalog::picture(Integer index, Integer size) const {
  // A size of zero or less still gives a picture of one by one.
  const Integer side = std::max(1, size);
  Ref<Picture> pic = Picture::create(side, side, 32);
  if (!pic) return nullptr;
  Ref<Graphics> g = pic->Graphics();
  const bool known = index >= 0 && size_t(index) < kbCOLOR.size();
  g->setForeColor(known ? kbCOLOR[size_t(index)] : Color(0x999999));
  g->FillRect(0, 0, side, side);
  g->setForeColor(Color(0x000000));
  g->DrawRect(0, 0, side, side);
  return pic;
}
