// Moving a rules set between the generator's shape and the editor's shape.
#pragma once

#include "rules/editor_model.h"
#include "rules/model.h"

namespace qel {

// A race's allowed classes become the ascending list of their indices; the drawn per-class values
// are dropped. Figures the editor keeps in bytes are cut to their low byte, as storing them would.
EditorRules EditorRulesFrom(const GameSystem& rules);

// The rules as the generator holds them once the editor's rules are saved and read back: a race's
// class list becomes one flag per class (repeats count once; an index naming no class is left
// out), and the byte figures widen. The generator's drawn values start at zero.
GameSystem GameSystemFrom(const EditorRules& rules);

}  // namespace qel
