#include "generator/ui/dialog_frame.h"

#include <QLayout>

#include "ui/help_viewer.h"

namespace qel::tolvenar {

void MakeFixedDialog(QDialog* dialog, const char* objectName, const QString& caption, int helpContext) {
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Modal to the main window only, so that the help window opened from a dialog stays usable.
    dialog->setWindowModality(Qt::WindowModal);
    ui::SetHelpContext(dialog, helpContext);
}

void FixSize(QDialog* dialog) {
    if (dialog->layout() != nullptr)
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
    dialog->adjustSize();
    dialog->setFixedSize(dialog->sizeHint());
}

}  // namespace qel::tolvenar
