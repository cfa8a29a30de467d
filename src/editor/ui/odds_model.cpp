/*
 * A flat table model over a fixed list of odds rows. rows_ never changes. order_ maps each view
 * row to an index into rows_, and sorting permutes only order_. sort announces a layout change,
 * moves every persistent index from its old view row to the row's new place, and then ends the
 * layout change, so selections and the current row keep their rows.
 */
#include "editor/ui/odds_model.h"

#include <algorithm>
#include <numeric>

#include "editor/ui/widget_kit.h"
#include "rules/chance_text.h"

namespace qel::quillorn {
namespace {

enum Column { kRace, kClass, kChance, kColumns };

// The names of one column, case-folded once for the whole sort rather than once a comparison.
std::vector<QString> FoldedNames(const std::vector<OddsRow>& rows, int column) {
    std::vector<QString> keys;
    keys.reserve(rows.size());
    for (const OddsRow& row : rows)
        keys.push_back(ToQt(column == kRace ? row.RaceName : row.ClassName).toCaseFolded());
    return keys;
}

}  // namespace

OddsModel::OddsModel(std::vector<OddsRow> rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::move(rows)), order_(rows_.size()) {
    // At the start view row i shows rows_[i], which is rules order.
    std::iota(order_.begin(), order_.end(), 0);
}

int OddsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children, so only the root has rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int OddsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

const OddsRow& OddsModel::RowAt(int viewRow) const {
    // Both lookups use at, so a view row outside the table throws instead of reading past the end.
    return rows_.at(static_cast<std::size_t>(order_.at(static_cast<std::size_t>(viewRow))));
}

QVariant OddsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const OddsRow& row = RowAt(index.row());
    switch (index.column()) {
        case kRace:
            return ToQt(row.RaceName);
        case kClass:
            return ToQt(row.ClassName);
        default:
            // Every column other than race and class shows the chance as formatted text.
            return ToQt(FormatChance(row.Chance.Probability()));
    }
}

QVariant OddsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
        case kRace:
            return tr("Race");
        case kClass:
            return tr("Class");
        default:
            return tr("Chance per roll");
    }
}

void OddsModel::sort(int column, Qt::SortOrder order) {
    // Qt needs this signal before the persistent indexes are read or moved.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> rowsBefore;
    // Records the row of rows_ behind each persistent index before order_ changes.
    for (const QModelIndex& index : before)
        rowsBefore.push_back(order_.at(static_cast<std::size_t>(index.row())));
    // Going back to identity first means stable_sort breaks ties in rules order, and any other
    // column, such as -1, leaves plain rules order.
    std::iota(order_.begin(), order_.end(), 0);
    const bool descending = order == Qt::DescendingOrder;
    if (column == kChance) {
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            const double pa = rows_[static_cast<std::size_t>(a)].Chance.Probability();
            const double pb = rows_[static_cast<std::size_t>(b)].Chance.Probability();
            // Swapping the operands, rather than reversing the result, keeps ties in rules order.
            // Chances 0.1, 0.3, 0.1 sorted descending give order_ 1, 0, 2.
            return descending ? pb < pa : pa < pb;
        });
    } else if (column == kRace || column == kClass) {
        // The keys are indexed by row in rows_, which is what the comparator receives. QString's <
        // compares UTF-16 code units.
        const std::vector<QString> keys = FoldedNames(rows_, column);
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            const QString& ka = keys[static_cast<std::size_t>(a)];
            const QString& kb = keys[static_cast<std::size_t>(b)];
            return descending ? kb < ka : ka < kb;
        });
    }
    // Selections and the current row follow their rows to the new places.
    std::vector<int> placeOf(order_.size());
    // placeOf is the inverse of order_. For order_ 2, 0, 1, placeOf is 1, 2, 0, because row 0 now
    // sits at view row 1.
    for (std::size_t viewRow = 0; viewRow < order_.size(); ++viewRow)
        placeOf[static_cast<std::size_t>(order_[viewRow])] = static_cast<int>(viewRow);
    QModelIndexList after;
    for (std::size_t i = 0; i < rowsBefore.size(); ++i)
        after.push_back(index(placeOf[static_cast<std::size_t>(rowsBefore[i])], before[static_cast<int>(i)].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace qel::quillorn
