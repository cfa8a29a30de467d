// Object names of Tolvenar's controls: a member of a control array is named `name_index`.
#pragma once

#include <QString>

namespace qel::tolvenar {

inline QString IndexedName(const char* name, int index) {
    return QString::fromLatin1(name) + '_' + QString::number(index);
}

}  // namespace qel::tolvenar
