/*
 * Builds the Colours dialog: swatches painted on the dialog itself, measured in twips, beside
 * target radio buttons, a bold check box, a preview, a contrast verdict and four buttons. Each
 * control writes into the shared ColoursState and then calls RefreshPreview, which reads the
 * working settings back into every control and sample. Apply and Done act through the state.
 * Cancel, Esc and closing the window all go through reject.
 */
#include "generator/ui/colours_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "generator/ui/help_topics.h"
#include "generator/ui/platform_colours.h"
#include "generator/ui/swatch_column.h"
#include "generator/ui/twips.h"
#include "ui/announcements.h"
#include "ui/dialog_frame.h"
#include "ui/object_names.h"
#include "ui/plain_text_widgets.h"
#include "ui/qt_text.h"
#include "ui/readable_colours.h"
#include "ui/tab_order.h"

namespace qel::tolvenar {
namespace {

// The bottom edge of the last swatch in twips: the top plus one pitch per swatch.
constexpr int kPaletteBottomTwips = generator::kSwatchTop + generator::kSwatchPitch * generator::kSwatchCount;

QPushButton* AddButton(QVBoxLayout* column, const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    column->addWidget(button);
    return button;
}

}  // namespace

ColoursDialog::ColoursDialog(generator::ColoursState& choice, QWidget* parent)
    : QDialog(parent),
      choice_(choice),
      boldBox_(new QCheckBox(this)),
      scoreSample_(ui::MakeLabel(this, {})),
      textSample_(ui::MakeLabel(this, {})) {
    ui::MakeFixedDialog(*this, "dlgColours", tr("Colours"), kHelpColours, Qt::WindowModal);
    // Twips become pixels at the swatch DPI, so the spacer below reserves exactly the area in
    // which the swatches are painted.
    const double dpi = SwatchDpi(this);
    auto* layout = new QHBoxLayout(this);
    // The swatch column is painted on the dialog itself, so its presses reach the dialog; the layout
    // only keeps its place free.
    layout->addItem(new QSpacerItem(TwipsToPixels(generator::kSwatchLeft + generator::kSwatchWidth, dpi),
                                    TwipsToPixels(kPaletteBottomTwips, dpi), QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout->addWidget(BuildControls(), 0, Qt::AlignTop);
    // Made after BuildControls, because the tab chain below needs its buttons; the radio and
    // Default lambdas use swatches_ only when clicked.
    swatches_ = new SwatchColumn(choice_, this);
    connect(swatches_, &SwatchColumn::Picked, this, &ColoursDialog::RefreshPreview);
    ui::ChainTabOrder({swatches_, colourButtons_[generator::kBackgroundTarget], colourButtons_[generator::kScoreTarget],
                       colourButtons_[generator::kTextTarget], boldBox_, defaultButton_, applyButton_, cancelButton_,
                       doneButton_});
    // Picking a colour is what the dialog is for.
    swatches_->setFocus();
    RefreshPreview();
    ui::FixSize(*this);
}

QWidget* ColoursDialog::BuildControls() {
    auto* controls = new QWidget(this);
    auto* column = new QVBoxLayout(controls);
    const char* const captions[] = {"Background", "Other text", "Ability scores"};
    for (int target : {generator::kBackgroundTarget, generator::kScoreTarget, generator::kTextTarget}) {
        colourButtons_[target] = new QRadioButton(tr(captions[target]), controls);
        colourButtons_[target]->setObjectName(ui::IndexedName("radColour", target));
        column->addWidget(colourButtons_[target]);
        connect(colourButtons_[target], &QRadioButton::clicked, this, [this, target] {
            choice_.ChooseTarget(target);
            swatches_->FollowTarget();
            RefreshPreview();
        });
    }
    boldBox_->setObjectName("chkBold");
    boldBox_->setText(tr("BOLD labels"));
    column->addWidget(boldBox_);
    // Connected to clicked, not toggled, so the setChecked calls in RefreshPreview do not feed
    // back into the state.
    connect(boldBox_, &QCheckBox::clicked, this, [this](bool ticked) {
        choice_.SetBold(ticked);
        RefreshPreview();
    });

    auto* preview = new QGroupBox(tr("Preview"), controls);
    auto* samples = new QVBoxLayout(preview);
    scoreSample_->setObjectName("lblScoreSample");
    scoreSample_->setText(" Ability Score");
    QFont bold = scoreSample_->font();
    bold.setBold(true);
    scoreSample_->setFont(bold);
    textSample_->setObjectName("lblTextSample");
    textSample_->setText("  Text");
    for (QLabel* sample : {scoreSample_, textSample_}) {
        sample->setAutoFillBackground(true);
        // Each sample is at least as wide as the score caption in its own font plus a margin, so
        // the two coloured bands look alike.
        sample->setMinimumWidth(sample->fontMetrics().horizontalAdvance(" Ability Score ") + 12);
        samples->addWidget(sample);
    }
    column->addWidget(preview);
    contrast_ = ui::MakeLabel(controls, {});
    contrast_->setObjectName("lblContrast");
    contrast_->setWordWrap(true);
    // As wide as the preview, so that the words wrap instead of widening the dialog.
    contrast_->setMaximumWidth(preview->sizeHint().width() * 2);
    column->addWidget(contrast_);

    defaultButton_ = AddButton(column, tr("&Default"), "cmdDefault", controls);
    applyButton_ = AddButton(column, tr("&Apply"), "cmdApply", controls);
    cancelButton_ = AddButton(column, tr("&Cancel"), "cmdCancel", controls);
    doneButton_ = AddButton(column, tr("Done"), "cmdDone", controls);
    connect(defaultButton_, &QPushButton::clicked, this, [this] {
        choice_.Default();
        swatches_->FollowTarget();
        RefreshPreview();
        // Back to the colours, where Enter presses Done as it does everywhere in the dialog.
        swatches_->setFocus(Qt::OtherFocusReason);
    });
    // Apply only updates the state; the dialog stays open and the preview already shows the
    // working colours.
    connect(applyButton_, &QPushButton::clicked, this, [this] { choice_.Apply(); });
    connect(cancelButton_, &QPushButton::clicked, this, &ColoursDialog::reject);
    // AddButton makes every other button non-auto-default, so Enter presses Done whichever control
    // has the focus.
    doneButton_->setDefault(true);
    connect(doneButton_, &QPushButton::clicked, this, [this] {
        // The state is told first and then the dialog closes; accept does not pass through reject,
        // so Cancel is not sent.
        choice_.Done();
        accept();
    });
    return controls;
}

void ColoursDialog::RefreshPreview() {
    const generator::DisplaySettings& working = choice_.Working();
    // The radio buttons are set from the state's target on each refresh, so every path that
    // changes the target is shown the same way.
    for (int target = 0; target < 3; ++target)
        colourButtons_[target]->setChecked(target == choice_.Target());
    boldBox_->setChecked(working.BoldLabels);
    // Each stored colour is resolved against the dialog's palette before it is used.
    const QColor back = ResolveColour(working.BackColour, palette());
    QPalette scores = scoreSample_->palette();
    scores.setColor(QPalette::Window, back);
    scores.setColor(QPalette::WindowText, ResolveColour(working.ScoreColour, palette()));
    scoreSample_->setPalette(scores);
    QPalette text = textSample_->palette();
    text.setColor(QPalette::Window, back);
    text.setColor(QPalette::WindowText, ResolveColour(working.TextColour, palette()));
    textSample_->setPalette(text);
    QFont font = textSample_->font();
    font.setBold(working.BoldLabels);
    textSample_->setFont(font);
    // Contrast is measured on the colours actually placed in the sample palettes.
    ShowContrast(back, scores.color(QPalette::WindowText), text.color(QPalette::WindowText));
    if (swatches_ != nullptr)
        swatches_->update();
}

void ColoursDialog::ShowContrast(const QColor& back, const QColor& scores, const QColor& text) {
    const generator::ContrastVerdict verdict =
        generator::JudgeContrast(ui::ContrastRatio(text, back), ui::ContrastRatio(scores, back));
    const QString said = ui::ToQt(verdict.Text);
    // An unchanged verdict is skipped, so a screen reader hears the new name, and any alert, only
    // when the verdict's text changes.
    if (said == contrast_->text())
        return;
    contrast_->setText(said);
    ui::ColourLabelText(*contrast_, verdict.Warning);
    ui::AnnounceName(*contrast_, said);
    if (verdict.Warning)
        ui::AnnounceAlert(*contrast_);
}

// Presses beside the swatch column, on the dialog's own surface, are measured the same way.
void ColoursDialog::mousePressEvent(QMouseEvent* event) {
    const double dpi = SwatchDpi(this);
    const QPointF at = event->position();
    // The pixel position is turned back into twips, the same unit as kSwatchTop and kSwatchPitch,
    // before the state is given the press.
    choice_.Press(PixelsToTwips(at.x(), dpi), PixelsToTwips(at.y(), dpi));
    swatches_->FollowTarget();
    RefreshPreview();
    // Accepted so that the press is not passed on to the parent widget.
    event->accept();
}

// The reverse of mousePressEvent: a point in twips becomes a pixel point at the same DPI.
QPoint ColoursDialog::TwipsToPoint(double x, double y) const {
    const double dpi = SwatchDpi(this);
    return QPoint(TwipsToPixels(x, dpi), TwipsToPixels(y, dpi));
}

// Esc, Cancel, or being closed from outside: what was applied stays.
void ColoursDialog::reject() {
    // Cancel is sent only while the state is still open, so closing a choice that has already
    // ended does not cancel it.
    if (!choice_.Closed())
        choice_.Cancel();
    QDialog::reject();
}

}  // namespace qel::tolvenar
