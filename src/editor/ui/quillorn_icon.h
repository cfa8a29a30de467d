// The icon of Quillorn's windows.
#pragma once

#include <QIcon>

namespace qel::quillorn {

QIcon QuillornIcon();

}  // namespace qel::quillorn
