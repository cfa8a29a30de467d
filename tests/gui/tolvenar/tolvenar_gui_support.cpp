#include "tolvenar_gui_support.h"

#include <QFile>

namespace qel::tolvenar::test {

void QueuedRandom::QueueScores(std::initializer_list<int> totals) {
    for (int total : totals)
        for (int face : {total / 3, (total + 1) / 3, (total + 2) / 3})
            queue.push_back((face - 0.5) / 6);
}

Tolvenar::Tolvenar() : previousFolder_(QDir::currentPath()) {
    QDir::setCurrent(folder_.path());
    window_ = std::make_unique<GenerateWindow>(random, clock, dialogs);
}

Tolvenar::~Tolvenar() {
    window_.reset();
    QDir::setCurrent(previousFolder_);
}

void Tolvenar::Start() {
    window_->StartUp();
    window_->show();
}

void Tolvenar::WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(FilePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the test file " + name.toStdString());
}

void ClickItem(const QObject& window, const QString& listName, int row) {
    QListWidget* list = Find<QListWidget>(window, listName);
    QListWidgetItem* item = list->item(row);
    if (item == nullptr)
        throw std::runtime_error("no row " + std::to_string(row) + " in " + listName.toStdString());
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

QStringList Items(const QObject& window, const QString& listName) {
    QStringList items;
    QListWidget* list = Find<QListWidget>(window, listName);
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

int SelectedRow(const QObject& window, const QString& listName) {
    QList<QListWidgetItem*> selected = Find<QListWidget>(window, listName)->selectedItems();
    return selected.isEmpty() ? -1 : Find<QListWidget>(window, listName)->row(selected.first());
}

int RowOf(const QObject& window, const QString& listName, const QString& text) {
    return static_cast<int>(Items(window, listName).indexOf(text));
}

Message LastMessage(const ui::ScriptedDialogService& dialogs) {
    return dialogs.Messages().empty() ? Message{} : dialogs.Messages().back();
}

}  // namespace qel::tolvenar::test
