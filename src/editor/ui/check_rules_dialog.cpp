/*
 * Shows the result of editor::CheckRules as a summary label above a list with one row per check
 * row, and keeps that result in check_ so that a selected row can be mapped back to its target.
 * Opening a row runs the race, class or modifiers dialog modally on the same EditorState. The
 * check then runs again so the list reflects any edits.
 */
#include "editor/ui/check_rules_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/ui/class_dialog.h"
#include "editor/ui/help_topics.h"
#include "editor/ui/modifiers_dialog.h"
#include "editor/ui/race_dialog.h"
#include "editor/ui/widget_kit.h"

namespace qel::quillorn {

CheckRulesDialog::CheckRulesDialog(editor::EditorState& state, ui::DialogService& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs) {
    MakeFixedDialog(*this, "dlgCheckRules", "Check rules", kHelpChecks, Qt::ApplicationModal);
    summary_ = MakeLabel(this, {}, "lblSummary");
    summary_->setWordWrap(true);
    problems_ = new SingleChoiceList(this, "lstProblems");
    // A problem reads whole: long rows wrap instead of running off to the right.
    problems_->setWordWrap(true);
    problems_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    problems_->setMinimumSize(760, 280);
    summary_->setBuddy(problems_);
    QPushButton* close = MakeButton(this, "&Close", "cmdClose");
    close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(problems_);
    layout->addLayout(buttons);
    ChainTabOrder({problems_, close});

    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(problems_, &QListWidget::itemDoubleClicked, this, [this] { OpenSelected(); });
    problems_->SetEnterAction([this] { OpenSelected(); });
    ShowCheck();
    FinishWindow(*this);
}

void CheckRulesDialog::ShowCheck() {
    // check_ is replaced whole, so the row numbers that TargetOfRow uses match the rows shown.
    check_ = editor::CheckRules(state_);
    summary_->setText(ToQt(check_.Summary));
    std::vector<std::string> rows;
    for (const editor::CheckRulesRow& row : check_.Rows)
        rows.push_back(row.Text);
    problems_->ShowNamesKeepingSelection(rows);
}

// The window of the problem's race or class, at its box; the list then shows the rules as that
// window left them.
void CheckRulesDialog::OpenSelected() {
    std::optional<editor::CheckTarget> target = editor::TargetOfRow(check_, problems_->SelectedRow());
    // When TargetOfRow gives nothing for the selected row, nothing opens and the check does not
    // run again.
    if (!target)
        return;
    using Window = editor::CheckTarget::Window;
    if (target->Opens == Window::Race) {
        RaceDialog dialog(state_, dialogs_, editor::DialogMode::Edit, target->Index, this);
        // FocusBox is called before the dialog runs, so the box gets focus once the dialog is
        // shown.
        dialog.FocusBox(target->Box);
        dialogs_.RunDialog(dialog);
    } else if (target->Opens == Window::Class) {
        ClassDialog dialog(state_, dialogs_, editor::DialogMode::Edit, target->Index, this);
        dialog.FocusBox(target->Box);
        dialogs_.RunDialog(dialog);
    } else {
        // Any other window kind opens the modifiers dialog, which takes no box.
        ModifiersDialog dialog(state_, dialogs_, this);
        dialogs_.RunDialog(dialog);
    }
    // Runs again after the window closes, whether it stored or was cancelled.
    ShowCheck();
}

}  // namespace qel::quillorn
