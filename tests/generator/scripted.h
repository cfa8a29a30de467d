// Scripted stand-ins for the window (and, from the shared test library, for the random source and
// the clock), so that every roll of a test is known in advance.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fakes.h"
#include "generator/host.h"
#include "rules/editor_model.h"

namespace qel::generator::test {

using fakes::ScriptedClock;
using fakes::ScriptedRandom;

// Records every message and answers from a queue (Ok / Yes when it runs dry); dialogs are driven
// by the test through the callbacks.
class ScriptedHost final : public GeneratorHost {
  public:
    MessageAnswer ShowMessage(const Message& message) override {
        Shown.push_back(message);
        if (Answers.empty())
            return message.Buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
        MessageAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    void RunAdvancedRoll(AdvancedRollState& roll) override { Call(OnAdvancedRoll, roll); }
    void RunModify(ModifyState& modify) override { Call(OnModify, modify); }
    void RunRollingMethod(RollingMethodState& choice) override { Call(OnRollingMethod, choice); }
    void RunRollFor(RollForState& choice) override { Call(OnRollFor, choice); }
    void RunColours(ColoursState& choice) override { Call(OnColours, choice); }
    void ColoursChanged() override { ++ColourRepaints; }

    std::vector<Message> Shown;
    std::deque<MessageAnswer> Answers;
    std::function<void(AdvancedRollState&)> OnAdvancedRoll;
    std::function<void(ModifyState&)> OnModify;
    std::function<void(RollingMethodState&)> OnRollingMethod;
    std::function<void(RollForState&)> OnRollFor;
    std::function<void(ColoursState&)> OnColours;
    int ColourRepaints = 0;
    int DialogsRun = 0;

  private:
    template <class Dialog>
    void Call(const std::function<void(Dialog&)>& handler, Dialog& dialog) {
        ++DialogsRun;
        if (handler)
            handler(dialog);
    }
};

// A folder of its own under the system's temporary folder, removed at the end of the test.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(const std::string& name, const std::string& bytes) const;

  private:
    std::filesystem::path path_;
};

// A small rules set: race 0 "elf" (Dex 6-18, +1 Dex), race 1 "giant" (Str 17-18); classes
// "Fighter" (Str 9) and "Thief" (Dex 9), both open to both races.
EditorRules SmallRules();
// The bytes of a rules file holding these rules.
std::string RulesFileBytes(const EditorRules& rules);

}  // namespace qel::generator::test
