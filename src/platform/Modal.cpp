/*
 * Answers the program's modal questions with Qt dialogs, through a responder that can be swapped,
 * and builds the file dialogs. A caller takes the responder in force, which closes open menus
 * first, and the chosen dialog's result comes back as a plain value, nil, false or None when the
 * user cancels. File questions pass through the Native builders, which turn an extension list into
 * filters, a start folder and a suffix. Filter names and the last document's folder live in one
 * process-wide record: setFileFilterNames fills the names, an accepted file dialog may update the
 * folder, and the next dialog starts from it.
 */
#include "platform/Modal.h"

#include <algorithm>

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <type_traits>

#include "platform/Printer.h"
#include "platform/Strings.h"
#include "platform/internal/Native.h"

namespace {

// Reads the bytes as UTF-8, the encoding toStdString writes, so that paths and captions survive
// the trip to Qt and back.
QString q(const String& s) {
  return QString::fromStdString(s);
}

// Names the file dialogs show, set by the program for its edition, and where the last document was.
Modal::FileDialogMemory& filterNames() {
  // Built on first use, so callers do not depend on the order in which static objects are
  // initialised.
  static Modal::FileDialogMemory names;
  return names;
}

// Brings an extension to the one form in which names are stored and looked up: "vyx" and ".vyx"
// both give ".vyx". A blank one stays empty, which callers use to skip it.
String dotted(const String& extension) {
  String e = Trim(extension);
  if (!e.empty() && e[0] != '.') e = "." + e;
  return e;
}

// Expects a dotted extension. The answer points into the shared record, so it must not be kept
// across setFileFilterNames or setFileDialogMemory, which replace the entries.
const String* nameOf(const String& extension) {
  for (const auto& [ext, name] : filterNames().named)
    if (sameText(ext, extension)) return &name;
  return nullptr;
}

QString filterText(const String& filter) {
  return q(Modal::fileDialogFilters(filter));
}

class QtResponder : public ModalResponder {
 public:
  void msgBox(const String& message, Integer style, const String& title) override {
    QMessageBox box;
    box.setIcon((style & 16)         ? QMessageBox::Critical
                : (style & 48) == 48 ? QMessageBox::Warning
                                     : QMessageBox::Information);
    box.setWindowTitle(q(title));
    box.setText(q(message));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
  }

  DialogButton messageDialog(const MessageDialogAsk& ask) override {
    QMessageBox box;
    box.setIcon(ask.icon == 1   ? QMessageBox::Warning
                : ask.icon == 2 ? QMessageBox::Critical
                                : QMessageBox::Information);
    box.setWindowTitle(q(ask.title));
    // The texts may come from outside (a file, a web page): never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(q(ask.message));
    // Has to come before the label is looked up: Qt makes that label when it is given a non-empty
    // text. With an empty explanation the lookup finds nothing and is skipped.
    box.setInformativeText(q(ask.explanation));
    // Qt reads the explanation's label as markup by itself, with its links opened by the system.
    if (auto* label = box.findChild<QLabel*>("qt_msgbox_informativelabel")) {
      label->setTextFormat(Qt::PlainText);
      label->setOpenExternalLinks(false);
    }
    QPushButton* action = box.addButton(q(ask.actionCaption), QMessageBox::AcceptRole);
    box.setDefaultButton(action);
    QPushButton* cancel = nullptr;
    QPushButton* alternate = nullptr;
    if (ask.alternateVisible)
      alternate = box.addButton(q(ask.alternateCaption), QMessageBox::DestructiveRole);
    if (ask.cancelVisible) {
      cancel = box.addButton(q(ask.cancelCaption), QMessageBox::RejectRole);
      box.setEscapeButton(cancel);
    }
    // Comes after the cancel button was made the escape button, so that this later choice replaces
    // it when both flags are set.
    if (ask.escapeIsAction) box.setEscapeButton(action);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == action) return DialogButton::Action;
    // The test for a null button matters: with no clicked button and no cancel button both
    // pointers are null, and a bare comparison would answer Cancel instead of None.
    if (cancel && clicked == cancel) return DialogButton::Cancel;
    if (alternate && clicked == alternate) return DialogButton::Alternate;
    return DialogButton::None;
  }

  Ref<FolderItem> openFile(const String& title, const String& filter) override {
    return openFileIn(nullptr, title, filter);
  }

  Ref<FolderItem> openFileIn(const Ref<FolderItem>& folder, const String& title,
                             const String& filter) override {
    std::unique_ptr<QFileDialog> dialog = Native::openDialog(title, folder, filter);
    if (dialog->exec() != QDialog::Accepted) return nullptr;
    // value(0) gives an empty string for an empty list, which chosen turns into nil.
    return chosen(dialog->selectedFiles().value(0), filter);
  }

  Ref<FolderItem> saveFile(const String& title, const String& defaultName, const String& filter) override {
    std::unique_ptr<QFileDialog> dialog = Native::saveDialog(title, defaultName, filter);
    if (dialog->exec() != QDialog::Accepted) return nullptr;
    return chosen(dialog->selectedFiles().value(0), filter);
  }

  // Does not go through chosen, so picking a folder here leaves the remembered document folder as
  // it was.
  Ref<FolderItem> selectFolder(const String& title) override {
    QString f = QFileDialog::getExistingDirectory(nullptr, q(title));
    return f.isEmpty() ? nullptr : make<FolderItem>(f.toStdString());
  }

  bool selectColor(const String& prompt, Color initial, Color& chosen) override {
    QColor c =
        QColorDialog::getColor(QColor(initial.Red(), initial.Green(), initial.Blue()), nullptr, q(prompt));
    // Qt answers an invalid colour on cancel; the caller's chosen is then left untouched.
    if (!c.isValid()) return false;
    chosen = RGB(c.red(), c.green(), c.blue());
    return true;
  }

  bool printDialog(PrinterSetup& setup) override { return onPrinter<QPrintDialog>(setup); }
  bool pageSetupDialog(PrinterSetup& setup) override { return onPrinter<QPageSetupDialog>(setup); }

 private:
  // The common end of the open and save questions: an accepted path is noted before it is wrapped,
  // so that the next dialog can start in its folder.
  static Ref<FolderItem> chosen(const QString& f, const String& filter) {
    if (f.isEmpty()) return nullptr;
    Modal::noteFileChosen(f.toStdString(), filter);
    return make<FolderItem>(f.toStdString());
  }

  // The dialog on a printer made from the setup; a confirmed choice goes back into the setup.
  template <class Dialog>
  static bool onPrinter(PrinterSetup& setup) {
    // Declared before the dialog, which works on this printer through a bare pointer, so the
    // printer is destroyed after it. The setup is not written until the dialog is accepted.
    auto printer = Native::newPrinter(setup);
    Dialog dialog(printer.get());
    if (dialog.exec() != QDialog::Accepted) return false;
    Native::setFromLayout(setup, printer->pageLayout(), printer->resolution());
    if constexpr (std::is_same_v<Dialog, QPrintDialog>) Native::takePrintChoices(setup, *printer);
    return true;
  }
};

std::shared_ptr<ModalResponder>& currentResponder() {
  static std::shared_ptr<ModalResponder> r = std::make_shared<QtResponder>();
  return r;
}

}  // namespace

namespace Modal {
// The reference owns nothing: setResponder can destroy the responder behind it, so ask again for
// each question rather than keep it.
ModalResponder& responder() {
  // Every question is asked with no menu left open over it.
  Native::closeMenus();
  return *currentResponder();
}
void setResponder(std::shared_ptr<ModalResponder> r) {
  currentResponder() = r ? std::move(r) : std::make_shared<QtResponder>();
}

// Replaces the names as a whole but leaves the last document's folder alone. Extensions are stored
// dotted because nameOf is asked with dotted ones.
void setFileFilterNames(const std::vector<std::pair<String, String>>& named, const String& allFiles) {
  filterNames().named.clear();
  for (const auto& [ext, name] : named) filterNames().named.emplace_back(dotted(ext), name);
  filterNames().allFiles = allFiles;
}

// With ".vyx" named "Study documents" and ".png" nameless, ".vyx;.png" gives "Study documents
// (*.vyx *.VYX);;(*.png *.PNG);;All files (*)". The ";;" is Qt's separator between filters.
String fileDialogFilters(const String& extensions) {
  std::vector<String> filters;
  String nameless;
  for (const String& ext : Split(extensions, ";")) {
    const String e = dotted(ext);
    if (e.empty()) continue;
    // The file dialog matches case-sensitively on some desktops: "PNG" shows a.png and B.PNG alike.
    String patterns;
    for (const String& form : {e, Lowercase(e), Uppercase(e)}) {
      const String pattern = "*" + form;
      // The added spaces make this a whole-word search, so a form equal to an earlier one is
      // dropped: ".png" gives two patterns, ".Png" three.
      if ((" " + patterns + " ").find(" " + pattern + " ") == String::npos)
        patterns += (patterns.empty() ? "" : " ") + pattern;
    }
    if (const String* name = nameOf(e)) {
      filters.push_back(*name + " (" + patterns + ")");
    } else {
      nameless += (nameless.empty() ? "" : " ") + patterns;
    }
  }
  if (!nameless.empty()) filters.push_back("(" + nameless + ")");
  if (filters.empty()) return String();
  filters.push_back(filterNames().allFiles + " (*)");
  return Join(filters, ";;");
}

// Blank pieces are skipped, so the first real extension counts: ".vyx;.agda" gives "vyx".
String saveDialogSuffix(const String& extensions) {
  for (const String& ext : Split(extensions, ";")) {
    const String e = dotted(ext);
    if (!e.empty()) return e.substr(1);
  }
  return String();
}

String dialogStartFolder() {
  String folder = filterNames().lastDocumentFolder;
  if (folder.empty()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    // The home folder steps in when the system names no Documents folder or names one that does
    // not exist. Neither fallback is stored, so both are worked out again until a document has
    // been chosen.
    if (folder.empty() || !QDir(q(folder)).exists()) folder = QDir::homePath().toStdString();
  }
  return folder;
}

String saveDialogStart(const String& defaultName) {
  // A name with a slash is taken as a path and passes unchanged, bypassing the remembered folder.
  // With "/home/u" remembered, "a.vyx" becomes "/home/u/a.vyx".
  if (defaultName.find('/') != String::npos) return defaultName;
  return dialogStartFolder() + "/" + defaultName;
}

// Returns a copy, so later dialogs do not alter a state that was taken to be put back.
FileDialogMemory fileDialogMemory() {
  return filterNames();
}

void setFileDialogMemory(const FileDialogMemory& memory) {
  filterNames() = memory;
}

// One named extension in the dialog's list is enough; the chosen file's own extension is not
// looked at. With ".vyx" named and a list of ".vyx;.png", choosing "/home/u/a.png" remembers
// "/home/u". A file directly under the root remembers "/", and a path without a slash changes
// nothing.
void noteFileChosen(const String& path, const String& extensions) {
  bool documents = false;
  for (const String& ext : Split(extensions, ";"))
    if (nameOf(dotted(ext))) documents = true;
  const size_t slash = path.rfind('/');
  if (documents && slash != String::npos)
    filterNames().lastDocumentFolder = slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace Modal

namespace {
// The list of Qt's own file dialog writes sizes and dates in the system's locale, which is not the
// edition's when the edition is chosen by its marker: they are written again in the program's locale.
class EditionFileList : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  // Replaces the display text of column 1 (size) and column 3 (date) in Qt's file system model.
  // Other roles and columns, and a source of another kind, get the inherited answer.
  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role == Qt::DisplayRole && files && (index.column() == 1 || index.column() == 3)) {
      const QFileInfo info = files->fileInfo(mapToSource(index));
      // A default-made QLocale is the one the program set as its default, or the system's when it
      // set none.
      const QLocale here;
      if (index.column() == 3) return here.toString(info.lastModified(), QLocale::ShortFormat);
      // Folders fall through to the model's own text. Sizes count in steps of 1024 with one
      // decimal, so 1536 bytes read as 1.5 kilobytes.
      if (info.isFile()) return here.formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat);
    }
    return QIdentityProxyModel::data(index, role);
  }
};
}  // namespace

void Native::prepareFileDialog(QFileDialog& dialog) {
  // The dialog is the proxy's parent and deletes it; setProxyModel does not take ownership.
  dialog.setProxyModel(new EditionFileList(&dialog));
  // Once shown, each column of the list is at least as wide as its title, so that none is cut.
  QTimer::singleShot(0, &dialog, [&dialog] {
    for (auto* list : dialog.findChildren<QTreeView*>()) {
      QHeaderView* header = list->header();
      const QFontMetrics metrics(header->font());
      for (int c = 0; c < header->count(); ++c) {
        const QString title =
            list->model() ? list->model()->headerData(c, Qt::Horizontal).toString() : QString();
        // The title's width plus two font heights of room: a 40-pixel title in a 16-pixel font
        // needs 72. Wider columns keep their size.
        const int wanted = metrics.horizontalAdvance(title) + 2 * metrics.height();
        if (header->sectionSize(c) < wanted) header->resizeSection(c, wanted);
      }
      // The dialog widens, within the screen, until the last column is in view without scrolling.
      const int missing = header->length() - list->viewport()->width();
      if (missing > 0) {
        const QScreen* screen = dialog.screen();
        const int room = screen ? screen->availableGeometry().width() : dialog.width() + missing;
        // A dialog 640 wide that lacks 60 grows to 702, or to 690 where the screen offers just
        // that.
        dialog.resize(std::min(dialog.width() + missing + 2, room), dialog.height());
      }
    }
  });
}

std::unique_ptr<QFileDialog> Native::openDialog(const String& title, const Ref<FolderItem>& folder,
                                                const String& extensions) {
  // A folder given by the caller wins over the remembered one and does not replace it; accepting a
  // file may.
  const String start = folder ? folder->AbsolutePath() : Modal::dialogStartFolder();
  auto dialog = std::make_unique<QFileDialog>(nullptr, q(title), q(start), filterText(extensions));
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  prepareFileDialog(*dialog);
  return dialog;
}

std::unique_ptr<QFileDialog> Native::saveDialog(const String& title, const String& defaultName,
                                                const String& extensions) {
  // The start path ends in the proposed name, from which QFileDialog takes both the folder to show
  // and the name to fill in.
  auto dialog = std::make_unique<QFileDialog>(nullptr, q(title), q(Modal::saveDialogStart(defaultName)),
                                              filterText(extensions));
  prepareFileDialog(*dialog);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without its extension still gets it, before the dialog asks about replacing a file, so
  // that the document shows in the open dialog afterwards.
  dialog->setDefaultSuffix(q(Modal::saveDialogSuffix(extensions)));
  return dialog;
}
