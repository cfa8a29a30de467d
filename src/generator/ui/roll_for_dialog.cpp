#include "generator/ui/roll_for_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "generator/odds_line.h"
#include "generator/session.h"
#include "generator/ui/choice_list.h"
#include "generator/ui/dialog_frame.h"
#include "generator/ui/help_topics.h"
#include "generator/ui/list_rendering.h"

namespace qel::tolvenar {

RollForDialog::RollForDialog(generator::RollForState& choice, const generator::GeneratorSession& session,
                             QWidget* parent)
    : QDialog(parent),
      choice_(choice),
      session_(session),
      lstForRace_(new ChoiceList("lstForRace", this)),
      lstForClass_(new ChoiceList("lstForClass", this)),
      cmdDone_(new QPushButton(tr("&Done"), this)),
      lblOdds_(new QLabel(this)) {
    MakeFixedDialog(this, "dlgRollFor", tr("Roll for specific outcome"), kHelpRollFor);
    lstForRace_->setFixedSize(150, 200);
    lstForClass_->setFixedSize(150, 200);
    lblOdds_->setObjectName("lblOdds");
    lblOdds_->setTextFormat(Qt::PlainText);
    lblOdds_->setWordWrap(true);
    lblOdds_->setMinimumHeight(2 * lblOdds_->fontMetrics().lineSpacing());

    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName("cmdCancel");
    cmdDone_->setObjectName("cmdDone");
    cmdDone_->setDefault(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cancel);
    buttons->addWidget(cmdDone_);
    buttons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(lstForRace_, 0, 0);
    layout->addWidget(lstForClass_, 0, 1);
    layout->addLayout(buttons, 0, 2);
    layout->addWidget(lblOdds_, 1, 0, 1, 3);

    connect(lstForRace_, &ChoiceList::Chosen, this, [this](int row) {
        choice_.ClickRace(row);
        Render();
    });
    connect(lstForClass_, &ChoiceList::Chosen, this, [this](int row) {
        choice_.ClickClass(row);
        Render();
    });
    connect(cmdDone_, &QPushButton::clicked, this, [this] {
        choice_.Done();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &RollForDialog::reject);
    ChainTabOrder({lstForRace_, lstForClass_, cancel, cmdDone_});
    lstForRace_->setFocus();
    Render();
    FixSize(this);
}

void RollForDialog::Render() {
    FillListWidget(lstForRace_, choice_.Races());
    FillListWidget(lstForClass_, choice_.Classes());
    cmdDone_->setEnabled(choice_.DoneEnabled());
    lblOdds_->setText(
        QString::fromStdString(generator::RollForOddsLine(session_.ActiveRules(), choice_.Races(), choice_.Classes())));
}

// Esc, Cancel, or being closed from outside: back to Method I.
void RollForDialog::reject() {
    if (!choice_.Closed())
        choice_.Cancel();
    QDialog::reject();
}

}  // namespace qel::tolvenar
