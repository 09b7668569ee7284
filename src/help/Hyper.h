#pragma once
// Hyperlinks in texts: what a clicked link does (check boxes, pages, files, web pages, help pages, new
// pages), the one rule for what a link may open, making and changing links through the link dialog, and
// keeping page links right while an index page copies pages.
//
// Link modes: 0 check box ("check"), 1 page of this document, 2 file, 3 web address, 4 help page, 5 new
// page from a template or of a page kind. A page destination reads view["#"page][";"context[";"object]],
// the view a number (negative: a page named directly) or a page path with "/" between its elements.

#include <functional>
#include <vector>

#include "platform/Color.h"
#include "platform/Dictionary.h"
#include "platform/FolderItem.h"

class dialogHyperlink;
class hyperHelperSprite;
class hyperString;
class textObj;
class trovViewObject;
class uiEvent;

namespace Hyper {
inline Color hyperlinkDownColor = RGB(255, 255, 68);
inline Color hyperlinkNormalColor = RGB(68, 68, 255);
inline Color hyperlinkOverColor = RGB(153, 153, 255);

// The type code of stored help pages, set at start-up.
inline Integer TYP_hyperPresenter = 0;

// Clone tracking: on while an index page copies pages, with the nesting depth of its copies.
inline bool trackCloningActive = false;
inline Integer trackCloningDeep = 0;
// The page-link copies made meanwhile, in the order they were made.
inline std::vector<Ref<hyperString>> linkClones;
// Source page object, its page's identifier and its own identifier number, each to the page's copy.
inline Ref<Dictionary> viewClones;

// The one link dialog, made on first use.
inline Ref<dialogHyperlink> theHyperlinkDialog;

// Where the documents of the program open (0 study document, 1 planner); tests replace it.
inline std::function<void(const Ref<FolderItem>&, Integer)> documentOpener;

// ---- start-up and following a link (Hyper.cpp)
// Registers the stored help pages' type, gives the text engine and the editors the link spy, the link
// colour and the copy tracker, the index pages and page objects their tracking, and empties the tables.
void initHyper();
// The help floor's wiring: the text engine and the editors get the link spy, the link colour and the copy
// tracker, the index pages and page objects their tracking, and documents their assistant.
void wire();
// A completed click on a link run (nil: nothing); the spy becomes the responder of a check-box undo.
void hyperAction(const Ref<uiEvent>& ev, const Ref<hyperString>& run, const Ref<hyperHelperSprite>& spy);
// Empty boxes all ticked; else ticked boxes all emptied; else a ticked box put in front.
void hyperActionCheckit(const Ref<hyperString>& run);
// A file link: a document of the program opens in the program, any other file that is no program with
// its application; a missing file says so, anything else is refused.
void hyperActionOpenFile(const String& path);
// The one link rule for a destination: web and mail addresses through the desktop, "file:" addresses and
// absolute paths as files; everything else is refused.
void hyperActionOpenLink(const String& dest);
// The beep and the message of a destination that is not opened.
void hyperRefuse(const String& dest);

// ---- making links (Hyper_making.cpp)
// The link dialog on the selection of the text being edited, or on the link under it.
void hyperPasteFromClipboard(const Ref<uiEvent>& ev);
// The text inserted, or nil when cancelled or refused.
Ref<textObj> showHyperDialog(const Ref<uiEvent>& ev, Integer mode, const String& text, const String& dest,
                             bool insert);
Ref<textObj> hyperCreateAndPaste(const Ref<uiEvent>& ev, Integer mode, const String& dest, const String& text,
                                 bool insert);
// The page that the application clipboard recorded at its last copy, as a page destination; "" when none.
String hyperPageDestFromClipboard();

// ---- clone tracking (Hyper_tracking.cpp)
void hyperTrackingBegin();
void hyperTrackingResolve();
void hyperTrackingLinkClone(const Ref<hyperString>& link);
void hyperTrackingViewClone(const Ref<trovViewObject>& source, const Ref<trovViewObject>& clone);
void hyperTrackingResolveOne(const Ref<trovViewObject>& clone, const Ref<hyperString>& link);
// The whole number the destination's first ";" element begins with; 0 when none.
Integer hyperStringExtractID(const String& dest);
// The destination with its whole first ";" element replaced by the number.
String hyperStringIncrustID(Integer id, const String& dest);
}  // namespace Hyper
