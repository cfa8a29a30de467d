// The palette of the colours dialog, where a mouse press picks a swatch, and the dialog's working
// copy of the colours with its Default, Apply, Done and Cancel. Apply and Done hand the copy to the
// function the session gives (ApplyColours): the only dialog whose effect shows while it is open.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "generator/display_settings.h"

namespace qel::generator {

inline constexpr int kSwatchCount = 13;
// Swatch geometry in twips (1/1440 inch): one column, swatch i at the top 120 + 480 i.
inline constexpr int kSwatchLeft = 120;
inline constexpr int kSwatchTop = 120;
inline constexpr int kSwatchWidth = 1215;
inline constexpr int kSwatchHeight = 375;
inline constexpr int kSwatchPitch = 480;

const std::array<ColourValue, kSwatchCount>& Palette();

// The swatch under a press at (x, y) twips, or nothing for a press beside or between swatches.
std::optional<int> SwatchAt(double x, double y);

// What the dialog says of the colours chosen: the contrast (the WCAG ratio, 1 to 21) of the other
// text and of the scores with the background, and a warning in words when either is below 4.5:1.
// The colours stay as the player chose them; the warning only says that they may be hard to read.
inline constexpr double kReadableContrastRatio = 4.5;
struct ContrastVerdict {
    std::string Text;
    bool Warning = false;
};
ContrastVerdict JudgeContrast(double textRatio, double scoreRatio);

enum ColourTarget : int { kBackgroundTarget = 0, kTextTarget = 1, kScoreTarget = 2 };

class ColoursState {
  public:
    using ApplyFunction = std::function<void(const DisplaySettings&)>;

    // Opening: a working copy of the colours in force, each target's swatch found in the palette.
    // Default goes back to defaults; Apply and Done hand the copy to apply.
    ColoursState(const DisplaySettings& colours, const DisplaySettings& defaults, ApplyFunction apply);

    // The preview shows these: background, text sample, score sample, bold text sample.
    const DisplaySettings& Working() const { return working_; }
    int Target() const { return target_; }
    int SwatchIndex(int target) const { return swatchIndex_.at(static_cast<std::size_t>(target)); }
    // Top of the selection marker, in twips.
    int MarkerTop() const { return kSwatchTop + kSwatchPitch * swatchIndex_[static_cast<std::size_t>(target_)]; }

    void Press(double x, double y);
    // The swatch for the colour being set, as a press on it would choose it (0 to 12).
    void PickSwatch(int swatch);
    void ChooseTarget(int target);
    void SetBold(bool bold) { working_.BoldLabels = bold; }
    // Back to the default colours here; nothing reaches the main window until Apply or Done.
    void Default();
    void Apply();
    void Done();
    void Cancel() { closed_ = true; }
    bool Closed() const { return closed_; }

  private:
    void FindSwatches();

    DisplaySettings working_;
    DisplaySettings defaults_;
    ApplyFunction apply_;
    int target_ = kBackgroundTarget;
    std::array<int, 3> swatchIndex_{};
    bool closed_ = false;
};

}  // namespace qel::generator
