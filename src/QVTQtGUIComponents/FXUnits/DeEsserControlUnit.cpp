#include "QVTQtGUIComponents/FXUnits/DeEsserControlUnit.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/FXListenSwitchProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXListenSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <cstdio>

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
    for (int which = 0; which < NUMBER_OF_LISTEN_SWITCHES; ++which)
    {
        const sListenSwitch &listen = LISTEN_SWITCHES[which];
        auto *widget = new cSwitchWidget(this);
        if (images != nullptr)
            widget->SetSwitchImages(images->GetDeEsserListenSwitch());
        widget->setGeometry(cFXGUIIdentity::GetResizedRect(listen.mX, LISTEN_Y, LISTEN_WIDTH, LISTEN_HEIGHT));
        mListenSwitches[size_t(which)] = widget;
        if (GetFXUnit() == nullptr)
            continue;
        char name[OBJECT_PATH_SIZE];
        std::snprintf(name, sizeof name, FXListenSwitchProtocol::NAME_FORMAT, GetUnitName(), GetUnitNumber(),
                      int(listen.mPoint));
        const sNetObjectName full = ApplyPrefix(GetTouchScreenType(), name);
        cSyscallPollLocker lock;
        mListenDrivers[size_t(which)] = MakeNetObject<cFXListenSwitchWidgetDriver>(
            full.mName, widget, listen.mPoint, UBYTE(GetUnitNumber() - 1));
    }
}

cDeEsserControlUnit::~cDeEsserControlUnit()
{
    // The drivers read their switches on every tick: they leave first.
    for (tNetObjectPtr<cFXListenSwitchWidgetDriver> &driver : mListenDrivers)
        driver.reset();
}
