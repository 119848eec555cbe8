#include "QVTQtGUIComponents/FXUnits/DeEsserControlUnit.h"

#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTQtGUIComponents/FXImages.h"

namespace DeEsserControlUnitDetail
{
struct sListenSwitch
{
    eMonitorSourcePoint mPoint;
    int mX;
};
// Each side chain's listen point, above its reduction controls.
constexpr sListenSwitch LISTEN_SWITCHES[cDeEsserControlUnit::NUMBER_OF_LISTEN_SWITCHES] = {
    {MONITOR_FX_POINT_3, 80},
    {MONITOR_FX_POINT_4, 544},
};
constexpr int LISTEN_Y = 28;
constexpr int LISTEN_WIDTH = 47;
constexpr int LISTEN_HEIGHT = 60;
} // namespace DeEsserControlUnitDetail

cDeEsserControlUnit::cDeEsserControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
    using namespace DeEsserControlUnitDetail;
    cFXImages *images = Artwork();
    for (const sListenSwitch &listen : LISTEN_SWITCHES)
        MakeListenSwitch(QRect(listen.mX, LISTEN_Y, LISTEN_WIDTH, LISTEN_HEIGHT),
                         images != nullptr ? images->GetDeEsserListenSwitch() : nullptr, int(listen.mPoint));
}
