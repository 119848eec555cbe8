/*
 * Turns three values followed through drivers into one high-priority popup. The constructor makes
 * the drivers, connects their signals and only then links them, so values arriving through the
 * links find their slots connected. The two PAFL numbers are cached as they change, while the SIP
 * state is read from its driver each time. Every change ends in SIPStateChanged(), which decides
 * afresh whether to show or hide the popup.
 */
#include "TouchScreen/Forms/Home/SoloInPlaceNotification.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SoloInPlaceProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <string>

namespace SoloInPlaceNotificationDetail
{
// The two looks share one colour; the kind tells armed from active.
const QColor SIP_COLOUR(0, 206, 209);

// Both looks differ only in their task. On an external touch screen the popup does not react to
// touch.
sNotificationLookAndFeel MakeLook(eNotificationTaskType task, bool external)
{
    sNotificationLookAndFeel look;
    look.mTask = task;
    look.mColour = SIP_COLOUR;
    look.mAnimateIcon = true;
    look.mTouchable = !external;
    return look;
}

// Null while there is no UI manager holder, so callers must test the result before emitting on it.
cNotificationPopupProxy *Popups()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetNotificationPopupProxy() : nullptr;
}
} // namespace SoloInPlaceNotificationDetail

cSoloInPlaceNotification::cSoloInPlaceNotification(const cControlData &data, QWidget *parent)
    : QWidget(parent), cControlData(data)
{
    namespace P = SoloInPlaceProtocol;
    using namespace SoloInPlaceNotificationDetail;
    setObjectName(QStringLiteral("SoloInPlaceNotification"));
    hide();
    const bool external = GetTouchScreenType() == TOUCHSCREEN_EXTERNAL;
    mArmedLook = MakeLook(NOTIFICATION_TASK_SURFACE_SIP, external);
    mActiveLook = MakeLook(NOTIFICATION_TASK_SURFACE_SIP_CALL, external);
    {
        // The poll lock covers the making of the drivers and is released at the end of this block,
        // before the connections are made. The screen type goes into each driver name.
        cSyscallPollLocker lock;
        const int type = GetTouchScreenType();
        mStateDriver = new cQtSignalSlotSwitchDriver(ApplyPrefix(type, P::NOTIFICATION_NAME));
        mSIPPAFLDriver = new cQtSignalSlotSwitchDriver(ApplyPrefix(type, P::NOTIFICATION_SIP_PAFL_NAME));
        mSurfacePAFLDriver = new cQtSignalSlotSwitchDriver(ApplyPrefix(type, P::NOTIFICATION_SURFACE_PAFL_NAME));
    }
    connect(mStateDriver, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &cSoloInPlaceNotification::SIPStateChanged);
    connect(mSIPPAFLDriver, QOverload<int>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSoloInPlaceNotification::SIPPAFLNumberChangedSlot);
    connect(mSurfacePAFLDriver, QOverload<int>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSoloInPlaceNotification::SurfacePAFLNumberChangedSlot);
    // The surface number can also come from the holder. Both routes end in the same slot, which
    // drops a number it already has, so a repeat does no harm. Passing this as context ends the
    // connection with the widget.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::SurfacePAFLNumberChanged, this,
                [this](UBYTE number) { SurfacePAFLNumberChangedSlot(number); });
    CreateAssignments();
}

cSoloInPlaceNotification::~cSoloInPlaceNotification()
{
    // The popup belongs to the proxy, not to this widget, so it has to be told to hide.
    if (cNotificationPopupProxy *popups = SoloInPlaceNotificationDetail::Popups())
        emit popups->HideMessageSignal(cNotificationPopupProxy::HIGH_PRIORITY);
    // The drivers are deleted by hand under the same kind of lock that covered their creation and
    // linking.
    cSyscallPollLocker lock;
    delete mStateDriver;
    delete mSIPPAFLDriver;
    delete mSurfacePAFLDriver;
}

void cSoloInPlaceNotification::CreateAssignments()
{
    namespace P = SoloInPlaceProtocol;
    // The names are kept in locals because the pointers from c_str() must stay valid through the
    // Link() calls below.
    const std::string dca = cDiscovery::NamePrefix() + DCALevelsAndMutesProtocol::OBJECT_NAME;
    const std::string banks = cSurfaceDiscovery::NamePrefix() + BankSwitcherProtocol::OBJECT_NAME;
    cSyscallPollLocker lock;
    mStateDriver->Link(dca.c_str(), P::STATE, false, true, false);
    mSIPPAFLDriver->Link(dca.c_str(), P::PAFL_BUS, false, true, false);
    mSurfacePAFLDriver->Link(banks.c_str(), P::SURFACE_PAFL_NUMBER, false, true, false);
}

void cSoloInPlaceNotification::SIPStateChanged()
{
    namespace P = SoloInPlaceProtocol;
    cNotificationPopupProxy *popups = SoloInPlaceNotificationDetail::Popups();
    if (popups == nullptr)
        return;
    // Both numbers start at 0 and so match until one changes. With SIP on 2 and the surface on 1
    // the popup is hidden; when the surface moves to 2, its slot calls here again and the state
    // still held by the driver brings the popup back.
    if (mSIPPAFLNumber != mSurfacePAFLNumber)
    {
        emit popups->HideMessageSignal(cNotificationPopupProxy::HIGH_PRIORITY);
        return;
    }
    // A state other than these three leaves the popup as it is.
    switch (mStateDriver->GetIntegerValue())
    {
    case P::SIP_ACTIVE:
        emit popups->ShowMessageSignal(QStringLiteral("SIP Active"), cNotificationPopupProxy::HIGH_PRIORITY,
                                       mActiveLook);
        break;
    case P::SIP_ENABLED:
        emit popups->ShowMessageSignal(QStringLiteral("SIP Armed"), cNotificationPopupProxy::HIGH_PRIORITY,
                                       mArmedLook);
        break;
    case P::SIP_DISABLED: emit popups->HideMessageSignal(cNotificationPopupProxy::HIGH_PRIORITY); break;
    default: break;
    }
}

void cSoloInPlaceNotification::SurfacePAFLNumberChangedSlot(int NewSurfacePAFLNumber)
{
    // Narrowed before comparing, so that the test sees the same value that would be stored.
    if (UBYTE(NewSurfacePAFLNumber) == mSurfacePAFLNumber)
        return;
    mSurfacePAFLNumber = UBYTE(NewSurfacePAFLNumber);
    SIPStateChanged();
}

void cSoloInPlaceNotification::SIPPAFLNumberChangedSlot(int NewSIPPAFLNumber)
{
    if (UBYTE(NewSIPPAFLNumber) == mSIPPAFLNumber)
        return;
    // Stored before the call, since SIPStateChanged() compares the members.
    mSIPPAFLNumber = UBYTE(NewSIPPAFLNumber);
    SIPStateChanged();
}
