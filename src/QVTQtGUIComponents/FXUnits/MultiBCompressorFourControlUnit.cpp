#include "QVTQtGUIComponents/FXUnits/MultiBCompressorFourControlUnit.h"

#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTQtGUIComponents/FXImages.h"

namespace MultiBCompressorFourControlUnitDetail
{
// Each band's listen area along the top; the switch sits inside it.
constexpr int LISTEN_AREA_X[cMultiBCompressorFourControlUnit::NUMBER_OF_BANDS] = {138, 285, 431, 578};
constexpr QRect IN_AREA(30, 10, 30, 17);
} // namespace MultiBCompressorFourControlUnitDetail

cMultiBCompressorFourControlUnit::cMultiBCompressorFourControlUnit(const char *prefix, cFormBase *parentForm,
                                                                   cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
    using namespace MultiBCompressorFourControlUnitDetail;
    cFXImages *images = Artwork();
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        MakeListenSwitch(IN_AREA.translated(LISTEN_AREA_X[band], 0),
                         images != nullptr ? images->GetMBCPFLSwitch() : nullptr, MONITOR_FX_POINT_1 + band);
}
