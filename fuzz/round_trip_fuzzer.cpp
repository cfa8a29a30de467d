// The editor's load, save and load again: whatever the editor reads it can save, and what it saved
// reads back equal and is saved the same way again.
#include "fuzz_check.h"
#include "rules/editor_reader.h"
#include "rules/rules_writer.h"

using qel::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto loaded = qel::ParseEditorRulesFile(qel::fuzz::AsText(data, size));
    if (!loaded)
        return 0;
    const qel::EditorRules& rules = loaded.Value().Rules;

    auto saved = qel::BuildRulesFile(rules);
    Require(saved.Ok(), "rules the editor read can be saved");
    auto reloaded = qel::ParseEditorRulesFile(saved.Value());
    Require(reloaded.Ok(), "saved rules read back");
    Require(reloaded.Value().Version == 2, "saved rules are version 2");
    Require(reloaded.Value().Rules == rules, "saved rules read back equal");

    auto savedAgain = qel::BuildRulesFile(reloaded.Value().Rules);
    Require(savedAgain.Ok() && savedAgain.Value() == saved.Value(), "saving is repeatable byte for byte");
    return 0;
}
