#pragma once
// A mouse cursor: a picture with a mask and its hot spot. The application's own cursors are its cursor
// resources, looked up by name; each resource gives the same cursor object every time, so that callers
// can compare cursors by identity.

#include <memory>
#include <vector>

#include "platform/Object.h"

class Picture;

class MouseCursor : public Object {
  struct Key {};

 public:
  // The cursor resource of that name (names compare case-blind), the same object every time; nil when
  // the application has no such resource.
  static Ref<MouseCursor> fromResource(const String& name);
  // The names of every cursor resource of the application.
  static std::vector<String> resourceNames();

  // A cursor showing a copy of the picture (its mask, or its white transparency, gives the see-through
  // parts) with the hot spot at (hotX, hotY), pulled inside the picture. Nil for a nil picture.
  static Ref<MouseCursor> create(const Ref<Picture>& picture, Integer hotX, Integer hotY);

  MouseCursor(Key, Ref<Picture> picture, Integer hotX, Integer hotY, String name);
  ~MouseCursor() override;

  Integer Width() const;
  Integer Height() const;
  Integer HotSpotX() const { return hotX_; }
  Integer HotSpotY() const { return hotY_; }
  // The resource name; empty for a cursor made from a picture.
  const String& Name() const { return name_; }
  // The cursor's own picture (32 bits, with its mask).
  const Ref<Picture>& Image() const { return picture_; }

 private:
  Ref<Picture> picture_;
  Integer hotX_;
  Integer hotY_;
  String name_;
  friend struct Native;
  // The Qt cursor, made when first asked for.
  struct Shown;
  mutable std::unique_ptr<Shown> shown_;
};
