#pragma once
// What the sessions share: the editions' names and what the pupil reads off the canvas.

#include <gtest/gtest.h>

#include <functional>

#include "canvas/uiButton.h"
#include "support/appSession.h"
#include "support/uiDriver.h"

namespace e2e {

inline String editionName(appSession::Edition e) {
  return e == appSession::Edition::French ? "French" : "English";
}
inline std::string editionParamName(const ::testing::TestParamInfo<appSession::Edition>& info) {
  return editionName(info.param);
}

// No sprite on the canvas says what the test looks for.
inline bool none(uiDriver::Driver& d, const std::function<bool(const uiDriver::SpriteTexts&)>& says) {
  for (const auto& f : d.sprites())
    if (says(uiDriver::textsOf(f.sprite))) return false;
  return true;
}

// No sprite of that kind shows.
template <class T>
bool noneOfKind(uiDriver::Driver& d) {
  for (const auto& f : d.sprites())
    if (cast<T>(f.sprite)) return false;
  return true;
}

// The bands of rows inside the box that show the colour, top first, each as wide as the colour runs.
inline std::vector<uiDriver::Box> bandsOf(uiDriver::Driver& d, const uiDriver::Box& box, Color colour) {
  std::vector<uiDriver::Box> bands;
  bool open = false;
  for (Integer y = box.y; y < box.bottom(); ++y) {
    Integer left = box.right(), right = box.x - 1;
    for (Integer x = box.x; x < box.right(); ++x)
      if (d.pixel(x, y).value == colour.value) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    if (right < left) {
      open = false;
      continue;
    }
    if (!open) bands.push_back({left, y, right - left + 1, 1});
    uiDriver::Box& b = bands.back();
    const Integer r = std::max(b.right(), right + 1);
    b.x = std::min(b.x, left);
    b.w = r - b.x;
    b.h = y - b.y + 1;
    open = true;
  }
  return bands;
}

// Something is drawn in the box besides its ground.
inline bool inked(uiDriver::Driver& d, const uiDriver::Box& box) {
  return d.probe(box).colours.size() > 1;
}

// The first row of an index page's list, under the header of its name column (the widest header).
inline uiDriver::Box firstIndexRow(uiDriver::Driver& d) {
  uiDriver::Box header;
  for (const auto& f : d.sprites())
    if (cast<uiButton>(f.sprite) && uiDriver::textsOf(f.sprite).command.empty() && f.bounds.w > header.w &&
        f.bounds.h < 30)
      header = f.bounds;
  return {header.x + 2, header.bottom() + 2, header.w - 4, 14};
}

}  // namespace e2e
