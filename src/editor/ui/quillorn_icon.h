// The icon of Quillorn's windows.
#pragma once

#include <QIcon>

namespace qel::editor::ui {

QIcon QuillornIcon();

}  // namespace qel::editor::ui
