// The end of every window walk: the faults it found, each on a line of its own, or a pass.
#pragma once

#include <QStringList>
#include <QTest>

namespace qel::accessibility {

// Passes when there are no faults; otherwise lists every one of them, then fails the test.
inline void ExpectNone(const QStringList& faults) {
    for (const QString& fault : faults)
        qInfo("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
}

}  // namespace qel::accessibility
