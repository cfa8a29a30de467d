#include "print/page_setup.h"

#include <QMarginsF>

namespace qel::print {
namespace {

constexpr double kMarginMillimetres = 20.0;

}  // namespace

QPageSize::PageSizeId SheetPageSize(QLocale::MeasurementSystem system) {
    // The United Kingdom measures some things in imperial units but prints on A4.
    return system == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

QPageLayout SheetPageLayout(QLocale::MeasurementSystem system) {
    const QMarginsF margins(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres);
    return QPageLayout(QPageSize(SheetPageSize(system)), QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

}  // namespace qel::print
