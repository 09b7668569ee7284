#include "app/actionCentral.h"

#include "foundation/bDate.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "planner/trovAgendaDocument.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"

namespace actionCentral {

namespace {
// Only the marker's existence counts, never its content.
bool besideTheProgram(const String& name) {
  Ref<FolderItem> app = SpecialFolder::ApplicationFolder();
  Ref<FolderItem> marker = app ? app->Child(name) : nullptr;
  return marker && marker->Exists();
}

// A copy of the knowledge-base template under the untitled number, detached from the template; nil when
// the template is missing or cannot be read.
Ref<trovDocument> knowledgeBaseCopy(Integer number, const Ref<bDate>& dueDate) {
  Ref<FolderItem> kb = globTROV::getKnowledgeBaseTemplateFile();
  if (!kb) return nullptr;
  Ref<trovDocument> doc = trovDocument::open(kb, dueDate, String());
  if (doc->errorReadingDoc) {
    trace::put("<knowledgeBaseCopy> the knowledge-base template cannot be read: a blank document instead");
    return nullptr;
  }
  doc->convertToTemplate(number, true);
  docManagement::documentRegister(doc);
  doc->liveSchoolwork.reset();
  doc->liveAgenda.reset();
  return doc;
}
}  // namespace

Ref<qelDocument> newApplicationDocument(Integer number, const Ref<FolderItem>& file, Integer kind) {
  if (file && kind <= 1) {
    // What the file holds tells its kind, whatever its name or the command that opens it; a file of
    // neither kind opens nothing, or its first save would write a document over it.
    const Integer held = globTROV::documentKindHeld(file);
    if (held == -1 || held == -3) {
      trace::msgReadError(file, generalUtils::theApplicationLanguage,
                          held == -3 ? trace::ReadCause::otherVersion : trace::ReadCause::notADocument);
      return nullptr;
    }
    if (held >= 0) kind = held;
  }
  if (kind < 0)
    kind = file ? (globTROV::isFileOfDocumentKind(file, 1) ? 1 : 0) : (besideTheProgram("a1.ok") ? 1 : 0);
  if (kind == 0) {
    if (file) return trovDocument::open(file, nullptr, String());
    return newProjectDocument(number);
  }
  if (kind == 1)
    return file ? Ref<qelDocument>(trovAgendaDocument::open(file)) : trovAgendaDocument::createNew(number);
  trace::put("<newApplicationDocument> no document of kind " + Str(kind));
  return nullptr;
}

Ref<qelDocument> newProjectDocument(Integer number) {
  Ref<bDate> begin = globTROV::giveMeToday();
  Ref<bDate> end = begin->clone();
  end->nextDay(1);
  auto bag = make<someParams>();
  bag->setValue("DATEBEGIN", Variant(begin));
  bag->setValue("DATEEND", Variant(end));
  const Variant answered = globTROV::TPLIBdialogNewProjectShow(bag);
  // The dialog bounded the dates while they were edited; the document keeps them unbounded.
  begin->parseLimits(nullptr, nullptr);
  end->parseLimits(nullptr, nullptr);
  Ref<someParams> answer = answered.objectAs<someParams>();
  if (!answer || !answer->OK()) return nullptr;
  const Variant type = answer->Lookup("type", Variant());
  if (type.isObject()) {
    Ref<FolderItem> templateFile = type.objectAs<FolderItem>();
    if (!templateFile) return nullptr;
    Ref<trovDocument> doc = trovDocument::open(templateFile, end, String());
    // The copy must never write back to the template.
    if (!doc->errorReadingDoc) doc->convertToTemplate(number, true);
    return doc;
  }
  // Only the knowledge-base choice copies the knowledge-base template; every other blank kind, and that
  // one without a readable template, is the blank document.
  if (type.kind() != Variant::Kind::Integer) return nullptr;
  if (type.integerValue() == 3)
    if (Ref<trovDocument> kb = knowledgeBaseCopy(number, begin)) return kb;
  return newEmptyDocument(number, begin, String());
}

Ref<trovDocument> newEmptyDocument(Integer number, const Ref<bDate>& dueDate, const String& name) {
  // Blank even with the knowledge-base template beside the program: that one is copied only where a
  // knowledge base is asked for.
  Ref<trovDocument> doc = trovDocument::createNew(number, dueDate, name, String());
  docManagement::documentRegister(doc);
  doc->liveSchoolwork.reset();
  doc->liveAgenda.reset();
  // The document opens on the page its first activation chose (the work-management page of a new one),
  // which its zone-bar tabs already show; the content tab's showView would move it to the content pages.
  return doc;
}

}  // namespace actionCentral
