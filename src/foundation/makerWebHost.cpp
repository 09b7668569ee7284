/*
 * Fixes the host name and component id from macros at build time.
 */
#include "foundation/makerWebHost.h"

#include "foundation/makerWebHostSetting.h"

namespace makerWebHost {

const char* const hostName = ZIB_MAKER_WEB_HOST;
const char* const componentId = ZIB_COMPONENT_ID;

}  // namespace makerWebHost
