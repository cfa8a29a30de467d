// The engines hold their text as UTF-8 (rules files and exports are decoded from and encoded to
// Windows-1252 at the file boundary, in the rules library), so the windows convert UTF-8 only.
#pragma once

#include <QString>
#include <string>

namespace qel::ui {

inline QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

inline std::string FromQt(const QString& text) {
    return text.toStdString();
}

}  // namespace qel::ui
