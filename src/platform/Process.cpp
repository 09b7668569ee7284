#include "platform/Process.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"

namespace Process {

namespace {
String testIdentity;

String firstLine(const char* path) {
  std::ifstream in(path);
  String line;
  std::getline(in, line);
  return line;
}

// Field 22 of /proc/<pid>/stat: when the process started, in clock ticks since the boot; "" when gone.
// A process that has ended but is not reaped yet (state Z or X, field 3) is gone too: it runs nothing.
String startTicks(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  const String stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name in parentheses may hold spaces: the fields count from after it.
  const size_t close = stat.rfind(')');
  if (close == String::npos) return String();
  std::istringstream fields(stat.substr(close + 1));
  String field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
    if (i == 3 && (field == "Z" || field == "X")) return String();
    if (i == 22) return field;
  }
  return String();
}

String hostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "host";
  String host(name);
  for (char& c : host)
    if (c == '/' || c == '\n' || c == '\r') c = '-';
  return host.empty() ? String("host") : host;
}

String bootId() {
  String boot = firstLine("/proc/sys/kernel/random/boot_id");
  return boot.empty() ? String("boot") : boot;
}
}  // namespace

String identity() {
  if (!testIdentity.empty()) return testIdentity;
  static const String own = [] {
    const long pid = long(::getpid());
    return hostName() + "/" + bootId() + "/" + std::to_string(pid) + "/" + startTicks(pid);
  }();
  return own;
}

String identityForName() {
  String out;
  for (char c : identity()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
    out += plain ? c : '-';
  }
  return out;
}

bool isRunning(const String& who) {
  if (platformTesting::processIsRunning) return platformTesting::processIsRunning(who);
  if (who == identity()) return true;
  const std::vector<String> parts = Split(who, "/");
  if (parts.size() != 4) return false;
  const std::vector<String> own = Split(identity(), "/");
  // Another machine's program (a home shared over the network) may well run: it is never taken for gone.
  if (own.size() == 4 && parts[0] != own[0]) return true;
  if (own.size() == 4 && parts[1] != own[1]) return false;  // the machine restarted since
  char* end = nullptr;
  const long pid = std::strtol(parts[2].c_str(), &end, 10);
  if (pid <= 0 || !end || *end) return false;
  if (::kill(pid_t(pid), 0) != 0 && errno != EPERM) return false;
  return startTicks(pid) == parts[3];
}

bool isRunningNamed(const String& name) {
  // From the end: the start (empty when the system could not tell it), the process number, then the
  // machine and its boot.
  const size_t startDash = name.rfind('-');
  if (startDash == String::npos || startDash == 0) return false;
  const size_t numberDash = name.rfind('-', startDash - 1);
  if (numberDash == String::npos || numberDash == 0) return false;
  const String start = name.substr(startDash + 1),
               number = name.substr(numberDash + 1, startDash - numberDash - 1);
  const auto digits = [](const String& t) { return t.find_first_not_of("0123456789") == String::npos; };
  if (number.empty() || !digits(number) || !digits(start)) return false;
  const String rest = name.substr(0, numberDash);
  const String own = identity(), ownName = identityForName();
  const std::vector<String> parts = Split(own, "/");
  if (parts.size() != 4 || ownName.size() != own.size()) return true;
  // This machine's part of the name, "-" included, is as long as its own and the same.
  const size_t machine = parts[0].size() + 1;
  if (rest.size() != machine + parts[1].size() || rest.compare(0, machine, ownName, 0, machine) != 0)
    return true;
  const String boot = rest.substr(machine);
  return isRunning(parts[0] + "/" + (boot == ownName.substr(machine, parts[1].size()) ? parts[1] : boot) +
                   "/" + number + "/" + start);
}
}  // namespace Process

void platformTesting::setProcessIdentity(const String& who) {
  Process::testIdentity = who;
}
