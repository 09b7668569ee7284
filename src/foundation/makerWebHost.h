#pragma once
// The maker's web host, one build setting: the printed signature names it, and the product sites, the
// version page of the update check and the download page are addresses on it. A build for a real edition
// sets it (cmake -DZIB_MAKER_WEB_HOST=...); the default is a name that never resolves.

#include "platform/Object.h"

namespace makerWebHost {

extern const char* const hostName;
// The program's id on the desktop, the host's names in reverse order and the program's name: the name of
// the installed desktop entry and metainfo, and the id the windows are tied to that entry by.
extern const char* const componentId;

// The product sites of the English and the French editions: paths on the host.
inline constexpr const char* englishSite = "/en/zibquarn/";
inline constexpr const char* frenchSite = "/fr/zibvorra/";

// The web address of a path on the host; the path starts with "/".
inline String address(const String& path) {
  return String("https://") + hostName + path;
}

// A place on the host as a menu names it: the host and the path, without the scheme or the closing "/".
inline String placeName(const String& path) {
  String name = hostName + path;
  if (name.ends_with('/')) name.pop_back();
  return name;
}

}  // namespace makerWebHost
