#pragma once
// Guards of the store tests that put back global state.

#include <memory>

#include "foundation/progress.h"
#include "store/ddFIleUtils.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

namespace storeTest {
// Puts back the registry of stored-value factories as it was.
struct FactoriesGuard : testSupport::Restore<decltype(ddFIleUtils::ddSerialFactories)> {
  FactoriesGuard() : Restore(ddFIleUtils::ddSerialFactories) {}
};

// Puts back the progress total.
struct ProgressGuard : testSupport::Restore<double> {
  ProgressGuard() : Restore(progress::theProgressToReach) {}
};

// Installs a scripted responder for the test and a fresh one afterwards, as every test starts with.
struct ResponderGuard {
  std::shared_ptr<ScriptedResponder> responder = std::make_shared<ScriptedResponder>();
  ResponderGuard() { Modal::setResponder(responder); }
  ~ResponderGuard() { Modal::setResponder(std::make_shared<ScriptedResponder>()); }
};
}  // namespace storeTest
