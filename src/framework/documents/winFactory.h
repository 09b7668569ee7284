#pragma once
// The window factory: where the program's windows are made and put on the screen, and the interface-wide
// values that every window shares (fonts, selection colours, tip displays, the snap guides, the print job).
// It also draws the selection and edition halos, so that every kind of object marks itself alike.

#include <functional>
#include <vector>

#include "foundation/bPoint.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/qelDocWindow.h"
#include "platform/Color.h"
#include "store/pPoint.h"

class MenuBar;
class Picture;
class bGraphics;
class bRect;
class bEContext;
class bGContext;
class dialogPrintPreview;
class gridSystem;
class pPlainString;
class printManager;
class qelBoxWindow;
class qelDocument;
class qelList;
class rollOverDisplayAble;
class someParams;
class textMetrics;
class uiEvent;
class uiTextEditor;
class undoQEL;

namespace winFactory {
// --- shared values, set by init
inline Color theSelectionColor = mathAndGraphics::HSB(55, 50, 100);
inline Color theSelectionColorDK = mathAndGraphics::HSB(50, 90, 100);
// The band along a view's edges in which a drag scrolls the view, in pixels.
inline Integer margeDragOut = 24;
// The gap toolbars leave between groups of tool buttons.
inline Integer spaceBetweenTools = 16;
inline Ref<textMetrics> ROzoneMetrics;
inline Ref<textMetrics> ROtoptoolMetrics;
// The tip displays of the chrome's zone bar, top toolbars and bottom panel; they stay nil until the tools
// layer gives the program its tip display.
inline Ref<rollOverDisplayAble> ROzoneDisplay;
inline Ref<rollOverDisplayAble> ROtoptoolDisplay;
inline Ref<rollOverDisplayAble> RObottoolDisplay;
inline Ref<gridSystem> theSnapSystem;
// The title bar's width and height, kept free when windows are placed while the window system has framed
// no window yet.
inline Ref<bPoint> decorationDimension = make<bPoint>(0, 22);
inline bool PRIVtheSnapGridIsOn = true;
// The one print job and the one printing-choices dialog, made on first use: the job by printMachine, the
// dialog by the dialogs' askPrintingChoices.
inline Ref<printManager> thePrintMachine;
inline Ref<dialogPrintPreview> printPreviewDialog;
// Asks the printing choices with the bag of the print command; the answer (nil: nothing is printed).
inline std::function<Ref<someParams>(const Ref<uiEvent>&, const Ref<someParams>&)> askPrintingChoices;
// The splash and credits pictures of the chosen language and the progress picture that the boxes show;
// the start-up decodes them, nil until then.
inline Ref<Picture> splashPic;
inline Ref<Picture> generiquePic;
inline Ref<Picture> progressPic;

// Once at start-up, before any window is made.
void init();
// The framework floor's wiring: the menus layer's panel tabs reach their window's side bands and layout,
// and get the plain style panel while no higher floor gives its own; the debug console gets the command
// "windim width height", which sizes the front document window.
void wire();

// --- document windows
// The open document windows; the list keeps them until they close, or until the application ends: they
// are released before the application object goes.
inline std::vector<Ref<qelDocWindow>> docWindows;

// The frontmost document window (boxes and dialogs in front of it are skipped), or nil.
Ref<qelDocWindow> frontDocWindow();

// Called by the document windows themselves.
void windowOpened(const Ref<qelDocWindow>& w);
void windowClosed(const qelDocWindow* w);
// Lets go of every document window (the application's end does it).
void releaseAll();

// A new document window for the document, titled, placed and sized from the stored points (which are cut
// in place to what the main screen can show), given the document's chrome; not shown. A window that would
// open over another one is cascaded from the front document window instead.
Ref<qelDocWindow> newDocWindow(const Ref<qelDocument>& doc, const String& title, const Ref<bPoint>& loc,
                               const Ref<bPoint>& dim);
// The title; a document window without a menu bar also gets one (the given bar, else the application's).
void updateTitle(const Ref<Window>& w, const String& title, const Ref<MenuBar>& menuBar = nullptr);
void updatePosition(const Ref<Window>& w, const Ref<bPoint>& p);
void updateDimension(const Ref<Window>& w, const Ref<bPoint>& p);
// Cuts a size that does not fit the main screen's available area with the window's frame, moving the
// window to that area's edge on the same axis; then moves the window until its whole frame lies inside the
// available area of the screen it is on (the main screen when it is on none). Applied to the window only
// when apply is true and something changed.
void adjustWindowLocDim(const Ref<Window>& w, const Ref<bPoint>& loc, const Ref<bPoint>& dim, bool apply);

// --- boxes
// A new splash box (start-up) or credits box, or a new progress box: placed, not shown.
Ref<qelBoxWindow> getSplashWindow(bool isCredits);
Ref<qelBoxWindow> getProgressWindow();
// Sizes a box to fit the main screen with its frame and centres it horizontally, one third of the way down.
void initialLocAndDim(const Ref<Window>& w, Integer width, Integer height);

// A long task shows its title and messages in a box of its own (the splash box during start-up); the
// caller keeps the box and hands it back when the task ends. Ending with nil only stops the display.
// withCancel: the box offers its Cancel button from its first showing.
Ref<qelBoxWindow> progressTaskBegins(const String& title, const String& message, bool useSplash,
                                     bool withCancel = false);
void progressTaskEnds(const Ref<qelBoxWindow>& box);

// --- small questions
// The height of the chrome's top bar (which 0) or bottom bar (any other value); 0 without a chrome.
Integer getInterfaceTopBottom(const Ref<uiEvent>& ev, Integer which);
// Whether dragged objects snap to the guides now: while Shift is up.
bool theSnapGridIsOn();

// Brings the event's document back to the place kept in an undo record (its view, page, zoom and scroll,
// selection and caret), as far as that place still exists; nothing when the event's window is not a
// document window.
void doViewActivate(const Ref<uiEvent>& ev, const Ref<undoQEL>& record);

// --- halos (winFactory_halos.cpp): their stroke widths are pixels, whatever the zoom
// Around the rectangle grown by margin (world units) on every side.
void drawSelectionHalo(const Ref<bGraphics>& g, double x, double y, double w, double h, Integer margin);
void drawSelectionHalo(const Ref<bGraphics>& g, const Ref<bRect>& r, Integer margin);
// Along a polygon or line, in the selection colours or in two given ones.
void drawSelectionHalo(const Ref<bGraphics>& g, const std::vector<double>& points);
void drawSelectionHalo(const Ref<bGraphics>& g, const std::vector<double>& points, Color inner, Color outer);
// The background of an open editor: the box itself is filled, the margin does not grow it.
void drawEditionHalo(const Ref<bGraphics>& g, double x, double y, double w, double h, Integer margin,
                     Color c);
// A whole text editor: its click area in the finder, its links, its edition halo, its text and, when asked,
// a grey frame round it while it is empty.
void drawTextEditorCompletly(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                             const Ref<uiTextEditor>& editor, bool frameWhenEmpty, Integer frameMargin,
                             Integer findMargin, Color haloColor);

// --- printing (winFactory_print.cpp)
// The one print job, made on first use.
Ref<printManager> printMachine();
// Makes sure the document has a page setup, asks the pupil's printing choices and prints them.
void printPreviewDialogShow(const Ref<uiEvent>& ev, const Ref<qelDocument>& doc);
// Between the dialog's choices and the document's stored print-settings text: they keep nothing yet.
void printLoadDocSettings(const Ref<someParams>& params, const Ref<pPlainString>& stored);
void printSaveDocSettings(const Ref<someParams>& answer, const Ref<pPlainString>& stored);
}  // namespace winFactory
