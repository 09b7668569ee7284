#include "canvas/btnTool.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiList.h"
#include "editing/uiField.h"
#include "foundation/bPoint.h"
#include "foundation/generalUtils.h"
#include "foundation/makerTable.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "menus/menuMatrix.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/document/globTROV.h"

namespace globTROV {

namespace {
// Filled from the start-up functions, never while statics are made.
makerTable<sharedButtonMaker> sharedButtons;

// The buttons without a responder: their click goes to the page view shown in their canvas, which tells
// them apart by their picture name.
struct PlainButton {
  const char* code;
  const char* picture;
  const char* tip;
};
constexpr PlainButton plainButtons[] = {
    {"fld+", "ico NEWFIELD", "ro fld"},
    {"fldima+", "ico NEWFIELDIMA", "ro +imafld"},
    {"zone+", "ico ADDZONE", "ro +zone"},
};

Ref<uiSprite> plainButton(const String& code, const Ref<rollOverDisplayAble>& rollOver) {
  for (const PlainButton& p : plainButtons)
    if (sameText(code, p.code))
      return make<btnTool>(nullptr, "tool", p.picture, false, false, nullptr, rollOver,
                           generalUtils::MU(p.tip));
  return nullptr;
}

struct Family {
  const char* name;
  const char* codes;
};
constexpr Family families[] = {
    {"recordView", "note+ ! image+ fldima+ fld+"},      {"q&aView", "note+"},
    {"topoView", "note+ ! image+ link+ box+ linkbox+"}, {"scaleView", "note+ ! image+ flag+"},
    {"segmentView", "note+ ! image+ zone+ flag+"},      {"projView", "note+ ! fld+"},
};
}  // namespace

void registerSharedButton(const String& code, sharedButtonMaker maker) {
  sharedButtons.add(code, std::move(maker));
}

void createSharedButton(const Ref<uiList>& list, const String& codes,
                        const Ref<rollOverDisplayAble>& rollOver) {
  if (!list) return;
  bool first = true;
  for (const String& code : Split(codes, " ")) {
    if (!first) Wait::backgroundYield();
    first = false;
    if (sameText(code, "SPACE") || code == "_") {
      list->addBlindly(nullptr);
    } else if (Ref<uiSprite> plain = plainButton(code, rollOver)) {
      list->addBlindly(plain);
    } else if (const sharedButtonMaker* maker = sharedButtons.find(code)) {
      // A maker whose tool is not registered gives nil, which stays as an empty entry.
      list->addBlindly((*maker)(rollOver));
    }
  }
}

String globBtnReference(const String& family) {
  if (sameText(family, "index")) return "SELECT TEXT";
  String codes = family;
  for (const Family& f : families)
    if (sameText(family, f.name)) codes = f.codes;
  return codes + " ! SELECT TEXT";
}

Ref<uiList> createSharedButtonsList(const Ref<uiList>& current, const Ref<qelInterface>& chrome,
                                    const String& codes) {
  if (current) return current;
  if (chrome)
    if (Ref<uiList> kept = chrome->getCustomButtonsList(codes)) return kept;
  auto list = make<uiList>();
  createSharedButton(list, codes, winFactory::ROtoptoolDisplay);
  if (chrome) chrome->setCustomButtonsList(codes, list);
  return list;
}

Ref<uiBitmap> getToolUnderTabBitmap(const String& state, const Ref<bPoint>& offset, const String& kind) {
  return make<uiBitmap>("btn " + kind + " " + state, offset, 0);
}

void setInfoPic(const Ref<Object>& target, const String& pictureName) {
  Ref<Picture> pic = uiBitmapLibrary::getAppBmpPicture(pictureName);
  if (!pic) return;
  if (auto button = cast<btnTool>(target))
    button->infopic = pic;
  else if (auto field = cast<uiField>(target))
    field->infopic = pic;
  else if (auto grid = cast<menuMatrix>(target))
    grid->infopic = pic;
}

}  // namespace globTROV
