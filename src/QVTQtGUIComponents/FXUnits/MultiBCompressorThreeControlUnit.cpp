#include "QVTQtGUIComponents/FXUnits/MultiBCompressorThreeControlUnit.h"

#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTQtGUIComponents/FXImages.h"

namespace MultiBCompressorThreeControlUnitDetail
{
struct sBand
{
    int mListenAreaX;
    eMonitorSourcePoint mPoint;
};
// Low, mid and high; each band's listen area along the top holds its switch.
constexpr sBand BANDS[cMultiBCompressorThreeControlUnit::NUMBER_OF_BANDS] = {
    {177, MONITOR_FX_POINT_1}, {359, MONITOR_FX_POINT_2}, {542, MONITOR_FX_POINT_4}};
constexpr QRect IN_AREA(30, 10, 30, 17);
} // namespace MultiBCompressorThreeControlUnitDetail

cMultiBCompressorThreeControlUnit::cMultiBCompressorThreeControlUnit(const char *prefix, cFormBase *parentForm,
                                                                     cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
    using namespace MultiBCompressorThreeControlUnitDetail;
    cFXImages *images = Artwork();
    for (const sBand &band : BANDS)
        MakeListenSwitch(IN_AREA.translated(band.mListenAreaX, 0),
                         images != nullptr ? images->GetMBCPFLSwitch() : nullptr, int(band.mPoint));
}
