#include "ui/empty_list.h"

#include <QListWidget>

namespace qel::ui {
namespace {

void Describe(QListWidget& list) {
    const QString description = list.count() == 0 ? QListWidget::tr(kEmptyListDescription) : QString();
    if (list.accessibleDescription() != description)
        list.setAccessibleDescription(description);
}

}  // namespace

void SayWhenEmpty(QListWidget& list) {
    QAbstractItemModel* model = list.model();
    // Looked at once the refill is over: a list emptied and filled again in one go (every reroll
    // does it) would otherwise be announced as empty and then as not.
    const auto describe = [&list] { Describe(list); };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &list, describe, Qt::QueuedConnection);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, &list, describe, Qt::QueuedConnection);
    QObject::connect(model, &QAbstractItemModel::modelReset, &list, describe, Qt::QueuedConnection);
    Describe(list);
}

}  // namespace qel::ui
