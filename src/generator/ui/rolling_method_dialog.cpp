/*
 * Lets the player mark one rolling method and tick whether to revert after each roll, with the
 * marked method's description beside the radio buttons. Every click goes to the
 * RollingMethodState, and Render sets the radio buttons, the description and the checkbox back
 * from that state. OK calls the state's Ok before accepting. Cancel, Esc or a close from outside
 * go through reject, which cancels the state if it is still open.
 */
#include "generator/ui/rolling_method_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "generator/ui/help_topics.h"
#include "ui/dialog_frame.h"
#include "ui/object_names.h"
#include "ui/plain_text_widgets.h"
#include "ui/qt_text.h"
#include "ui/tab_order.h"

namespace qel::tolvenar {

RollingMethodDialog::RollingMethodDialog(generator::RollingMethodState& choice, QWidget* parent)
    : QDialog(parent),
      choice_(choice),
      methodLabel_(ui::MakeLabel(this, {}, "lblMethod")),
      revertRollBox_(new QCheckBox(this)) {
    ui::MakeFixedDialog(*this, "dlgRollingMethod", tr("Rolling method"), kHelpRollingMethods, Qt::WindowModal);
    auto* options = new QVBoxLayout;
    // One radio button per method index from 0 to kMethodCount-1; each lambda captures its index
    // so a click reports which method it was.
    for (int method = 0; method < generator::kMethodCount; ++method) {
        methodButtons_[method] = new QRadioButton(tr(generator::MethodCaption(method)), this);
        methodButtons_[method]->setObjectName(ui::IndexedName("radMethod", method));
        options->addWidget(methodButtons_[method]);
        connect(methodButtons_[method], &QRadioButton::clicked, this, [this, method] {
            choice_.ClickOption(method);
            Render();
        });
    }
    methodLabel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    methodLabel_->setAlignment(Qt::AlignCenter);
    methodLabel_->setWordWrap(true);
    methodLabel_->setMargin(6);
    // As tall as the longest description needs at this width and font, so none is ever cut.
    const int width = std::max(260, methodLabel_->fontMetrics().averageCharWidth() * 36);
    int height = 150;
    for (int method = 0; method < generator::kMethodCount; ++method) {
        methodLabel_->setText(QString::fromUtf8(generator::MethodDescription(method)));
        height = std::max(height, methodLabel_->heightForWidth(width));
    }
    methodLabel_->setFixedSize(width, height);

    revertRollBox_->setObjectName("chkRevertRoll");
    revertRollBox_->setText(tr("Revert to Method I after each roll"));
    connect(revertRollBox_, &QCheckBox::toggled, this, [this](bool ticked) { choice_.SetRevert(ticked); });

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
    layout->addWidget(methodLabel_, 0, 1);
    layout->addWidget(revertRollBox_, 1, 0, 1, 2);
    layout->addLayout(buttons, 2, 0, 1, 2);
    // Only the last radio button is chained, so the others keep their default order ahead of it.
    ui::ChainTabOrder({methodButtons_.back(), revertRollBox_, ok, cancel});
    Render();
    // The player starts from the method in force.
    if (choice_.Marked() >= 0)
        methodButtons_[choice_.Marked()]->setFocus();
    ui::FixSize(*this);
}

void RollingMethodDialog::Render() {
    for (int method = 0; method < generator::kMethodCount; ++method)
        methodButtons_[method]->setChecked(method == choice_.Marked());
    methodLabel_->setText(ui::ToQt(choice_.Description()));
    // The blocker stops setChecked from firing toggled, which would call SetRevert back into the
    // state while the value is only being shown.
    QSignalBlocker quiet(revertRollBox_);
    revertRollBox_->setChecked(choice_.RevertTicked());
}

// Esc, Cancel, or being closed from outside: nothing changes.
void RollingMethodDialog::reject() {
    if (!choice_.Closed())
        choice_.Cancel();
    QDialog::reject();
}

}  // namespace qel::tolvenar
