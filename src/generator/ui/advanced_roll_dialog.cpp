#include "generator/ui/advanced_roll_dialog.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "generator/advanced_roll_state.h"
#include "generator/ui/choice_list.h"
#include "generator/ui/help_topics.h"
#include "ui/dialog_frame.h"
#include "ui/object_names.h"
#include "ui/qt_text.h"

namespace qel::tolvenar {
namespace {

constexpr int kColumnWidth = 64;

ChoiceList* MakeDiceList(const QString& name, int rows, QWidget* parent) {
    auto* list = new ChoiceList(name, parent);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const int rowHeight = list->fontMetrics().height() + 2;
    list->setFixedSize(kColumnWidth, rows * rowHeight + 2 * list->frameWidth() + 2);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return list;
}

QLabel* MakeCentredLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void Fill(QListWidget* list, const std::vector<std::string>& values) {
    QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& value : values)
        list->addItem(ui::ToQt(value));
}

}  // namespace

AdvancedRollDialog::AdvancedRollDialog(generator::AdvancedRollState& roll, QWidget* parent)
    : QDialog(parent), roll_(roll), rollsFrame_(new QGroupBox(this)) {
    ui::MakeFixedDialog(*this, "frmAdvRoll", tr("Advanced ability score rolls"), kHelpAdvancedRolls, Qt::WindowModal);
    rollsFrame_->setObjectName("frmRolls");
    rollsFrame_->setTitle(ui::ToQt(roll_.FrameCaption()));
    auto* grid = new QGridLayout(rollsFrame_);
    auto* hint = new QLabel(tr("Press <Enter> when done, or <Esc> to cancel"), rollsFrame_);
    hint->setTextFormat(Qt::PlainText);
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
        totalLabels_[i]->setText(ui::ToQt(roll_.TotalLabel(i)));
        Fill(abilityLists_[i], roll_.Assigned(i));
        Fill(reserveLists_[i], roll_.Reserve(i));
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
    int code = 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        code = generator::kEnterKey;
    if (key == Qt::Key_Escape)
        code = generator::kEscKey;
    if (code == 0)
        return false;
    roll_.PressKey(code);
    if (roll_.Closed()) {
        if (code == generator::kEnterKey) {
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
