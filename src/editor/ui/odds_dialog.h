// dlgOdds: how likely one Method I roll gives each race, and each race with each class it allows,
// for the rules being edited. A table the user can sort by any column and copy as text.
#pragma once

#include <QDialog>
#include <QTableView>

#include "editor/ui/odds_model.h"
#include "rules/editor_model.h"

namespace qel::quillorn {

class OddsDialog : public QDialog {
  public:
    OddsDialog(const EditorRules& rules, QWidget* parent);

  private:
    // The rows as the table shows them now (in its sort order), as text with tabs: the selected
    // rows, or every row when none is selected.
    QString TextToCopy() const;

    // Ctrl+C and Copy: what TextToCopy gives.
    void CopyToClipboard() const;

    OddsModel* model_ = nullptr;
    QTableView* table_ = nullptr;
};

}  // namespace qel::quillorn
