// The Odds window's table as a model over the one odds table: each cell is worded when the view
// asks for it, so the largest rules (65,281 rows) cost no more than their rows. Sorting reorders
// a list of row numbers; the rows themselves stay in rules order.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "rules/odds_table.h"

namespace qel::quillorn {

class OddsModel : public QAbstractTableModel {
  public:
    OddsModel(std::vector<OddsRow> rows, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Names without regard to letter case, chances by their value (a sort by the words would put
    // "1 in 1,200" before "1 in 81"); equal rows keep their rules order. Column -1: rules order.
    void sort(int column, Qt::SortOrder order) override;

    // The odds row a view row shows.
    const OddsRow& RowAt(int viewRow) const;

  private:
    std::vector<OddsRow> rows_;
    std::vector<int> order_;  // view row -> row of rows_
};

}  // namespace qel::quillorn
