#pragma once
// The drawing surface every draw call receives: one platform Graphics seen through one world-to-pixel
// context. Positions and sizes are world units; they become pixels as v * zoom + offset and are rounded
// only where they are handed to the platform. A surface without Graphics ignores every drawing request.
//
// A finder surface (one that holds an identifier table) draws the clickable areas in identifier colours:
// it draws without antialiasing and its lines are never lightened, so that every pixel it paints reads
// back as exactly the colour of its object.

#include <optional>
#include <utility>
#include <vector>

#include "foundation/CLKIDactivable.h"
#include "foundation/bGContext.h"
#include "foundation/bRect.h"
#include "platform/Dictionary.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

class paintStyle;
class bShape;
class bBitmap;
class textMetrics;

// A one-line text as a surface draws it (see bGraphics::layOutDrawn): world units from where it is drawn,
// 0-based character indexes.
struct drawnLine {
  LaidLine laid;
  double zoom = 1;
  double caretX(Integer index) const { return laid.caretX(index) / zoom; }
  Integer indexAt(double x) const { return laid.indexAt(x * zoom); }
  double caretNear(Integer index, double x) const { return laid.caretNear(index, x * zoom) / zoom; }
  std::vector<std::pair<double, double>> spans(Integer from, Integer to) const {
    std::vector<std::pair<double, double>> out = laid.spans(from, to);
    for (auto& s : out) s = {s.first / zoom, s.second / zoom};
    return out;
  }
};

class bGraphics : public Object {
 public:
  bGraphics();
  explicit bGraphics(const Ref<Graphics>& gr);
  bGraphics(const Ref<Graphics>& gr, const Ref<bGContext>& ctx);
  // Draws on the other surface's target (nothing else of it is taken); other must not be nil.
  bGraphics(const Ref<bGraphics>& other, const Ref<bGContext>& ctx);

  // --- the record ---
  Ref<Graphics> g;
  Ref<bGContext> c;
  double penWidth = 1;
  double penHeight = 1;
  double privTextSize = 12;
  std::vector<Integer> pix = std::vector<Integer>(1, 0);
  double lastStamp = 0;
  Integer trickHeight = 0;
  Integer trickWidth = 0;
  bool forPrinting = false;
  Integer printCurpage = 1;
  Integer printTotpages = 1;
  double printWorldWidth = 0;
  double printWorldHeight = 0;
  double printWorldHeaderHeight = 0;
  double printWorldFooterHeight = 0;
  double printWorldContentHeight = 0;
  Color backColor{0xFFFFFF};
  double stringWidthPlain = 0;
  double stringWidthZed = 0;
  bool aPrintPageNeedsFlushing = false;
  Ref<Dictionary> idALL;
  Ref<paintStyle> keptPaint;
  double privTextAscent = 0;
  double privTextHeight = 0;
  bool useLessColor = false;
  bool forceScaleLowAscii = false;
  double privTextAscentZED = 0;
  double privTextHeightZED = 0;

  // --- world to pixel ---
  // The one place where a world value becomes a pixel value: v * zoom + offset. A value that no surface
  // shows (±1e300 or ±inf from a damaged file, an offset near the Integer limits) is pulled in to
  // ±kFarPixel: far outside every surface, yet with room for the pen arithmetic after it. NaN goes to
  // -kFarPixel, where a position lies off the surface and a size is empty.
  static constexpr double kFarPixel = 1 << 26;
  static double toPixel(double v, double zoom = 1, double offset = 0);
  double pixX(double x) const { return toPixel(x, z(), sx()); }
  double pixY(double y) const { return toPixel(y, z(), sy()); }
  double pixLength(double w) const { return toPixel(w, z(), 0); }

  // --- binding ---
  virtual void init();
  virtual void use(const Ref<bGraphics>& other, const Ref<bGContext>& ctx);
  virtual void use(const Ref<Picture>& pic, const Ref<bGContext>& ctx, const Ref<bGraphics>& master);
  virtual void use(const Ref<Graphics>& gr, const Ref<bGContext>& ctx, const Ref<bGraphics>& master);
  // A nil argument leaves that part unchanged.
  virtual void useGraphics(const Ref<Graphics>& gr, const Ref<bGraphics>& master);
  virtual void useContext(const Ref<bGContext>& ctx);
  // Unbinds; the identifier table is emptied for every surface that shares it.
  virtual void useNil();

  virtual Ref<Graphics> graphics() const { return g; }
  // Never nil: the shared neutral context stands in for a missing one.
  virtual Ref<bGContext> Context() const;
  virtual double z() const;
  virtual double sx() const;
  virtual double sy() const;
  virtual Integer width() const;
  virtual Integer height() const;

  // --- colours, pen and style ---
  virtual void setForeColor(Color colour);
  virtual Color foreColor() const;
  virtual void setPen(double w);
  // Sets the platform pen for a line w pixels wide (thin-line rule) and returns the width to centre by.
  virtual double adjustTinyPen(double w);
  virtual void paintSettings(const Ref<paintStyle>& s);
  // Empties the identifier table; when bound, the whole platform picture becomes white.
  virtual void clearAll();
  virtual bool inView(double x, double y, double w, double h) const;
  virtual bool inView(const Ref<bRect>& r) const;

  // --- identifier colours ---
  // The object's identifier colour becomes the drawing colour and is recorded; nil draws white.
  virtual void setFindColor(const Ref<CLKIDactivable>& obj);
  virtual Ref<CLKIDactivable> findColor(Color colour) const;
  // A new empty table of its own; a shared one stays with the others.
  virtual void initIDALL();
  bool isFinder() const { return idALL != nullptr; }

  // --- shapes ---
  virtual void drawRect(double x, double y, double w, double h, double radius, bool oval);
  virtual void fillRect(double x, double y, double w, double h, double radius, bool oval);
  virtual void drawRect(const Ref<bRect>& r, double radius, bool oval);
  virtual void fillRect(const Ref<bRect>& r, double radius, bool oval);
  virtual void drawOval(double x, double y, double w, double h);
  virtual void fillOval(double x, double y, double w, double h);
  virtual void drawLine(double x1, double y1, double x2, double y2, bool inWorld);
  virtual void setDrawPoint(double x, double y, Color colour);
  virtual void setFillPoint(double x, double y, Color colour);
  virtual void setPixel(Integer x, Integer y, Color colour);
  virtual Color pixel(Integer x, Integer y) const;
  virtual void precalcPolygon(const std::vector<double>& pts, double stamp, bool useContext);
  virtual void drawPolygonDirect(const std::vector<Integer>& points, bool usePaint);
  virtual void fillPolygonDirect(const std::vector<Integer>& points);
  virtual void drawPolygon(const std::vector<double>& pts, double stamp);
  virtual void fillPolygon(const std::vector<double>& pts, double stamp);
  virtual void drawShape(const Ref<bShape>& shape);
  virtual void fillShape(const Ref<bShape>& shape);
  virtual void paintShape(const Ref<bShape>& shape, const Ref<bGraphics>& finder, Integer findWidth,
                          bool noLine);
  virtual void paintPolygon(const std::vector<double>& pts, const Ref<bGraphics>& finder, Integer findWidth);
  virtual void drawPixArray();
  virtual void fillPixArray();

  // --- pictures ---
  virtual void drawPicture(const Ref<Picture>& p, double x, double y);
  virtual void drawPicture(const Ref<Picture>& p, double x, double y, double w, double h);
  virtual void drawPicture(const Ref<Picture>& p, double x, double y, double w, double h, Integer srcX,
                           Integer srcY, Integer srcW, Integer srcH);
  virtual void drawCache(const Ref<Picture>& p, double x, double y);
  virtual void drawBitmap(const Ref<bBitmap>& b, Integer x, Integer y, Integer w, Integer h, Integer srcX,
                          Integer srcY, Integer srcW, Integer srcH);
  virtual void drawBitmapSXSY(const Ref<bBitmap>& b, Integer x, Integer y, Integer w, Integer h, Integer srcX,
                              Integer srcY, Integer srcW, Integer srcH);
  virtual void drawBitmapStretchedW(const Ref<bBitmap>& b, Integer x, Integer y, Integer width);

  // --- text settings and measures ---
  virtual void setTextFont(const String& font);
  virtual void setTextSize(double size);
  virtual void setBold(bool on);
  virtual void setItalic(bool on);
  virtual void setUnderline(bool on);
  virtual double textAscent() const { return privTextAscent; }
  virtual double textHeight() const { return privTextHeight; }
  virtual void zedifyAscentHeight();
  // Width of the text in world units as drawn at the current zoom; the flag has no effect.
  virtual double stringWidth(const String& text, bool flag);
  virtual double lastStringWidth(bool zed) const { return zed ? stringWidthZed : stringWidthPlain; }

  // === halos, target marks, editor backgrounds and printed pages (bGraphics_halos.cpp, bGraphics_print.cpp)
  // Positions follow the context; halo and mark widths are fixed numbers of pixels at every zoom. The first
  // colour is a halo's body, the second its thin edge.
  virtual void drawHalo(double x, double y, double w, double h, Color c1, Color c2);
  // The segment is in pixels; the halo is the pen (or kept style's line) width plus 6 and plus 4 pixels.
  virtual void drawHaloLine(double x1, double y1, double x2, double y2, Color c1, Color c2);
  // A world polygon in the platform layout (element 0 unused, then x, y pairs).
  virtual void drawHaloPolygon(const std::vector<double>& pts, Color c1, Color c2);
  // The diameter is in pixels. The finder, when given, receives the inner disc in its own colour; when the
  // finder is this very surface, only the whole disc is filled.
  virtual void drawCircleHalo(double x, double y, Integer d, Color c1, Color c2,
                              const Ref<bGraphics>& finder);
  // A cross-hair 6 pixels left of and above the point and 7 right of and below it, with a white dot.
  virtual void drawTarget(double x, double y, Color c, bool world);
  // The background of an open editor, cut vertically to 50 pixels beyond the surface.
  virtual void fillEditor(double x, double y, double w, double h, Color c);
  // The break after a sheet is held back until the next sheet really starts, so that a job never ends with
  // an empty sheet.
  virtual void openPage();
  virtual void closePage();
  virtual void nextPage();
  virtual void incrementPage(bool hold);
  // === end of halos and printed pages

  // ===== Text: settings, drawing, cutting to a width, and the pixel family that draws control
  // characters as picture glyphs (bGraphics_text.cpp) =====
  // Only with a platform Graphics: font, size (=textSize), bold, italic, underline.
  virtual void textSettings(const String& font, double size, bool bold, bool italic, bool underline);
  virtual void textSettings(double size, bool bold, bool italic, bool underline);
  // The label's font, size, styles and colour (set on the platform directly, so a kept paint style stays);
  // nil: "Verdana" 12, plain, black.
  virtual void textSettings(const Ref<textMetrics>& label);
  // Height of the text wrapped at wrapWidth world units, in world units.
  virtual double stringHeight(const String& text, double wrapWidth);
  // The first characters of the text narrower than maxWidth pixels at the platform's current settings.
  virtual String cropString(const String& text, Integer maxWidth);
  // The text whole when it is narrower than maxWidth pixels, else its first characters followed by an
  // ellipsis, together narrower than maxWidth.
  virtual String cropStringWithEllipsis(const String& text, Integer maxWidth);
  // The text as drawString draws it at the current size and zoom, within maxWidth world units: whole
  // when it is narrower, else cut with an ellipsis. The platform is left at the drawing size.
  String fitWithEllipsis(const String& text, double maxWidth);
  // The beginning of the text that drawString, at the current size and zoom, shows in a clip maxWidth world
  // units wide from where it starts: the whole text when it fits, else the longest beginning that fits with
  // the character the clip cuts through and the marks after it. The platform is left at the drawing size.
  String shownWithin(const String& text, double maxWidth);
  // y is the baseline. A wrapWidth of exactly -999 draws one line with picture glyphs; any other goes
  // to the platform, wrapped at that width (0: not wrapped). Nothing is drawn below 2 pixels.
  virtual void drawString(const String& text, double x, double y, double wrapWidth);
  // drawString(text, x, y, -999) on this very surface (never a kind's own), the platform's shaping of the
  // text kept in shaped for the next time.
  void drawStringShaped(const String& text, double x, double y, ShapedText& shaped);
  // What drawString(text, x, y, -999) and drawStringShaped draw of a one-line text at the current size and
  // zoom: the whole text, or the beginning that the surface shows of it.
  String shownOnSurface(const String& text, double x);
  // Whether a one-line text is laid out in an order of its own: it holds a character written right to left.
  static bool holdsRightToLeft(const String& text) { return Graphics::HoldsRightToLeft(text); }
  // The text as drawString(text, x, y, -999) lays it out at the current size and zoom, in world units from
  // where it is drawn (the size is left at the drawing size); false, with nothing laid out, for a text
  // holding control characters, which are drawn as pictures between stretches laid out apart.
  bool layOutDrawn(const String& text, drawnLine& out);
  // One line with picture glyphs, cut to maxWidth; maxHeight clips nothing.
  virtual void drawStringCropped(const String& text, double x, double y, double maxWidth, double maxHeight);
  // Pixels at the platform's current settings, no zoom. Position of the first control character, or 0.
  virtual Integer bLocateLowAscii(const String& text) const;
  virtual Integer bStringENwidth();
  virtual Integer bStringWidth(const String& text);
  virtual Integer bSubStringWidth(const String& text, Integer pos);
  virtual void bDrawString(const String& text, Integer x, Integer y);
  virtual void bSubDrawString(const String& text, Integer pos, Integer x, Integer y);
  // ===== end of text =====

 private:
  // The constructors' step, also what init does.
  void resetDrawingState();
  // Takes the master's table, with the developer trace when an own different table is dropped.
  void takeTable(const Ref<Dictionary>& table);
  // Finder pictures are drawn without antialiasing.
  void finderRenderer();
  // The line rule: colour and pen of an outline in world units; false when nothing is to be drawn.
  bool lineRule(double& w);
  // The fill rule: false when nothing is to be filled.
  bool fillRule();
  // After a line: the colour a thin line lightened is put back.
  void restoreThinLine();
  // The vertical band rectangles and ovals are clipped to; false when nothing is left.
  bool clipToBand(double& py, double& ph) const;

  std::optional<Color> thinLineColor_;
};
