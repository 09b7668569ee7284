#pragma once
// Guards of the store tests that put back global state.

#include <memory>

#include "foundation/progress.h"
#include "platform/BinaryStream.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "store/ddFIleUtils.h"
#include "store/pClassID.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

namespace storeTest {
// The bytes of the store written as a file.
inline String written(const Ref<ddDepot>& d) {
  auto file = make<BinaryFile>();
  auto out = BinaryStream::fromBytes(String());
  file->bs = out;
  file->opened = 2;
  d->fileWriteBin(file);
  return out->bytes();
}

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

// The store of the format's worked example: •A (-1), •B (-2), anonymous -3 and -4; records 1, 3 and 4.
inline Ref<ddDepot> workedStore() {
  auto d = make<ddDepot>();
  auto A = d->asIDsystem("A");
  auto B = d->asIDsystem("B");
  auto o3 = d->asIDsystem();
  auto o4 = d->asIDsystem();
  d->directAdd(o3, A, make<pClassID>("dlDG"));
  d->directAdd(o3, A, "deleted");
  d->directDelete(2);
  d->directAdd(o3, B, o4);
  d->directAdd(o4, A, "abc");
  return d;
}
}  // namespace storeTest
