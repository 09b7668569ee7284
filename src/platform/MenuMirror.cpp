#include "platform/internal/MenuMirror.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/Application.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "platform/internal/Native.h"

// Qt's own entry for a key typed into a window, shortcut map included (what its test library uses).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace {

// One entry of a Qt menu and the model item it shows.
struct Entry {
  WeakRef<MenuItem> item;
  const MenuItem* raw = nullptr;
  QAction* action = nullptr;
  QMenu* sub = nullptr;
  String shortcut;
};

class Mirror;
std::vector<Mirror*>& mirrors() {
  static std::vector<Mirror*> list;
  return list;
}

bool isSeparator(const MenuItem& item) {
  return item.Text == "-";
}

// The items in the order the platform shows them: About and Quit go last.
std::vector<Ref<MenuItem>> shownOrder(const MenuItem& menu) {
  std::vector<Ref<MenuItem>> out, late;
  for (Integer i = 0; i < menu.Count(); ++i) {
    Ref<MenuItem> item = menu.Item(i);
    (item->platformPlace() == 0 ? out : late).push_back(item);
  }
  std::stable_sort(late.begin(), late.end(), [](const Ref<MenuItem>& a, const Ref<MenuItem>& b) {
    return a->platformPlace() < b->platformPlace();
  });
  out.insert(out.end(), late.begin(), late.end());
  return out;
}

// The text Qt shows for the item: a literal text's "&" is doubled so that it is no access letter.
QString shownText(const MenuItem& item) {
  QString text = QString::fromStdString(item.Text);
  if (item.literalText()) text.replace('&', "&&");
  return text;
}

// The menu titles' access letters, as desktop users expect (Alt+F opens File): a title without one of its
// own gets its first letter that no title before it took.
std::vector<QString> titlesWithAccessLetters(const MenuBar& bar) {
  std::vector<QString> titles;
  QString taken;
  for (Integer i = 0; i < bar.Count(); ++i) {
    QString text = shownText(*bar.Menu(i));
    const qsizetype own = text.indexOf('&');
    if (own >= 0 && own + 1 < text.size()) {
      taken += text[own + 1].toLower();
    } else {
      for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text[k].toLower();
        if (!c.isLetter() || taken.contains(c)) continue;
        taken += c;
        text.insert(k, '&');
        break;
      }
    }
    titles.push_back(text);
  }
  return titles;
}

bool anyEnabled(const MenuItem& menu) {
  for (Integer i = 0; i < menu.Count(); ++i) {
    Ref<MenuItem> item = menu.Item(i);
    if (item->Enabled && !isSeparator(*item)) return true;
  }
  return false;
}

// The enabled action of the menus under the bar (at any depth) that the key sequence chooses; nullptr when
// none.
QAction* actionOfKeys(QWidget* menus, const QKeySequence& keys) {
  for (QAction* a : menus->actions()) {
    if (QMenu* sub = a->menu()) {
      if (QAction* found = actionOfKeys(sub, keys)) return found;
      continue;
    }
    if (!a->isEnabled() || a->isSeparator()) continue;
    for (const QKeySequence& k : a->shortcuts())
      if (k == keys) return a;
  }
  return nullptr;
}

// A command's key pressed while a menu of a window's bar is drawn open: the open menu holds the keyboard,
// so Qt would not act on the key. The menus close and the command acts, as it does with no menu open. The
// keys the menu walks with (arrows, Return, Escape, letters) stay the menu's.
bool chooseWithMenuOpen(QKeyEvent* key) {
  auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  const bool command = key->modifiers() & Qt::ControlModifier;
  const bool function = key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35;
  if (!open || !(command || function)) return false;
  QWidget* up = open;
  while (up && !qobject_cast<QMenuBar*>(up)) up = up->parentWidget();
  if (!up) return false;
  MenuBar::refresh();
  QAction* chosen = actionOfKeys(up, QKeySequence(key->keyCombination()));
  if (!chosen) return false;
  Native::closeMenus();
  // Once the key's handling is over: the command may run a dialog's loop of its own.
  QTimer::singleShot(0, chosen, [action = QPointer<QAction>(chosen)] {
    if (action) action->trigger();
  });
  return true;
}

// Refreshes before Qt matches a shortcut, so that a disabled item never fires and an enabled one does.
class ShortcutWatch : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && !busy_ && qobject_cast<QMenu*>(o)) {
      busy_ = true;
      bool chosen = false;
      guardedCall("menu key", [&] { chosen = chooseWithMenuOpen(static_cast<QKeyEvent*>(e)); });
      busy_ = false;
      return chosen;
    }
    if (e->type() != QEvent::ShortcutOverride || busy_) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (!(key->modifiers() & Qt::ControlModifier)) return false;
    busy_ = true;
    guardedCall("menu refresh", [] { MenuBar::refresh(); });
    busy_ = false;
    return false;
  }

 private:
  bool busy_ = false;
};

class Mirror : public QObject {
 public:
  Mirror(QMenuBar* bar, Ref<MenuBar> model) : QObject(bar), bar_(bar), model_(std::move(model)) {
    mirrors().push_back(this);
    static ShortcutWatch* watch = nullptr;
    if (!watch && qApp) {
      watch = new ShortcutWatch;
      watch->setParent(qApp);
      qApp->installEventFilter(watch);
    }
    update();
  }
  ~Mirror() override { std::erase(mirrors(), this); }

  void update() {
    if (!bar_) return;
    bool same = Integer(top_.size()) == model_->Count();
    for (size_t i = 0; same && i < top_.size(); ++i) same = top_[i].raw == model_->Menu(Integer(i)).get();
    if (!same) {
      bar_->clear();
      for (auto& e : top_)
        if (e.sub) e.sub->deleteLater();
      top_.clear();
      for (Integer i = 0; i < model_->Count(); ++i) {
        Ref<MenuItem> menu = model_->Menu(i);
        Entry e;
        e.item = menu;
        e.raw = menu.get();
        e.sub = newMenu(menu, bar_);
        e.action = bar_->addMenu(e.sub);
        top_.push_back(e);
      }
    }
    const std::vector<QString> titles = titlesWithAccessLetters(*model_);
    for (size_t i = 0; i < top_.size(); ++i) {
      Entry& e = top_[i];
      Ref<MenuItem> menu = e.item.lock();
      if (!menu) continue;
      e.action->setText(i < titles.size() ? titles[i] : shownText(*menu));
      // A menu opens whenever one of its items can be chosen, whatever its own state.
      e.action->setEnabled(menu->Enabled || anyEnabled(*menu));
      syncMenu(e.sub, *menu);
    }
  }

 private:
  QMenu* newMenu(const Ref<MenuItem>& model, QWidget* parent) {
    auto* menu = new QMenu(shownText(*model), parent);
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [] { guardedCall("menu refresh", [] { MenuBar::refresh(); }); });
    return menu;
  }

  void syncMenu(QMenu* q, const MenuItem& model) {
    std::vector<Ref<MenuItem>> order = shownOrder(model);
    auto& entries = entries_[q];
    bool same = entries.size() == order.size();
    for (size_t i = 0; same && i < order.size(); ++i) same = entries[i].raw == order[i].get();
    if (!same) rebuild(q, order, entries);
    for (auto& e : entries) {
      Ref<MenuItem> item = e.item.lock();
      if (!item || !e.action || isSeparator(*item)) continue;
      e.action->setText(shownText(*item));
      e.action->setEnabled(item->Enabled);
      if (item->Checked && !e.action->isCheckable()) e.action->setCheckable(true);
      if (e.action->isCheckable()) e.action->setChecked(item->Checked);
      if (e.shortcut != item->KeyboardShortcut + "|" + item->AlternateShortcut) {
        e.shortcut = item->KeyboardShortcut + "|" + item->AlternateShortcut;
        QList<QKeySequence> keys{MenuMirror::keySequence(item->KeyboardShortcut)};
        if (!item->AlternateShortcut.empty()) keys << MenuMirror::keySequence(item->AlternateShortcut);
        e.action->setShortcuts(keys);
      }
      if (e.sub) syncMenu(e.sub, *item);
    }
  }

  void rebuild(QMenu* q, const std::vector<Ref<MenuItem>>& order, std::vector<Entry>& entries) {
    for (auto& e : entries)
      if (e.sub) {
        entries_.erase(e.sub);
        e.sub->deleteLater();
      }
    q->clear();
    entries.clear();
    for (const auto& item : order) {
      if (item->platformPlace() == 1 && !q->actions().isEmpty() && !q->actions().last()->isSeparator())
        q->addSeparator();
      Entry e;
      e.item = item;
      e.raw = item.get();
      if (isSeparator(*item)) {
        e.action = q->addSeparator();
      } else if (item->Count() > 0) {
        e.sub = newMenu(item, q);
        e.action = q->addMenu(e.sub);
      } else {
        e.action = q->addAction(shownText(*item));
        WeakRef<MenuItem> weak = item;
        QObject::connect(e.action, &QAction::triggered, q, [weak] {
          Ref<MenuItem> chosen = weak.lock();
          // Chosen by its key while a menu is drawn open: the command acts with every menu closed.
          Native::closeMenus();
          if (chosen) guardedCall("menu item", [&] { MenuBar::choose(chosen); });
        });
      }
      entries.push_back(e);
    }
  }

  QPointer<QMenuBar> bar_;
  Ref<MenuBar> model_;
  std::vector<Entry> top_;
  std::map<QMenu*, std::vector<Entry>> entries_;
};

void describeMenu(QMenu* menu, const QString& path, QStringList& lines) {
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) {
      lines << path + " > -";
      continue;
    }
    QString line = path + " > " + a->text();
    if (!a->shortcut().isEmpty()) {
      QStringList keys;
      for (const QKeySequence& k : a->shortcuts())
        if (!k.isEmpty()) keys << k.toString(QKeySequence::PortableText);
      line += "|" + keys.join(", ");
    }
    if (!a->isEnabled()) line += "|off";
    if (a->isChecked()) line += "|checked";
    lines << line;
    if (a->menu()) describeMenu(a->menu(), path + " > " + a->text(), lines);
  }
}

}  // namespace

void Native::closeMenus() {
  // A sub-menu closes with the menu that opened it; each pass closes what is left.
  while (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
    if (QApplication::activePopupWidget() == popup) {
      popup->hide();
      if (QApplication::activePopupWidget() == popup) break;
    }
  }
}

QMenuBar* MenuMirror::attach(QWidget* window, const Ref<MenuBar>& model) {
  auto* bar = new QMenuBar(window);
  // The bar stays in the window on every desktop, so that the content keeps its place below it.
  bar->setNativeMenuBar(false);
  new Mirror(bar, model);
  bar->show();
  return bar;
}

void MenuMirror::updateAll() {
  auto list = mirrors();
  for (Mirror* m : list) m->update();
}

QKeySequence MenuMirror::keySequence(const String& shortcut) {
  QString text = QString::fromStdString(shortcut);
  text.replace("Cmd", "Ctrl", Qt::CaseInsensitive);
  return QKeySequence::fromString(text, QKeySequence::PortableText);
}

void MenuMirror::typeChord(QWidget* window, const String& chord) {
  if (!window->isVisible()) window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  QKeySequence seq = keySequence(chord);
  if (seq.isEmpty() || !window->windowHandle()) return;
  QKeyCombination combo = seq[0];
  const int key = int(combo.key());
  const Qt::KeyboardModifiers mods = combo.keyboardModifiers();
  qt_handleKeyEvent(window->windowHandle(), QEvent::KeyPress, key, mods);
  qt_handleKeyEvent(window->windowHandle(), QEvent::KeyRelease, key, mods);
}

String MenuMirror::describe(QMenuBar* bar) {
  QStringList lines;
  for (QAction* a : bar->actions()) {
    // The title as it reads, without its access letter's mark.
    QString line = a->text().remove(QRegularExpression("&(?!&)"));
    if (!a->isEnabled()) line += "|off";
    lines << line;
    if (a->menu()) describeMenu(a->menu(), line.section('|', 0, 0), lines);
  }
  return lines.join("\n").toStdString();
}

Ref<Picture> MenuMirror::pictureWithMenuOpen(QWidget* window, QMenuBar* bar, const String& name) {
  QAction* chosen = nullptr;
  for (QAction* a : bar->actions()) {
    QString plain = a->text();
    plain.remove('&');
    if (plain.compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0) chosen = a;
  }
  if (!chosen || !chosen->menu()) return nullptr;
  if (!window->isVisible()) window->show();
  MenuBar::refresh();
  QImage shot = window->grab().toImage();
  QMenu* menu = chosen->menu();
  const QRect title = bar->actionGeometry(chosen);
  menu->popup(bar->mapToGlobal(title.bottomLeft()));
  QCoreApplication::processEvents();
  QImage open = menu->grab().toImage();
  menu->hide();
  const int left = title.left(), top = title.bottom() + 1;
  const int w = std::max(shot.width(), left + open.width()), h = std::max(shot.height(), top + open.height());
  Ref<Picture> pic = Picture::create(w, h, 32);
  if (!pic) return nullptr;
  QImage* pixels = pic->target()->pixels();
  {
    QPainter p(pixels);
    p.drawImage(0, 0, shot);
    p.drawImage(left, top, open);
  }
  pic->target()->touched();
  return pic;
}
