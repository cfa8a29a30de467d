/*
 * Builds the window-modal dialog in which the rolled ability scores are raised and lowered one
 * point at a time, beside the points line and the races and classes those scores allow. Every
 * control sends its click to the shared ModifyState and then calls Render, which rereads every
 * label, spoken name, the points colour and both lists from that state, so the widgets keep no
 * copy of the scores. The constructor has to add the ability rows before it chains the tab order
 * and sets focus, because both read stepButtons_. Keep closes the dialog only once the state
 * reports itself closed; every other way out goes through reject, which cancels the changes.
 */
#include "generator/ui/modify_dialog.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "generator/display_settings.h"
#include "generator/ui/choice_list.h"
#include "generator/ui/help_topics.h"
#include "generator/ui/list_rendering.h"
#include "generator/ui/platform_colours.h"
#include "generator/ui/spoken_names.h"
#include "ui/announcements.h"
#include "ui/dialog_frame.h"
#include "ui/font_scale.h"
#include "ui/object_names.h"
#include "ui/plain_text_widgets.h"
#include "ui/qt_text.h"
#include "ui/readable_colours.h"
#include "ui/tab_order.h"

namespace qel::tolvenar {
namespace {

// autoDefault is off so that a focused step button never becomes the dialog's default, and Enter
// still reaches Keep instead of stepping a score.
QPushButton* MakeStepButton(const char* caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setFixedWidth(ui::ScaledToFont(28, *button));
    return button;
}

// The size is fixed and scaled to the font, so the layout does not shift when Render refills the
// list with longer or shorter entries.
ChoiceList* MakeList(const char* name, QWidget* parent) {
    auto* list = new ChoiceList(name, parent);
    list->setFixedSize(ui::ScaledToFont(150, *list), ui::ScaledToFont(160, *list));
    return list;
}

}  // namespace

ModifyDialog::ModifyDialog(generator::ModifyState& modify, QWidget* parent)
    : QDialog(parent),
      modify_(modify),
      pointsLabel_(ui::MakeLabel(this, {}, "lblPoints")),
      pointsStateLabel_(ui::MakeLabel(this, {}, "lblPointsState")),
      raceList_(MakeList("lstRaces", this)),
      classList_(MakeList("lstClasses", this)) {
    ui::MakeFixedDialog(*this, "frmModify", tr("Modify Character"), kHelpModify, Qt::WindowModal);
    auto* rows = new QVBoxLayout;
    // Each row pushes its "-" and then its "+" onto stepButtons_, so row k's buttons end up at 2k
    // and 2k+1, which Render relies on.
    for (int k = 0; k < kAbilityCount; ++k)
        AddAbilityRow(rows, k);
    // The colour of the points says whether they are spent; the words beside them say it too.
    auto* points = new QHBoxLayout;
    points->addWidget(pointsLabel_);
    points->addWidget(pointsStateLabel_);
    points->addStretch();
    rows->addLayout(points);
    rows->addStretch();

    auto* racesLabel = new QLabel(tr("Possible &races"), this);
    // The buddies let the &r and &c mnemonics move focus straight into the lists.
    racesLabel->setBuddy(raceList_);
    auto* classesLabel = new QLabel(tr("Possible &classes"), this);
    classesLabel->setBuddy(classList_);
    auto* lists = new QGridLayout;
    lists->addWidget(racesLabel, 0, 0);
    lists->addWidget(raceList_, 1, 0);
    lists->addWidget(classesLabel, 0, 1);
    lists->addWidget(classList_, 1, 1);

    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName("cmdCancel");
    cancel->setAutoDefault(false);
    auto* keep = new QPushButton(tr("&Keep"), this);
    keep->setObjectName("cmdKeep");
    // Keep is the only default button, so Enter anywhere in the dialog keeps the changes.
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

    // The state receives the row index of the choice, and everything is then redrawn from it.
    connect(raceList_, &ChoiceList::Chosen, this, [this](int row) {
        modify_.ClickRace(row);
        Render();
    });
    connect(classList_, &ChoiceList::Chosen, this, [this](int row) {
        modify_.ClickClass(row);
        Render();
    });
    // After Keep the dialog closes only if ModifyState reports itself closed; otherwise it stays
    // open on the same state.
    connect(keep, &QPushButton::clicked, this, [this] {
        modify_.Keep();
        CloseIfDone();
    });
    // Cancel goes through the overridden reject, so the state is cancelled exactly as it is for
    // Esc.
    connect(cancel, &QPushButton::clicked, this, &ModifyDialog::reject);
    // AddAbilityRow has already chained the step buttons among themselves; this continues from the
    // last "+" to the lists and the buttons. back() and front() need at least one ability row.
    ui::ChainTabOrder({stepButtons_.back(), raceList_, classList_, cancel, keep});
    // The scores are what the player changes first.
    stepButtons_.front()->setFocus();
    // Render fills the labels with real text before the controls are named and the size is fixed.
    Render();
    NameControlsByTheirLabels(*this);
    ui::FixSize(*this);
}

void ModifyDialog::AddAbilityRow(QBoxLayout* rows, int ability) {
    auto* row = new QHBoxLayout;
    QPushButton* down = MakeStepButton("-", ui::IndexedName("cmdDecAbility", ability), this);
    QPushButton* up = MakeStepButton("+", ui::IndexedName("cmdIncAbility", ability), this);
    abilityLabels_[ability] = ui::MakeLabel(this, {}, ui::IndexedName("lblAbility", ability));
    // The fixed-pitch font with room for ten "W" characters keeps the row the same width as the
    // score text changes.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    abilityLabels_[ability]->setFont(fixed);
    abilityLabels_[ability]->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(10, 'W')));
    // Row by row, "-" before "+", as the rows read.
    if (!stepButtons_.empty())
        QWidget::setTabOrder(stepButtons_.back(), down);
    QWidget::setTabOrder(down, up);
    stepButtons_.push_back(down);
    stepButtons_.push_back(up);
    row->addWidget(down);
    row->addWidget(abilityLabels_[ability]);
    row->addWidget(up);
    rows->addLayout(row);
    // ability is captured by value, so each button keeps its own row's index after the loop in the
    // constructor moves on.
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
    for (int k = 0; k < kAbilityCount; ++k) {
        abilityLabels_[k]->setText(ui::ToQt(modify_.AbilityLabel(k)));
        ui::AnnounceName(*abilityLabels_[k], ui::ToQt(modify_.SpokenAbility(k)));
        // The buttons read "-" and "+"; what they change is said after.
        const std::size_t row = 2 * static_cast<std::size_t>(k);
        // For k = 2 this gives buttons 4 ("-", described with false) and 5 ("+", described with
        // true).
        ui::AnnounceDescription(*stepButtons_[row], ui::ToQt(modify_.StepDescription(k, false)));
        ui::AnnounceDescription(*stepButtons_[row + 1], ui::ToQt(modify_.StepDescription(k, true)));
    }
    pointsLabel_->setText(ui::ToQt(modify_.PointsText()));
    // The state words go in parentheses beside the points so that the state is shown in words as
    // well as in colour.
    pointsStateLabel_->setText("(" + ui::ToQt(modify_.PointsState()) + ")");
    // The points line is spoken whole, with its state; the words beside it need not be read again.
    ui::AnnounceName(*pointsLabel_, ui::ToQt(modify_.SpokenPoints()));
    // The colour is chosen after the text because both come from the same current state.
    ColourPoints();
    // Both lists are refilled on every render, because any click may change what the scores allow.
    FillListWidget(raceList_, modify_.Races());
    FillListWidget(classList_, modify_.Classes());
}

// Dark green and red, each shaded until it reads on the window's background (pure red reaches only
// 3.5:1 and dark green 4.47:1 on a light grey, less on dark ones).
void ModifyDialog::ColourPoints() {
    const QColor background = palette().color(QPalette::Window);
    // Every other state keeps the resolved button text colour, read from the current palette each
    // time so that a theme change is followed.
    QColor colour = ResolveColour(generator::kButtonTextColour, palette());
    if (modify_.PointsTextColour() == generator::PointsColour::DarkGreen)
        colour = ui::ReadableShade(QColor(0, 128, 0), background);
    if (modify_.PointsTextColour() == generator::PointsColour::Red)
        colour = ui::WarningRed(background);
    // Only the points label's own palette changes; the state words beside it keep the ordinary
    // text colour.
    QPalette points = pointsLabel_->palette();
    points.setColor(QPalette::WindowText, colour);
    pointsLabel_->setPalette(points);
}

void ModifyDialog::changeEvent(QEvent* event) {
    // A palette change, such as a theme switch, shades the colour again against the new
    // background. The null check stops the handler from touching the label before it exists.
    if (event->type() == QEvent::PaletteChange && pointsLabel_ != nullptr)
        ColourPoints();
    QDialog::changeEvent(event);
}

void ModifyDialog::CloseIfDone() {
    if (modify_.Closed())
        accept();
}

// Esc, Cancel, or being closed from outside: the character goes back as it was.
void ModifyDialog::reject() {
    // A state that has already closed is not cancelled a second time.
    if (!modify_.Closed())
        modify_.Cancel();
    QDialog::reject();
}

}  // namespace qel::tolvenar
