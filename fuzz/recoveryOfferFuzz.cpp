// The folder of recovery copies as the next start finds it: the input is the first byte, the button the
// pupil answers the offer with (Restore, Discard or Later), then a record, then after a NUL byte the bytes
// of the copy (none without the NUL). The record is named after the copy its "copy=" line names, when that
// is a name for this folder ("fz" otherwise), and the copy lies under that name with both extensions. The
// start looks, offers, restores what it offers, and the documents it opened are closed again.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "framework/documents/docManagement.h"
#include "framework/documents/docRecovery.h"
#include "fuzzProgram.h"
#include "platform/Process.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"

namespace {
String copies;

void put(const String& name, const char* bytes, size_t size) {
  std::ofstream(copies + "/" + name, std::ios::binary).write(bytes, std::streamsize(size));
}

// The name the record's copy line gives, without its extension.
String baseNamed(std::string_view record) {
  const size_t at = record.find("\ncopy=");
  if (at == std::string_view::npos) return "fz";
  std::string_view name = record.substr(at + 6);
  name = name.substr(0, std::min(name.find('\n'), size_t(200)));
  const size_t dot = name.rfind('.');
  const String base(name.substr(0, dot == std::string_view::npos ? name.size() : dot));
  const bool plain = !base.empty() && base[0] != '.' && std::all_of(base.begin(), base.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
  });
  return plain ? base : String("fz");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzProgram::start(argc, argv);
  SpecialFolder::setState(fuzzProgram::root() + "/state");
  copies = fuzzProgram::root() + "/state/zib/recovery";
  // Every program that wrote a record is gone.
  platformTesting::processIsRunning = [](const String&) { return false; };
  // Copies that cannot be kept are told once; the fuzz folder always takes them.
  docRecovery::toldCannotKeep = true;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::error_code ec;
  std::filesystem::remove_all(fuzzProgram::root() + "/state", ec);
  std::filesystem::create_directories(copies, ec);
  const char* text = reinterpret_cast<const char*>(data) + 1;
  const size_t length = size - 1;
  const void* nul = std::memchr(text, 0, length);
  const size_t recordLength = nul ? size_t(static_cast<const char*>(nul) - text) : length;
  const String base = baseNamed(std::string_view(text, recordLength));
  put(base + ".record", text, recordLength);
  if (nul) {
    const char* copy = text + recordLength + 1;
    const size_t copyLength = length - recordLength - 1;
    put(base + ".vyx", copy, copyLength);
    put(base + ".agda", copy, copyLength);
  }
  const DialogButton answers[] = {DialogButton::Action, DialogButton::Alternate, DialogButton::Cancel};
  fuzzProgram::answerNextDialogWith(answers[data[0] % 3]);
  const Integer opened = docRecovery::offerCopies();
  fuzzProgram::tell("documents restored: " + Str(opened));
  fuzzProgram::closeAll();
  return 0;
}
