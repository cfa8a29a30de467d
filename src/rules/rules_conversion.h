// Moving a rules set between the generator's shape and the editor's shape.
#pragma once

#include "rules/editor_model.h"
#include "rules/model.h"

namespace qel {

// A race's allowed classes become the ascending list of their indices; the drawn per-class values
// are dropped. Figures the editor keeps in bytes are cut to their low byte, as storing them would.
EditorRules EditorRulesFrom(const GameSystem& rules);

// The rules as the generator would hold them after reading the file the editor writes: a race
// allows each class its list names (entries that name no class, which the generator's reader
// refuses, are left out); an ability selector outside a byte becomes 255, which the generator
// refuses as well. The drawn per-class values are zero.
GameSystem GameSystemFrom(const EditorRules& rules);

}  // namespace qel
