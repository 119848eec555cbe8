// The three status lamps of the FX memory-test panels: passed, failed and
// running, each an on-off meter on one of the unit's output meter points,
// at fixed panel pixels. The four test versions differ only in artwork and
// effect type. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"

#include <QImage>

class cFXControlUnitBase;
class cMeterWidget;
struct sMeterWidgetImages;

struct sSDRAMTestArtwork
{
    QImage mBackground;
    const sMeterWidgetImages *mPassed = nullptr;
    const sMeterWidgetImages *mFailed = nullptr;
    const sMeterWidgetImages *mRunning = nullptr;
};

struct sSDRAMTestLamps
{
    cMeterWidget *mPassed = nullptr;
    cMeterWidget *mFailed = nullptr;
    cMeterWidget *mRunning = nullptr;
};

namespace SDRAMTestLamps
{
constexpr int NUMBER_OF_STEPS = 1;
// Lit at -6 dB and above, dark below: a status, not a level.
constexpr short STEP_THRESHOLD = -1536;
constexpr int LAMP_WIDTH = 101;
constexpr int LAMP_HEIGHT = 39;
// The output meter points the test reports on: the first, third and fifth.
constexpr SLONG PASSED_METER_TYPE = MeteringProtocol::METER_TYPE_FX_OUTPUT_1;
constexpr SLONG FAILED_METER_TYPE = MeteringProtocol::METER_TYPE_FX_OUTPUT_3;
constexpr SLONG RUNNING_METER_TYPE = MeteringProtocol::METER_TYPE_FX_OUTPUT_5;

// Paints the panel's background and makes its lamps.
sSDRAMTestLamps Build(cFXControlUnitBase &panel, const sSDRAMTestArtwork &artwork);
} // namespace SDRAMTestLamps
