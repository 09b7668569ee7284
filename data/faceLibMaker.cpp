// Writes the interface picture library faceLib.vPref from its manifest: every picture a stored picture
// under its name in the object "BMP", and the same picture at twice the size under the same name in the
// object "BMP@2x", for high-density screens. Standard icons are rendered from the Breeze SVG files at
// their exact size (alpha as the mask); the others are drawn here with the platform's Graphics.
//   faceLibMaker <manifest> <Breeze theme folder> <output file>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <fstream>
#include <functional>

#include "canvas/uiBitmapLibrary.h"
#include "platform/Application.h"
#include "platform/FolderItem.h"
#include "platform/Graphics.h"
#include "platform/PNG.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "store/pBitmap.h"

namespace {

struct Entry {
  String name;
  Integer w = 0, h = 0;
  String kind, recipe, arg;
};

Color hex(const String& s) {
  return Color(uint32_t(std::strtoul(s.c_str(), nullptr, 16)));
}

Color scaled(Color c, double f) {
  auto part = [f](int v) { return std::min(255, std::max(0, int(v * f))); };
  return RGB(part(c.Red()), part(c.Green()), part(c.Blue()));
}

// A Breeze icon at the picture's exact size, centred, its alpha as the mask.
Ref<Picture> renderSvg(const String& file, Integer w, Integer h) {
  QSvgRenderer svg(QString::fromStdString(file));
  if (!svg.isValid()) return nullptr;
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(w, h);
    svg.render(&p, QRectF((w - side) / 2.0, (h - side) / 2.0, side, side));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return nullptr;
  return PNGu::GetPictureWithMask(String(bytes.constData(), size_t(bytes.size())), 0);
}

// Draws the same shapes into the picture (in their colours) and into its mask (in black: opaque). At a
// ratio of 2 the same drawing, in the same coordinates, has twice the pixels on each side.
using Painter = std::function<void(Graphics& g, bool mask)>;
Ref<Picture> drawn(Integer w, Integer h, double ratio, const Painter& paint) {
  auto pic = Picture::create(w, h, 32, ratio);
  auto g = pic->Graphics();
  g->setAntiAlias(true);
  g->setForeColor(Color(0xFFFFFF));
  g->FillRect(0, 0, w, h);
  paint(*g, false);
  auto m = pic->Mask()->Graphics();
  m->setAntiAlias(true);
  m->setForeColor(Color(0xFFFFFF));
  m->FillRect(0, 0, w, h);
  paint(*m, true);
  return pic;
}

// In the mask every shape is opaque unless it says otherwise.
void colour(Graphics& g, bool mask, Color c) {
  g.setForeColor(mask ? Color(0x000000) : c);
}

const Color ink(0x3C4A5C);
const Color edge(0x8796A8);

// The small pictograms of the style panel's grids: "line0" to "line5", the box shapes, the side of a
// box's picture, record field decorations and label places, and the surface hook.
void sketch(Graphics& g, bool m, const String& what, Integer w, Integer h) {
  const Integer l = 3, t = 3, r = w - 4, b = h - 4, cx = w / 2, cy = h / 2;
  colour(g, m, ink);
  if (what.rfind("line", 0) == 0) {
    const Integer n = Integer(Val(what.substr(4)));
    if (n == 0) colour(g, m, edge);
    g.FillRect(l, cy - std::max<Integer>(n, 1) / 2, r - l + 1, std::max<Integer>(n, 1));
  } else if (what == "rect") {
    g.DrawRect(l, t, r - l, b - t);
  } else if (what == "roundrect") {
    g.DrawRoundRect(l, t, r - l, b - t, 8, 8);
  } else if (what == "lozange") {
    g.DrawPolygon({0, cx, t, r, cy, cx, b, l, cy});
  } else if (what == "ovale") {
    g.DrawOval(l, t, r - l, b - t);
  } else if (what == "bulle") {
    g.DrawRoundRect(l, t, r - l, b - t - 4, 8, 8);
    g.FillPolygon({0, cx - 5, b - 4, cx - 7, b, cx + 1, b - 4});
  } else if (what == "underline") {
    g.FillRect(l, b - 1, r - l + 1, 2);
  } else if (what.rfind("ima", 0) == 0) {
    // The picture as a filled square, the text as two lines on the named side of it.
    const String side = what.substr(3);
    const Integer s = std::min(w, h) / 2 - 1;
    Integer px = cx - s / 2, py = cy - s / 2, tx = l, ty = cy, tw = r - l;
    if (side == "top") py = t, ty = t + s + 3;
    if (side == "bottom") py = b - s, ty = t + 1;
    if (side == "left") px = l, tx = l + s + 2, tw = r - tx, ty = cy - 2;
    if (side == "right") px = r - s, tw = px - l - 2, ty = cy - 2;
    colour(g, m, Color(0x5B7DB1));
    g.FillRect(px, py, s, s);
    colour(g, m, ink);
    g.FillRect(tx, ty, tw, 1);
    g.FillRect(tx, ty + 3, tw * 2 / 3, 1);
  } else if (what.rfind("deco", 0) == 0) {
    const Integer code = Integer(Val(what.substr(4)));
    colour(g, m, edge);
    g.FillRect(l + 2, cy - 2, r - l - 4, 1);
    g.FillRect(l + 2, cy + 2, (r - l) / 2, 1);
    colour(g, m, ink);
    if (code == 1) g.FillRect(l, t, r - l + 1, 1);
    if (code == 2) g.FillRect(l, b, r - l + 1, 1);
    if (code == 3) g.DrawRect(l + 1, t + 2, r - l - 2, b - t - 4);
    if (code == 4) g.DrawRect(l, t, r - l, b - t);
  } else if (what == "labeltop" || what == "labelside") {
    colour(g, m, Color(0x5B7DB1));
    if (what == "labeltop")
      g.FillRect(l, t, (r - l) / 2, 2);
    else
      g.FillRect(l, cy - 1, (r - l) / 3, 2);
    colour(g, m, ink);
    if (what == "labeltop")
      g.DrawRect(l, t + 4, r - l, b - t - 4);
    else
      g.DrawRect(l + (r - l) / 3 + 2, t, r - l - (r - l) / 3 - 2, b - t);
  } else if (what == "surfattach") {
    g.DrawRect(l, t + 2, r - l - 3, b - t - 4);
    g.DrawLine(cx, cy, r, t);
    colour(g, m, Color(0x5B7DB1));
    g.FillOval(cx - 2, cy - 2, 5, 5);
  }
}

// The diagram tools, each drawn as what it makes, in the colours of the theme's rectangle and connector:
// "connector" two boxes with a link from one box's hook to the other's; "connectedbox" one box with a
// link coming to its hook from outside. The two must never read as each other.
const Color linkBlue(0x1E78C8);
const Color boxInk(0x232629);
const Color boxFill(0xD3D6DA);

void diagramBox(Graphics& g, bool m, Integer x, Integer y, Integer w, Integer h) {
  colour(g, m, boxFill);
  g.FillRect(x + 1, y + 1, w - 2, h - 2);
  colour(g, m, boxInk);
  g.DrawRect(x, y, w, h);
}

// A link from (x1, y1) to the hook at (x2, y2): a line two wide, each hook a dot on its box's edge.
void diagramLink(Graphics& g, bool m, Integer x1, Integer y1, Integer x2, Integer y2, bool hookAtStart) {
  colour(g, m, linkBlue);
  g.setPenWidth(2);
  g.DrawLine(x1, y1, x2, y2);
  g.setPenWidth(1);
  if (hookAtStart) g.FillOval(x1 - 2, y1 - 2, 4, 4);
  g.FillOval(x2 - 2, y2 - 2, 4, 4);
}

void diagramTool(Graphics& g, bool m, const String& what, Integer w, Integer h) {
  if (what == "connector") {
    // Two boxes, top left and bottom right; the link joins the middle of the first one's lower edge to
    // the middle of the second one's upper edge, with a hook dot at each end.
    const Integer bw = w * 9 / 22, bh = h * 7 / 22;
    diagramBox(g, m, 1, 1, bw, bh);
    diagramBox(g, m, w - 1 - bw, h - 1 - bh, bw, bh);
    const Integer x1 = 1 + bw / 2, y1 = 1 + bh, x2 = w - 1 - bw + bw / 2, y2 = h - 1 - bh;
    diagramLink(g, m, x1, y1, x2, y2, true);
  } else if (what == "connectedbox") {
    // One box, bottom right, and a link coming down to the middle of its upper edge from a free end
    // near the top left corner.
    const Integer bw = w * 13 / 22, bh = h * 10 / 22;
    const Integer bx = w - 1 - bw, by = h - 1 - bh;
    diagramBox(g, m, bx, by, bw, bh);
    diagramLink(g, m, 2, 2, bx + bw / 2, by, false);
  }
}

Ref<Picture> drawRecipe(const Entry& e, double ratio) {
  const Integer w = e.w, h = e.h;
  const String& a = e.arg;
  if (e.recipe == "tool") return drawn(w, h, ratio, [&](Graphics& g, bool m) { diagramTool(g, m, a, w, h); });
  if (e.recipe == "face")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      const Integer r = std::min<Integer>(10, std::min(w, h) / 2);
      colour(g, m, scaled(hex(a), 0.78));
      g.FillRoundRect(0, 0, w, h, r, r);
      colour(g, m, hex(a));
      g.FillRoundRect(1, 1, w - 2, h - 2, r - 1, r - 1);
      colour(g, m, scaled(hex(a), 1.06));
      g.DrawLine(r / 2 + 1, 2, w - r / 2 - 2, 2);
    });
  if (e.recipe == "box" || e.recipe == "round" || e.recipe == "tick" || e.recipe == "dot")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      const bool round = e.recipe == "round" || e.recipe == "dot";
      const Color fill = e.recipe == "box" || e.recipe == "round" ? hex(a) : Color(0xFFFFFF);
      colour(g, m, edge);
      if (round)
        g.FillOval(0, 0, w, h);
      else
        g.FillRoundRect(0, 0, w, h, 4, 4);
      colour(g, m, fill);
      if (round)
        g.FillOval(1, 1, w - 2, h - 2);
      else
        g.FillRoundRect(1, 1, w - 2, h - 2, 3, 3);
      if (a != "on") return;
      colour(g, m, Color(0x2A5DA8));
      if (round) {
        g.FillOval(w / 4 + 1, h / 4 + 1, w - 2 * (w / 4 + 1), h - 2 * (h / 4 + 1));
      } else {
        g.setPenWidth(std::max<Integer>(2, w / 7));
        g.DrawLine(w * 22 / 100, h * 52 / 100, w * 42 / 100, h * 72 / 100);
        g.DrawLine(w * 42 / 100, h * 72 / 100, w * 78 / 100, h * 28 / 100);
        g.setPenWidth(1);
      }
    });
  if (e.recipe == "arrow")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      colour(g, m, ink);
      const Integer l = w / 4, r = w - w / 4, t = h / 4, b = h - h / 4, cx = w / 2, cy = h / 2;
      std::vector<Integer> pts{0};
      if (a == "up") pts.insert(pts.end(), {cx, t, r, b, l, b});
      if (a == "down") pts.insert(pts.end(), {l, t, r, t, cx, b});
      if (a == "left") pts.insert(pts.end(), {l, cy, r, t, r, b});
      if (a == "right") pts.insert(pts.end(), {l, t, r, cy, l, b});
      g.FillPolygon(pts);
    });
  if (e.recipe == "track" || e.recipe == "hollow")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      colour(g, m, e.recipe == "track" ? Color(0xE8ECF2) : Color(0xCDD6E1));
      g.FillRect(0, 0, w, h);
      colour(g, m, Color(0xC2CCD8));
      if (a == "V")
        g.DrawLine(0, 0, 0, h);
      else
        g.DrawLine(0, 0, w, 0);
    });
  if (e.recipe == "grip")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      colour(g, m, Color(0x6F7F93));
      for (Integer i = -1; i <= 1; ++i) {
        if (a == "V")
          g.FillRect(2, h / 2 + 3 * i - 1, w - 4, 2);
        else
          g.FillRect(w / 2 + 3 * i - 1, 2, 2, h - 4);
      }
    });
  if (e.recipe == "bubble")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      // A speech bubble whose tail, in the lowest rows, points down right to the speaker.
      const Integer body = h - 14;
      const std::vector<Integer> tail{0, w - 74, body - 4, w - 44, body - 4, w - 22, h - 1};
      colour(g, m, scaled(hex(a), 0.7));
      g.FillRoundRect(0, 0, w, body, 24, 24);
      g.FillPolygon(tail);
      colour(g, m, hex(a));
      g.FillRoundRect(2, 2, w - 4, body - 4, 22, 22);
      g.FillPolygon({0, w - 71, body - 6, w - 46, body - 6, w - 25, h - 5});
    });
  if (e.recipe == "pair")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      // Two buttons side by side: back (an arrow to the left) and index (a list).
      const Integer half = w / 2;
      for (Integer i = 0; i < 2; ++i) {
        colour(g, m, scaled(hex(a), 0.75));
        g.FillRoundRect(i * half + 1, 0, half - 2, h, 8, 8);
        colour(g, m, hex(a));
        g.FillRoundRect(i * half + 2, 1, half - 4, h - 2, 7, 7);
      }
      colour(g, m, ink);
      const Integer cy = h / 2, cx = half / 2;
      g.FillPolygon({0, cx - 6, cy, cx + 5, cy - 6, cx + 5, cy + 6});
      for (Integer k = -1; k <= 1; ++k) g.FillRect(half + cx - 7, cy + 5 * k - 1, 14, 2);
    });
  if (e.recipe == "fond" || e.recipe == "grid" || e.recipe == "lined")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      colour(g, m, hex(a));
      g.FillRect(0, 0, w, h);
      if (e.recipe == "fond") return;
      colour(g, m, scaled(hex(a), 0.93));
      for (Integer i = 0; i < h; i += 8) g.DrawLine(0, i, w, i);
      if (e.recipe == "grid")
        for (Integer i = 0; i < w; i += 8) g.DrawLine(i, 0, i, h);
    });
  if (e.recipe == "tab" || e.recipe == "halo")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      colour(g, m, hex(a));
      if (e.recipe == "tab") {
        g.FillRoundRect(0, 0, w, h + 10, 12, 12);
      } else {
        g.setPenWidth(2);
        g.DrawRoundRect(1, 1, w - 2, h + 8, 12, 12);
        g.setPenWidth(1);
      }
    });
  if (e.recipe == "tabmark")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      // A zone-bar tab: the tab's colour, then a mark of its page drawn in ink ("colour/plan", "/folder",
      // "/quiz"), the same in every language.
      const std::vector<String> parts = Split(a, "/");
      const String mark = parts.size() > 1 ? parts[1] : String();
      colour(g, m, hex(parts.empty() ? String("DCE6F0") : parts[0]));
      g.FillRoundRect(0, 0, w, h + 10, 12, 12);
      if (m) return;
      g.setForeColor(ink);
      g.setPenWidth(2);
      const Integer cx = w / 2, cy = h / 2 + 4;
      // A bold text mark, centred on the tab.
      auto centredMark = [&](const char* font, Integer size, const String& text) {
        g.setTextFont(font);
        g.setBold(true);
        g.setTextSize(size);
        const Integer tw = Integer(g.StringWidth(text));
        g.DrawString(text, cx - tw / 2, cy + Integer(g.TextAscent()) / 2 - 2);
      };
      if (mark == "plan") {
        g.DrawRect(cx - 8, cy - 10, 16, 20);
        for (Integer i = 0; i < 3; ++i) g.DrawLine(cx - 4, cy - 4 + i * 5, cx + 4, cy - 4 + i * 5);
        g.FillRect(cx - 4, cy - 12, 8, 4);
      } else if (mark == "folder") {
        g.FillPolygon({0, cx - 12, cy - 8, cx - 4, cy - 8, cx - 1, cy - 5, cx + 12, cy - 5, cx + 12, cy + 9,
                       cx - 12, cy + 9});
      } else if (mark == "quiz") {
        centredMark("DejaVu Sans", 20, "?");
      } else if (mark == "person") {
        g.FillOval(cx - 5, cy - 12, 10, 10);
        g.FillRoundRect(cx - 10, cy, 20, 11, 10, 10);
      } else if (mark == "words") {
        centredMark("DejaVu Serif", 18, "Aa");
      } else if (mark == "pen") {
        g.FillPolygon(
            {0, cx + 6, cy - 12, cx + 11, cy - 7, cx - 6, cy + 10, cx - 12, cy + 12, cx - 10, cy + 6});
        g.DrawLine(cx - 12, cy + 13, cx + 12, cy + 13);
      } else if (mark == "pages") {
        // An open booklet: two pages side by side with their lines of text.
        g.DrawRect(cx - 12, cy - 9, 12, 19);
        g.DrawRect(cx, cy - 9, 12, 19);
        g.setPenWidth(1);
        for (Integer i = 0; i < 3; ++i) {
          g.DrawLine(cx - 9, cy - 4 + i * 5, cx - 3, cy - 4 + i * 5);
          g.DrawLine(cx + 3, cy - 4 + i * 5, cx + 9, cy - 4 + i * 5);
        }
      }
      g.setPenWidth(1);
    });
  if (e.recipe == "shade")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      // A soft dark shadow: mostly transparent in the mask.
      g.setForeColor(m ? Color(0xC8C8C8) : hex(a));
      g.FillRoundRect(0, 0, w, h + 10, 12, 12);
    });
  if (e.recipe == "lozenge")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      colour(g, m, scaled(hex(a), 0.7));
      g.FillPolygon({0, w / 2, 0, w, h / 2, w / 2, h, 0, h / 2});
      colour(g, m, hex(a));
      g.FillPolygon({0, w / 2, 2, w - 2, h / 2, w / 2, h - 2, 2, h / 2});
    });
  if (e.recipe == "sketch") return drawn(w, h, ratio, [&](Graphics& g, bool m) { sketch(g, m, a, w, h); });
  // A card: a rounded frame of the colour whose window (8 in from the sides, 14 from top and bottom) is
  // see-through, or, for "cover", a card back with its window filled in a lighter tone.
  if (e.recipe == "card")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      const bool cover = a == "cover";
      const Color tone = cover ? Color(0x7A5FA8) : Color(0xC9A45C);
      colour(g, m, scaled(tone, 0.7));
      g.FillRoundRect(0, 0, w, h, 12, 12);
      colour(g, m, tone);
      g.FillRoundRect(2, 2, w - 4, h - 4, 10, 10);
      if (cover) {
        colour(g, m, scaled(tone, 1.3));
        g.FillRect(8, 14, w - 16, h - 28);
        return;
      }
      g.setForeColor(Color(0xFFFFFF));
      g.FillRect(8, 14, w - 16, h - 28);
    });
  // The three-part text-style button: its three letters side by side, the first bold, the second italic,
  // the third underlined, on a light face ("BIU" in English, "GIS" in French).
  if (e.recipe == "styles")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      colour(g, m, edge);
      g.FillRoundRect(0, 0, w, h, 6, 6);
      colour(g, m, Color(0xF4F7FB));
      g.FillRoundRect(1, 1, w - 2, h - 2, 5, 5);
      if (m) return;
      g.setForeColor(ink);
      g.setTextFont("DejaVu Serif");
      g.setTextSize(h * 6 / 10);
      const Integer third = w / 3;
      for (size_t i = 0; i < a.size() && i < 3; ++i) {
        const String letter = a.substr(i, 1);
        g.setBold(i == 0);
        g.setItalic(i == 1);
        g.setUnderline(i == 2);
        const Integer tw = Integer(g.StringWidth(letter));
        g.DrawString(letter, Integer(i) * third + (third - tw) / 2 + 1,
                     h / 2 + Integer(g.TextAscent()) / 2 - 1);
      }
    });
  // The random draw's magic hat: a dark top hat with a band of the colour and a star above its brim.
  if (e.recipe == "hat")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      const Color felt(0x2F3550);
      colour(g, m, felt);
      g.FillOval(1, h - 7, w - 2, 6);
      g.FillRect(w / 4, h / 3, w / 2, h - h / 3 - 4);
      g.FillOval(w / 4, h / 3 - 2, w / 2, 4);
      colour(g, m, hex(a));
      g.FillRect(w / 4, h - 9, w / 2, 3);
      colour(g, m, Color(0xF0C030));
      const Integer sx = w - 5, sy = 4;
      g.FillPolygon({0, sx, sy - 4, sx + 1, sy - 1, sx + 4, sy, sx + 1, sy + 1, sx, sy + 4, sx - 1, sy + 1,
                     sx - 4, sy, sx - 1, sy - 1});
    });
  if (e.recipe == "badge")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      colour(g, m, Color(0x5B7DB1));
      g.FillRoundRect(1, 1, w - 2, h - 2, 6, 6);
      colour(g, m, Color(0xFFFFFF));
      if (m) return;  // the letter shows through the badge's colour, the badge stays opaque
      g.setTextFont("DejaVu Sans");
      g.setBold(true);
      g.setTextSize(h * 6 / 10);
      const Integer tw = Integer(g.StringWidth(a));
      g.DrawString(a, (w - tw) / 2, h / 2 + Integer(g.TextAscent()) / 2 - 1);
    });
  // The booklet's page-style button: five pages 40 wide and 47 apart, whose picture block (tinted) takes
  // none, a quarter, a half, three quarters or all of the column, with the text lines above ("top") or below.
  if (e.recipe == "pages5")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      const bool textTop = a == "top";
      const Integer colTop = 4, colH = h - 8;
      for (Integer k = 0; k < 5; ++k) {
        const Integer x = 47 * k;
        colour(g, m, edge);
        g.FillRect(x, 0, 40, h);
        colour(g, m, Color(0xFFFFFF));
        g.FillRect(x + 1, 1, 38, h - 2);
        const Integer imaH = colH * k / 4;
        const Integer imaY = textTop ? colTop + colH - imaH : colTop;
        colour(g, m, Color(0x7FA7D6));
        if (imaH > 0) g.FillRect(x + 4, imaY, 32, imaH);
        colour(g, m, ink);
        const Integer from = textTop ? colTop : colTop + imaH + 2;
        const Integer to = textTop ? colTop + colH - imaH - 2 : colTop + colH;
        for (Integer y = from + 1; y + 2 <= to; y += 4) g.FillRect(x + 5, y, 30, 2);
      }
    });
  // The booklet's screen pictures: a rounded tab with the screen's pictogram ("1" a sheet of paper, "2" two
  // pages, "3" a printer); "here" before the number gives the lighter tab of the current screen.
  if (e.recipe == "screen")
    return drawn(w, h, ratio, [&](Graphics& g, bool m) {
      const bool here = a.rfind("here", 0) == 0;
      const String which = here ? a.substr(4) : a;
      const Color tone = here ? Color(0xE4D9BF) : Color(0xC9B68A);
      colour(g, m, scaled(tone, 0.8));
      g.FillRoundRect(0, 0, w, h, 16, 16);
      colour(g, m, tone);
      g.FillRoundRect(2, 2, w - 4, h - 4, 14, 14);
      const Integer cx = w / 2, cy = 16 + (h - 16) / 2;
      colour(g, m, Color(0xFFFFFF));
      if (which == "1") {
        g.FillRect(cx - 10, cy - 14, 20, 28);
        colour(g, m, ink);
        g.DrawRect(cx - 10, cy - 14, 20, 28);
      } else if (which == "2") {
        g.FillRect(cx - 15, cy - 11, 14, 22);
        g.FillRect(cx + 1, cy - 11, 14, 22);
        colour(g, m, ink);
        g.DrawRect(cx - 15, cy - 11, 14, 22);
        g.DrawRect(cx + 1, cy - 11, 14, 22);
      } else {
        g.FillRect(cx - 8, cy - 14, 16, 10);
        colour(g, m, ink);
        g.FillRoundRect(cx - 15, cy - 5, 30, 14, 4, 4);
        colour(g, m, Color(0xFFFFFF));
        g.FillRect(cx - 8, cy + 4, 16, 10);
      }
    });
  return nullptr;
}

bool parse(const String& line, Entry& e) {
  std::vector<String> parts = Split(line, "|");
  if (parts.size() != 3) return false;
  e.name = Trim(parts[0]);
  std::vector<String> size = Split(Trim(parts[1]), "x");
  if (size.size() != 2) return false;
  e.w = Integer(Val(size[0]));
  e.h = Integer(Val(size[1]));
  std::vector<String> source = Split(Trim(parts[2]), " ");
  if (source.size() < 2 || e.w <= 0 || e.h <= 0 || e.name.empty()) return false;
  e.kind = source[0];
  e.recipe = source[1];
  e.arg = source.size() > 2 ? source[2] : String();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: faceLibMaker <manifest> <Breeze folder> <output>\n");
    return 2;
  }
  Application app(argc, argv);
  const String themeFolder = argv[2];
  std::ifstream manifest(argv[1]);
  if (!manifest) {
    std::fprintf(stderr, "faceLibMaker: cannot read %s\n", argv[1]);
    return 1;
  }
  auto store = make<ddDepot>();
  auto library = store->asIDsystem("BMP");
  auto dense = store->asIDsystem(uiBitmapLibrary::denseObjectName("BMP"));
  String line;
  Integer lineNo = 0, count = 0;
  bool failed = false;
  while (std::getline(manifest, line)) {
    ++lineNo;
    String text = Trim(line);
    if (text.empty() || text[0] == '#') continue;
    Entry e;
    Ref<Picture> pic, big;
    if (!parse(text, e)) {
      std::fprintf(stderr, "faceLibMaker: line %d is not name | WxH | source\n", lineNo);
    } else if (e.kind == "breeze") {
      pic = renderSvg(themeFolder + "/" + e.recipe, e.w, e.h);
      big = renderSvg(themeFolder + "/" + e.recipe, 2 * e.w, 2 * e.h);
    } else if (e.kind == "draw") {
      pic = drawRecipe(e, 1.0);
      big = drawRecipe(e, 2.0);
      if (big) big = big->DevicePixels();
    }
    if (!pic || !big) {
      std::fprintf(stderr, "faceLibMaker: line %d: no picture for \"%s\"\n", lineNo, e.name.c_str());
      failed = true;
      continue;
    }
    for (auto [object, picture] : {std::pair{library, pic}, std::pair{dense, big}}) {
      auto stored = make<pBitmap>();
      stored->setBitmap(picture);
      store->directAdd(object, store->asIDsystem(e.name), Variant(Ref<Object>(stored)));
    }
    ++count;
  }
  if (failed) return 1;
  auto file = make<BinaryFile>();
  if (!file->openWrite(make<FolderItem>(String(argv[3]))) || store->fileWriteBin(file) == 0) {
    std::fprintf(stderr, "faceLibMaker: cannot write %s\n", argv[3]);
    return 1;
  }
  std::printf("faceLibMaker: %d pictures, each also at 2x, into %s\n", count, argv[3]);
  return 0;
}
