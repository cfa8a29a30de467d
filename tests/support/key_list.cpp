/*
 * Collects the keys a window answers to and compares them with the keys a bundled help page lists.
 * KeysOfWindow gathers the Alt+letter access keys of menu titles, the menu items reached through
 * them as comma-joined paths, the shortcuts of menu and window actions, and the access keys of
 * buttons, buddied labels and group boxes. KeysListedOnPage takes the kbd texts inside the element
 * whose id is keys. Both lists are deduplicated and sorted, so KeyListDifferences can report keys
 * missing from the page and keys the page names that the window lacks.
 */
#include "key_list.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QUrl>
#include <QWidget>

namespace qel::accessibility {
namespace {

// The letter after the caption's single ampersand ("&&" is a literal one), upper-cased; empty
// when the caption has no access key.
QString AccessLetter(const QString& caption) {
    // The loop stops one short of the end, so a trailing lone ampersand gives no letter; "&&" is
    // skipped as a pair, so "Save && &Quit" gives Q.
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != '&')
            continue;
        if (caption[at + 1] == '&') {
            ++at;
            continue;
        }
        return caption.mid(at + 1, 1).toUpper();
    }
    return {};
}

void AddShortcuts(const QAction& action, QStringList& keys) {
    for (const QKeySequence& shortcut : action.shortcuts())
        if (!shortcut.isEmpty())
            keys << shortcut.toString(QKeySequence::NativeText);
}

// The items of a menu reached by the keys in path (empty when only the mouse or the arrows reach it).
void AddMenu(const QMenu& menu, const QString& path, QStringList& keys) {
    for (QAction* item : menu.actions()) {
        if (item->isSeparator())
            continue;
        const QString letter = AccessLetter(item->text());
        // A path grows only when both the parent path and this item's letter exist: "Alt+F" and
        // "&Open" give "Alt+F, O". An item without a letter passes an empty path to its submenu,
        // but its shortcuts are still added.
        const QString reached = path.isEmpty() || letter.isEmpty() ? QString() : path + ", " + letter;
        if (!reached.isEmpty())
            keys << reached;
        AddShortcuts(*item, keys);
        if (item->menu() != nullptr)
            AddMenu(*item->menu(), reached, keys);
    }
}

QString AltKey(const QString& letter) {
    return "Alt+" + letter;
}

}  // namespace

QStringList KeysOfWindow(const QWidget& window) {
    QStringList keys;
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* title : bar->actions()) {
            const QString letter = AccessLetter(title->text());
            if (!letter.isEmpty())
                keys << AltKey(letter);
            // A title without a letter passes an empty path, so none of its items is listed as a
            // key path.
            if (title->menu() != nullptr)
                AddMenu(*title->menu(), letter.isEmpty() ? QString() : AltKey(letter), keys);
        }
    }
    for (QAction* action : window.actions())
        AddShortcuts(*action, keys);
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Widgets whose top-level window is another one, such as child dialogs, are skipped.
        if (control->window() != &window)
            continue;
        QString caption;
        // A label counts only when it has a buddy, since only then does its ampersand work as an
        // access key.
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            caption = button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(control);
                 label != nullptr && label->buddy() != nullptr)
            caption = label->text();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(control))
            caption = frame->title();
        if (const QString letter = AccessLetter(caption); !letter.isEmpty())
            keys << AltKey(letter);
    }
    // Deduplicating and sorting lets both lists be compared as sets.
    keys.removeDuplicates();
    keys.sort();
    return keys;
}

QStringList KeysListedOnPage(const QString& html) {
    // The tag name is captured so that the span ends at the first closing tag of that name.
    const QRegularExpression start(R"(<(\w+)[^>]*\bid="keys"[^>]*>)");
    const QRegularExpressionMatch opened = start.match(html);
    if (!opened.hasMatch())
        return {};
    const qsizetype from = opened.capturedEnd();
    const qsizetype to = html.indexOf("</" + opened.captured(1) + ">", from);
    // Without a closing tag, the span runs to the end of the page.
    const QString listed = html.mid(from, to < 0 ? -1 : to - from);
    QStringList keys;
    const QRegularExpression key(R"(<kbd>([^<]*)</kbd>)");
    for (auto it = key.globalMatch(listed); it.hasNext();)
        keys << it.next().captured(1).replace("&amp;", "&").trimmed();
    keys.removeDuplicates();
    keys.sort();
    return keys;
}

QString BundledPageText(const QString& address) {
    // The address's path is looked up among Qt resources, so "qrc:/help/keys.html" opens
    // ":/help/keys.html"; a page that cannot be opened gives an empty text.
    QFile page(":" + QUrl(address).path());
    if (!page.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(page.readAll());
}

// Both checks use contains, so order does not matter; the result is empty when the lists agree,
// otherwise one or two parts joined by "; ".
QString KeyListDifferences(const QStringList& inWindow, const QStringList& listed) {
    QStringList missing;
    for (const QString& key : inWindow)
        if (!listed.contains(key))
            missing << key;
    QStringList stale;
    for (const QString& key : listed)
        if (!inWindow.contains(key))
            stale << key;
    QStringList said;
    if (!missing.isEmpty())
        said << "not on the page: " + missing.join(" | ");
    if (!stale.isEmpty())
        said << "on the page, not in the window: " + stale.join(" | ");
    return said.join("; ");
}

}  // namespace qel::accessibility
