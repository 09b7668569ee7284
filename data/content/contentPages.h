#pragma once
// The shipped documents built with the program's own pages, and saved through its store beside the
// program: the page-template library, the project templates with their cache file and the knowledge-base
// template, each in the edition's language (0 English, 1 French). Needs the program started.

#include "contentBook.h"
#include "platform/Object.h"

class FolderItem;
class Picture;
class qelView;
class trovDocument;
class trovGroupView;
class trovViewObject;

namespace contentPages {

// A new study document in its window (not shown), named.
Ref<trovDocument> newDocument(const String& name);
// A new index page in the index, titled.
Ref<trovGroupView> addIndex(const Ref<trovDocument>& doc, const Ref<trovGroupView>& index, const String& title);
// A page of the template, filled in the language, added at the end of the index.
Ref<trovViewObject> addTemplate(const Ref<trovDocument>& doc, const Ref<trovGroupView>& index,
                                const contentBook::Template& t, int language);
// The template of the library whose English name is given, or nil.
const contentBook::Template* findTemplate(const String& englishName);
// The project's work-management page filled: its steps, description and instructions.
void fillProjectPage(const Ref<trovDocument>& doc, const contentBook::Project& p, int language);
// The page drawn as the canvas draws it, w x h pixels round the page's origin.
Ref<Picture> pagePicture(const Ref<trovDocument>& doc, const Ref<qelView>& page, Integer w, Integer h);

// The whole store written to the file; the document stays as it was. False when it could not be written.
bool saveTo(const Ref<trovDocument>& doc, const Ref<FolderItem>& file, Integer fileKind);
// The document closed without any question.
void closeDocument(const Ref<trovDocument>& doc);

bool writeLibrary(int language);
bool writeProjects(int language);
bool writeKnowledgeBase(int language);

// The folder of the application folder, made when missing.
Ref<FolderItem> folderBeside(const String& name);

}  // namespace contentPages
