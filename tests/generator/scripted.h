// Scripted stand-ins for the random source, the clock and the window, so that every roll of a
// test is known in advance.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "generator/host.h"
#include "generator/random_source.h"
#include "rules/editor_model.h"

namespace qel::generator::test {

// Hands out the fractions queued, then a fallback fraction forever (0.99 gives 6 on a d6).
class ScriptedRandom final : public RandomSource {
  public:
    double NextFraction() override {
        ++drawn;
        if (queue.empty())
            return fallback;
        double next = queue.front();
        queue.pop_front();
        return next;
    }
    void Seed(std::uint32_t seed) override { seeds.push_back(seed); }

    // Queues dice of the given sides showing these faces.
    void Dice(std::initializer_list<int> faces, int sides = 6) {
        for (int face : faces)
            queue.push_back((face - 0.5) / sides);
    }
    // One 3d6 roll per total, the total split into three faces as evenly as it goes.
    void Scores(std::initializer_list<int> totals) {
        for (int total : totals)
            Dice({total / 3, (total + 1) / 3, (total + 2) / 3});
    }

    std::deque<double> queue;
    double fallback = 0.99;
    int drawn = 0;
    std::vector<std::uint32_t> seeds;
};

// Each reading of the date and time advances it by Step seconds.
class ScriptedClock final : public Clock {
  public:
    std::int64_t NowSeconds() override {
        std::int64_t now = Now;
        Now += Step;
        ++readings;
        return now;
    }
    std::uint32_t SecondsSinceMidnight() override { return Midnight; }

    std::int64_t Now = 1'000'000;
    std::int64_t Step = 0;
    std::uint32_t Midnight = 4242;
    int readings = 0;
};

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
