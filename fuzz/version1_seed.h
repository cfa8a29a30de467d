// Version-1 rules files for the seed corpora; the suite itself only ever writes version 2.
#pragma once

#include <string>

#include "rules/editor_model.h"

namespace qel::fuzz {

// The rules in the version-1 layout: each race's six adjustment lines become the index of the
// first raised ability and the index of the first lowered one (6 when there is none).
std::string Version1Bytes(const EditorRules& rules);

}  // namespace qel::fuzz
