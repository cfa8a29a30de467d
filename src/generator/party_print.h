// What a printed party is made of, for Tolvenar's party window and qel party alike, so both lay a
// party out the same way: the overview page(s), then each member's sheet on a page of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "generator/character_file.h"
#include "rules/model.h"
#include "rules/result.h"
#include "sheet/character_sheet.h"

namespace qel::generator {

// The saved character as the generator shows it, and the figures drawn for its class when it was made.
Character CharacterOfSaved(const SavedCharacter& saved);
sheet::ClassFigures FiguresOfSaved(const SavedCharacter& saved);

// The rules a member was made under; the caller has checked every member against them.
using RulesOfMember = std::function<const GameSystem&(const SavedCharacter&)>;

// The HTML documents to paint one a page: the overview, headed by the first member's rules, and
// then every member's sheet as the HTML export writes it. A member whose sheet cannot be laid out
// is named by its place and name ("character 3 (Brom): ...").
Result<std::vector<std::string>> PartyPrintDocuments(const std::vector<SavedCharacter>& members,
                                                     const RulesOfMember& rulesOf);

}  // namespace qel::generator
