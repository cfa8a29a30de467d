// The names a screen reader speaks for Tolvenar's controls: what a sighted player reads beside a
// control, without the access key's ampersand and the colon that ends a caption.
#pragma once

#include <QString>

class QWidget;

namespace qel::tolvenar {

// "&Name:" as it is spoken: "Name"; "&&" stands for a literal ampersand.
QString SpokenCaption(const QString& caption);

// A caption that has no access key (every ampersand shows), as it is spoken: trimmed, without the
// colon at its end.
QString SpokenText(const QString& caption);

// Every control a label is the buddy of, and that has no name of its own, is named by the label's
// caption as spoken. Called once a window's controls are built.
void NameControlsByTheirLabels(QWidget& window);

}  // namespace qel::tolvenar
