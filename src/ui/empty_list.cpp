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
    const auto describe = [&list] { Describe(list); };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &list, describe);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, &list, describe);
    QObject::connect(model, &QAbstractItemModel::modelReset, &list, describe);
    Describe(list);
}

}  // namespace qel::ui
