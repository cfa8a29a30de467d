/*
 * Checks a Qt window for screen-reader naming faults and colour-contrast faults, returning each as
 * a readable line instead of failing. NameFaults walks the accessible tree from the window once,
 * then checks each Tab-reachable control of that window against its exposed interface: role,
 * spoken name against the expected or visible caption, default-button state and, for single-column
 * views, their entries. ContrastFaults polishes each visible, enabled widget and measures the
 * colours its kind of control paints with against kTextContrast or kMarkContrast.
 */
#include "accessibility_checks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QWidget>
#include <cmath>

namespace qel::accessibility {

namespace {

// Turns a gamma-encoded channel in 0..1 into linear light: the dark end is a straight line, the
// rest a power curve of 2.4; 0.5, for example, gives about 0.214.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The widget whose background shows behind the control's text: the control itself when it fills
// its background, otherwise the nearest ancestor that does (the window always does).
QColor BackgroundBehind(const QWidget& control) {
    const QWidget* painter = &control;
    while (!painter->isWindow() && !painter->autoFillBackground())
        painter = painter->parentWidget();
    return painter->palette().color(painter->backgroundRole());
}

QString Describe(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString(widget.metaObject()->className()) : widget.objectName();
}

// Only visible, enabled widgets whose focus policy includes Tab focus count, so hidden or
// click-only controls are not required to carry a name.
bool ReachableByTab(const QWidget& widget) {
    return widget.isVisible() && widget.isEnabled() && (widget.focusPolicy() & Qt::TabFocus) != 0;
}

// Walks the accessible tree below the interface, collecting the widgets it exposes.
void CollectExposed(QAccessibleInterface* node, QHash<QWidget*, QAccessibleInterface*>& exposed, int depth) {
    // Bounds the recursion at 40 levels; the first interface met for a widget wins, so a widget
    // exposed again deeper in the tree keeps its outer node.
    if (node == nullptr || depth > 40)
        return;
    if (auto* widget = qobject_cast<QWidget*>(node->object()); widget != nullptr && !exposed.contains(widget))
        exposed.insert(widget, node);
    for (int i = 0; i < node->childCount(); ++i)
        CollectExposed(node->child(i), exposed, depth + 1);
}

// Only single-column views are checked, and the else-if chain reports at most one fault per view:
// entries not exposed at all, an empty list whose description does not say "empty", or a selection
// the table interface does not report.
void CheckListEntries(QAbstractItemView& view, QAccessibleInterface& node, QStringList& faults) {
    if (view.model() == nullptr || view.model()->columnCount() != 1)
        return;
    QAccessibleTableInterface* table = node.tableInterface();
    const int rows = view.model()->rowCount(view.rootIndex());
    if (table == nullptr || table->rowCount() != rows)
        faults << Describe(view) + QString(": exposes no entries of its %1").arg(rows);
    else if (rows == 0 && !node.text(QAccessible::Description).contains("empty", Qt::CaseInsensitive))
        faults << Describe(view) + ": takes the focus while empty and does not say so";
    else if (view.selectionModel() != nullptr && view.selectionModel()->hasSelection() &&
             table->selectedCellCount() == 0)
        faults << Describe(view) + ": does not expose its selected entry";
}

// What a screen reader speaks for the control. Qt names a drop-down list on Unix by its current entry
// and leaves its caption to the accessible name or to the label that labels it (AT-SPI reads those).
QString SpokenName(const QWidget& control, QAccessibleInterface& node) {
    if (node.role() != QAccessible::ComboBox)
        return node.text(QAccessible::Name);
    // An explicit accessible name wins; otherwise the first label related to the combo box gives
    // the caption, stripped as a visible caption is, and only then the interface's own name.
    if (!control.accessibleName().isEmpty())
        return control.accessibleName();
    for (const auto& [label, relation] : node.relations(QAccessible::Label))
        if (label != nullptr)
            return SpokenCaption(label->text(QAccessible::Name));
    return node.text(QAccessible::Name);
}

void CheckContrast(const QWidget& widget, const QColor& text, const QColor& background, double needed,
                   const QString& what, QStringList& faults) {
    const double ratio = ContrastRatio(text, background);
    // A fault line names both colours and the ratio to two decimals; grey #777777 on white, for
    // example, reaches only 4.48:1.
    if (ratio < needed)
        faults << Describe(widget) + QString(": %1 %2 on %3 reaches only %4:1")
                                         .arg(what, text.name(), background.name())
                                         .arg(ratio, 0, 'f', 2);
}

void CheckViewContrast(const QAbstractItemView& view, QStringList& faults) {
    const QPalette& palette = view.palette();
    // The three palette checks cover ordinary entries, selected entries, and the selection
    // highlight against the plain background, the last held to the mark threshold instead of the
    // text one.
    CheckContrast(view, palette.color(QPalette::Text), palette.color(QPalette::Base), kTextContrast, "entry text",
                  faults);
    CheckContrast(view, palette.color(QPalette::HighlightedText), palette.color(QPalette::Highlight), kTextContrast,
                  "selected entry text", faults);
    CheckContrast(view, palette.color(QPalette::Highlight), palette.color(QPalette::Base), kMarkContrast,
                  "selection and focus mark", faults);
    const QAbstractItemModel* model = view.model();
    for (int row = 0; model != nullptr && row < model->rowCount(view.rootIndex()); ++row)
        for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view.rootIndex());
            const QVariant foreground = index.data(Qt::ForegroundRole);
            const QVariant background = index.data(Qt::BackgroundRole);
            // Entries that set neither colour are covered by the palette checks above; an entry
            // that sets only one is measured against the palette's colour for the other.
            if (!foreground.isValid() && !background.isValid())
                continue;
            const QColor text =
                foreground.isValid() ? foreground.value<QBrush>().color() : palette.color(QPalette::Text);
            const QColor base =
                background.isValid() ? background.value<QBrush>().color() : palette.color(QPalette::Base);
            CheckContrast(view, text, base, kTextContrast, QString("text of entry %1").arg(row), faults);
        }
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The lighter luminance always goes on top, so argument order does not matter; the ratio runs
    // from 1 for equal colours to 21 for white on black, (1 + 0.05) / (0 + 0.05).
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QString SpokenCaption(const QString& caption) {
    QString spoken = caption;
    // A double ampersand stands for a literal one and a single one marks a shortcut, so "&&" is
    // parked on a placeholder while lone ampersands are dropped: "Salt && &Pepper:" reads "Salt &
    // Pepper" once the trailing colon goes too.
    spoken.replace("&&", "\x01").remove('&').replace('\x01', '&');
    spoken = spoken.trimmed();
    if (spoken.endsWith(':'))
        spoken.chop(1);
    return spoken.trimmed();
}

// Buttons and group boxes carry their own caption; any other control takes the text of a visible
// label in its window whose buddy it is, and with none of these the result is empty, which
// NameFaults reports as uncaptioned.
QString VisibleName(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return SpokenCaption(button->text());
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        return SpokenCaption(frame->title());
    for (const QLabel* label : control.window()->findChildren<QLabel*>())
        if (label->buddy() == &control && label->isVisible())
            return SpokenCaption(label->text());
    return {};
}

QStringList NameFaults(QWidget& window, const ExpectedNames& expected) {
    QStringList faults;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    if (root == nullptr)
        return {Describe(window) + ": not exposed to assistive technology"};
    if (const QAccessible::Role role = root->role();
        role != QAccessible::Window && role != QAccessible::Dialog && role != QAccessible::AlertMessage)
        faults << Describe(window) + QString(": exposed with the role %1, not as a window").arg(role);
    if (root->text(QAccessible::Name) != window.windowTitle())
        faults << Describe(window) + ": window named \"" + root->text(QAccessible::Name) + "\", titled \"" +
                      window.windowTitle() + "\"";
    QHash<QWidget*, QAccessibleInterface*> exposed;
    CollectExposed(root, exposed, 0);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Controls belonging to another top-level window are skipped here.
        if (!ReachableByTab(*control) || control->window() != &window)
            continue;
        QAccessibleInterface* node = exposed.value(control);
        if (node == nullptr) {
            faults << Describe(*control) + ": reachable by Tab but not exposed";
            continue;
        }
        // A name given for the control's object name overrides its visible caption.
        const QString wanted = expected.value(control->objectName(), VisibleName(*control));
        const QString name = SpokenName(*control, *node);
        if (node->role() == QAccessible::NoRole || node->role() == QAccessible::Client)
            faults << Describe(*control) + ": exposed without a role";
        if (wanted.isEmpty())
            faults << Describe(*control) + ": no caption names it (accessible name \"" + name + "\")";
        else if (name != wanted)
            faults << Describe(*control) + ": named \"" + name + "\", reads \"" + wanted + "\"";
        if (auto* button = qobject_cast<QPushButton*>(control);
            button != nullptr && button->isDefault() && !node->state().defaultButton)
            faults << Describe(*control) + ": default button not exposed as default";
        if (auto* view = qobject_cast<QAbstractItemView*>(control))
            CheckListEntries(*view, *node, faults);
    }
    return faults;
}

QStringList ContrastFaults(QWidget& window) {
    QStringList faults;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        // Polishing first applies the style's palette, so the colours read are the ones drawn.
        widget->ensurePolished();
        const QPalette& palette = widget->palette();
        // Each kind is measured on the roles it paints with: views per entry, line edits on Base,
        // push buttons and combo boxes on Button, and labels, check boxes, radio buttons and group
        // boxes against the background showing behind them. Widgets of other kinds are not
        // measured.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            CheckViewContrast(*view, faults);
        else if (qobject_cast<QLineEdit*>(widget) != nullptr)
            CheckContrast(*widget, palette.color(QPalette::Text), palette.color(QPalette::Base), kTextContrast,
                          "typed text", faults);
        else if (qobject_cast<QPushButton*>(widget) != nullptr || qobject_cast<QComboBox*>(widget) != nullptr)
            CheckContrast(*widget, palette.color(QPalette::ButtonText), palette.color(QPalette::Button), kTextContrast,
                          "caption", faults);
        else if (qobject_cast<QLabel*>(widget) != nullptr || qobject_cast<QCheckBox*>(widget) != nullptr ||
                 qobject_cast<QRadioButton*>(widget) != nullptr || qobject_cast<QGroupBox*>(widget) != nullptr)
            CheckContrast(*widget, palette.color(widget->foregroundRole()), BackgroundBehind(*widget), kTextContrast,
                          "text", faults);
    }
    return faults;
}

}  // namespace qel::accessibility
