#include "platform/Modal.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <type_traits>

#include "platform/Printer.h"
#include "platform/Strings.h"
#include "platform/internal/Native.h"

namespace {

QString q(const String& s) {
  return QString::fromStdString(s);
}

QString filterText(const String& filter) {
  if (filter.empty()) return QString();
  QStringList patterns;
  for (const String& ext : Split(filter, ";")) {
    String e = Trim(ext);
    if (e.empty()) continue;
    if (e[0] != '.') e = "." + e;
    // The file dialog matches case-sensitively on some desktops: "PNG" shows a.png and B.PNG alike.
    for (const String& form : {e, Lowercase(e), Uppercase(e)})
      if (!patterns.contains(q("*" + form))) patterns << q("*" + form);
  }
  return QString("(%1)").arg(patterns.join(' '));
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
    if (ask.escapeIsAction) box.setEscapeButton(action);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == action) return DialogButton::Action;
    if (cancel && clicked == cancel) return DialogButton::Cancel;
    if (alternate && clicked == alternate) return DialogButton::Alternate;
    return DialogButton::None;
  }

  Ref<FolderItem> openFile(const String& title, const String& filter) override {
    QString f = QFileDialog::getOpenFileName(nullptr, q(title), QString(), filterText(filter));
    return f.isEmpty() ? nullptr : make<FolderItem>(f.toStdString());
  }

  Ref<FolderItem> openFileIn(const Ref<FolderItem>& folder, const String& title,
                             const String& filter) override {
    QString start = folder ? q(folder->AbsolutePath()) : QString();
    QString f = QFileDialog::getOpenFileName(nullptr, q(title), start, filterText(filter));
    return f.isEmpty() ? nullptr : make<FolderItem>(f.toStdString());
  }

  Ref<FolderItem> saveFile(const String& title, const String& defaultName, const String& filter) override {
    QString f = QFileDialog::getSaveFileName(nullptr, q(title), q(defaultName), filterText(filter));
    return f.isEmpty() ? nullptr : make<FolderItem>(f.toStdString());
  }

  Ref<FolderItem> selectFolder(const String& title) override {
    QString f = QFileDialog::getExistingDirectory(nullptr, q(title));
    return f.isEmpty() ? nullptr : make<FolderItem>(f.toStdString());
  }

  bool selectColor(const String& prompt, Color initial, Color& chosen) override {
    QColor c =
        QColorDialog::getColor(QColor(initial.Red(), initial.Green(), initial.Blue()), nullptr, q(prompt));
    if (!c.isValid()) return false;
    chosen = RGB(c.red(), c.green(), c.blue());
    return true;
  }

  bool printDialog(PrinterSetup& setup) override { return onPrinter<QPrintDialog>(setup); }
  bool pageSetupDialog(PrinterSetup& setup) override { return onPrinter<QPageSetupDialog>(setup); }

 private:
  // The dialog on a printer made from the setup; a confirmed choice goes back into the setup.
  template <class Dialog>
  static bool onPrinter(PrinterSetup& setup) {
    auto printer = Native::newPrinter(setup);
    Dialog dialog(printer.get());
    if (dialog.exec() != QDialog::Accepted) return false;
    Native::setFromLayout(setup, printer->pageLayout(), printer->resolution());
    if constexpr (std::is_same_v<Dialog, QPrintDialog>) {
      // A range of 0 to 0 is the whole document.
      const bool range = printer->fromPage() > 0;
      setup.FirstPage = range ? printer->fromPage() : 1;
      setup.LastPage = range ? printer->toPage() : 9999;
      setup.Copies = printer->copyCount();
      setup.PrinterName = printer->printerName().toStdString();
      setup.OutputFileName =
          printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName().toStdString() : String();
    }
    return true;
  }
};

std::shared_ptr<ModalResponder>& currentResponder() {
  static std::shared_ptr<ModalResponder> r = std::make_shared<QtResponder>();
  return r;
}

}  // namespace

namespace Modal {
ModalResponder& responder() {
  return *currentResponder();
}
void setResponder(std::shared_ptr<ModalResponder> r) {
  currentResponder() = r ? std::move(r) : std::make_shared<QtResponder>();
}
}  // namespace Modal
