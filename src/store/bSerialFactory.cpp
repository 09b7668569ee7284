#include "store/bSerialFactory.h"

#include "store/ddFIleUtils.h"
#include "store/pBitmap.h"
#include "store/pColor.h"
#include "store/pGContext.h"
#include "store/pLayoutInfo.h"
#include "store/pParagStyle.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"
#include "store/pShape.h"
#include "store/pTextLocator.h"
#include "store/pTextPresenter.h"
#include "store/pTextStyle.h"

Ref<bSerialFactory> bSerialFactory::create() {
  auto factory = make<bSerialFactory>();
  for (Integer code : {2, 6, 3, 11, 14, 10, 4, 13, 15, 16, 103, 102}) {
    ddFIleUtils::ddRegisterSerialFactory(code, factory);
  }
  return factory;
}

Variant bSerialFactory::newInstance(Integer code) {
  switch (code) {
    case 2:
      return make<pPoint>();
    case 6:
      return make<pPlainString>();
    case 11:
      return make<pBitmap>();
    case 14:
      return make<pColor>();
    case 10:
      return make<pShape>();
    case 4:
      return make<pGContext>();
    case 13:
      return make<pTextPresenter>();
    case 15:
      return make<pTextStyle>();
    case 16:
      return make<pParagStyle>();
    case 103:
      return make<pTextLocator>();
    case 102:
      return make<pLayoutInfo>(96);
    default:
      return Variant();
  }
}
