// The largest rules set the editor can hold: 255 races, each allowing all 255 classes.
#pragma once

#include <string>

#include "rules/editor_model.h"

namespace qel::bench {

// Every field holds a typical value, so the file reads like a real one, only bigger.
EditorRules MaximalRules();

// The rules above as the bytes of a version-2 rules file.
std::string MaximalRulesFile();

}  // namespace qel::bench
