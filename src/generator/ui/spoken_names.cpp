#include "generator/ui/spoken_names.h"

#include <QLabel>
#include <QWidget>

namespace qel::tolvenar {

QString SpokenText(const QString& caption) {
    QString spoken = caption.trimmed();
    if (spoken.endsWith(':'))
        spoken.chop(1);
    return spoken.trimmed();
}

QString SpokenCaption(const QString& caption) {
    QString spoken = caption;
    spoken.replace(QStringLiteral("&&"), QChar(1)).remove('&').replace(QChar(1), '&');
    return SpokenText(spoken);
}

void NameControlsByTheirLabels(QWidget& window) {
    // Qt names a line edit by its label with the colon kept, and a list not at all.
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() != nullptr && label->buddy()->accessibleName().isEmpty())
            label->buddy()->setAccessibleName(SpokenCaption(label->text()));
}

}  // namespace qel::tolvenar
