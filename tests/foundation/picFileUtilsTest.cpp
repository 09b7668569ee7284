// PNG files, the picture chooser and the developer snapshots.

#include "foundation/picFileUtils.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QImage>
#include <csignal>
#include <functional>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "platform/Beep.h"
#include "platform/BinaryStream.h"
#include "platform/PNG.h"
#include "platform/RGBSurface.h"
#include "platform/testing/platformTesting.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

using namespace picFileUtils;

using testSupport::readBytes;
using testSupport::writeBytes;

namespace {

// 2 x 2: red opaque, green transparent, blue half transparent, black opaque.
Ref<Picture> maskedSample() {
  Ref<Picture> pic = Picture::create(2, 2, 32);
  const uint32_t colours[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000};
  const uint32_t greys[4] = {0, 255, 128, 0};
  // The index runs row by row, so i = 2 lands on x = 0, y = 1. A grey times 0x010101 fills all
  // three channels: 128 becomes 0x808080. In the mask 0 is opaque and 255 transparent.
  for (int i = 0; i < 4; ++i) {
    pic->RGBSurface()->setPixel(i % 2, i / 2, Color(colours[i]));
    pic->Mask()->RGBSurface()->setPixel(i % 2, i / 2, Color(greys[i] * 0x010101u));
  }
  return pic;
}

// Lets a test look at the world at the moment a question is asked.
class WatchingResponder : public ScriptedResponder {
 public:
  // Both hooks run before the base class records the question, so they see files and state as they
  // are while the user would be looking at the dialog. An empty hook is skipped, since calling an
  // empty std::function throws.
  std::function<void(const String&)> onMessage;
  std::function<void()> onOpenFile;
  void msgBox(const String& message, Integer style, const String& title) override {
    if (onMessage) onMessage(message);
    ScriptedResponder::msgBox(message, style, title);
  }
  Ref<FolderItem> openFile(const String& title, const String& filter) override {
    if (onOpenFile) onOpenFile();
    return ScriptedResponder::openFile(title, filter);
  }
};

// Writes fail beyond a few bytes while it lives.
class TinyFileLimit {
 public:
  TinyFileLimit() {
    getrlimit(RLIMIT_FSIZE, &old_);
    // Without this the signal's default action would end the process. Ignored, an oversized write
    // fails with an error the code under test can handle.
    handler_ = signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = old_;
    // Lowering only the soft limit leaves the hard one alone, so the destructor may raise it again
    // without privileges.
    tiny.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~TinyFileLimit() {
    // The limit goes back up before the handler returns, so no write can meet the low limit with
    // the old signal action in force.
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, handler_);
  }

 private:
  struct rlimit old_;
  void (*handler_)(int);
};

}  // namespace

// Fixture that gives each test a fresh responder, English messages and a snapshot counter of 1.
// The counter and the language are globals, so their former values are saved here and put back in
// TearDown.
class PicFiles : public FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    dialogs = std::make_shared<WatchingResponder>();
    Modal::setResponder(dialogs);
    savedSnapshots = snapshots;
    savedLanguage = generalUtils::theApplicationLanguage;
    snapshots = 1;
    generalUtils::theApplicationLanguage = 0;
    Beep::resetCount();
  }
  void TearDown() override {
    snapshots = savedSnapshots;
    generalUtils::theApplicationLanguage = savedLanguage;
    // The hooks capture locals and the fixture by reference or pointer. A plain responder takes
    // over so that no later dialog calls a hook whose captures are gone.
    Modal::setResponder(std::make_shared<ScriptedResponder>());
    FolderTest::TearDown();
  }
  Ref<FolderItem> app(const String& name) const { return appFolder()->Child(name); }
  // Rebuilt from the record at each call, in the order asked. File dialogs are left out, so an
  // empty result means that no message box was shown.
  std::vector<String> messages() const {
    std::vector<String> out;
    for (const auto& q : dialogs->asked)
      if (q.kind == "msgBox") out.push_back(q.message);
    return out;
  }

  std::shared_ptr<WatchingResponder> dialogs;
  Integer savedSnapshots = 1;
  Integer savedLanguage = 0;
};

TEST_F(PicFiles, GammaBelowMinusOneReachesTheCodecAsItsDefault) {
  struct Case {
    double given;
    float reaching;
  };
  const String png = PNGu::GetData(maskedSample(), 0);
  // Values below -1 turn into 0, while -1 itself passes unchanged: -1.5 and -999 give 0. Other
  // values are only narrowed to float, hence 2.2f.
  for (const Case& c : std::vector<Case>{{-1, -1}, {-1.5, 0}, {-999, 0}, {0, 0}, {2.2, 2.2f}}) {
    EXPECT_EQ(codecGamma(c.given), c.reaching) << c.given;
    for (bool withMask : {false, true}) {
      // Overwrites the recorded gamma with 123, a value no case expects. A leftover from the
      // previous round can then not pass for the result of the call that follows.
      PNGu::GetData(nullptr, 123);
      EXPECT_TRUE(strpng2picture(png, withMask, c.given));
      EXPECT_EQ(platformTesting::lastPNGGamma(), c.reaching) << c.given << " mask " << withMask;
    }
    PNGu::GetData(nullptr, 123);
    EXPECT_FALSE(picture2strpng(maskedSample(), c.given).empty());
    EXPECT_EQ(platformTesting::lastPNGGamma(), c.reaching) << c.given;
  }
}

TEST_F(PicFiles, PNGBytesCarryTheMaskOnlyWhenAskedFor) {
  String png = picture2strpng(maskedSample(), -999);
  Ref<Picture> masked = strpng2picture(png, true, -999);
  ASSERT_TRUE(masked);
  ASSERT_TRUE(masked->HasMask());
  // Pixel (1, 0) is the green one with grey 255, so its mask must come back white.
  EXPECT_EQ(masked->Mask()->RGBSurface()->Pixel(1, 0), Color(0xFFFFFF));
  Ref<Picture> plain = strpng2picture(png, false, -999);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->HasMask());

  EXPECT_FALSE(strpng2picture("not a png at all", true, -999));
  // Half of a valid PNG must give nil, not a picture with its lower part absent.
  EXPECT_FALSE(strpng2picture(png.substr(0, png.size() / 2), false, -999));
  EXPECT_EQ(picture2strpng(nullptr, -999), "");
}

TEST_F(PicFiles, SaveOverALongerFileLeavesExactlyTheNewPNG) {
  auto f = rootItem()->Child("pic.png");
  // The old content is far longer than the new PNG. A save that only overwrote the beginning would
  // leave a tail of x behind, which the length and the bytes compared below would show.
  writeBytes(f, String(100000, 'x'));
  Ref<Picture> pic = maskedSample();
  EXPECT_TRUE(saveAsPNG(f, pic, -999));
  String expected = picture2strpng(pic, -999);
  EXPECT_EQ(f->Length(), int64_t(expected.size()));
  EXPECT_EQ(readBytes(f), expected);

  Ref<Picture> back = openAsPNG(f, true, -999);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->HasMask());
  EXPECT_EQ(back->RGBSurface()->Pixel(0, 0), Color(0xFF0000));
  EXPECT_TRUE(messages().empty());
}

TEST_F(PicFiles, SaveMakesANewFile) {
  auto f = rootItem()->Child("new.png");
  EXPECT_TRUE(saveAsPNG(f, maskedSample(), -999));
  EXPECT_EQ(readBytes(f), picture2strpng(maskedSample(), -999));
}

TEST_F(PicFiles, APictureThatCannotBeEncodedLeavesTheOldFile) {
  auto f = rootItem()->Child("pic.png");
  writeBytes(f, "old content");
  // A nil picture encodes to an empty string. That ends the save with false and without a message,
  // and the old bytes stay.
  EXPECT_FALSE(saveAsPNG(f, nullptr, -999));
  EXPECT_EQ(readBytes(f), "old content");
  EXPECT_TRUE(messages().empty());
}

TEST_F(PicFiles, AFailedSaveKeepsTheOldFileAndSaysSo) {
  auto f = rootItem()->Child("pic.png");
  writeBytes(f, "old");
  bool saved;
  {
    // The block ends before anything is read back or reported, so the limit touches the save
    // alone.
    TinyFileLimit limit;
    saved = saveAsPNG(f, maskedSample(), -999);
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(readBytes(f), "old");
  EXPECT_EQ(rootItem()->Count(), 5);  // app, prefs, desktop, tmp, pic.png: no temporary file left
  ASSERT_EQ(messages().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
  // rest of the message is left open.
  EXPECT_EQ(messages()[0].rfind("Impossible to write file [pic.png]", 0), 0u) << messages()[0];

  // Here the folder itself does not exist, so the save fails for another reason and adds a second
  // message.
  auto lost = rootItem()->Child("missing")->Child("pic.png");
  EXPECT_FALSE(saveAsPNG(lost, maskedSample(), -999));
  EXPECT_FALSE(lost->Exists());
  EXPECT_EQ(messages().size(), 2u);
}

TEST_F(PicFiles, AFileThatCannotBeReadGivesTheReadErrorAndNil) {
  // Language 1 selects the French texts, where SetUp chose 0 for the English ones.
  generalUtils::theApplicationLanguage = 1;
  EXPECT_FALSE(openAsPNG(rootItem()->Child("missing.png"), false, -999));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("Impossible de lire le fichier [missing.png]", 0), 0u) << messages()[0];
  EXPECT_NE(messages()[0].find("(2)"), String::npos) << messages()[0];  // no such file

  auto junk = rootItem()->Child("junk.png");
  writeBytes(junk, "no picture here");
  // This file can be read but holds no picture. The result is nil again, yet the count stays at 1:
  // only a failed read is worth a message.
  EXPECT_FALSE(openAsPNG(junk, true, -999));
  EXPECT_EQ(messages().size(), 1u);
}

TEST_F(PicFiles, SnapshotNames) {
  struct Case {
    Integer n;
    const char* name;
  };
  // Numbers are padded to four digits and longer ones are not cut: 42 gives 0042, 12345 stays
  // whole.
  for (const Case& c : std::vector<Case>{{0, "Screen 0000.PNG"},
                                         {1, "Screen 0001.PNG"},
                                         {42, "Screen 0042.PNG"},
                                         {999, "Screen 0999.PNG"},
                                         {1000, "Screen 1000.PNG"},
                                         {12345, "Screen 12345.PNG"}})
    EXPECT_EQ(snapshotName(c.n), c.name);
}

TEST_F(PicFiles, FileSnapshotsTakeTheNextFreeNumberAndSaySoOnceWritten) {
  Ref<Picture> pic = maskedSample();
  std::vector<bool> writtenWhenSaid;
  dialogs->onMessage = [&](const String& message) {
    const String prefix = "Screenshot saved into file: ";
    ASSERT_EQ(message.rfind(prefix, 0), 0u) << message;
    // Runs while the message is being asked, so a length above 0 proves that the file was written
    // before the user was told.
    writtenWhenSaid.push_back(app(message.substr(prefix.size()))->Length() > 0);
  };

  takeSnapShot(pic, 0);
  takeSnapShot(pic, 0);
  // The counter stands at 3 after two snapshots. With 3 and 4 occupied the next one goes to 5, and
  // the counter ends at 6.
  writeBytes(app("Screen 0003.PNG"), "taken");
  writeBytes(app("Screen 0004.PNG"), "taken");
  takeSnapShot(pic, 0);

  EXPECT_EQ(messages(), (std::vector<String>{"Screenshot saved into file: Screen 0001.PNG",
                                             "Screenshot saved into file: Screen 0002.PNG",
                                             "Screenshot saved into file: Screen 0005.PNG"}));
  EXPECT_EQ(writtenWhenSaid, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(readBytes(app("Screen 0001.PNG")), picture2strpng(pic, -999));
  EXPECT_EQ(readBytes(app("Screen 0003.PNG")), "taken");
  EXPECT_EQ(snapshots, 6);
  EXPECT_EQ(Beep::count(), 0);
}

TEST_F(PicFiles, WhenEveryNameUpTo999IsTakenItBeepsThenGoesOnAt1000) {
  // Starting at 990, ten occupied names are enough to exhaust the search up to 999. The call then
  // beeps, writes nothing and leaves the counter at 1000.
  snapshots = 990;
  for (Integer n = 990; n <= 999; ++n) writeBytes(app(snapshotName(n)), "taken");
  takeSnapShot(maskedSample(), 0);
  EXPECT_EQ(Beep::count(), 1);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(appFolder()->Count(), 10);
  EXPECT_EQ(readBytes(app("Screen 0999.PNG")), "taken");
  EXPECT_EQ(snapshots, 1000);

  // The second call starts from 1000, beyond the range that was full, and finds that name free.
  takeSnapShot(maskedSample(), 0);
  EXPECT_TRUE(app("Screen 1000.PNG")->Exists());
  EXPECT_EQ(messages(), std::vector<String>{"Screenshot saved into file: Screen 1000.PNG"});
  EXPECT_EQ(snapshots, 1001);
}

TEST_F(PicFiles, AFileSnapshotThatCannotBeWrittenIsNotReportedAsSaved) {
  {
    TinyFileLimit limit;
    takeSnapShot(maskedSample(), 0);
  }
  // The only message is the write error, and no partial file stays under the snapshot's name.
  EXPECT_FALSE(app("Screen 0001.PNG")->Exists());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("Impossible to write file [Screen 0001.PNG]", 0), 0u) << messages()[0];
}

TEST_F(PicFiles, AFileSnapshotOfNoPictureIsAProgrammingError) {
  // Nil raises an exception here, unlike saveAsPNG, which returns false for it. No file is created
  // and no message shown before the throw.
  EXPECT_THROW(takeSnapShot(nullptr, 0), NilObjectException);
  EXPECT_EQ(appFolder()->Count(), 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(PicFiles, ClipboardSnapshotEmptiesTheClipboardAndKeepsTheFileCounter) {
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  // Text, view number and objects are filled first, so the checks below can tell an emptied
  // clipboard from one that was empty already.
  clip->cString = "old text";
  clip->cViewPG = 3;
  clip->cObj.push_back(Variant(Integer(1)));
  snapshots = 7;
  Ref<Picture> pic = maskedSample();

  takeSnapShot(pic, 1);

  EXPECT_EQ(clip->cString, "");
  EXPECT_EQ(clip->cViewPG, -999);
  EXPECT_TRUE(clip->cObj.empty());
  EXPECT_TRUE(clip->closeNeeded);
  ASSERT_TRUE(clip->cPic);
  // The clipboard must hold a copy: drawing into the caller's picture later must not alter what
  // was put there. Pixels and mask are therefore compared by value below.
  EXPECT_NE(clip->cPic.get(), pic.get());
  EXPECT_EQ(clip->cPic->Depth(), 32);
  ASSERT_TRUE(clip->cPic->HasMask());
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) {
      EXPECT_EQ(clip->cPic->RGBSurface()->Pixel(x, y), pic->RGBSurface()->Pixel(x, y));
      EXPECT_EQ(clip->cPic->Mask()->RGBSurface()->Pixel(x, y), pic->Mask()->RGBSurface()->Pixel(x, y));
    }
  EXPECT_EQ(snapshots, 7);
  EXPECT_EQ(appFolder()->Count(), 0);
  EXPECT_EQ(Beep::count(), 0);
  clip->open();
}

class PictureChooser : public PicFiles {
 protected:
  void SetUp() override {
    // Must come first, because it creates the responder that receives the hook below.
    PicFiles::SetUp();
    canvas = make<uiCanvas>();
    canvas->deliverOpen();
    event = make<uiEvent>();
    event->stage = canvas;
    // The canvas is asleep only while the dialog is open, so its state has to be sampled from
    // inside the question.
    dialogs->onOpenFile = [this] {
      asleepDuringDialog = canvas->havingBadDreams;
      timerRanDuringDialog = canvas->beacon->isRunning();
    };
  }
  Ref<Picture> choose(const Ref<FolderItem>& file) {
    // The answer is queued before the dialog opens. A nil entry plays the user cancelling.
    dialogs->files.push_back(file);
    return GetPictureDiaBox(event, nullptr);
  }
  void expectCanvasRestedAndWoke() {
    EXPECT_TRUE(asleepDuringDialog);
    EXPECT_FALSE(timerRanDuringDialog);
    EXPECT_FALSE(canvas->havingBadDreams);
    EXPECT_TRUE(canvas->beacon->isRunning());
    EXPECT_EQ(canvas->beacon->mode(), Timer::ModeMultiple);
  }
  Ref<uiCanvas> canvas;
  Ref<uiEvent> event;
  // Both flags start at the values that fail expectCanvasRestedAndWoke, so a dialog that was never
  // opened cannot pass.
  bool asleepDuringDialog = false;
  bool timerRanDuringDialog = true;
};

TEST_F(PictureChooser, CancellingGivesNilAndTheCanvasRunsAgain) {
  EXPECT_FALSE(choose(nullptr));
  expectCanvasRestedAndWoke();
  ASSERT_EQ(dialogs->asked.size(), 1u);
  String filter = dialogs->asked[0].message;  // the recorded extensions
  // Semicolons around both sides make an extension match only as a whole entry, also at either end
  // of the list.
  for (const char* ext : {".png", ".jpg", ".jpeg", ".gif"})
    EXPECT_NE((";" + filter + ";").find(String(";") + ext + ";"), String::npos) << ext << " in " << filter;
  EXPECT_EQ(filter.find(".pict"), String::npos) << filter;
}

TEST_F(PictureChooser, APNGComesWithoutItsMask) {
  // The upper-case name must take the same route. The GIF-named file further down, with the same
  // bytes, keeps its mask, so a case-sensitive comparison would show here as a mask.
  for (const char* name : {"logo.png", "LOGO.PNG"}) {
    auto f = rootItem()->Child(name);
    writeBytes(f, picture2strpng(maskedSample(), -999));
    Ref<Picture> pic = choose(f);
    ASSERT_TRUE(pic) << name;
    EXPECT_FALSE(pic->HasMask()) << name;
    EXPECT_EQ(pic->RGBSurface()->Pixel(0, 0), Color(0xFF0000)) << name;
    EXPECT_EQ(pic->RGBSurface()->Pixel(1, 0), Color(0xFFFFFF)) << name;  // transparent, shown over white
  }
  expectCanvasRestedAndWoke();
}

TEST_F(PictureChooser, AJPEGComesAsA32BitCopy) {
  auto f = rootItem()->Child("photo.jpg");
  QImage img(8, 8, QImage::Format_RGB32);
  img.fill(QColor(200, 40, 40));
  ASSERT_TRUE(img.save(QString::fromStdString(f->AbsolutePath()), "JPG", 100));
  Ref<Picture> pic = choose(f);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->Depth(), 32);
  EXPECT_EQ(pic->Width(), 8);
  EXPECT_FALSE(pic->HasMask());
  Color c = pic->RGBSurface()->Pixel(4, 4);
  // JPEG is lossy even at quality 100, hence the tolerance of 6 per channel.
  EXPECT_NEAR(c.Red(), 200, 6);
  EXPECT_NEAR(c.Green(), 40, 6);
  expectCanvasRestedAndWoke();
}

TEST_F(PictureChooser, AnotherPictureWithTransparencyKeepsItsMask) {
  // The reader goes by the content, so PNG bytes under a GIF name stand for a transparent GIF.
  auto f = rootItem()->Child("anim.gif");
  writeBytes(f, picture2strpng(maskedSample(), -999));
  Ref<Picture> pic = choose(f);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->Depth(), 32);
  ASSERT_TRUE(pic->HasMask());
  EXPECT_EQ(pic->Mask()->RGBSurface()->Pixel(1, 0), Color(0xFFFFFF));
  EXPECT_EQ(pic->Mask()->RGBSurface()->Pixel(0, 0), Color(0x000000));
  // The blue pixel is half transparent but comes back as pure blue: with the mask kept, colours
  // are not blended over white.
  EXPECT_EQ(pic->RGBSurface()->Pixel(0, 1), Color(0x0000FF));
}

TEST_F(PictureChooser, FilesThatCannotBeReadGiveNil) {
  auto damaged = rootItem()->Child("broken.jpg");
  writeBytes(damaged, "\xFF\xD8\xFF garbage");
  // Bytes that were read but cannot be decoded give nil silently. The file that does not exist,
  // below, gives nil and a read error.
  EXPECT_FALSE(choose(damaged));
  EXPECT_TRUE(messages().empty());

  EXPECT_FALSE(choose(rootItem()->Child("gone.png")));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("Impossible to read file [gone.png]", 0), 0u) << messages()[0];
  expectCanvasRestedAndWoke();
}
