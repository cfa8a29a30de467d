// The largest rules set the editor can hold: 255 races, each allowing all 255 classes.
#pragma once

#include <string>

#include "rules/editor_model.h"

namespace qel::bench {

// Every field holds a typical value, so the file reads like a real one, only bigger.
EditorRules MaximalRules();

// The rules above as the bytes of a version-2 rules file.
std::string MaximalRulesFile();

// The worst file the readers take: the rules above with every name (of the set, the abilities,
// thief skills, saving throws, races and classes) at the longest a file holds (kLongestName), and
// something to warn of in nearly every block: every race but the first accepts no roll, and no
// race lists the odd classes.
EditorRules WorstLegalRules();
std::string WorstLegalRulesFile();

}  // namespace qel::bench
