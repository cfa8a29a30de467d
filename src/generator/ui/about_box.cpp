/*
 * Builds a fixed, window-modal About dialog of centred, word-wrapped labels (name, version,
 * description, author) above two buttons. "What's New" opens that help topic by briefly switching
 * the dialog's help context. "Done" accepts, and Esc is swallowed.
 */
#include "generator/ui/about_box.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "generator/ui/help_key.h"
#include "generator/ui/help_topics.h"
#include "qel/version.h"
#include "ui/dialog_frame.h"
#include "ui/font_scale.h"
#include "ui/help_viewer.h"
#include "ui/plain_text_widgets.h"

namespace qel::tolvenar {
namespace {

// Each label is appended as it is made, so the order of the calls sets the top-to-bottom order of
// the box.
QLabel* AddCentredLabel(QVBoxLayout* layout, const QString& text, const char* name, QWidget* parent) {
    auto* label = ui::MakeLabel(parent, text, name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    ui::MakeFixedDialog(*this, "AboutBox", tr("About Tolvenar"), kHelpContents, Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);

    QLabel* title = AddCentredLabel(layout, tr("Tolvenar"), "Label1", this);
    QFont large = title->font();
    large.setPointSize(20);
    title->setFont(large);
    AddCentredLabel(layout, tr("Version %1").arg(QEL_VERSION), "Label2", this);
    // Plain text, so the ampersand shows as itself.
    QLabel* about = AddCentredLabel(
        layout, tr("Character generator for use with varius Dungeons & Dragons-based role-playing games"), "Label3",
        this);
    // A fixed width scaled to the font makes the description wrap into lines instead of widening
    // the box.
    about->setFixedWidth(ui::ScaledToFont(320, *about));
    AddCentredLabel(layout, tr("Written by the Qel developers") + "\n" + tr("qel@users.noreply.example.org"), "Label4",
                    this);

    auto* whatsNew = new QPushButton(tr("What's New"), this);
    whatsNew->setObjectName("cmdWhatsNew");
    // Done is never auto-default, so Enter presses What's New even while Done has the focus.
    whatsNew->setDefault(true);
    whatsNew->setAutoDefault(true);
    auto* done = new QPushButton(tr("Done"), this);
    done->setObjectName("Command1");
    done->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(whatsNew);
    buttons->addWidget(done);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(whatsNew, &QPushButton::clicked, this, &AboutBox::ShowWhatsNew);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    ui::FixSize(*this);
}

// Only "Done" closes the box; Esc does nothing here.
void AboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutBox::ShowWhatsNew() {
    // The context points at What's New only for the simulated help key, then goes back so a later
    // help press shows the contents again.
    ui::SetHelpContext(this, kHelpWhatsNew);
    PressHelpKey(this);
    ui::SetHelpContext(this, kHelpContents);
}

}  // namespace qel::tolvenar
