#pragma once
// The values of the program that its start-up sets and the harness does not keep, from the loaded library's
// flag to the documents' registry, kept for a test's life and put back after it, so that a test program may
// start the program more than once. What the floors' wiring sets (hooks, maker tables, start-up values) the
// harness puts back after each test (support/wiring.h).

#include <array>
#include <functional>
#include <vector>

#include "app/globVersionUp.h"
#include "app/initCentral.h"
#include "canvas/theTools.h"
#include "canvas/uiTimer.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/docRecovery.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocument.h"
#include "platform/Dictionary.h"
#include "platform/Picture.h"
#include "store/ddFIleUtils.h"
#include "study/document/globTROV.h"
#include "study/records/globPlix.h"
#include "support/testSupport.h"
#include "tools/qelToolUtils.h"

namespace testSupport {

struct StartUpKept {
  template <class T>
  using Keep = Restore<T>;
  Keep<bool> loaded{initCentral::libraryLoaded, false};
  Keep<bool> recovered{initCentral::documentsRecovered, false};
  Keep<Ref<uiTimer>> beacon{initCentral::appBeacon};
  Keep<Ref<Picture>> splash{initCentral::splashPic};
  Keep<Ref<Picture>> credits{initCentral::generiquePic};
  Keep<Ref<Picture>> progressPicture{initCentral::progressPic};
  Keep<bool> webOnce{initCentral::didOnceInitCheckWebUpdate, false};
  Keep<bool> projector{generalUtils::usedWithAProjector, false};
  Keep<std::vector<String>> unknownKeys{generalUtils::unKnownMU, {}};
  Keep<bool> traceOff{trace::PUTTRACEOFF, true};
  Keep<Integer> bigVersion{globVersionUp::appVersionBigInt};
  Keep<bool> starting{docManagement::duringInitialisation, false};
  Keep<bool> wanted{docManagement::wantsANewDocument, false};
  Keep<bool> quitting{docManagement::duringApplicationQuitting, false};
  Keep<Ref<FolderItem>> pending{docManagement::selectedFolderItem, nullptr};
  Keep<std::vector<Ref<qelDocument>>> registry{docManagement::documentList, {}};
  Keep<std::vector<Ref<FolderItem>>> recents{docManagement::recentList, {}};
  Keep<Integer> numbers{docManagement::nextNumber, 0};
  Keep<std::vector<Ref<uiSprite>>> toolList{theTools::toolList, {nullptr}};
  Keep<std::vector<String>> toolAccel{theTools::toolAccel, {String()}};
  // Made in the edition's language at its first use.
  Keep<Ref<menuAnchor>> timelinesMenu{globTROV::PRIVmenu3timelines, nullptr};
  // The recovery copies' switch and delays the start-up reads, and their beat.
  Keep<bool> keepCopies{docRecovery::keepCopies};
  Keep<double> copyIdle{docRecovery::idleSeconds};
  Keep<double> copyLongest{docRecovery::longestSeconds};
  Keep<double> copyPause{docRecovery::pauseSeconds};
  Keep<double> copyWait{docRecovery::waitSeconds};
  Keep<Ref<Timer>> copyBeat{docRecovery::beat, nullptr};
};

}  // namespace testSupport
