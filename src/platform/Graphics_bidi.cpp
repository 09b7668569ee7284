// Lines laid out as drawing lays them out, for carets, clicks and highlights in text written right to left.
#include <QCoreApplication>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Strings.h"
#include "platform/internal/GraphicsFont.h"

namespace {
// Whether a character is written right to left (Hebrew, Arabic and their neighbours, and the marks and
// embeddings that turn a text right to left).
bool writtenRightToLeft(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFE) ||
         (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x200F || c == 0x202B ||
         c == 0x202E || c == 0x2067;
}

// The direction a painter starts in, which DrawString and DrawShaped lay their text out in.
Qt::LayoutDirection painterDirection() {
  static const Qt::LayoutDirection direction = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter p(&image);
    return p.layoutDirection();
  }();
  return direction;
}
}  // namespace

bool Graphics::HoldsRightToLeft(std::string_view text) {
  // Every character from U+0590 on starts with a byte of 0xD6 or more; the European scripts below it are
  // passed byte by byte.
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0xD6) continue;
    CharCursor at(text, i, 0);
    if (writtenRightToLeft(at.peek())) return true;
  }
  return false;
}

struct LaidLine::Laid {
  Laid(const QString& text, const QFont& font, QPaintDevice* device) : layout(text, font, device) {}
  QTextLayout layout;
  QTextLine line;
  // The UTF-16 index where each character starts, and the text's length in UTF-16 at the end.
  std::vector<int> units;
};

LaidLine::LaidLine() = default;
LaidLine::~LaidLine() = default;
LaidLine::LaidLine(const LaidLine&) = default;
LaidLine& LaidLine::operator=(const LaidLine&) = default;

Integer LaidLine::length() const {
  return laid_ ? Integer(laid_->units.size()) - 1 : 0;
}

double LaidLine::caretX(Integer index) const {
  if (!laid_ || !laid_->line.isValid()) return 0;
  int at = laid_->units[size_t(std::clamp<Integer>(index, 0, length()))];
  return laid_->line.cursorToX(&at, QTextLine::Leading);
}

namespace {
// How far inside an end of a line a place beyond it is looked for: the character drawn at that end tells
// which of its sides is there, as the line's direction alone does not when it holds both.
constexpr double kInsideEnd = 0.125;
}  // namespace

Integer LaidLine::indexAt(double x) const {
  if (!laid_ || !laid_->line.isValid()) return 0;
  const double w = laid_->line.naturalTextWidth();
  if (w > 2 * kInsideEnd) x = std::clamp(x, kInsideEnd, w - kInsideEnd);
  const int unit = laid_->line.xToCursor(x, QTextLine::CursorBetweenCharacters);
  const auto& u = laid_->units;
  // A place inside a character of two units (never given between characters) goes to its start.
  const auto it = std::upper_bound(u.begin(), u.end(), unit);
  return std::max<Integer>(0, Integer(it - u.begin()) - 1);
}

double LaidLine::caretNear(Integer index, double x) const {
  const double caret = caretX(index);
  if (!laid_ || !laid_->line.isValid()) return caret;
  for (const double end : {0.0, laid_->line.naturalTextWidth()})
    if (std::abs(x - end) < std::abs(x - caret) && indexAt(end) == index) return end;
  return caret;
}

std::vector<std::pair<double, double>> LaidLine::spans(Integer from, Integer to) const {
  std::vector<std::pair<double, double>> out;
  if (!laid_ || !laid_->line.isValid()) return out;
  from = std::clamp<Integer>(from, 0, length());
  to = std::clamp<Integer>(to, from, length());
  if (from == to) return out;
  const int a = laid_->units[size_t(from)], b = laid_->units[size_t(to)];
  // The runs of glyphs of the range carry the box that the range covers in each of them.
  for (const QGlyphRun& run : laid_->line.glyphRuns(a, b - a)) {
    const QRectF box = run.boundingRect();
    if (box.width() > 0) out.emplace_back(box.left(), box.right());
  }
  std::sort(out.begin(), out.end());
  // Runs that touch (one script after another in the same direction, a font change) make one stretch.
  std::vector<std::pair<double, double>> merged;
  for (const auto& s : out) {
    if (!merged.empty() && s.first <= merged.back().second + 0.01)
      merged.back().second = std::max(merged.back().second, s.second);
    else
      merged.push_back(s);
  }
  return merged;
}

namespace {
// The lines laid out lately, per font: a click, the drag after it and the highlight drawn meanwhile ask for
// the same line many times. The lot is dropped past a bound, so that lines asked for once cannot pile up.
class RecentLines {
 public:
  std::shared_ptr<const LaidLine::Laid>* find(Integer font, const String& text) {
    auto lines = byFont_.find(font);
    if (lines == byFont_.end()) return nullptr;
    auto it = lines->second.find(text);
    return it == lines->second.end() ? nullptr : &it->second;
  }
  void keep(Integer font, const String& text, std::shared_ptr<const LaidLine::Laid> laid) {
    if (count_ >= kCount || held_ + text.size() > kHeld) clear();
    ++count_;
    held_ += text.size();
    byFont_[font][text] = std::move(laid);
  }
  void clear() {
    byFont_.clear();
    count_ = 0;
    held_ = 0;
  }

 private:
  static constexpr size_t kCount = 256;
  static constexpr size_t kHeld = size_t(1) << 18;
  std::unordered_map<Integer, std::unordered_map<String, std::shared_ptr<const LaidLine::Laid>>> byFont_;
  size_t count_ = 0;
  size_t held_ = 0;
};

// Its layouts hold fonts, which must be let go while the font system still stands: it is emptied as the
// application ends, before the fonts go, and never destroyed.
RecentLines& recentLines() {
  static RecentLines* recent = [] {
    auto* made = new RecentLines;
    qAddPostRoutine([] { recentLines().clear(); });
    return made;
  }();
  return *recent;
}
}  // namespace

LaidLine Graphics::LayOutLine(const String& text) const {
  LaidLine made;
  if (text.empty()) return made;
  RecentLines& recent = recentLines();
  const Integer font = FontIdentity();
  if (auto* kept = recent.find(font, text)) {
    made.laid_ = *kept;
    return made;
  }
  // The characters as the text's cursor counts them: a byte that starts no character is one, and is
  // shown as the replacement character.
  QString t;
  t.reserve(qsizetype(text.size()));
  std::vector<int> units;
  units.reserve(text.size() + 1);
  CharCursor at(text);
  while (!at.atEnd()) {
    units.push_back(int(t.size()));
    const bool stray = at.current().size() == 1 && static_cast<unsigned char>(at.current()[0]) >= 0x80;
    const char32_t c = at.next();
    if (stray)
      t.append(QChar(0xFFFD));
    else if (c > 0xFFFF)
      t.append(QString::fromUcs4(&c, 1));
    else
      t.append(QChar(char16_t(c)));
  }
  units.push_back(int(t.size()));
  auto laid = std::make_shared<LaidLine::Laid>(t, GraphicsFont::of(*this), GraphicsFont::device(*this));
  laid->units = std::move(units);
  // One unwrapped line in the direction a painter starts in (from the text's first letter that has one),
  // as a drawn string is laid out.
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTextDirection(painterDirection());
  laid->layout.setTextOption(option);
  laid->layout.beginLayout();
  laid->line = laid->layout.createLine();
  laid->layout.endLayout();
  made.laid_ = laid;
  recent.keep(font, text, std::move(laid));
  return made;
}
