// A session wired to scripted dice, clock and window.
#pragma once

#include <gtest/gtest.h>

#include "generator/session.h"
#include "rules/builtin_rules.h"
#include "scripted.h"

namespace qel::generator::test {

class SessionTest : public ::testing::Test {
  protected:
    ScriptedRandom random;
    ScriptedClock clock;
    ScriptedHost host;
    GeneratorSession session{random, clock, host};

    // Installs the built-in rules, whose first roll gets these scores.
    void StartWith(std::initializer_list<int> totals) {
        random.Scores(totals);
        session.LoadDefault();
    }
    // The race list's item values, in list order.
    std::vector<std::int32_t> ListedRaces() const { return session.RaceList().ItemValues(); }
    std::vector<std::int32_t> ListedClasses() const { return session.ClassList().ItemValues(); }
    int PositionOf(const ListModel& list, int value) const {
        for (int p = 0; p < list.Count(); ++p)
            if (list.ItemValue(p) == value)
                return p;
        return -1;
    }
};

}  // namespace qel::generator::test
