/*
 * Ties stored type codes to the wrapper classes that hold their values. create registers one
 * factory object under every listed code, so newValue has to pick the class from the code it is
 * given.
 */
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
  // A code added here also needs a case in newValue, or it is registered yet yields an empty
  // result.
  for (Integer code : {2, 6, 3, 11, 14, 10, 4, 13, 15, 16, 103, 102}) {
    ddFIleUtils::ddRegisterSerialFactory(code, factory);
  }
  return factory;
}

Variant bSerialFactory::newInstance(Integer code) {
  // Goes through newValue, so both ways of asking make the same class for a code.
  return Variant(newValue(code).object);
}

ddMadeValue bSerialFactory::newValue(Integer code) {
  switch (code) {
    case 2:
      return ddMadeValue::of(make<pPoint>());
    case 6:
      return ddMadeValue::of(make<pPlainString>());
    case 11:
      return ddMadeValue::of(make<pBitmap>());
    case 14:
      return ddMadeValue::of(make<pColor>());
    case 10:
      return ddMadeValue::of(make<pShape>());
    case 4:
      return ddMadeValue::of(make<pGContext>());
    case 13:
      return ddMadeValue::of(make<pTextPresenter>());
    case 15:
      return ddMadeValue::of(make<pTextStyle>());
    case 16:
      return ddMadeValue::of(make<pParagStyle>());
    case 103:
      return ddMadeValue::of(make<pTextLocator>());
    case 102:
      return ddMadeValue::of(make<pLayoutInfo>(96));
    default:
      // Code 3 and unknown codes end here without an object, so callers must expect an empty
      // value.
      return {};
  }
}
