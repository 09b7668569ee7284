// Renders the program's icon and its document types' icons at the icon theme's fixed sizes, as PNG files
// under <output folder>/<size>x<size>/<context>/<name>.png.
//   iconMaker <output folder> <context> <svg file>... (each file's name without ".svg" names its icon)
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: iconMaker <output folder> <context> <svg file>...\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString context = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    const QString file = QString::fromLocal8Bit(argv[i]);
    QSvgRenderer svg(file);
    if (!svg.isValid()) {
      std::fprintf(stderr, "iconMaker: cannot read %s\n", argv[i]);
      return 1;
    }
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
      QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, size, size));
      }
      const QString folder = QStringLiteral("%1/%2x%2/%3").arg(out).arg(size).arg(context);
      QDir().mkpath(folder);
      const QString target = folder + "/" + QFileInfo(file).completeBaseName() + ".png";
      if (!image.save(target, "PNG")) {
        std::fprintf(stderr, "iconMaker: cannot write %s\n", target.toLocal8Bit().constData());
        return 1;
      }
    }
  }
  return 0;
}
