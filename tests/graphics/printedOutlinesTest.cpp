// Outlines and filled shapes on a printed sheet: the pixels of a screen drawing, sent to the printer in
// fewer strokes and fewer points. A sheet keeps every stroke it is sent, so a round corner drawn pixel
// step by pixel step must not cost a stroke, a colour and a pen per step.

#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/internal/Native.h"
#include "sheetSupport.h"

namespace {

// A paint engine that puts nothing down and counts what it is sent.
class outlineCountingEngine : public QPaintEngine {
 public:
  outlineCountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  int calls = 0;        // drawing calls of every kind
  int lineBatches = 0;  // calls carrying slanted strokes
  int pathPoints = 0;   // the points of the filled paths
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawRects(const QRect*, int) override { ++calls; }
  void drawRects(const QRectF*, int) override { ++calls; }
  void drawLines(const QLine*, int) override { ++calls, ++lineBatches; }
  void drawLines(const QLineF*, int) override { ++calls, ++lineBatches; }
  void drawPath(const QPainterPath& path) override {
    ++calls;
    pathPoints += path.elementCount();
  }
  void drawPolygon(const QPointF*, int n, PolygonDrawMode) override {
    ++calls;
    pathPoints += n;
  }
  void drawPolygon(const QPoint*, int n, PolygonDrawMode) override {
    ++calls;
    pathPoints += n;
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++calls; }
  Type type() const override { return QPaintEngine::User; }
};

class outlineCountingDevice : public QPaintDevice {
 public:
  mutable outlineCountingEngine engine;
  QPaintEngine* paintEngine() const override { return &engine; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return 400;
      case PdmHeight:
        return 400;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
      default:
        return 0;
    }
  }
};

class outlineCountingTarget : public GraphicsTarget {
 public:
  outlineCountingDevice device;
  QPainter* painter() override {
    if (!painter_.isActive()) painter_.begin(&device);
    return &painter_;
  }
  void endPainting() override {
    if (painter_.isActive()) painter_.end();
  }
  Integer width() const override { return 400; }
  Integer height() const override { return 400; }

 private:
  QPainter painter_;
};

// A rounded box as the shapes make it: its corners as quarter circles of many points, which land on
// the pixel grid as runs of level and upright steps between slanted ones.
std::vector<double> roundedBox(double x, double y, double w, double h, double r) {
  std::vector<double> pts{0};
  auto corner = [&](double cx, double cy, double from) {
    for (int i = 0; i <= 40; ++i) {
      const double a = from + i * (M_PI / 2) / 40;
      pts.push_back(cx + r * std::cos(a));
      pts.push_back(cy + r * std::sin(a));
    }
  };
  corner(x + w - r, y + r, -M_PI / 2);
  corner(x + w - r, y + h - r, 0);
  corner(x + r, y + h - r, M_PI / 2);
  corner(x + r, y + r, M_PI);
  pts.push_back(pts[1]);
  pts.push_back(pts[2]);
  return pts;
}

// The outline and the inside as counted on a sheet, or as drawn on the screen.
struct countedShape {
  int calls, lineBatches, pathPoints;
};
countedShape countShape(bool forPrinting, bool outline) {
  auto target = std::make_shared<outlineCountingTarget>();
  auto surface = make<bGraphics>(make<Graphics>(target));
  surface->useContext(make<bGContext>());
  surface->forPrinting = forPrinting;
  surface->setForeColor(kInk);
  const std::vector<double> box = roundedBox(20, 20, 300, 200, 30);
  if (outline)
    surface->drawPolygon(box, 0);
  else
    surface->fillPolygon(box, 0);
  target->endPainting();
  const outlineCountingEngine& e = target->device.engine;
  return {e.calls, e.lineBatches, e.pathPoints};
}
}  // namespace

TEST(PrintedOutlines, AnOutlineOnASheetSendsItsSlantedStepsInOneBatchAndEachStraightRunOnce) {
  const countedShape screen = countShape(false, true);
  const countedShape sheet = countShape(true, true);
  // On the screen the steps go one after the other: a batch of slanted steps between two straight runs.
  EXPECT_GT(screen.lineBatches, 8);
  EXPECT_EQ(sheet.lineBatches, 1);
  // Four sides and, at most, the straight runs of four corners of a radius of 30 pixels.
  EXPECT_LT(sheet.calls, screen.calls / 2);
  EXPECT_LE(sheet.calls, 1 + 4 + 4 * 30);
}

TEST(PrintedOutlines, AFilledShapeOnASheetKeepsOnlyItsCorners) {
  const countedShape screen = countShape(false, false);
  const countedShape sheet = countShape(true, false);
  EXPECT_EQ(screen.calls, 1);
  EXPECT_EQ(sheet.calls, 1);
  EXPECT_LT(sheet.pathPoints, screen.pathPoints * 3 / 4);
}

TEST(PrintedOutlines, TheSheetShowsThePixelsOfTheScreen) {
  // Outlines of one and of several pixels, and fills, at several zooms, smoothed or not: drawn for a
  // sheet they put down the pixels they put down on the screen.
  struct Case {
    double zoom, pen;
    bool outline, smooth;
  };
  for (const Case c : std::vector<Case>{{1, 1, true, false},
                                        {1, 3, true, false},
                                        {0.7, 1, true, false},
                                        {2.5, 2, true, false},
                                        {1, 1, true, true},
                                        {2.5, 2, true, true},
                                        {1, 1, false, false},
                                        {0.7, 1, false, false},
                                        {2.5, 1, false, true}}) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " pen " << c.pen << " outline " << c.outline
                                    << " smooth " << c.smooth);
    std::vector<Sheet> sheets;
    for (bool forPrinting : {false, true}) {
      Sheet& sheet = sheets.emplace_back(400, 400, c.smooth);
      sheet.zoom(c.zoom, 3, 5);
      sheet.surface->forPrinting = forPrinting;
      sheet.surface->setPen(c.pen);
      const std::vector<double> box = roundedBox(10, 12, 130, 90, 25);
      if (c.outline)
        sheet.surface->drawPolygon(box, 0);
      else
        sheet.surface->fillPolygon(box, 0);
    }
    EXPECT_GT(sheets[0].inked().size(), 200u);
    int differing = 0;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 400; ++x) differing += sheets[0].at(x, y) != sheets[1].at(x, y);
    EXPECT_EQ(differing, 0);
  }
}
