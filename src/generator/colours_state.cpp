#include "generator/colours_state.h"

#include <cmath>
#include <utility>

#include "rules/model.h"

namespace qel::generator {

const std::array<ColourValue, kSwatchCount>& Palette() {
    static const std::array<ColourValue, kSwatchCount> palette = {
        0x00FFFFFF,         // white
        kButtonFaceColour,  // the platform's button face
        0x00808080,         // grey
        kButtonTextColour,  // the platform's button text
        0x000000FF,         // red
        0x0000FFFF,         // yellow
        0x0000FF00,         // green
        0x00FFFF00,         // cyan
        0x00FF0000,         // blue
        0x00FF00FF,         // magenta
        0x00008080,         // olive
        0x00800000,         // navy
        0x00800080,         // purple
    };
    return palette;
}

std::optional<int> SwatchAt(double x, double y) {
    if (x < kSwatchLeft || x >= kSwatchLeft + kSwatchWidth)
        return std::nullopt;
    if (y < kSwatchTop || y >= kSwatchTop + kSwatchPitch * kSwatchCount - (kSwatchPitch - kSwatchHeight))
        return std::nullopt;
    // Half-way positions round to even, as the platform rounds.
    long offset = std::lround(std::nearbyint(y - kSwatchTop));
    if (offset % kSwatchPitch > kSwatchHeight)
        return std::nullopt;
    return static_cast<int>(offset / kSwatchPitch);
}

ColoursState::ColoursState(const DisplaySettings& colours, const DisplaySettings& defaults, ApplyFunction apply)
    : working_(colours), defaults_(defaults), apply_(std::move(apply)) {
    FindSwatches();
}

// A colour in no swatch leaves its target on swatch 0.
void ColoursState::FindSwatches() {
    swatchIndex_ = {0, 0, 0};
    for (int i = 0; i < kSwatchCount; ++i) {
        if (At(Palette(), i) == working_.BackColour)
            swatchIndex_[kBackgroundTarget] = i;
        if (At(Palette(), i) == working_.TextColour)
            swatchIndex_[kTextTarget] = i;
        if (At(Palette(), i) == working_.ScoreColour)
            swatchIndex_[kScoreTarget] = i;
    }
}

void ColoursState::Press(double x, double y) {
    if (std::optional<int> swatch = SwatchAt(x, y))
        PickSwatch(*swatch);
}

namespace {

// "4.5:1", rounded down so that a ratio shown as 4.5:1 never falls short of it.
std::string RatioText(double ratio) {
    const int tenths = static_cast<int>(ratio * 10.0);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + ":1";
}

}  // namespace

ContrastVerdict JudgeContrast(double textRatio, double scoreRatio) {
    ContrastVerdict verdict;
    verdict.Text = "Contrast with the background: text " + RatioText(textRatio) + ", ability scores " +
                   RatioText(scoreRatio) + ".";
    verdict.Warning = textRatio < kReadableContrastRatio || scoreRatio < kReadableContrastRatio;
    if (verdict.Warning)
        verdict.Text += " Warning: below 4.5:1 may be hard to read.";
    return verdict;
}

void ColoursState::PickSwatch(int swatch) {
    if (swatch < 0 || swatch >= kSwatchCount)
        return;
    At(swatchIndex_, target_) = swatch;
    // All three are taken afresh, so a colour from no swatch gives way to its target's swatch.
    working_.BackColour = At(Palette(), swatchIndex_[kBackgroundTarget]);
    working_.TextColour = At(Palette(), swatchIndex_[kTextTarget]);
    working_.ScoreColour = At(Palette(), swatchIndex_[kScoreTarget]);
}

void ColoursState::ChooseTarget(int target) {
    if (target >= kBackgroundTarget && target <= kScoreTarget)
        target_ = target;
}

void ColoursState::Default() {
    working_ = defaults_;
    FindSwatches();
}

void ColoursState::Apply() {
    apply_(working_);
}

void ColoursState::Done() {
    Apply();
    closed_ = true;
}

}  // namespace qel::generator
