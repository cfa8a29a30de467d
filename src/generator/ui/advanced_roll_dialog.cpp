#include "generator/ui/advanced_roll_dialog.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "generator/advanced_roll_state.h"
#include "generator/ui/choice_list.h"
#include "generator/ui/help_topics.h"
#include "ui/announcements.h"
#include "ui/dialog_frame.h"
#include "ui/object_names.h"
#include "ui/plain_text_widgets.h"
#include "ui/qt_text.h"

namespace qel::tolvenar {
namespace {

// Wide enough for a die total beside the scroll bar that a full list shows, so a value is never
// under it; each row whole, so the last one shown is never cut.
ChoiceList* MakeDiceList(const QString& name, int rows, QWidget* parent) {
    auto* list = new ChoiceList(name, parent);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setUniformItemSizes(true);
    list->addItem(QStringLiteral(" 18"));
    const int rowHeight = list->sizeHintForRow(0);
    const int valueWidth = list->sizeHintForColumn(0);
    list->clear();
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const int frame = 2 * list->frameWidth();
    list->setFixedSize(valueWidth + scrollBar + frame + 8, rows * rowHeight + frame);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

QLabel* MakeCentredLabel(const QString& name, QWidget* parent) {
    auto* label = ui::MakeLabel(parent, {}, name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A list without values is no Tab stop: there is nothing in it to see or to choose. A die is
// spoken as its value ("12", not the padded " 12") and described by where it is ("Str reserve,
// 2 of 6"), since several lists hold the same values side by side.
void Fill(QListWidget* list, const std::vector<std::string>& values) {
    QSignalBlocker quiet(list);
    list->clear();
    const int count = static_cast<int>(values.size());
    for (int row = 0; row < count; ++row) {
        auto* die = new QListWidgetItem(ui::ToQt(values[static_cast<std::size_t>(row)]), list);
        die->setData(Qt::AccessibleTextRole, die->text().trimmed());
        die->setData(Qt::AccessibleDescriptionRole,
                     AdvancedRollDialog::tr("%1, %2 of %3").arg(list->accessibleName()).arg(row + 1).arg(count));
    }
    list->setFocusPolicy(values.empty() ? Qt::NoFocus : Qt::StrongFocus);
}

}  // namespace

AdvancedRollDialog::AdvancedRollDialog(generator::AdvancedRollState& roll, QWidget* parent)
    : QDialog(parent), roll_(roll), rollsFrame_(new QGroupBox(this)) {
    ui::MakeFixedDialog(*this, "frmAdvRoll", tr("Advanced ability score rolls"), kHelpAdvancedRolls, Qt::WindowModal);
    rollsFrame_->setObjectName("frmRolls");
    rollsFrame_->setTitle(ui::ToQt(roll_.FrameCaption()));
    auto* grid = new QGridLayout(rollsFrame_);
    auto* hint = ui::MakeLabel(rollsFrame_, tr("Press <Enter> when done, or <Esc> to cancel"));
    grid->addWidget(hint, 0, 0, 1, kAbilityCount);
    for (int i = 0; i < kAbilityCount; ++i) {
        abilityLabels_[i] = MakeCentredLabel(ui::IndexedName("lblAbility", i), rollsFrame_);
        totalLabels_[i] = MakeCentredLabel(ui::IndexedName("lblTotal", i), rollsFrame_);
        abilityLists_[i] = MakeDiceList(ui::IndexedName("lstAbility", i), 3, rollsFrame_);
        reserveLists_[i] = MakeDiceList(ui::IndexedName("lstReserve", i), 12, rollsFrame_);
        grid->addWidget(abilityLabels_[i], 1, i);
        grid->addWidget(totalLabels_[i], 2, i);
        grid->addWidget(abilityLists_[i], 3, i);
        grid->addWidget(reserveLists_[i], 4, i);
        for (ChoiceList* list : {abilityLists_[i], reserveLists_[i]}) {
            list->installEventFilter(this);
            // A click moves the die at once; the arrows only move the highlight.
            connect(list, &QListWidget::itemClicked, this,
                    [this, list](QListWidgetItem* item) { ClickValue(list, list->row(item)); });
        }
    }
    // Column by column, as each ability's name heads its own lists.
    for (int i = 0; i < kAbilityCount; ++i) {
        if (i > 0)
            QWidget::setTabOrder(reserveLists_[i - 1], abilityLists_[i]);
        QWidget::setTabOrder(abilityLists_[i], reserveLists_[i]);
    }
    // The dice to place are waiting in the reserve.
    reserveLists_[0]->setFocus();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rollsFrame_);
    Render();
    ui::FixSize(*this);
}

void AdvancedRollDialog::Render() {
    for (int i = 0; i < kAbilityCount; ++i) {
        abilityLabels_[i]->setText(ui::ToQt(roll_.AbilityLabel(i)));
        // Each column is headed by its ability: its lists are spoken as that ability's dice.
        // Renamed only when the name changes: each renaming is announced.
        ui::AnnounceName(*abilityLists_[i], abilityLabels_[i]->text() + tr(" dice"));
        ui::AnnounceName(*reserveLists_[i], abilityLabels_[i]->text() + tr(" reserve"));
        totalLabels_[i]->setText(ui::ToQt(roll_.TotalLabel(i)));
        Fill(abilityLists_[i], roll_.Assigned(i));
        abilityLists_[i]->scrollToBottom();  // Method VI: the die added last is in sight
        Fill(reserveLists_[i], roll_.Reserve(i));
    }
    KeepFocusOnValues();
}

// A list emptied by the last move gives the keyboard to the nearest list that still holds values,
// from its own column on, the reserve first; its first value gets the keyboard frame.
void AdvancedRollDialog::KeepFocusOnValues() {
    auto* focused = qobject_cast<QListWidget*>(focusWidget());
    if (focused == nullptr || focused->count() > 0)
        return;
    int start = 0;
    for (int i = 0; i < kAbilityCount; ++i)
        if (focused == abilityLists_[i] || focused == reserveLists_[i])
            start = i;
    for (int step = 0; step < kAbilityCount; ++step) {
        const int column = (start + step) % kAbilityCount;
        for (QListWidget* list : std::array<QListWidget*, 2>{reserveLists_[column], abilityLists_[column]}) {
            if (list->count() == 0)
                continue;
            list->setFocus(Qt::OtherFocusReason);
            if (list->currentRow() < 0) {
                QSignalBlocker quiet(list);
                list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
            }
            return;
        }
    }
}

void AdvancedRollDialog::ClickValue(QListWidget* list, int row) {
    for (int i = 0; i < kAbilityCount; ++i) {
        if (list == reserveLists_[i])
            roll_.ClickReserve(i, row);
        if (list == abilityLists_[i])
            roll_.ClickAssigned(i, row);
    }
    Render();
}

// Space acts on the highlighted value as a click would; the highlight stays in place, so the
// player can go on from the keyboard.
bool AdvancedRollDialog::PressSpace(QListWidget* list) {
    if (list == nullptr)
        return false;
    const int row = list->currentRow();
    if (row >= 0) {
        ClickValue(list, row);
        if (list->count() > 0) {
            QSignalBlocker quiet(list);
            list->setCurrentRow(std::min(row, list->count() - 1));
        }
    }
    return true;
}

// Enter and Esc go to the roll; it closes itself when it is done.
bool AdvancedRollDialog::PressKey(int key) {
    std::optional<generator::RollKey> rollKey;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        rollKey = generator::RollKey::Enter;
    if (key == Qt::Key_Escape)
        rollKey = generator::RollKey::Esc;
    if (!rollKey)
        return false;
    roll_.PressKey(*rollKey);
    if (roll_.Closed()) {
        if (*rollKey == generator::RollKey::Enter) {
            accept();
        } else {
            reject();
        }
    }
    return true;
}

void AdvancedRollDialog::keyPressEvent(QKeyEvent* event) {
    if (!PressKey(event->key()))
        QDialog::keyPressEvent(event);
}

bool AdvancedRollDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (PressKey(key->key()))
        return true;
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier)
        return PressSpace(qobject_cast<QListWidget*>(watched));
    return QDialog::eventFilter(watched, event);
}

}  // namespace qel::tolvenar
