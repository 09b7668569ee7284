// Draws the start-up pictures (the splash and credits boxes of each language, one progress box) and writes
// them as PNG data into a C++ source of resources, compiled into the program:
//   startupPicturesMaker <output .cpp>
// It uses Qt only, since the program's library is built from its output.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>
#include <fstream>

namespace {

// kSea and kNight are used only for the backdrop; kPaper serves both the book's pages and the
// lighter text, so changing it alters both.
const QColor kNight(18, 44, 74);
const QColor kSea(36, 104, 128);
const QColor kLeaf(128, 190, 96);
const QColor kPaper(250, 246, 226);

// Paints the whole area first, since later shapes go over it. The gradient runs from the top left
// corner to 30% of the width at the bottom, which slants it slightly.
void background(QPainter& p, int w, int h) {
  QLinearGradient g(0, 0, w * 0.3, h);
  g.setColorAt(0, kSea);
  g.setColorAt(1, kNight);
  p.fillRect(0, 0, w, h, g);
  // Soft rings, as ripples on water.
  p.setPen(QPen(QColor(255, 255, 255, 22), 10));
  // Eight rings, with radii 60 to 382; the larger ones run off the picture and are cut at its
  // edge.
  for (int r = 60; r < 420; r += 46) p.drawEllipse(QPointF(w * 0.85, h * 0.2), r, r);
}

// An open exercise book with a leaf bookmark: the program's mark.
void book(QPainter& p, QPointF c, double s) {
  // The save and the restore at the end keep the shift, scale, pen and brush from reaching the
  // titles, which are placed in picture coordinates.
  p.save();
  p.translate(c);
  p.scale(s, s);
  p.setPen(QPen(QColor(20, 30, 40, 160), 2));
  // The spine lies at x = 0, so multiplying each x by -1 or 1 mirrors one page outline into two.
  for (int side : {-1, 1}) {
    QPainterPath page;
    page.moveTo(0, -30);
    page.cubicTo(side * 20, -40, side * 44, -36, side * 56, -30);
    page.lineTo(side * 56, 34);
    page.cubicTo(side * 44, 28, side * 20, 26, 0, 36);
    page.closeSubpath();
    p.setBrush(kPaper);
    p.drawPath(page);
    p.setPen(QPen(QColor(120, 150, 180), 1.5));
    for (int y = -18; y <= 22; y += 8) p.drawLine(QPointF(side * 8, y), QPointF(side * 48, y - 2));
    // Puts the outline pen back after the thin text lines, for the second page and then the leaf.
    p.setPen(QPen(QColor(20, 30, 40, 160), 2));
  }
  QPainterPath leaf;
  leaf.moveTo(18, -34);
  leaf.cubicTo(30, -60, 52, -62, 60, -58);
  leaf.cubicTo(56, -44, 40, -30, 18, -34);
  p.setBrush(kLeaf);
  p.drawPath(leaf);
  p.restore();
}

void title(QPainter& p, const QRectF& r, const QString& text, int size, QColor c, bool bold) {
  QFont f("DejaVu Sans");
  // Sized in pixels, so the text keeps its proportion to the fixed picture whatever the screen's
  // resolution.
  f.setPixelSize(size);
  f.setBold(bold);
  p.setFont(f);
  p.setPen(c);
  p.drawText(r, Qt::AlignCenter, text);
}

// A picture of that size on the program's background, drawn by draw.
template <class F>
QImage picture(int w, int h, F draw) {
  // A new QImage holds undefined pixels; the background must cover them all before draw runs.
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  background(p, w, h);
  draw(p);
  return img;
}

QImage splash(bool french) {
  return picture(404, 294, [french](QPainter& p) {
    book(p, QPointF(202, 116), 1.3);
    title(p, QRectF(0, 176, 404, 44), french ? "Zib! Vorra" : "Zib! Quarn", 34, Qt::white, true);
    title(p, QRectF(0, 214, 404, 24), french ? "Organiseur d'études" : "Study organiser", 15, kPaper, false);
  });
}

QImage credits(bool french) {
  return picture(404, 294, [french](QPainter& p) {
    book(p, QPointF(70, 70), 0.8);
    title(p, QRectF(120, 40, 270, 50), french ? "Zib! Vorra" : "Zib! Quarn", 28, Qt::white, true);
    const QString lines = french ? "Un organiseur d'études pour les élèves :\n"
                                   "travaux, pages, fiches, diagrammes\net agenda scolaire.\n\n"
                                   "Fait par l'équipe du projet."
                                 : "A study organiser for pupils:\n"
                                   "school work, pages, cards, diagrams\nand the school planner.\n\n"
                                   "Made by the project's team.";
    QFont f("DejaVu Sans");
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(kPaper);
    p.drawText(QRectF(30, 120, 344, 140), Qt::AlignLeft | Qt::AlignTop, lines);
  });
}

QImage progressBox() {
  // At scale 0.45 the pages span about x 305 to 355, leaving the left of the box free.
  return picture(372, 102, [](QPainter& p) { book(p, QPointF(330, 44), 0.45); });
}

QByteArray png(const QImage& img) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs this object before any font is used. It also removes its own options from argc, so
  // the count below sees only what remains.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: startupPicturesMaker <output.cpp>\n");
    return 2;
  }
  struct Item {
    // Names the generated array and keys its table entry, so it must be unique.
    int id;
    QImage image;
  };
  const Item items[] = {{169, splash(false)},
                        {170, credits(false)},
                        {171, splash(true)},
                        {172, credits(true)},
                        {173, progressBox()}};
  // Binary mode keeps the line ends the same on every platform.
  std::ofstream out(argv[1], std::ios::binary);
  out << "// Written by data/startupPicturesMaker at build time: the start-up pictures as PNG data.\n"
         "#include \"platform/Resources.h\"\n\nnamespace {\n";
  for (const Item& item : items) {
    const QByteArray bytes = png(item.image);
    out << "const unsigned char picture" << item.id << "[] = {";
    for (qsizetype i = 0; i < bytes.size(); ++i) {
      if (i % 24 == 0) out << "\n";
      // Without the cast, a byte such as 0x89 could print as -119 where char is signed, which an
      // unsigned char array refuses; it prints 137.
      out << int(static_cast<unsigned char>(bytes[i])) << ",";
    }
    out << "};\n";
  }
  // The table follows the arrays because its sizeof needs their complete types.
  out << "}  // namespace\n\nconst Resources::Entry Resources::entries[] = {\n";
  for (const Item& item : items)
    out << "    {\"TEXT\", " << item.id << ", picture" << item.id << ", sizeof(picture" << item.id << ")},\n";
  out << "};\nconst size_t Resources::entryCount = " << (sizeof(items) / sizeof(items[0])) << ";\n";
  // Closing flushes the last data, so the test below also catches a late write failure, as well as
  // a failed open.
  out.close();
  return out ? 0 : 1;
}
