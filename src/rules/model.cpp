/*
 * Keeps every race's AllowedClasses the same length as the class list.
 */
#include "rules/model.h"

namespace qel {

void GameSystem::ResizeClasses(int count) {
    Classes.assign(static_cast<std::size_t>(count), CharacterClass{});
    for (Race& race : Races)
        race.AllowedClasses.assign(Classes.size(), false);
}

}  // namespace qel
