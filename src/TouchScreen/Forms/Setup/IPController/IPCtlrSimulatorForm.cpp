/*
 * Draws the selected controller or GPIO unit and queues links between its manager and the
 * simulator's objects. The constructor builds one hidden widget per kind, then
 * SelectedUnitChangedSlot shows the right one, drops the old links at once and asks mIdleWait for
 * new ones. When the wait ends, LinkSelectedUnit reads the selection afresh and queues the links.
 * mLinkedKind and mLinkedUnit record what is linked, so RemoveLinks can run the same LinkUnit code
 * again with the remove flag set. Both passes must therefore build identical names, which depend
 * on the side, the kind, the unit and the widget prefixes.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"

#include "IPController/Sim/SimCommon/IPCtlrSimTypes.h"
#include "IPController/Sim/SimCommon/IPCtlrSimWidget.h"
#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/IPCtlrManager.h"
#include "QVTCommon/Protocol/GPIOUnitProtocol.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/Protocol/NRUnitObjectsProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSideManagers.h"

#include <QResizeEvent>
#include <QSize>

#include <cstdio>

namespace IPCtlrSimulatorFormDetail
{
namespace IPH = IPControllerHolderProtocol;

// One simulator per kind: its model, unscaled size and widget name; its
// object prefixes are the form's OBJECT_PREFIXES of the kind.
struct sKind
{
    int mModel;
    int mWidth;
    int mHeight;
    const char *mWidgetName;
};
// The row number is the kind: it also indexes OBJECT_PREFIXES and mWidgets and is compared with
// the manager type, so a new or moved row must keep all of them in step.
constexpr sKind KINDS[cIPCtlrSimulatorForm::NUMBER_OF_KINDS] = {
    {IPCTLR_TYPE_NR5, 510, 410, "NR5SimWidget"},
    {IPCTLR_TYPE_NR9, 640, 430, "NR9SimWidget"},
    {IPCTLR_TYPE_NR2, 190, 280, "NR2SimWidget"},
    {IPCTLR_TYPE_NRGP9, 710, 200, "NRGP9SimWidget"},
};

bool ValidKind(int kind)
{
    return kind >= 0 && kind < cIPCtlrSimulatorForm::NUMBER_OF_KINDS;
}

// The format must take exactly one int. snprintf cuts a longer result to MAX_OBJECT_NAME_LENGTH
// characters and still ends it with a null.
std::string Numbered(const char *format, int number)
{
    char text[MAX_OBJECT_NAME_LENGTH + 1] = {};
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// The screen manager's parameters, linked one way to the same parameter of
// the screen, in the manager's own order: the synced ones, then the rest.
struct sScreenLink
{
    UWORD mParameter;
    bool mSync;
};
namespace S = IPControllerScreenProtocol;
constexpr sScreenLink SCREEN_LINKS[] = {
    {S::P_CHANNEL_COLOUR, true},    {S::P_MIX_SEND_COLOUR, true},  {S::P_NORTH_WIDGET, true},
    {S::P_MID_AREA_TEXT_1, true},   {S::P_MID_AREA_TEXT_2, true},  {S::P_EAST_WIDGET_TYPE, true},
    {S::P_EAST_FADER_VALUE, true},  {S::P_SOUTH_WIDGET, true},     {S::P_SOUTH_GAIN_VALUE, true},
    {S::P_SOUTH_PAN_VALUE, true},   {S::P_NORTH_STATE, false},     {S::P_SOUTH_STATE, false},
    {S::P_EAST_METER_VALUE, false},
};
// This checks the number of rows only: a new screen parameter stops the build until it gets a row,
// but a parameter listed twice in place of another would pass.
static_assert(sizeof SCREEN_LINKS / sizeof SCREEN_LINKS[0] == S::SCREEN_PARAMETERS, "one link per parameter");
} // namespace IPCtlrSimulatorFormDetail

cIPCtlrSimulatorForm::cIPCtlrSimulatorForm(bool vodazuv, const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, WIDTH, HEIGHT), mVodAzuv(vodazuv),
      mIdleWait(new cSystemBuilderIdleWait([this] { LinkSelectedUnit(); },
                                           "Simulator links made while the builder is busy", false, this))
{
    using namespace IPCtlrSimulatorFormDetail;
    setObjectName(QStringLiteral("IPCtlrSimulatorForm"));
    SetHelpName(QStringLiteral("IPCtrlrSimulation"));
    CreateLayout();
    // Each simulator at its natural size times the screen's factor,
    // centred on the page.
    const float factor = float(cScreenScaling::GetScalingFactor());
    for (int kind = 0; kind < NUMBER_OF_KINDS; ++kind)
    {
        const sKind &k = KINDS[kind];
        const sObjectPrefixes &prefixes = OBJECT_PREFIXES[kind];
        mWidgets[size_t(kind)] = new cIPCtlrSimWidget(k.mModel, QSize(k.mWidth, k.mHeight), factor,
                                                      vodazuv ? prefixes.mRack : prefixes.mSurface, *this, this);
        cIPCtlrSimWidget *widget = mWidgets[size_t(kind)];
        widget->setObjectName(QString::fromLatin1(k.mWidgetName));
        widget->hide();
    }
    CentreSimulators();
    if (cIPCtlrUIManager *manager = UIManager())
        connect(manager, &cIPCtlrUIManager::SelectedUnitChanged, this, &cIPCtlrSimulatorForm::SelectedUnitChangedSlot);
    // Called by hand because the signal reports later changes only. It must come after the loop,
    // since it uses every entry of mWidgets without a null test.
    SelectedUnitChangedSlot();
    // Last, so that it lies over the simulators.
    mPermissionBlock = new cPermissionBlockingWidget(this, PERMISSION_43_IP_CONTROLLER_SIMULATOR, true);
    mPermissionBlock->setObjectName(QStringLiteral("mPermissionBlock"));
}

void cIPCtlrSimulatorForm::CreateLayout()
{
    mBackgroundFrame = new QWidget(this);
    mBackgroundFrame->setObjectName(QStringLiteral("mBackgroundFrame"));
    mBackgroundFrame->setGeometry((WIDTH - cIPCtlrMainBackgroundForm::WIDTH) / 2,
                                  (HEIGHT - cIPCtlrMainBackgroundForm::HEIGHT) / 2, cIPCtlrMainBackgroundForm::WIDTH,
                                  cIPCtlrMainBackgroundForm::HEIGHT);
    mBackground = new cIPCtlrMainBackgroundForm(UIManager(), sIPCtlrSideManagers::FromHolder().Status(mVodAzuv),
                                                mBackgroundFrame);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

void cIPCtlrSimulatorForm::CentreSimulators()
{
    // The array starts out null and is filled during construction, hence the test. With a factor
    // of 1, the 510 by 410 NR5 widget on a 775 by 520 page goes to (132, 55).
    for (cIPCtlrSimWidget *widget : mWidgets)
        if (widget != nullptr)
            widget->move((width() - widget->width()) / 2, (height() - widget->height()) / 2);
}

void cIPCtlrSimulatorForm::resizeEvent(QResizeEvent *event)
{
    cPlainForm::resizeEvent(event);
    CentreSimulators();
}

cIPCtlrSimulatorForm::~cIPCtlrSimulatorForm()
{
    // The child widgets still exist in this body, as Qt deletes them in the base destructor, so
    // SimObject can still read their name prefixes to remove the links.
    RemoveLinks();
}

cIPCtlrUIManager *cIPCtlrSimulatorForm::UIManager() const
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder == nullptr)
        return nullptr;
    return mVodAzuv ? holder->GetVodAzuvIPCtlrUIManager() : holder->GetSurfaceIPCtlrUIManager();
}

cIPCtlrSimWidget *cIPCtlrSimulatorForm::GetSimWidget(int kind) const
{
    return IPCtlrSimulatorFormDetail::ValidKind(kind) ? mWidgets[size_t(kind)] : nullptr;
}

bool cIPCtlrSimulatorForm::IsLinkPending() const
{
    return mIdleWait->IsWaiting();
}

std::string cIPCtlrSimulatorForm::UnitPrefix() const
{
    return mVodAzuv ? ProcessingLinks::RackPrefix() : ProcessingLinks::SurfacePrefix();
}

std::string cIPCtlrSimulatorForm::SimObject(int kind, const char *format, int number) const
{
    const std::string prefixed =
        mWidgets[size_t(kind)]->GetNamePrefix() + IPCtlrSimulatorFormDetail::Numbered(format, number);
    // The final name is the touch screen's prefix, the widget's own prefix and the numbered
    // object, so two kinds that number their switches alike still get different names.
    return std::string(ApplyPrefix(GetTouchScreenType(), prefixed.c_str()));
}

std::string cIPCtlrSimulatorForm::ManagerName(int kind, int unit) const
{
    namespace IPH = IPControllerHolderProtocol;
    const IPH::sManagerNames &names = mVodAzuv ? IPH::RACK_MANAGERS : IPH::SURFACE_MANAGERS;
    // Slots count from 0 and manager names from 1, so unit 0 gives the name numbered 1.
    return UnitPrefix() + IPCtlrSimulatorFormDetail::Numbered(IPH::ManagerFormat(names, kind), unit + 1);
}

int cIPCtlrSimulatorForm::SelectedSlot(const cIPCtlrUIManager &manager)
{
    // Until a unit is picked on the device manager page the page stands
    // for the first slot of the kind it shows.
    const int unit = manager.GetSelectedUnit();
    return unit < 0 ? 0 : unit;
}

void cIPCtlrSimulatorForm::SelectedUnitChangedSlot()
{
    cIPCtlrUIManager *manager = UIManager();
    // Without a manager the page still shows the widget of type 0, while unit -1 keeps anything
    // from being linked.
    const int kind = manager != nullptr ? int(manager->GetManagerType()) : int(IPCTLR_MANAGER_TYPE_0);
    const int unit = manager != nullptr ? SelectedSlot(*manager) : -1;
    if (!IPCtlrSimulatorFormDetail::ValidKind(kind))
        ERR_TRACE("Invalid Manager Type");
    for (int k = 0; k < NUMBER_OF_KINDS; ++k)
        mWidgets[size_t(k)]->setVisible(k == kind);
    // A repeated signal for the linked unit ends here, so its links are not torn down and rebuilt.
    if (kind == mLinkedKind && unit == mLinkedUnit)
        return;
    // Removal happens at once, and it sets mLinkedKind to -1, so going back to the earlier unit
    // while the wait runs counts as a new selection and is linked again.
    RemoveLinks();
    if (IPCtlrSimulatorFormDetail::ValidKind(kind) && unit >= 0)
        mIdleWait->Request();
}

void cIPCtlrSimulatorForm::LinkSelectedUnit()
{
    cIPCtlrUIManager *manager = UIManager();
    if (manager == nullptr)
        return;
    // The selection is read now, not when the wait was requested, so if it changed in between, the
    // latest unit gets linked.
    const int kind = int(manager->GetManagerType());
    const int unit = SelectedSlot(*manager);
    // The slot's upper bound is checked here, not in SelectedUnitChangedSlot. A kind or unit out
    // of range leaves the page without links.
    if (!IPCtlrSimulatorFormDetail::ValidKind(kind) || unit < 0 ||
        unit >= IPControllerHolderProtocol::SlotsOfType(kind))
        return;
    if (kind == mLinkedKind && unit == mLinkedUnit)
        return;
    RemoveLinks();
    LinkUnit(kind, unit, false);
    mLinkedKind = kind;
    mLinkedUnit = unit;
}

void cIPCtlrSimulatorForm::RemoveLinks()
{
    // Does nothing when no unit is linked, so the slot, LinkSelectedUnit and the destructor can
    // call it without testing first.
    if (mLinkedKind < 0)
        return;
    LinkUnit(mLinkedKind, mLinkedUnit, true);
    mLinkedKind = -1;
    mLinkedUnit = -1;
}

void cIPCtlrSimulatorForm::LinkUnit(int kind, int unit, bool remove)
{
    // The lock is held until this function returns and so covers the whole batch of links.
    cSyscallPollLocker lock;
    if (kind == IPControllerHolderProtocol::GPIO_MANAGER_TYPE)
        LinkToGPIOManager(unit, remove);
    else
    {
        LinkToLCDScreenManagers(kind, unit, remove);
        LinkToSoftControlManager(kind, unit, remove);
    }
}

void cIPCtlrSimulatorForm::LinkToSoftControlManager(int kind, int unit, bool remove)
{
    namespace GPIO = GPIOUnitProtocol;
    namespace Unit = NRUnitObjectsProtocol;
    using ProcessingLinks::Queue;
    const std::string manager = ManagerName(kind, unit);
    const cIPCtlrManager::sKindCounts counts = cIPCtlrManager::KindCounts(kind);
    // Each block is the first parameter number of a run, one per control. The third key has n = 2:
    // it uses mSwitchStates + 2 in the manager and the object numbered 3.
    const cIPCtlrManager::sParameterBlocks blocks = cIPCtlrManager::ParameterBlocks(counts);
    // Keys run from the simulator to the manager, while the LED colours below run back from the
    // manager to the simulator.
    for (int n = 0; n < counts.mKeys; ++n)
        Queue(SimObject(kind, GPIO::UNIT_SOFT_SWITCH, n + 1), GPIO::UNIT_P_STATE, manager,
              UWORD(blocks.mSwitchStates + n), false, true, remove);
    for (int n = 0; n < counts.mLEDs; ++n)
        Queue(manager, UWORD(blocks.mLEDColours + n), SimObject(kind, GPIO::UNIT_SOFT_LED, n + 1), GPIO::UNIT_P_STATE,
              false, true, remove);
    for (int n = 0; n < counts.mPushSwitches; ++n)
    {
        // The switch position and the controller values below pass true as the fifth argument,
        // where the one-way links pass false; latching and range stay one way, set by the manager.
        Queue(manager, UWORD(blocks.mPushSwitches + n), SimObject(kind, Unit::MULTI_CC_SWITCH, n + 1), Unit::P_STATE,
              true, true, remove);
        Queue(manager, UWORD(blocks.mLatching + n), SimObject(kind, Unit::LATCHING_SWITCH_CONTROL, n + 1),
              Unit::P_STATE, false, true, remove);
    }
    for (int n = 0; n < counts.mControllers; ++n)
    {
        const std::string controller = SimObject(kind, Unit::CONTINUOUS_CTLR, n + 1);
        Queue(manager, UWORD(blocks.mControllerRanges + n), controller, Unit::P_RANGE, false, true, remove);
        Queue(manager, UWORD(blocks.mControllerValues + n), controller, Unit::P_VALUE, true, true, remove);
    }
}

void cIPCtlrSimulatorForm::LinkToGPIOManager(int unit, bool remove)
{
    namespace GPIO = GPIOUnitProtocol;
    using ProcessingLinks::Queue;
    const int kind = IPControllerHolderProtocol::GPIO_MANAGER_TYPE;
    const std::string manager = ManagerName(kind, unit);
    // GPIO parameters come from InputParameter and OutputColourParameter instead of block offsets;
    // as with the keys, inputs feed the manager and outputs are driven by it.
    for (int n = 0; n < GPIO::NUMBER_OF_INPUTS; ++n)
        Queue(SimObject(kind, GPIO::UNIT_SOFT_SWITCH, n + 1), GPIO::UNIT_P_STATE, manager, GPIO::InputParameter(n),
              false, true, remove);
    for (int n = 0; n < GPIO::NUMBER_OF_OUTPUTS; ++n)
        Queue(manager, GPIO::OutputColourParameter(n), SimObject(kind, GPIO::UNIT_SOFT_LED, n + 1), GPIO::UNIT_P_STATE,
              false, true, remove);
}

void cIPCtlrSimulatorForm::LinkToLCDScreenManagers(int kind, int unit, bool remove)
{
    using namespace IPCtlrSimulatorFormDetail;
    namespace IPH = IPControllerHolderProtocol;
    const std::string display =
        IPH::DisplayName(mVodAzuv ? IPH::RACK_SIDE_NAME : IPH::SURFACE_SIDE_NAME, kind, unit);
    // A kind with no screens skips the loop. Screens count from 1 here, so the number goes into
    // both names unchanged.
    const int screens = cIPCtlrManager::KindCounts(kind).mScreens;
    for (int screen = 1; screen <= screens; ++screen)
    {
        char name[MAX_OBJECT_NAME_LENGTH + 1] = {};
        std::snprintf(name, sizeof name, IPControllerScreenProtocol::SCREEN_MANAGER_NAME_FORMAT, display.c_str(), screen);
        const std::string manager = UnitPrefix() + name;
        const std::string simulated = SimObject(kind, IPControllerScreenProtocol::SCREEN_OBJECT_NAME_FORMAT, screen);
        for (const sScreenLink &link : SCREEN_LINKS)
            ProcessingLinks::Queue(manager, link.mParameter, simulated, link.mParameter, false, link.mSync, remove);
    }
}
