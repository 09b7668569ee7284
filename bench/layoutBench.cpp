// Laying out, hit testing and drawing a long styled French text, beside QTextDocument doing the same
// work on the same text: full layout, relayout after typing, Return and a paste in the middle paragraph
// (for 100, 1,000 and 10,000 paragraphs), clicks and positions to places, and a screenful of drawing.
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cstdint>
#include <memory>
#include <vector>

#include "benchSupport.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "text/hyperString.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"

namespace {

// Builds one generated text twice, as a textPresenter and as a QTextDocument, and times matching
// work on the two. A seeded word stream feeds paragraphRuns, and build sends its runs to both
// sides with like fonts, sizes and width. layoutBenchRun first times layouts, hits and drawing on
// a single 1,000-paragraph pair, then builds a new pair for each size of the edit timings. Those
// edits accumulate in the pair, so typing, Return and paste run in a fixed order on an ever longer
// text.
const char* const words[] = {"le",      "chat",      "dort",    "sous",   "la",        "table",   "et",
                             "rêve",    "de",        "souris",  "bleues", "pendant",   "que",     "l'été",
                             "s'étire", "doucement", "au-delà", "des",    "collines",  "où",      "les",
                             "enfants", "jouent",    "encore",  "à",      "cache",     "cache",   "près",
                             "du",      "ruisseau",  "glacé",   "comme",  "autrefois", "château", "forêt"};
const int wordCount = sizeof(words) / sizeof(words[0]);

// A deterministic word stream.
struct Words {
  // The fixed seed gives every Words object the same sequence, so each build of a given size holds
  // identical text from run to run.
  uint32_t state = 12345;
  const char* next() {
    // Unsigned arithmetic wraps modulo 2^32, which the generator relies on; a signed state would
    // overflow with undefined behaviour.
    state = state * 1103515245u + 12345u;
    // The low bits of such a generator repeat after short periods, so the upper 16 choose the
    // word. The first call makes state 3554416254, shifted 54236, and 54236 % 35 = 21 gives
    // "enfants".
    return words[(state >> 16) % wordCount];
  }
};

// One paragraph's runs: (text, kind) with kind 0 plain, 1 bold, 2 italic, 3 large, 4 link.
std::vector<std::pair<std::string, int>> paragraphRuns(Words& w) {
  std::vector<std::pair<std::string, int>> runs;
  // Five plain runs of 10 words and four styled ones of 3 make 62 words a paragraph. Each run ends
  // in a space, so neighbouring runs never join two words.
  for (int kind : {0, 1, 0, 2, 0, 4, 0, 3, 0}) {
    std::string s;
    int n = kind == 0 ? 10 : 3;
    for (int i = 0; i < n; ++i) s += std::string(w.next()) + " ";
    runs.push_back({s, kind});
  }
  return runs;
}

struct Styles {
  Ref<textStyle> plain, bold, italic, large;
  Styles() {
    plain = make<textStyle>();
    // Verdana at 14 has to match the base font that build gives the Qt document, and large's 20
    // the pixel size of its kind 3, or the two sides would lay out different text.
    plain->set("Verdana", 14, false, false, false, Color(0));
    bold = make<textStyle>(plain);
    bold->tBold = true;
    italic = make<textStyle>(plain);
    italic->tItalic = true;
    large = make<textStyle>(plain);
    large->tSize = 20;
  }
};

struct Texts {
  Ref<textPresenter> ours = make<textPresenter>();
  QTextDocument theirs;
  // Counts std::string bytes, not characters: in UTF-8 an accented letter adds two. It serves only
  // for the size label.
  size_t bytes = 0;
  Integer middle = 1;  // the first position of the middle paragraph
};

void build(Texts& t, int paragraphs, const Styles& st) {
  Words w;
  t.ours->defaultTextStyle = st.plain;
  t.ours->wrap = true;
  t.ours->width = 600;
  QTextCursor c(&t.theirs);
  QFont base("Verdana");
  base.setPixelSize(14);
  t.theirs.setDefaultFont(base);
  t.theirs.setDocumentMargin(0);
  t.theirs.setTextWidth(600);
  for (int p = 0; p < paragraphs; ++p) {
    // Must be read before addPrep adds the paragraph. Positions count from 1 and a paragraph break
    // takes one: with 100 characters so far, the break is 101 and the middle paragraph starts at
    // 102, hence length + 2. With no paragraph before it there is no break, hence + 1.
    if (p == paragraphs / 2) t.middle = t.ours->length() + (p ? 2 : 1);
    Integer index = t.ours->addPrep(nullptr);
    // A new QTextDocument already has one empty block, which takes the first paragraph; inserting
    // a block for it too would leave an extra empty one on top.
    if (p) c.insertBlock();
    for (const auto& [s, kind] : paragraphRuns(w)) {
      t.bytes += s.size();
      QTextCharFormat f;
      f.setFont(base);
      if (kind == 4) {
        t.ours->addQuickTxt(index, make<hyperString>(1, "page" + std::to_string(p), s, st.plain));
        f.setAnchor(true);
        f.setAnchorHref(QString::fromStdString("page" + std::to_string(p)));
        f.setFontUnderline(true);
      } else {
        const Ref<textStyle>& ts = kind == 1   ? st.bold
                                   : kind == 2 ? st.italic
                                   : kind == 3 ? st.large
                                               : st.plain;
        t.ours->addQuickStr(index, s, ts);
        if (kind == 1) f.setFontWeight(QFont::Bold);
        if (kind == 2) f.setFontItalic(true);
        if (kind == 3) {
          QFont big = base;
          big.setPixelSize(20);
          f.setFont(big);
        }
      }
      c.insertText(QString::fromStdString(s), f);
    }
  }
  t.ours->setCtx(make<bGContext>());
  // Asking for the size makes Qt finish its layout here, so that no timing later pays for the
  // first one.
  bench::keep(t.theirs.size());
}

void theirFullLayout(QTextDocument& d) {
  // Without marking the whole range dirty, size() would return the layout already held and the
  // timing would measure nothing.
  d.markContentsDirty(0, d.characterCount());
  bench::keep(d.size());
}

void layoutBenchRun() {
  Styles st;
  // Full layout of about 300 KB in 1,000 paragraphs.
  {
    Texts t;
    build(t, 1000, st);
    double ours = bench::seconds([&] { t.ours->recalcAfter(true); });
    double theirs = bench::seconds([&] { theirFullLayout(t.theirs); });
    bench::row("full layout, width 600, zoom 1", std::to_string(t.bytes / 1000) + " KB", ours,
               "QTextDocument layout", theirs);

    // The first layout of a copy: our runs measured anew (the per-font widths of characters and pairs
    // stay known), Qt's blocks shaped anew.
    const int copies = 3;
    // The copies are made and configured outside the timings, so that only their first layout is
    // measured.
    std::vector<Ref<textPresenter>> ourCopies;
    std::vector<std::unique_ptr<QTextDocument>> theirCopies;
    for (int i = 0; i < copies; ++i) {
      ourCopies.push_back(t.ours->clone());
      ourCopies.back()->ctx = t.ours->ctx;
      theirCopies.emplace_back(t.theirs.clone());
      theirCopies.back()->setDefaultFont(t.theirs.defaultFont());
      theirCopies.back()->setDocumentMargin(0);
      theirCopies.back()->setTextWidth(600);
    }
    int next = 0;
    // next++ gives each run a copy not yet laid out; a second run on the same copy would no longer
    // be a first layout. The run count must therefore not exceed the number of copies.
    double oursFirst = bench::seconds([&] { ourCopies[size_t(next++)]->recalcAfter(true); }, copies);
    next = 0;
    double theirsFirst = bench::seconds([&] { bench::keep(theirCopies[size_t(next++)]->size()); }, copies);
    bench::row("first layout of a copy", std::to_string(t.bytes / 1000) + " KB", oursFirst,
               "QTextDocument::clone layout", theirsFirst);

    // Hit testing: 10,000 clicks and 10,000 positions to places.
    const int hits = 10000;
    Ref<textLocator> loc = make<textLocator>();
    QAbstractTextDocumentLayout* layout = t.theirs.documentLayout();
    // Each side spreads its clicks over its own height, since the two layouts need not be equally
    // tall.
    const double h = t.ours->height, qh = t.theirs.size().height();
    const Integer len = t.ours->length();
    double oursClicks = bench::seconds([&] {
      // 37 and 600 share no factor, so x takes all 600 values before repeating, while y goes
      // evenly from the top down. Click 100 falls at x = 3700 % 600 = 100, one hundredth of the
      // way down.
      for (int i = 0; i < hits; ++i) t.ours->loc2char((i * 37) % 600, h * i / hits, loc);
    });
    double theirClicks = bench::seconds([&] {
      for (int i = 0; i < hits; ++i)
        bench::keep(layout->hitTest(QPointF((i * 37) % 600, qh * i / hits), Qt::FuzzyHit));
    });
    bench::row("10,000 clicks to positions", "1000 par.", oursClicks, "QAbstractTextDocumentLayout::hitTest",
               theirClicks);
    double oursPlaces = bench::seconds([&] {
      // The product needs 64 bits: about 300,000 positions times 9,999 is near 3 billion, beyond a
      // 32-bit int. The 1 + keeps positions within 1 to len.
      for (int i = 0; i < hits; ++i) t.ours->char2Loc(1 + Integer(int64_t(len) * i / hits), loc);
    });
    const int qlen = t.theirs.characterCount();
    double theirPlaces = bench::seconds([&] {
      for (int i = 0; i < hits; ++i) {
        // Qt positions count from 0, and characterCount includes the final paragraph separator, so
        // qlen - 1 keeps pos on the text before it.
        int pos = int(int64_t(qlen - 1) * i / hits);
        QTextBlock b = t.theirs.findBlock(pos);
        QTextLayout* bl = b.layout();
        // A QTextLayout knows only its own block, so the document position is made relative to the
        // block's start.
        QTextLine line = bl->lineForTextPosition(pos - b.position());
        QRectF r = layout->blockBoundingRect(b);
        // The sum of x and y is no meaningful place; it just makes the result depend on every
        // lookup.
        bench::keep(line.isValid() ? line.cursorToX(pos - b.position()) + r.y() + line.y() : r.y());
      }
    });
    bench::row("10,000 positions to places (char2Loc)", "1000 par.", oursPlaces, "findBlock + QTextLine",
               theirPlaces);

    // A screenful of the text drawn into a 1920 x 1080 picture.
    Ref<Picture> pic = Picture::create(1920, 1080);
    Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), make<bGContext>());
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    double oursDraw = bench::seconds([&] {
      mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
      t.ours->draw(g, 0, 0, 0);
    });
    double theirDraw = bench::seconds([&] {
      image.fill(Qt::white);
      // The painter lives inside the lambda, so its set-up and end count in each run, as does
      // clearing the picture on both sides.
      QPainter p(&image);
      t.theirs.drawContents(&p, QRectF(0, 0, 1920, 1080));
    });
    bench::row("draw the text into 1920 x 1080", "1000 par.", oursDraw, "QTextDocument::drawContents",
               theirDraw);
  }

  // Relayout after an edit in the middle paragraph, per action.
  for (int n : bench::sizes({100, 1000, 10000})) {
    Texts t;
    build(t, n, st);
    const std::string size = std::to_string(n) + " par.";
    const int actions = 50;
    const Integer at = t.middle + 5;
    QTextCursor c(&t.theirs);
    const int qat = t.theirs.findBlockByNumber(n / 2).position() + 4;
    // Each character goes in after the one before, as in real typing. The lambda does all 50
    // actions, hence the division by actions in the row.
    double oursType = bench::seconds([&] {
      for (int i = 0; i < actions; ++i) t.ours->paste(at + i, 0, "x", nullptr);
    });
    double theirType = bench::seconds([&] {
      for (int i = 0; i < actions; ++i) {
        c.setPosition(qat + i);
        c.insertText("x");
        bench::keep(t.theirs.size());
      }
    });
    bench::row("type one character, relayout (per action)", size, oursType / actions, "QTextCursor + layout",
               theirType / actions);
    // The closing 1 asks for a single run, as each run leaves 50 more paragraphs behind. All
    // Returns go in at the same place: the first splits the paragraph, the later ones add empty
    // paragraphs between its halves.
    double oursReturn = bench::seconds(
        [&] {
          for (int i = 0; i < actions; ++i) t.ours->paste(at, 0, "\r", nullptr);
        },
        1);
    double theirReturn = bench::seconds(
        [&] {
          for (int i = 0; i < actions; ++i) {
            c.setPosition(qat);
            c.insertBlock();
            bench::keep(t.theirs.size());
          }
        },
        1);
    bench::row("Return, relayout (per action)", size, oursReturn / actions, "insertBlock + layout",
               theirReturn / actions);
    Words w;
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += std::string(w.next()) + " ";
    // The slice is chopped into paragraphs once, before the timing, and the same object is pasted
    // every time; on Qt's side the conversion to QString is part of each timed paste.
    Ref<textObj> slice = make<textObj>();
    slice->chopInParags(twenty, nullptr, st.bold);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    double oursPaste = bench::seconds([&] {
      for (int i = 0; i < actions; ++i) t.ours->paste(at, 0, slice);
    });
    double theirPaste = bench::seconds([&] {
      for (int i = 0; i < actions; ++i) {
        c.setPosition(qat);
        c.insertText(QString::fromStdString(twenty), bold);
        bench::keep(t.theirs.size());
      }
    });
    bench::row("paste 20 words, relayout (per action)", size, oursPaste / actions, "insertText + layout",
               theirPaste / actions);
  }
}

// Nothing here calls layoutBenchRun directly: this static object passes it, with the group's
// title, to bench::Group.
bench::Group layoutBenchGroup("styled text layout", layoutBenchRun);
}  // namespace
