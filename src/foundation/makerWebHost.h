#pragma once
// The maker's web host, one build setting: the printed signature names it, and the product sites, the
// version page of the update check and the download page are addresses on it. A build for a real edition
// defines ZIB_MAKER_WEB_HOST; the default is a name that never resolves.

#include "platform/Object.h"

#ifndef ZIB_MAKER_WEB_HOST
#define ZIB_MAKER_WEB_HOST "example.invalid"
#endif

namespace makerWebHost {

inline constexpr const char* hostName = ZIB_MAKER_WEB_HOST;

// The web address of a path on the host; the path starts with "/".
inline String address(const String& path) {
  return String("https://") + hostName + path;
}

}  // namespace makerWebHost
