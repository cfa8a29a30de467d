// dlgOdds: how likely one Method I roll gives each race, and each race with each class it allows,
// for the rules being edited. A table the user can sort by any column and copy as text.
#pragma once

#include <QDialog>
#include <QStandardItemModel>
#include <QTableView>
#include <vector>

#include "rules/editor_model.h"
#include "rules/odds_table.h"

namespace qel::quillorn {

class OddsDialog : public QDialog {
  public:
    OddsDialog(const EditorRules& rules, QWidget* parent);

    // The rows as the table shows them now (in its sort order), as text with tabs: the selected
    // rows, or every row when none is selected.
    QString TextToCopy() const;

  private:
    void FillTable();
    // Ctrl+C and Copy: what TextToCopy gives.
    void CopyToClipboard() const;

    std::vector<OddsRow> rows_;
    QStandardItemModel* model_ = nullptr;
    QTableView* table_ = nullptr;
};

}  // namespace qel::quillorn
