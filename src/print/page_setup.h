// The page a sheet is laid out on: Letter where people measure in US units, A4 everywhere else.
#pragma once

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>

namespace qel::print {

QPageSize::PageSizeId SheetPageSize(QLocale::MeasurementSystem system);

// Portrait, with margins wide enough for any printer's unprintable edge.
QPageLayout SheetPageLayout(QLocale::MeasurementSystem system = QLocale().measurementSystem());

}  // namespace qel::print
