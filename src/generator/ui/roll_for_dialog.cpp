/*
 * Shows two side-by-side lists, races and classes, with Cancel, Done and a line of odds below. The
 * dialog keeps no choice of its own: each click in a list goes to the RollForState, and Render
 * then redraws both lists, the Done button's enablement and the odds from that state. Done tells
 * the state before accepting. Every other way out goes through reject, which cancels the state
 * unless it is already closed.
 */
#include "generator/ui/roll_for_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "generator/odds_line.h"
#include "generator/ui/choice_list.h"
#include "generator/ui/help_topics.h"
#include "generator/ui/list_rendering.h"
#include "ui/announcements.h"
#include "ui/dialog_frame.h"
#include "ui/font_scale.h"
#include "ui/plain_text_widgets.h"
#include "ui/qt_text.h"
#include "ui/tab_order.h"

namespace qel::tolvenar {

RollForDialog::RollForDialog(generator::RollForState& choice, QWidget* parent)
    : QDialog(parent),
      choice_(choice),
      raceList_(new ChoiceList("lstForRace", this)),
      classList_(new ChoiceList("lstForClass", this)),
      doneButton_(new QPushButton(tr("&Done"), this)),
      oddsLabel_(ui::MakeLabel(this, {}, "lblOdds")) {
    ui::MakeFixedDialog(*this, "dlgRollFor", tr("Roll for specific outcome"), kHelpRollFor, Qt::WindowModal);
    // The lists stand side by side without captions: races on the left, classes on the right.
    raceList_->setAccessibleName(tr("Races"));
    classList_->setAccessibleName(tr("Classes"));
    for (QWidget* list : {static_cast<QWidget*>(raceList_), static_cast<QWidget*>(classList_)})
        list->setFixedSize(ui::ScaledToFont(150, *list), ui::ScaledToFont(200, *list));
    oddsLabel_->setWordWrap(true);
    // Room for two lines is kept even when the odds fit on one.
    oddsLabel_->setMinimumHeight(2 * oddsLabel_->fontMetrics().lineSpacing());

    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName("cmdCancel");
    doneButton_->setObjectName("cmdDone");
    doneButton_->setDefault(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cancel);
    buttons->addWidget(doneButton_);
    buttons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(raceList_, 0, 0);
    layout->addWidget(classList_, 0, 1);
    layout->addLayout(buttons, 0, 2);
    layout->addWidget(oddsLabel_, 1, 0, 1, 3);

    // Render refills both lists, not only the one clicked, because it redraws everything from the
    // state.
    connect(raceList_, &ChoiceList::Chosen, this, [this](int row) {
        choice_.ClickRace(row);
        Render();
    });
    connect(classList_, &ChoiceList::Chosen, this, [this](int row) {
        choice_.ClickClass(row);
        Render();
    });
    // Done is told to the state before accept, and accept does not pass through reject.
    connect(doneButton_, &QPushButton::clicked, this, [this] {
        choice_.Done();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &RollForDialog::reject);
    ui::ChainTabOrder({raceList_, classList_, cancel, doneButton_});
    raceList_->setFocus();
    // Render fills the lists and the odds before FixSize, so the fixed size is measured with them
    // in place.
    Render();
    ui::FixSize(*this);
}

void RollForDialog::Render() {
    FillListWidget(raceList_, choice_.Races());
    FillListWidget(classList_, choice_.Classes());
    doneButton_->setEnabled(choice_.DoneEnabled());
    oddsLabel_->setText(ui::ToQt(generator::RollForOddsLine(choice_.Rules(), choice_.Races(), choice_.Classes())));
    // The odds follow each choice in the lists, where the keyboard stays: they are read out.
    ui::AnnounceName(*oddsLabel_, oddsLabel_->text());
}

// Esc, Cancel, or being closed from outside: back to Method I.
void RollForDialog::reject() {
    // Cancel runs only while the state is still open; QDialog::reject is called either way, so the
    // dialog always closes.
    if (!choice_.Closed())
        choice_.Cancel();
    QDialog::reject();
}

}  // namespace qel::tolvenar
