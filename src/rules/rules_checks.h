// Everything wrong with a rules set as the editor holds it: what would make the generator refuse
// the file the editor writes, then the warnings. The refusals are the generator's own, judged on
// the rules converted to the generator's shape, so that the editor and the generator agree.
#pragma once

#include <vector>

#include "rules/editor_model.h"
#include "rules/result.h"
#include "rules/rules_problem.h"

namespace qel {

// What stops the editor's Save, then why the generator's reader would refuse the file Save would
// write (the reader qel check runs), each as a line of that file (0: no line): the save check's
// sentences ("You need at least 1 class."), or the writer's reason the rules do not fit a file, or
// the reader's refusal ("a race block follows, but the class count is 0"). A class line naming no
// class, which the reader also refuses, is left to the refusals below, which name every race.
std::vector<Problem> SaveAndReadProblems(const EditorRules& rules);

// Refusals first (in the order the generator meets them), then warnings.
std::vector<RulesProblem> CheckEditorRules(const EditorRules& rules);

// Only the refusals.
std::vector<RulesProblem> EditorRulesRefusals(const EditorRules& rules);

// The refusals that lie in one race or one class alone (not problems of the whole set, which a
// set under construction often has).
std::vector<RulesProblem> RefusalsOf(const EditorRules& rules, const RulesPlace& place);

}  // namespace qel
