// Keeps the surface's "Metering Repeater" in a show: its 7-byte status (a
// version byte and three big-endian ballistics words) as four numbers. A
// show without the file returns the repeater to its defaults. The show file
// manager restores it last, after the current-state scene.
#pragma once

#include "Surface/Core/ShowManagement/StatusTextArchiverRestorer.h"

class cMeteringRepeaterArchiverRestorer : public cStatusTextArchiverRestorer
{
public:
    static constexpr int STATUS_LENGTH = 7;
    static constexpr int NUMBER_OF_VALUES = 4;

    cMeteringRepeaterArchiverRestorer();

protected:
    bool FormatStatus(const cJTNetMessage &reply, QString &line) override;
    void SetStatus(QTextStream &stream) override;
    void RestoreWithoutFile() override;
};
