// "Print..." and "Save as PDF..." on the Exports menu: the character's sheet as the HTML export
// shows it, on paper or in a PDF file. Neither is an export format: the chosen format, the export
// folder and the settings stay as they are.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "sheet/printable_sheet.h"

class QMenu;

namespace qel::tolvenar {

class MainWindow;

class PrintActions : public QObject {
    Q_OBJECT

  public:
    // Adds both items to the end of the menu; nameText reads the name box as typed.
    PrintActions(QMenu& menu, MainWindow& window, std::function<QString()> nameText);

    void Print();
    void SaveAsPdf();

  private:
    // The sheet to lay out, or nothing once the reason has been shown.
    std::optional<sheet::PrintableSheet> Prepare(const std::string& title);
    void Tell(const Message& message);

    MainWindow& window_;
    std::function<QString()> nameText_;
};

}  // namespace qel::tolvenar
