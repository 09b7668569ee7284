// The application clipboard: its kinds of content and the forms of open, and its exchange with the
// system clipboard (which the tests set and read as another program would).
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "../support/testSupport.h"
#include "editing/uiEditUtils.h"
#include "editorSupport.h"
#include "foundation/generalUtils.h"
#include "platform/Beep.h"

using namespace editorTest;

namespace {
const QString marker = "application/x-trov";

QClipboard* systemClipboard() {
  return QGuiApplication::clipboard();
}

// Another program copies a text (and, when given, its rich form).
void copiedElsewhere(const QString& text, const QString& html = QString()) {
  auto* data = new QMimeData();
  data->setText(text);
  if (!html.isEmpty()) data->setHtml(html);
  systemClipboard()->setMimeData(data);
}

bool systemHasMarker() {
  const QMimeData* d = systemClipboard()->mimeData();
  return d && d->hasFormat(marker);
}

// The application comes back: the import runs on the second canvas frame.
void comeBack(canvasTest::Stage& stage) {
  uiEditUtils::applicationActivation();
  stage.canvas->nextFrame();
  stage.canvas->nextFrame();
}

// The application clipboard emptied, as at start-up.
Ref<bClipboard> freshApplicationClipboard() {
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  clip->clean();
  clip->changedSinceExchange = false;
  return clip;
}
}  // namespace

TEST(Clipboard, KindsOfContent) {
  Ref<bClipboard> clip = make<bClipboard>();
  // Never cleaned: no page, and page 0 rather than -999.
  EXPECT_EQ(clip->cViewPG, 0);
  EXPECT_EQ(clip->cViewID, 0);
  EXPECT_FALSE(clip->isSomethingAvailable());
  struct Case {
    String what;
    std::function<void(bClipboard&)> fill;
    bool available, text, picture, objects, style, context;
  };
  const std::vector<Case> cases{
      {"text", [](bClipboard& c) { c.cText = textOf("t"); }, true, true, false, false, false, false},
      {"string", [](bClipboard& c) { c.cString = "s"; }, true, true, false, false, false, false},
      {"picture", [](bClipboard& c) { c.cPic = Picture::create(2, 2, 32); }, true, false, true, false, false,
       false},
      {"objects",
       [](bClipboard& c) {
         c.cObj.push_back(Variant(Integer(1)));
         c.cX.push_back(0);
         c.cY.push_back(0);
       },
       true, false, false, true, false, false},
      {"style", [](bClipboard& c) { c.cStyle = make<someParams>(); }, false, false, false, false, true,
       false},
      {"context", [](bClipboard& c) { c.copyView(3, 2, "PAGE", make<bGContext>()); }, false, false, false,
       false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clip->open();
    c.fill(*clip);
    EXPECT_EQ(clip->isSomethingAvailable(), c.available);
    EXPECT_EQ(clip->hasText(), c.text);
    EXPECT_EQ(clip->hasPicture(), c.picture);
    EXPECT_EQ(clip->hasObjects(), c.objects);
    EXPECT_EQ(clip->hasStyle(), c.style);
    EXPECT_EQ(clip->hasViewContext(), c.context);
  }
  // Every open empties all: a copied style discards the text, and the text the style.
  clip->open();
  clip->cString = "text";
  clip->open();
  clip->cStyle = make<someParams>();
  EXPECT_FALSE(clip->hasText());
  clip->open();
  clip->cString = "text";
  EXPECT_FALSE(clip->hasStyle());
  clip->clean();
  EXPECT_EQ(clip->cViewPG, -999);
  EXPECT_EQ(clip->cViewCode, "");
  EXPECT_TRUE(clip->cObj.empty() && clip->cX.empty() && clip->cY.empty());
}

TEST(Clipboard, TheSourceViewIsACopyOfItsContext) {
  Ref<bClipboard> clip = make<bClipboard>();
  Ref<bGContext> ctx = make<bGContext>();
  ctx->sx = 12;
  ctx->sy = -4;
  clip->cString = "old";
  clip->open(5, 2, "PAGE", ctx);
  EXPECT_EQ(clip->cString, "");
  EXPECT_EQ(clip->cViewID, 5);
  EXPECT_EQ(clip->cViewPG, 2);
  EXPECT_EQ(clip->cViewCode, "PAGE");
  ASSERT_TRUE(clip->cViewCtx);
  EXPECT_NE(clip->cViewCtx.get(), ctx.get());
  ctx->sx = 99;
  EXPECT_EQ(clip->cViewCtx->sx, 12);
  EXPECT_EQ(clip->cViewCtx->sy, -4);
  // Without a context none is kept.
  clip->open(6, -999, "PAGE", nullptr);
  EXPECT_FALSE(clip->hasViewContext());

  // From an event on a canvas without a page view.
  canvasTest::Stage stage;
  clip->open(make<uiEvent>(stage.canvas));
  EXPECT_EQ(clip->cViewID, 0);
  EXPECT_EQ(clip->cViewPG, -999);
  EXPECT_EQ(clip->cViewCode, "??");
  EXPECT_FALSE(clip->hasViewContext());
}

TEST(Clipboard, AnyTextAndTheTextOfObjects) {
  Beep::resetCount();
  Ref<bClipboard> clip = make<bClipboard>();
  EXPECT_EQ(clip->getAnyText(), "");
  EXPECT_EQ(Beep::count(), 0);
  EXPECT_EQ(clip->getTextFromObjects(), "");
  EXPECT_EQ(Beep::count(), 1);
  clip->cText = textOf("one\rtwo");
  EXPECT_EQ(clip->getAnyText(), "one\rtwo");
  clip->cString = "plain";
  EXPECT_EQ(clip->getAnyText(), "plain");
  // Objects that give no text: the empty text, without a beep.
  clip->clean();
  clip->cObj.push_back(Variant(Integer(4)));
  EXPECT_EQ(clip->getAnyText(), "");
  EXPECT_EQ(Beep::count(), 1);
}

TEST(Clipboard, ACopyGoesToTheSystemClipboardAtOnce) {
  canvasTest::Stage stage;
  freshApplicationClipboard();
  copiedElsewhere("from elsewhere");
  Fixture f("one\rtwo\tthree");
  f.focus();
  f.ed->selectAll(f.ev);
  ASSERT_TRUE(f.ed->clipCopy(f.ev, uiEditUtils::theClipboard()));
  EXPECT_TRUE(systemHasMarker());
  // Paragraphs end with the platform's line end; tabs and other control characters become spaces.
  EXPECT_EQ(systemClipboard()->text().toStdString(), "one\ntwo three");
  EXPECT_FALSE(uiEditUtils::theClipboard()->changedSinceExchange);

  // A carrier clipboard made for one paste never touches it.
  copiedElsewhere("from elsewhere");
  EXPECT_TRUE(f.ed->clipCopy(f.ev, make<bClipboard>()));
  EXPECT_FALSE(systemHasMarker());
  EXPECT_EQ(systemClipboard()->text().toStdString(), "from elsewhere");
}

TEST(Clipboard, ExportPrefersTheStyledTextAndSendsThePictureWithoutItsMask) {
  Ref<bClipboard> clip = freshApplicationClipboard();
  clip->open();
  clip->cString = "plain";
  clip->cText = textOf("styled\rtext");
  Ref<Picture> pic = Picture::create(3, 2, 32);
  pic->Graphics()->setForeColor(Color(0x336699));
  pic->Graphics()->FillRect(0, 0, 3, 2);
  // One see-through pixel: without the mask it is white.
  pic->Mask()->Graphics()->setForeColor(Color(0xFFFFFF));
  pic->Mask()->Graphics()->FillRect(0, 0, 1, 1);
  clip->cPic = pic;
  clip->close();
  EXPECT_EQ(clip->getAnyText(), "plain");
  EXPECT_EQ(systemClipboard()->text().toStdString(), "styled\ntext");
  QImage img = systemClipboard()->image();
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.width(), 3);
  EXPECT_EQ(img.height(), 2);
  EXPECT_FALSE(img.hasAlphaChannel());
  EXPECT_EQ(img.pixel(1, 1) & 0xFFFFFF, 0x336699u);
  EXPECT_EQ(img.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(Clipboard, TextCopiedElsewhereComesInAsAPlainString) {
  canvasTest::Stage stage;
  Ref<bClipboard> clip = freshApplicationClipboard();
  clip->open();
  clip->cText = textOf("ours");
  clip->cStyle = make<someParams>();
  clip->cObj.push_back(Variant(Integer(1)));
  clip->cX.push_back(0);
  clip->cY.push_back(0);
  clip->changedSinceExchange = false;
  copiedElsewhere("line one\r\nline two\nthree\tend\x01");
  uiEditUtils::applicationActivation();
  stage.canvas->nextFrame();
  EXPECT_TRUE(clip->hasObjects());
  stage.canvas->nextFrame();
  EXPECT_EQ(clip->cString, "line one\rline two\rthree end ");
  EXPECT_FALSE(clip->cText);
  EXPECT_FALSE(clip->hasObjects());
  EXPECT_FALSE(clip->hasStyle());
  EXPECT_TRUE(clip->cX.empty());

  // A paste then uses it; a multi-line editor takes its lines as paragraphs.
  Fixture f("");
  f.focus();
  EXPECT_TRUE(f.ed->clipPaste(f.ev, clip));
  EXPECT_EQ(f.ed->src->chops.size(), 3u);

  // Going out again exports nothing: what the other program copied, rich form included, stays.
  copiedElsewhere("rich", "<b>rich</b>");
  comeBack(stage);
  EXPECT_EQ(clip->cString, "rich");
  uiEditUtils::applicationDeactivation();
  EXPECT_FALSE(systemHasMarker());
  EXPECT_TRUE(systemClipboard()->mimeData()->hasHtml());
}

TEST(Clipboard, APictureCopiedElsewhereComesIn) {
  canvasTest::Stage stage;
  Ref<bClipboard> clip = freshApplicationClipboard();
  QImage img(5, 4, QImage::Format_RGB32);
  img.fill(QColor(10, 200, 30));
  systemClipboard()->setImage(img);
  comeBack(stage);
  ASSERT_TRUE(clip->cPic);
  EXPECT_EQ(clip->cPic->Width(), 5);
  EXPECT_EQ(clip->cPic->Height(), 4);
  EXPECT_EQ(clip->cPic->Graphics()->Pixel(2, 2), Color(0x0AC81E));
  EXPECT_FALSE(clip->hasText());
}

TEST(Clipboard, CopiedObjectsSurviveASwitchToAnotherProgram) {
  canvasTest::Stage stage;
  Ref<bClipboard> clip = freshApplicationClipboard();
  Ref<bGContext> ctx = make<bGContext>();
  ctx->sx = 7;
  clip->open(9, 1, "PAGE", ctx);
  clip->cObj.push_back(Variant(Ref<Object>(make<bPoint>(1, 2))));
  clip->cX.push_back(-5);
  clip->cY.push_back(6);
  clip->close();
  EXPECT_TRUE(systemHasMarker());
  uiEditUtils::applicationDeactivation();
  comeBack(stage);
  ASSERT_EQ(clip->cObj.size(), 1u);
  EXPECT_EQ(clip->cX, std::vector<Integer>{-5});
  EXPECT_EQ(clip->cY, std::vector<Integer>{6});
  EXPECT_EQ(clip->cViewCode, "PAGE");
  EXPECT_EQ(clip->cViewID, 9);
  ASSERT_TRUE(clip->cViewCtx);
  EXPECT_EQ(clip->cViewCtx->sx, 7);
}

TEST(Clipboard, SwitchingWindowsWithAnEmptyClipboardLeavesTheSystemClipboardAlone) {
  canvasTest::Stage stage;
  Ref<bClipboard> clip = freshApplicationClipboard();
  copiedElsewhere("a file name", "<i>rich</i>");
  // Emptied, even just now: nothing to export.
  clip->open();
  uiEditUtils::applicationDeactivation();
  clip->setSystemClipboard();
  clip->close();
  EXPECT_FALSE(systemHasMarker());
  EXPECT_EQ(systemClipboard()->text().toStdString(), "a file name");
  EXPECT_TRUE(systemClipboard()->mimeData()->hasHtml());

  // Something copied without a close (a producer may omit it) goes out when the application leaves.
  clip->open();
  clip->cString = "late";
  uiEditUtils::applicationDeactivation();
  EXPECT_TRUE(systemHasMarker());
  EXPECT_EQ(systemClipboard()->text().toStdString(), "late");
}

TEST(Clipboard, NothingUsableElsewhereLeavesTheClipboardEmpty) {
  canvasTest::Stage stage;
  Ref<bClipboard> clip = freshApplicationClipboard();
  clip->open();
  clip->cString = "ours";
  clip->changedSinceExchange = false;
  auto* data = new QMimeData();
  data->setData("application/x-other-program", QByteArray("files"));
  systemClipboard()->setMimeData(data);
  comeBack(stage);
  EXPECT_FALSE(clip->isSomethingAvailable());
}
