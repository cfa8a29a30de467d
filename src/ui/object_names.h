// Object names of the controls: tests and style sheets find a control by its name, and a member of
// a row of like controls is named `name_index` ("lblStat_0", "txtThiefAdj_3").
#pragma once

#include <QString>

namespace qel::ui {

inline QString IndexedName(const char* name, int index) {
    return QString::fromLatin1(name) + '_' + QString::number(index);
}

}  // namespace qel::ui
