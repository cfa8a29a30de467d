#include "ui/single_choice_list.h"

#include <QKeyEvent>
#include <QPainter>

namespace qel::ui {
namespace {

// Wide enough to be seen beside a selected entry's highlight.
constexpr int kFocusMarkWidth = 2;

bool IsArrow(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

bool JumpsTheHighlight(int key) {
    return key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

}  // namespace

SingleChoiceList::SingleChoiceList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int SingleChoiceList::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QItemSelectionModel::SelectionFlags SingleChoiceList::selectionCommand(const QModelIndex& index,
                                                                       const QEvent* event) const {
    QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

// The view itself would move the highlight first and choose the entry it lands on, skipping the
// highlighted one, or choose nothing at all where it cannot move (Down in a list of one).
void SingleChoiceList::keyPressEvent(QKeyEvent* event) {
    const bool nothingChosen = SelectedRow() < 0 && count() > 0;
    if (nothingChosen && IsArrow(event->key())) {
        setCurrentRow(currentRow() >= 0 ? currentRow() : 0);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
    if (nothingChosen && JumpsTheHighlight(event->key()) && SelectedRow() < 0 && currentRow() >= 0)
        setCurrentRow(currentRow());
}

// Drawn over the entries, since the style marks only the highlighted entry, and only after Tab.
void SingleChoiceList::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), kFocusMarkWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int inset = kFocusMarkWidth / 2;
    painter.drawRect(viewport()->rect().adjusted(inset, inset, -inset, -inset));
}

void SingleChoiceList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    viewport()->update();
}

void SingleChoiceList::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

}  // namespace qel::ui
