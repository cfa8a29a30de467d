// The standard rules the generator carries, and the names and tables the editor starts from.
#pragma once

#include "rules/model.h"

namespace qel {

// Six races, sixteen classes, the standard names and both modifier tables.
GameSystem BuildBuiltInRules();

// Just the names, tables and selectors of the standard rules, with no races and no classes.
GameSystem BuildDefaultTerminologyAndTables();

}  // namespace qel
