#pragma once
// The interface picture library the build wrote, read as start-up reads it: the object "BMP" of the
// store file. The previous library and store factories come back afterwards.

#include <gtest/gtest.h>

#include "foundation/generalUtils.h"
#include "platform/Dictionary.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "store/ddFIleUtils.h"
#include "support/builtFaceLibrary.h"
#include "support/testSupport.h"

namespace canvasTest {

class BuiltLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    generalUtils::appLibrary = testSupport::builtFaceLibrary();
    ASSERT_TRUE(generalUtils::appLibrary) << ZIB_FACELIB;
  }
};

}  // namespace canvasTest
