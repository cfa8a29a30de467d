/*
 * Gives a dialog the shared frame, caption, modality and help topic, and pins a finished window to
 * the size its contents need.
 */
#include "ui/dialog_frame.h"

#include <QLayout>

#include "ui/help_viewer.h"

namespace qel::ui {

void MakeFixedDialog(QDialog& dialog, const char* objectName, const QString& caption, int helpContext,
                     Qt::WindowModality modality) {
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(caption);
    // CustomizeWindowHint with only WindowTitleHint leaves a caption with no system menu, minimise
    // or maximise buttons.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setWindowModality(modality);
    SetHelpContext(&dialog, helpContext);
}

void FixSize(QWidget& window) {
    if (window.layout() != nullptr)
        window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.adjustSize();
    window.setFixedSize(window.sizeHint());
}

}  // namespace qel::ui
