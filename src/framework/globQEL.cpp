/*
 * Records the paint style's type code and registers a new instance under it.
 */
#include "framework/globQEL.h"

#include "store/ddFIleUtils.h"
#include "store/pPaintStyle.h"

namespace globQEL {

void initPaintPersistent() {
  TYP_paintStyle = pPaintStyle::typeCode();
  ddFIleUtils::ddRegisterSerialFactory(TYP_paintStyle, make<pPaintStyle>());
}

}  // namespace globQEL
