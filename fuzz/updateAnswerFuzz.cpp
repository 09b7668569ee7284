// The update check's answer as the version page gives it: the first two bytes of the input are the HTTP
// status, the rest the body; the checker reads it as it arrived and asks the question that follows (the
// questions are answered at once, and "Yes" does not quit).

#include "app/globVersionUp.h"
#include "app/versionChecker.h"
#include "fuzzProgram.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzProgram::start(argc, argv);
  globVersionUp::quitApplication = [] {};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const Integer status = Integer(data[0]) * 256 + Integer(data[1]);
  const String body(reinterpret_cast<const char*>(data) + 2, size - 2);
  // A new checker each time: one checker reads one answer in the program's run.
  auto checker = make<versionChecker>();
  checker->sorryWindowDisplay = (data[0] & 1) != 0;
  checker->inProcess_0not_1progress_2finish = 1;
  globVersionUp::vChecker = checker;
  checker->downloadComplete(checker->requestAddress(), body, status);
  return 0;
}
