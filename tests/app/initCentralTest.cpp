// Start-up reads the interface picture library from the application folder, or stops with the library
// error.
#include <gtest/gtest.h>

#include "app/initCentral.h"
#include "foundation/bBitmap.h"
#include "foundation/generalUtils.h"
#include "platform/BinaryStream.h"
#include "platform/Dictionary.h"
#include "platform/Picture.h"
#include "store/BinaryFile.h"
#include "store/bSerialFactory.h"
#include "store/ddDepot.h"
#include "store/ddFIleUtils.h"
#include "store/pBitmap.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

using testSupport::Restore;

namespace {
class LibraryStart : public FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    bSerialFactory::create();
  }
  void writeLibrary(const String& name) {
    auto store = make<ddDepot>();
    auto pic = make<pBitmap>();
    pic->setBitmap(Picture::create(6, 4, 32));
    store->directAdd(store->asIDsystem("BMP"), store->asIDsystem(name), Variant(Ref<Object>(pic)));
    auto file = make<BinaryFile>();
    ASSERT_TRUE(file->openWrite(appFolder()->Child("faceLib.vPref")));
    ASSERT_GT(store->fileWriteBin(file), 0);
  }
  Restore<bool> loaded{initCentral::libraryLoaded, false};
  Restore<Ref<Dictionary>> library{generalUtils::appLibrary};
  Restore<decltype(ddFIleUtils::ddSerialFactories)> factories{ddFIleUtils::ddSerialFactories};
  ScriptedDialogs dialogs;
};
}  // namespace

TEST_F(LibraryStart, ReadsThePicturesOfTheLibraryObject) {
  writeLibrary("ico UNDO");
  ASSERT_TRUE(initCentral::initLibrary("faceLib", "BMP"));
  ASSERT_TRUE(generalUtils::appLibrary);
  auto entry = generalUtils::appLibrary->Lookup("\xE2\x80\xA2ico undo", Variant()).objectAs<bBitmap>();
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->pic->Width(), 6);
  EXPECT_TRUE(dialogs->asked.empty());
  EXPECT_THROW(initCentral::initLibrary("faceLib", "BMP"), std::logic_error);
}

TEST_F(LibraryStart, AMissingOrDamagedFileStopsWithTheLibraryError) {
  generalUtils::MUdef("libError", " is not found.", " n'est plus accessible.");
  Restore<Integer> english(generalUtils::theApplicationLanguage, 0);
  EXPECT_FALSE(initCentral::initLibrary("faceLib", "BMP"));
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].message, "[faceLib.vPref] is not found.");
  EXPECT_EQ(dialogs->asked[0].style, 16);
  EXPECT_FALSE(generalUtils::appLibrary);

  initCentral::libraryLoaded = false;
  auto out = BinaryStream::Create(appFolder()->Child("faceLib.vPref"));
  ASSERT_TRUE(out);
  out->Write("not a store file");
  out->Close();
  EXPECT_FALSE(initCentral::initLibrary("faceLib", "BMP"));
  EXPECT_EQ(dialogs->asked.size(), 2u);
}
