#pragma once
// A picture together with whether it carries a mask (grey: 0 opaque, 255 transparent; 32-bit only).

#include "platform/Picture.h"

class bBitmap : public Object {
 public:
  Ref<Picture> pic;
  bool hasMask = false;

  // Makes the grey picture the mask of pic (black shows, white vanishes); a picture that is not 32-bit
  // is first replaced by a 32-bit copy. Nil on either side changes nothing.
  virtual void addMask(const Ref<Picture>& mask);
  // A 32-bit picture becomes fully opaque.
  virtual void removeMask();
  // pic becomes a 32-bit copy of the picture with its mask.
  virtual void setBitmap(const Ref<Picture>& p);
  // The very same picture as the other's, not a copy.
  virtual void share(const Ref<bBitmap>& other);
  virtual bool isPicHasMask() const;
};
