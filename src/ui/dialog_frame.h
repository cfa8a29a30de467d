// The frame every dialog of both programs shares: a fixed border, a caption and no control box,
// minimise or maximise buttons, so that a dialog closes only through its own buttons; plus the help
// topic F1 opens.
#pragma once

#include <QDialog>
#include <QString>

namespace qel::ui {

// Tolvenar's dialogs block only their owner (Qt::WindowModal), so that the help window opened
// from a dialog stays usable; Quillorn's block the whole program (Qt::ApplicationModal).
void MakeFixedDialog(QDialog& dialog, const char* objectName, const QString& caption, int helpContext,
                     Qt::WindowModality modality);

// Called once the layout is complete: the window keeps the size its contents need.
void FixSize(QWidget& window);

}  // namespace qel::ui
