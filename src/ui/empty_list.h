// A list a player can Tab to while it holds nothing (the races of a new rules set, the classes of
// a race that allows none) says so: a screen reader otherwise announces the list and then silence.
#pragma once

class QListWidget;

namespace qel::ui {

// What an empty list's accessible description says.
inline constexpr const char* kEmptyListDescription = "Empty";

// Keeps the list's accessible description at "Empty" while it has no entries, and clears it once
// it has one, however it is filled; the description follows a refill when control returns to the
// event loop.
void SayWhenEmpty(QListWidget& list);

}  // namespace qel::ui
