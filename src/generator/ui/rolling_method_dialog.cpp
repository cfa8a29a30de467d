#include "generator/ui/rolling_method_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "generator/ui/dialog_frame.h"
#include "generator/ui/help_topics.h"
#include "generator/ui/widget_names.h"

namespace qel::tolvenar {

RollingMethodDialog::RollingMethodDialog(generator::RollingMethodState& choice, QWidget* parent)
    : QDialog(parent), choice_(choice), lblMethod_(new QLabel(this)), chkRevertRoll_(new QCheckBox(this)) {
    MakeFixedDialog(this, "dlgRollingMethod", tr("Rolling method"), kHelpRollingMethods);
    auto* options = new QVBoxLayout;
    for (int method = 0; method < generator::kMethodCount; ++method) {
        radMethod_[method] = new QRadioButton(tr(generator::MethodCaption(method)), this);
        radMethod_[method]->setObjectName(IndexedName("radMethod", method));
        options->addWidget(radMethod_[method]);
        connect(radMethod_[method], &QRadioButton::clicked, this, [this, method] {
            choice_.ClickOption(method);
            Render();
        });
    }
    lblMethod_->setObjectName("lblMethod");
    lblMethod_->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblMethod_->setAlignment(Qt::AlignCenter);
    lblMethod_->setWordWrap(true);
    lblMethod_->setTextFormat(Qt::PlainText);
    lblMethod_->setMargin(6);
    lblMethod_->setFixedSize(260, 150);

    chkRevertRoll_->setObjectName("chkRevertRoll");
    chkRevertRoll_->setText(tr("Revert to Method I after each roll"));
    connect(chkRevertRoll_, &QCheckBox::toggled, this, [this](bool ticked) { choice_.SetRevert(ticked); });

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("cmdCancel");
    connect(ok, &QPushButton::clicked, this, [this] {
        choice_.Ok();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &RollingMethodDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QGridLayout(this);
    layout->addLayout(options, 0, 0);
    layout->addWidget(lblMethod_, 0, 1);
    layout->addWidget(chkRevertRoll_, 1, 0, 1, 2);
    layout->addLayout(buttons, 2, 0, 1, 2);
    ChainTabOrder({radMethod_.back(), chkRevertRoll_, ok, cancel});
    Render();
    // The player starts from the method in force.
    if (choice_.Marked() >= 0)
        radMethod_[choice_.Marked()]->setFocus();
    FixSize(this);
}

void RollingMethodDialog::Render() {
    for (int method = 0; method < generator::kMethodCount; ++method)
        radMethod_[method]->setChecked(method == choice_.Marked());
    lblMethod_->setText(QString::fromStdString(choice_.Description()));
    QSignalBlocker quiet(chkRevertRoll_);
    chkRevertRoll_->setChecked(choice_.RevertTicked());
}

// Esc, Cancel, or being closed from outside: nothing changes.
void RollingMethodDialog::reject() {
    if (!choice_.Closed())
        choice_.Cancel();
    QDialog::reject();
}

}  // namespace qel::tolvenar
