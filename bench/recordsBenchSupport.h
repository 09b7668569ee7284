#pragma once
// The start-up values and the records of the records and card-view benches: 6 text fields labelled "Label 0"
// to "Label 5", valued "value r.f".
#include <string>

#include "foundation/bGContext.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "store/bSerialFactory.h"
#include "study/records/globChars.h"
#include "study/records/globLiDB.h"
#include "study/records/globPlix.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"

namespace bench {
// The start-up values that records and their fields read.
inline void initRecordValues() {
  globQEL::init();
  bSerialFactory::create();
  globQEL::initPaintPersistent();
  globChars::initGlobChars();
  globLiDB::initGlobLiDB();
  globPlix::initGlobPlixStyles();
}

// A 1920 x 1080 screen picture and its finder, world (0, 0) at pixel (sx, sy), zoom 1.
struct fullHDSurfaces {
  Ref<Picture> screen = Picture::create(1920, 1080, 32);
  Ref<Picture> finderPicture = Picture::create(1920, 1080, 32);
  Ref<bGraphics> g, finder;
  fullHDSurfaces(double sx, double sy) {
    auto ctx = make<bGContext>();
    ctx->z = 1;
    ctx->sx = sx;
    ctx->sy = sy;
    g = make<bGraphics>(screen->Graphics(), ctx);
    finder = make<bGraphics>(finderPicture->Graphics(), ctx);
  }
};

inline Ref<qelRecord> benchRecord(int r, int fields = 6) {
  auto record = make<qelRecord>();
  for (int f = 0; f < fields; ++f) {
    Ref<qelFldText> field = qelFldText::create();
    field->prepareNew("", globPlix::styLabel, "value " + std::to_string(r) + "." + std::to_string(f),
                      globPlix::styOthers, 20, false);
    field->setLabel("Label " + std::to_string(f));
    record->content->add(field);
  }
  return record;
}
}  // namespace bench
