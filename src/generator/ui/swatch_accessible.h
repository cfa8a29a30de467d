// The colours dialog's swatch column as a screen reader sees it: a list of thirteen entries, each
// named by its colour and described by the colours being set that are it, the chosen one
// selected and the framed one focused.
#pragma once

namespace qel::tolvenar {

class SwatchColumn;

// Makes QAccessible expose every swatch column this way; called by each column, acts once.
void ExposeSwatchColumns();

// Tells assistive technology that the keyboard frame is on this swatch.
void AnnounceFramedSwatch(SwatchColumn& column, int swatch);

}  // namespace qel::tolvenar
