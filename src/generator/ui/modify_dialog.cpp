#include "generator/ui/modify_dialog.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "generator/display_settings.h"
#include "generator/ui/choice_list.h"
#include "generator/ui/dialog_frame.h"
#include "generator/ui/help_topics.h"
#include "generator/ui/list_rendering.h"
#include "generator/ui/platform_colours.h"
#include "generator/ui/widget_names.h"

namespace qel::tolvenar {
namespace {

QPushButton* MakeStepButton(const char* caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setFixedWidth(28);
    return button;
}

ChoiceList* MakeList(const char* name, QWidget* parent) {
    auto* list = new ChoiceList(name, parent);
    list->setFixedSize(150, 160);
    return list;
}

}  // namespace

ModifyDialog::ModifyDialog(generator::ModifyState& modify, QWidget* parent)
    : QDialog(parent),
      modify_(modify),
      lblPoints_(new QLabel(this)),
      lstRaces_(MakeList("lstRaces", this)),
      lstClasses_(MakeList("lstClasses", this)) {
    MakeFixedDialog(this, "frmModify", tr("Modify Character"), kHelpModify);
    auto* rows = new QVBoxLayout;
    for (int k = 0; k < kAbilityCount; ++k)
        AddAbilityRow(rows, k);
    lblPoints_->setObjectName("lblPoints");
    lblPoints_->setTextFormat(Qt::PlainText);
    rows->addWidget(lblPoints_);
    rows->addStretch();

    auto* racesLabel = new QLabel(tr("Possible &races"), this);
    racesLabel->setBuddy(lstRaces_);
    auto* classesLabel = new QLabel(tr("Possible &classes"), this);
    classesLabel->setBuddy(lstClasses_);
    auto* lists = new QGridLayout;
    lists->addWidget(racesLabel, 0, 0);
    lists->addWidget(lstRaces_, 1, 0);
    lists->addWidget(classesLabel, 0, 1);
    lists->addWidget(lstClasses_, 1, 1);

    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName("cmdCancel");
    cancel->setAutoDefault(false);
    auto* keep = new QPushButton(tr("&Keep"), this);
    keep->setObjectName("cmdKeep");
    keep->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(keep);

    auto* top = new QHBoxLayout;
    top->addLayout(rows);
    top->addSpacing(10);
    top->addLayout(lists);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(lstRaces_, &ChoiceList::Chosen, this, [this](int row) {
        modify_.ClickRace(row);
        Render();
    });
    connect(lstClasses_, &ChoiceList::Chosen, this, [this](int row) {
        modify_.ClickClass(row);
        Render();
    });
    connect(keep, &QPushButton::clicked, this, [this] {
        modify_.Keep();
        CloseIfDone();
    });
    connect(cancel, &QPushButton::clicked, this, &ModifyDialog::reject);
    ChainTabOrder({stepButtons_.back(), lstRaces_, lstClasses_, cancel, keep});
    // The scores are what the player changes first.
    stepButtons_.front()->setFocus();
    Render();
    FixSize(this);
}

void ModifyDialog::AddAbilityRow(QBoxLayout* rows, int ability) {
    auto* row = new QHBoxLayout;
    QPushButton* down = MakeStepButton("-", IndexedName("cmdDecAbility", ability), this);
    QPushButton* up = MakeStepButton("+", IndexedName("cmdIncAbility", ability), this);
    lblAbility_[ability] = new QLabel(this);
    lblAbility_[ability]->setObjectName(IndexedName("lblAbility", ability));
    lblAbility_[ability]->setTextFormat(Qt::PlainText);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    lblAbility_[ability]->setFont(fixed);
    lblAbility_[ability]->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(10, 'W')));
    // Row by row, "-" before "+", as the rows read.
    if (!stepButtons_.empty())
        QWidget::setTabOrder(stepButtons_.back(), down);
    QWidget::setTabOrder(down, up);
    stepButtons_.push_back(down);
    stepButtons_.push_back(up);
    row->addWidget(down);
    row->addWidget(lblAbility_[ability]);
    row->addWidget(up);
    rows->addLayout(row);
    connect(down, &QPushButton::clicked, this, [this, ability] {
        modify_.Decrease(ability);
        Render();
    });
    connect(up, &QPushButton::clicked, this, [this, ability] {
        modify_.Increase(ability);
        Render();
    });
}

void ModifyDialog::Render() {
    for (int k = 0; k < kAbilityCount; ++k)
        lblAbility_[k]->setText(QString::fromStdString(modify_.AbilityLabel(k)));
    lblPoints_->setText(QString::fromStdString(modify_.PointsText()));
    QColor colour = ResolveColour(generator::kButtonTextColour, palette());
    if (modify_.PointsTextColour() == generator::PointsColour::DarkGreen)
        colour = QColor(0, 128, 0);
    if (modify_.PointsTextColour() == generator::PointsColour::Red)
        colour = QColor(255, 0, 0);
    QPalette points = lblPoints_->palette();
    points.setColor(QPalette::WindowText, colour);
    lblPoints_->setPalette(points);
    FillListWidget(lstRaces_, modify_.Races());
    FillListWidget(lstClasses_, modify_.Classes());
}

void ModifyDialog::CloseIfDone() {
    if (modify_.Closed())
        accept();
}

// Esc, Cancel, or being closed from outside: the character goes back as it was.
void ModifyDialog::reject() {
    if (!modify_.Closed())
        modify_.Cancel();
    QDialog::reject();
}

}  // namespace qel::tolvenar
