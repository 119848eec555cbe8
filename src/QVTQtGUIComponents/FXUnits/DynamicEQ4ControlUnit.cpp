#include "QVTQtGUIComponents/FXUnits/DynamicEQ4ControlUnit.h"

#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

namespace DynamicEQ4ControlUnitDetail
{
// On the filter page, under each band's width.
constexpr int LISTEN_X = 144;
constexpr int BAND_STEP = 131;
constexpr int LISTEN_Y = 231;
constexpr int LISTEN_WIDTH = 73;
constexpr int LISTEN_HEIGHT = 28;
constexpr int LISTEN_STYLE = 53;
} // namespace DynamicEQ4ControlUnitDetail

cDynamicEQ4ControlUnit::cDynamicEQ4ControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit)
{
    using namespace DynamicEQ4ControlUnitDetail;
    cFXImages *images = Artwork();
    const sFontStyle &style = cFXGUIFontManager::Instance()->GetStyle(LISTEN_STYLE);
    const QString listen = QCoreApplication::translate("FXControlUnits", "Listen");
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        cSwitchWidget *widget =
            MakeListenSwitch(QRect(LISTEN_X + BAND_STEP * band, LISTEN_Y, LISTEN_WIDTH, LISTEN_HEIGHT),
                             images != nullptr ? images->GetDynamicEQGreyGreenSwitch() : nullptr,
                             MONITOR_FX_POINT_1 + band);
        widget->SetFonts(style, style, style);
        widget->SetLabelText(listen, listen);
    }
}
