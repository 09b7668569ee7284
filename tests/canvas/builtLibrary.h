#pragma once
// The interface picture library the build wrote, read as start-up reads it: the object "BMP" of the
// store file. The previous library and store factories come back afterwards.

#include <gtest/gtest.h>

#include "foundation/generalUtils.h"
#include "platform/Dictionary.h"
#include "store/BinaryFile.h"
#include "store/bSerialFactory.h"
#include "store/ddDepot.h"
#include "store/ddFIleUtils.h"
#include "support/testSupport.h"

namespace canvasTest {

class BuiltLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    bSerialFactory::create();
    auto file = make<BinaryFile>();
    ASSERT_TRUE(file->openRead(make<FolderItem>(String(ZIB_FACELIB)))) << ZIB_FACELIB;
    auto store = make<ddDepot>();
    ASSERT_GT(store->fileReadBin(file), 1);
    generalUtils::appLibrary = store->extractObjectsIntoDictionary("BMP");
  }
  testSupport::Restore<decltype(ddFIleUtils::ddSerialFactories)> factories{ddFIleUtils::ddSerialFactories};
  testSupport::Restore<Ref<Dictionary>> library{generalUtils::appLibrary};
};

}  // namespace canvasTest
