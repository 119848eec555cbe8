/*
 * Sets the panel's background, then creates three meters used as lamps and stacks them in one
 * column. Each lamp is a named meter with a single threshold, tied to its own meter type, and the
 * caller gets the three pointers back.
 */
#include "QVTQtGUIComponents/FXUnits/SDRAMTestLamps.h"

#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "QVTQtGUIComponents/MeterWidget.h"

namespace SDRAMTestLampsDetail
{
// The lamp follows the reported level at once both ways.
constexpr SWORD ATTACK = 32767;
constexpr SWORD DECAY = -32767;
constexpr int LAMP_X = 190;
constexpr int RUNNING_Y = 55;
constexpr int PASSED_Y = 96;
constexpr int FAILED_Y = 135;

cMeterWidget *Lamp(cFXControlUnitBase &panel, const char *format, SLONG meterType, const sMeterWidgetImages *images)
{
    // Static because its address is handed to the meter; it stays valid however long the meter
    // refers to it.
    static const short threshold = SDRAMTestLamps::STEP_THRESHOLD;
    cMeterWidget *lamp = panel.CreateNamedMeter(panel.UnitFormat(format), meterType, SDRAMTestLamps::NUMBER_OF_STEPS,
                                                &threshold, images, ATTACK, DECAY);
    lamp->setFixedSize(SDRAMTestLamps::LAMP_WIDTH, SDRAMTestLamps::LAMP_HEIGHT);
    return lamp;
}
} // namespace SDRAMTestLampsDetail

sSDRAMTestLamps SDRAMTestLamps::Build(cFXControlUnitBase &panel, const sSDRAMTestArtwork &artwork)
{
    using namespace SDRAMTestLampsDetail;
    namespace P = FXControlUnitProtocol;
    panel.CreateBackgroundPixmap(artwork.mBackground);
    sSDRAMTestLamps lamps;
    lamps.mPassed = Lamp(panel, P::PASSED_LAMP_FORMAT, PASSED_METER_TYPE, artwork.mPassed);
    lamps.mFailed = Lamp(panel, P::FAILED_LAMP_FORMAT, FAILED_METER_TYPE, artwork.mFailed);
    lamps.mRunning = Lamp(panel, P::RUNNING_LAMP_FORMAT, RUNNING_METER_TYPE, artwork.mRunning);
    // Panel pixels: the lamps keep their size on a scaled screen.
    lamps.mRunning->move(LAMP_X, RUNNING_Y);
    lamps.mPassed->move(LAMP_X, PASSED_Y);
    lamps.mFailed->move(LAMP_X, FAILED_Y);
    return lamps;
}
