// A list box as the engine sees it: entries of a text and an item value, and one selected position.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qel::generator {

struct ListEntry {
    std::string Text;
    std::int32_t ItemValue = 0;

    bool operator==(const ListEntry&) const = default;
};

class ListModel {
  public:
    void Clear() {
        entries_.clear();
        // -1 is the "nothing selected" value used throughout.
        selected_ = -1;
    }
    // The position of the new entry.
    int Append(std::string text, std::int32_t value) {
        entries_.push_back({std::move(text), value});
        return Count() - 1;
    }
    void Remove(int position) {
        // position must be valid. The selection follows its entry: removing the selected entry
        // clears it, and removing an earlier one shifts it down, so with 3 selected, removing 1
        // leaves 2 selected.
        entries_.erase(entries_.begin() + position);
        if (selected_ == position)
            selected_ = -1;
        if (selected_ > position)
            --selected_;
    }

    int Count() const { return static_cast<int>(entries_.size()); }
    bool Empty() const { return entries_.empty(); }
    bool Valid(int position) const { return position >= 0 && position < Count(); }
    // at() throws std::out_of_range for a position outside the list.
    const ListEntry& Entry(int position) const { return entries_.at(static_cast<std::size_t>(position)); }
    std::int32_t ItemValue(int position) const { return entries_.at(static_cast<std::size_t>(position)).ItemValue; }
    const std::vector<ListEntry>& Entries() const { return entries_; }
    std::vector<std::int32_t> ItemValues() const {
        std::vector<std::int32_t> values;
        for (const ListEntry& entry : entries_)
            values.push_back(entry.ItemValue);
        return values;
    }

    // -1 when nothing is selected.
    int Selected() const { return selected_; }
    // Any invalid position, including -1, clears the selection instead of storing it.
    void SetSelected(int position) { selected_ = Valid(position) ? position : -1; }
    std::optional<std::int32_t> SelectedValue() const {
        if (selected_ < 0)
            return std::nullopt;
        // The unchecked index relies on Clear, Remove and SetSelected never leaving selected_
        // outside the list.
        return entries_[static_cast<std::size_t>(selected_)].ItemValue;
    }

  private:
    std::vector<ListEntry> entries_;
    int selected_ = -1;
};

}  // namespace qel::generator
