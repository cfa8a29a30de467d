// Moving a rules set between the generator's shape and the editor's shape.
#pragma once

#include "rules/editor_model.h"
#include "rules/model.h"

namespace qel {

// A race's allowed classes become the ascending list of their indices; the drawn per-class values
// are dropped. Figures the editor keeps in bytes are cut to their low byte, as storing them would.
EditorRules EditorRulesFrom(const GameSystem& rules);

}  // namespace qel
