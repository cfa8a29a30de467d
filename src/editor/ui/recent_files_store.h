// Where Quillorn keeps its recent files: the desktop's settings (QSettings), never a rules file.
#pragma once

#include "editor/recent_files.h"

class QSettings;

namespace qel::quillorn {

// Without settings the list starts empty and is not kept.
editor::RecentFiles LoadRecentFiles(QSettings* settings);
void StoreRecentFiles(QSettings* settings, const editor::RecentFiles& recent);

}  // namespace qel::quillorn
