// A long paragraph of Chinese, Japanese, Thai or French words pasted into a record card's field: every line
// the field draws keeps its ink inside the width it was laid out for, at the page's zoom and at two others,
// with whatever fonts the machine draws those scripts in (boxes for a script it has no font for).
#include <gtest/gtest.h>

#include <cmath>

#include "e2e/e2eSupport.h"
#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "editing/uiTextEditor.h"
#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "support/testSupport.h"
#include "text/paragPresenter.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"

using appSession::Edition;
using appSession::Session;
using e2e::spriteOf;

namespace {

struct Script {
  const char* what;
  String unit;
};
const Script kScripts[] = {
    {"Chinese", "学生把一段中文粘贴到记录卡的栏里，每一行的最后一个字都不应该越过边框。"},
    {"Japanese",
     "生徒が記録カードの欄に日本語の文章を貼り付けると、行の最後の文字が枠を越えてはいけません。"},
    {"Thai", "นักเรียนวางย่อหน้าภาษาไทยลงในช่องของบัตรบันทึกที่นี่น้ำใจกำลังสำคัญ"},
    {"French words",
     "Un élève colle peut-être un paragraphe dans la fiche, c'est-à-dire une longue suite de mots. "},
};

// The text repeated up to n characters.
String upTo(const String& unit, Integer n) {
  String out;
  Integer have = 0;
  const Integer each = Len(unit);
  while (have + each <= n) {
    out += unit;
    have += each;
  }
  return out + Left(unit, n - have);
}

// The field of a new record card, open for editing.
Ref<uiTextEditor> cardField(Session& s) {
  auto& d = s.driver();
  e2e::addContentPages(s, "dIRC", 1);
  auto sub = cast<trovGroupView>(s.canvas()->theWorld);
  if (!sub || sub->content().objects()->spList.empty()) return nullptr;
  auto card = cast<trovViewObject>(sub->content().objects()->spList[0]);
  if (!card) return nullptr;
  d.redraw();
  d.doubleClick(spriteOf(d, card));
  s.runUntilIdle();
  const auto parts = e2e::textParts(d);
  if (parts.size() < 3) return nullptr;
  // The field is the tallest part, under its caption.
  size_t field = 2;
  for (size_t i = 2; i < parts.size(); ++i)
    if (parts[i].bounds.h > parts[field].bounds.h) field = i;
  d.doubleClick(parts[field]);
  s.runUntilIdle();
  return cast<uiTextEditor>(parts[field].sprite);
}

// The lines of the field's text drawn at the zoom on a white picture, its left side at x0 pixels: per line,
// the columns its ink reaches (-1, -1 for a line without ink), and the line's measured width in pixels.
struct LineInk {
  Integer left = -1, right = -1;
  double measured = 0;
  // Whether the line ends at a break character that is drawn (a hyphen, a slash ...), which its width
  // leaves out as it leaves out a space.
  bool drawnBreak = false;
};
std::vector<LineInk> drawnLines(const Ref<textPresenter>& text, double zoom, Integer x0) {
  Ref<bGContext> ctx = make<bGContext>();
  ctx->z = zoom;
  text->setCtx(ctx);
  text->recalcAfter(true);
  const Integer width = Integer(std::ceil(text->width * zoom)) + 2 * x0;
  const Integer height = Integer(std::ceil(text->height * zoom)) + 4;
  Ref<Picture> pic = Picture::create(width, height);
  mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
  Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), ctx);
  text->draw(g, x0 / zoom, 0, 0);
  std::vector<LineInk> out;
  Ref<Graphics> px = pic->Graphics();
  auto inked = [&](Integer x, Integer y1, Integer y2) {
    for (Integer y = std::max<Integer>(0, y1); y < std::min(y2, height); ++y)
      if (px->Pixel(x, y) != Color(0xFFFFFF)) return true;
    return false;
  };
  // The lines' tops as the paragraph places them: its space before, then each line's height and spacing.
  const Ref<paragObj>& p = text->chops.at(0);
  const Ref<paragStyle>& ps = p->pStyle ? p->pStyle : text->defaultParagStyle;
  double top = ps ? Integer(ps->dyBefore) : 0;
  const double spacing = ps ? Integer(ps->dyLine) : 0;
  Ref<paragPresenter> pp = textPresenter::presenterOf(p);
  for (Integer i = 0; i < pp->lineCount(); ++i) {
    LineInk line;
    line.measured = pp->lnW[size_t(i)] * zoom;
    Integer first, last;
    if (pp->lineSegments(i, first, last) && last >= first) {
      const Integer n = pp->segLON[size_t(last)];
      const String end =
          n > 0 ? p->tString[size_t(pp->segTS[size_t(last)])]->slice(pp->segAT[size_t(last)] + n - 1, 1)
                : String();
      line.drawnBreak = end == "-" || end == "+" || end == "=" || end == "/" || end == "\\";
    }
    const double h = pp->lnH[size_t(i)];
    const Integer y1 = Integer(std::floor(top * zoom)), y2 = Integer(std::ceil((top + h) * zoom));
    for (Integer x = width - 1; x >= 0 && line.right < 0; --x)
      if (inked(x, y1, y2)) line.right = x;
    for (Integer x = 0; x <= line.right && line.left < 0; ++x)
      if (inked(x, y1, y2)) line.left = x;
    out.push_back(line);
    top += h + spacing;
  }
  return out;
}

TEST(CardFieldInk, LongParagraphsOfEveryScriptStayInsideTheField) {
  Session s(Edition::English);
  const Ref<uiTextEditor> field = cardField(s);
  ASSERT_TRUE(field);
  const Ref<textPresenter> text = field->src;
  ASSERT_TRUE(text);
  ASSERT_GT(text->width, 100);
  ASSERT_TRUE(text->wrap);
  for (const Script& sc : kScripts) {
    SCOPED_TRACE(sc.what);
    // Pasted over what the field holds, as a pupil pastes it.
    auto paste = [&](const String& pasted) {
      const Ref<bClipboard> clip = uiEditUtils::theClipboard();
      clip->clean();
      clip->cString = pasted;
      s.driver().chord("Ctrl+A");
      s.driver().chord("Ctrl+V");
      s.runUntilIdle();
      s.driver().redraw();
      return field->text() == pasted;
    };
    // For a look ($E2E_LOOK_DIR): a card holding a few lines.
    ASSERT_TRUE(paste(upTo(sc.unit, 320)));
    s.look(String("card-field-") + sc.what);
    ASSERT_TRUE(paste(upTo(sc.unit, 20000)));
    ASSERT_EQ(text->chops.size(), 1u);
    for (double zoom : {1.0, 1.5, 0.75}) {
      SCOPED_TRACE(zoom);
      const Integer x0 = 24;
      const double side = x0 + text->width * zoom;
      const std::vector<LineInk> lines = drawnLines(text, zoom, x0);
      ASSERT_GT(lines.size(), 100u);
      Integer past = 0, first = -1;
      for (size_t i = 0; i < lines.size(); ++i) {
        const LineInk& l = lines[i];
        if (l.right < 0) continue;
        // The ink stays left of the field's side and within a pixel of the width it was measured at.
        const bool inside =
            l.right < side && l.left >= x0 - 1 && (l.drawnBreak || l.right <= x0 + l.measured + 1);
        if (!inside && first < 0) first = Integer(i);
        past += inside ? 0 : 1;
      }
      EXPECT_EQ(past, 0) << "first at line " << first << ": ink "
                         << lines[size_t(std::max<Integer>(0, first))].left << ".."
                         << lines[size_t(std::max<Integer>(0, first))].right << ", measured "
                         << lines[size_t(std::max<Integer>(0, first))].measured << ", side " << side;
    }
  }
}

}  // namespace
