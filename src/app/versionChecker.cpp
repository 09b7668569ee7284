#include "app/versionChecker.h"

#include "app/downloadManager.h"
#include "app/globVersionUp.h"
#include "foundation/generalUtils.h"
#include "platform/Encodings.h"
#include "platform/Modal.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

namespace {
// The platform this program runs on, as the version page is told.
constexpr const char* kPlatformWord = "Linux";

// Every byte but the unreserved ones as %XX, so that no value can add a field to the query.
String percentEncoded(const String& text) {
  static const char hex[] = "0123456789ABCDEF";
  String out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}
}  // namespace

String versionChecker::requestAddress() const {
  const String page = versionPageAddress.empty() ? generalUtils::MU("RecentVersionWEB") : versionPageAddress;
  // The short version without the edition code and the character after it.
  const String version = Mid(globVersionUp::running.shortVersion, 6);
  return page + "?P=" + percentEncoded(kPlatformWord) + "&V=" + percentEncoded(version);
}

std::vector<String> versionChecker::replyLines(const String& content) {
  // An empty answer is one empty line, as a version line that is missing.
  if (content.empty()) return {String()};
  if (content.find("\r\n") != String::npos) return Split(content, "\r\n");
  if (content.find('\n') != String::npos) return Split(content, "\n");
  return Split(content, "\r");
}

void versionChecker::readVersionFromSite(bool showIfCurrent) {
  if (!HTTPSocket::IsConnected()) {
    MsgBox(generalUtils::MU("noNetwork"));
    return;
  }
  if (!globVersionUp::dlManager) globVersionUp::dlManager = make<downloadManager>();
  sorryWindowDisplay = showIfCurrent;
  globVersionUp::dlManager->yield = true;
  inProcess_0not_1progress_2finish = 1;
  globVersionUp::dlManager->downloadThis(selfRef(this), requestAddress());
}

void versionChecker::downloadComplete(const String&, const String& content, Integer httpStatus) {
  if (httpStatus >= 300) {
    inProcess_0not_1progress_2finish = 3;
    return;
  }
  // Taken as UTF-8; bytes that are not are kept readable rather than passed on broken.
  std::vector<String> lines = replyLines(Encodings::repairUTF8(content));
  globVersionUp::recentVersionNo = lines.empty() ? String() : lines[0];
  globVersionUp::recentVersionDescr.clear();
  if (lines.size() > 1) globVersionUp::recentVersionDescr.reserve(lines.size() - 1);
  for (size_t i = 1; i < lines.size(); ++i) {
    globVersionUp::recentVersionDescr.push_back(std::move(lines[i]));
    Wait::backgroundYield();
  }
  inProcess_0not_1progress_2finish = 2;
  const bool show = sorryWindowDisplay;
  sorryWindowDisplay = false;
  globVersionUp::askForUpgrade(show);
}

void versionChecker::downloadProgress(Integer, Integer, const String&) {}

void versionChecker::error(Integer) {
  inProcess_0not_1progress_2finish = 3;
}
