/*
 * Builds the dark and high-contrast palettes and runs a readability check under each scheme in
 * turn. FaultsInEveryScheme sets each palette application-wide, calls the check, and prefixes what
 * it reports with the scheme's name, e.g. "dark: " before a fault. It then puts back the palette
 * captured at the start.
 */
#include "test_palettes.h"

#include <QApplication>
#include <QColor>

namespace qel::accessibility {

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    dark.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Highlight, QColor(0x4d, 0x9d, 0xf0));
    dark.setColor(QPalette::HighlightedText, QColor(0x00, 0x00, 0x00));
    dark.setColor(QPalette::ToolTipBase, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::ToolTipText, QColor(0xe8, 0xe8, 0xe8));
    return dark;
}

QPalette HighContrastPalette() {
    // The two-colour constructor gives window text and window, and derives the other roles from
    // them; the lines below override those that must stay strictly black, white or cyan.
    QPalette high(Qt::white, Qt::black);
    high.setColor(QPalette::Text, Qt::white);
    high.setColor(QPalette::Base, Qt::black);
    high.setColor(QPalette::ButtonText, Qt::white);
    high.setColor(QPalette::Button, Qt::black);
    high.setColor(QPalette::Highlight, QColor(0x00, 0xff, 0xff));
    high.setColor(QPalette::HighlightedText, Qt::black);
    return high;
}

std::vector<std::pair<QString, QPalette>> SchemesToCheck() {
    // "default" is read when this is called, so it is whatever palette the application has at that
    // moment.
    return {{"default", QApplication::palette()}, {"dark", DarkPalette()}, {"high contrast", HighContrastPalette()}};
}

QStringList FaultsInEveryScheme(const std::function<QStringList()>& faults) {
    const QPalette original = QApplication::palette();
    QStringList found;
    for (const auto& [scheme, palette] : SchemesToCheck()) {
        // faults runs after each switch, so it must read colours from the widgets at call time to
        // see the scheme.
        QApplication::setPalette(palette);
        for (const QString& fault : faults())
            found << scheme + ": " + fault;
    }
    QApplication::setPalette(original);
    return found;
}

}  // namespace qel::accessibility
