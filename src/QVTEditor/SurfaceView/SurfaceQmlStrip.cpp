/*
 * Holds the drivers behind one channel strip and turns their raw values into the texts, colours
 * and highlights the view shows. The constructor creates and links the drivers for good, while
 * SetChannel only swaps the channel, and with it the pad link, which belongs to the socket feeding
 * that channel's preamp. Changes of channel, mix or sends-on-faders setting all end in
 * UpdateHighlights. The rotary text combines three sources: the surface-wide function picks the
 * driver to read, the strip's rotary type says whether and how its value shows, and the pad shifts
 * the gain. The destructor must detach the channel and mix before it deletes the drivers.
 */
#include "QVTEditor/SurfaceView/SurfaceQmlStrip.h"

#include "Constants/UserPermissionTexts.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTEditor/SurfaceView/QmlAssignmentsUtility.h"
#include "QVTEditor/SurfaceView/QtSignalSlotSwitchNonPollingDriver.h"
#include "QVTEditor/SurfaceView/SurfaceQmlBackEnd.h"
#include "QVTEditor/SurfaceView/SurfaceViewDefaults.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/JTNetDrivers/QtSignalSlotStringDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

namespace SurfaceQmlStripText
{
// Raw position shown as zero by the pan texts: 0 reads as 37 steps to one side and 74 as 37 steps
// to the other. Divergence uses the same value as its 50 % point.
constexpr int PAN_CENTRE = 37;
// Permission 6: the rotary function keys.
constexpr int ROTARY_FUNCTION_PERMISSION = 6;

// Indexed by the integer value of mRotaryType, so the order is fixed: 0 to 14 are valid.
// GetRotaryValue also relies on 1 being gain and 2 being trim.
const char *const ROTARY_TYPE_TEXTS[] = {"None",      "Gain",          "Trim",       "Balance",
                                         "Pan",       "Threshold",     "Depth",      "Frequency",
                                         "Direct Out", "Send Level",   "Channel Level", "AMM Priority Level",
                                         "Divergence", "Front/Rear Pan", "Stereo Width"};
// Indexed by the integer value of mRotaryLED; entry 0 also serves for values outside 1 to 7.
const char *const LED_STYLES[] = {"BLACK", "RED", "GREEN", "YELLOW", "BLUE", "MAGENTA", "CYAN", "WHITE"};

// Rotary functions of the strip: gain, pan, four custom rotaries, sends.
enum eRotaryFunction
{
    // These numbers are both the values of the shared rotary-function driver and the indexes into
    // mRotaryDrivers, where index 0 holds the driver linked as rotary 1.
    FUNCTION_GAIN = 0,
    FUNCTION_PAN = 1,
    // Subtracting this gives the custom rotary id, so functions 2 to 5 become ids 0 to 3.
    FUNCTION_FIRST_CUSTOM = 2,
    FUNCTION_LAST_CUSTOM = 5,
    FUNCTION_SENDS = 6
};

// The result is a temporary, so a pointer taken from it with constData(), as in MakeSwitch, is
// valid only to the end of that statement.
QByteArray Name(const QString &name)
{
    return name.toLocal8Bit();
}
} // namespace SurfaceQmlStripText


// Takes two ways of addressing the same strip, because the links are split between them. The strip
// number runs over the whole surface from 1, while the other form is the bank number from 1 with
// an index from 0 inside the bank. A strip at index 3 of a bank with offset 12 has strip number
// 16.
cSurfaceQmlStrip::cSurfaceQmlStrip(int stripNumber, int bankNumber, int indexInBank, cSurfaceQmlBackEnd *backEnd,
                                   QObject *parent)
    : QObject(parent), mBackEnd(backEnd),
      mGainFormat(std::make_unique<cJTCCFormat>(cJTCCFormat::PADDED_GAIN_OFFSET_DB, cJTCCFormat::NO_DECIMAL_PLACES,
                                                false)),
      mLevelFormat(std::make_unique<cJTCCFormat>(cJTCCFormat::GAIN_OFFSET_DB_FORCE_ZERO,
                                                 cJTCCFormat::ONE_DECIMAL_PLACE, false)),
      mFrequencyFormat(std::make_unique<cJTCCFormat>(cJTCCFormat::FREQ_HZ, cJTCCFormat::ONE_DECIMAL_PLACE, false))
{
    if (!mBackEnd)
        ERR_TRACE("Back end should not be null");
    const cQmlAssignmentsUtility &links = *cQmlAssignmentsUtility::GetInstance();
    const int n = stripNumber;
    const int b = bankNumber;
    const int i = indexInBank;
    {
        // Covers the creation and linking of the drivers only; the signal connections that follow
        // are made after it is released.
        cSyscallPollLocker lock;
        // The pre/post and on keys get the non-polling driver, whereas their LEDs and modes come
        // from MakeSwitch and use the read and report period.
        mPrePostSwitch =
            new cQtSignalSlotSwitchNonPollingDriver(SurfaceQmlStripText::Name(links.qmlControlSurfaceChannelPrePostSwitchName(b, i)));
        links.createControlSurfaceChannelPrePostSwitchLink(b, i);
        mPrePostLED = MakeSwitch(links.qmlControlSurfaceChannelPrePostLEDName(b, i));
        links.createControlSurfaceChannelPrePostLEDLink(b, i);
        mPrePostMode = MakeSwitch(links.qmlControlSurfaceChannelPrePostModeName(b, i));
        links.createControlSurfaceChannelPrePostModeLink(b, i);
        mOnSwitch = new cQtSignalSlotSwitchNonPollingDriver(SurfaceQmlStripText::Name(links.qmlControlSurfaceChannelOnSwitchName(b, i)));
        links.createControlSurfaceChannelOnSwitchLink(b, i);
        mOnLED = MakeSwitch(links.qmlControlSurfaceChannelOnLEDName(b, i));
        links.createControlSurfaceChannelOnLEDLink(b, i);
        mOnMode = MakeSwitch(links.qmlControlSurfaceChannelOnModeName(b, i));
        links.createControlSurfaceChannelOnModeLink(b, i);

        mRotaryDrivers = new QQmlObjectListModel<cQtSignalSlotContinuousControllerDriver>(this);
        // Rotaries are numbered from 1 for names and links, but from 0 in the list and in the
        // function index.
        for (int rotary = 1; rotary <= NUMBER_OF_ROTARIES; ++rotary)
        {
            // These drivers have the strip as parent, unlike the single drivers, which are made
            // without one and have to be deleted by hand in the destructor.
            auto *driver = new cQtSignalSlotContinuousControllerDriver(
                SurfaceQmlStripText::Name(links.qmlControlSurfaceChannelRotaryName(rotary, n)), 0, 0xFFFF, false, SurfaceView::READ_REPORT_PERIOD,
                this);
            links.createControlSurfaceChannelRotaryLink(rotary, n);
            const int index = rotary - 1;
            // The signal carries only the value, so the lambda keeps its own copy of the index to
            // tell RotaryDriverValueChanged which rotary moved.
            connect(driver, QOverload<float>::of(&cQtSignalSlotContinuousControllerDriver::ValueChanged), this,
                    [this, index](float) { RotaryDriverValueChanged(index); });
            mRotaryDrivers->append(driver);
        }
        mRotaryLED = MakeSwitch(links.qmlControlSurfaceChannelRotaryLEDName(n));
        links.createControlSurfaceChannelRotaryLEDLink(n);
        mMuteSwitch = MakeSwitch(links.qmlControlSurfaceChannelMuteSwitchName(n));
        links.createControlSurfaceChannelMuteSwitchLink(n);
        mDCAMuteLED = MakeSwitch(links.qmlControlSurfaceChannelDCAMuteLEDName(n));
        links.createControlSurfaceChannelDCAMuteLEDLink(n);
        mSelSwitch = MakeSwitch(links.qmlControlSurfaceChannelSelectSwitchName(n));
        links.createControlSurfaceChannelSelectSwitchLink(n);
        mMixSwitch = MakeSwitch(links.qmlControlSurfaceChannelMixSwitchName(n));
        links.createControlSurfaceChannelMixSwitchLink(n);
        mMixLED = MakeSwitch(links.qmlControlSurfaceChannelMixLEDName(n));
        links.createControlSurfaceChannelMixLEDLink(n);
        mPAFLSwitch = MakeSwitch(links.qmlControlSurfaceChannelPAFLSwitchName(n));
        links.createControlSurfaceChannelPAFLSwitchLink(n);
        mChannelName = new cQtSignalSlotStringDriver(SurfaceQmlStripText::Name(links.qmlControlSurfaceChannelNameName(b, i)));
        links.createControlSurfaceChannelNameLink(b, i);
        mChannelColour = MakeSwitch(links.qmlControlSurfaceChannelColorName(b, i));
        links.createControlSurfaceChannelColorLink(b, i);
        mTop1Text = new cQtSignalSlotStringDriver(SurfaceQmlStripText::Name(links.qmlControlSurfaceChannelTop1TextName(b, i)));
        links.createControlSurfaceChannelTop1TextLink(b, i);
        mFader = new cQtSignalSlotContinuousControllerDriver(SurfaceQmlStripText::Name(links.qmlControlSurfaceChannelMotorFaderName(n)),
                                                             0, 0xFFFF, false, SurfaceView::READ_REPORT_PERIOD);
        links.createControlSurfaceChannelMotorFaderLink(n);
        mChannelMeter =
            new cQtSignalSlotMeterDriver(SurfaceQmlStripText::Name(links.qmlControlSurfaceChannelMeterName(n)), -12288, 0, 0x7FFF, -768,
                                         false, cQtSignalSlotMeterDriver::WITH_BALLISTICS);
        links.createControlSurfaceChannelMeterLink(n);
        mGRMeter = new cQtSignalSlotMeterDriver(SurfaceQmlStripText::Name(links.qmlControlSurfaceChannelGRMeterName(n)), -5120, 0, 0x7FFF,
                                                -32767, true, cQtSignalSlotMeterDriver::WITH_BALLISTICS);
        links.createControlSurfaceChannelGRMeterLink(n);
        mGateActiveLED = MakeSwitch(links.qmlControlSurfaceChannelGateActiveLEDName(n));
        links.createControlSurfaceChannelGateActiveLEDLink(n);
        mPeakLED = MakeSwitch(links.qmlControlSurfaceChannePeakLEDName(b, i));
        links.createControlSurfaceChannelPeakLEDLink(b, i);
        mRotaryType = MakeSwitch(links.qmlControlSurfaceChannelRotaryTypeName(b, i));
        links.createControlSurfaceChannelRotaryTypeLink(b, i);
        // Linked to the socket of the channel's preamp, when it has one.
        mPadSwitch = MakeSwitch(links.qmlControlSurfaceChannelPadSwitchName(n));
    }

    if (mBackEnd)
    {
        // The function texts belong to the back end; the strip passes the change on because
        // GetRotaryFunctionTextList reads them from there.
        connect(mBackEnd, &cSurfaceQmlBackEnd::rotaryFunctionTextListChanged, this,
                &cSurfaceQmlStrip::rotaryFunctionTextListChanged);
        if (cQtSignalSlotSwitchDriver *function = mBackEnd->GetRotaryFunctionDriver())
            connect(function, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                    &cSurfaceQmlStrip::currentRotaryFunctionIndexChanged);
    }
    connect(mRotaryLED, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &cSurfaceQmlStrip::rotaryLEDStyleChanged);
    // The pad changes the exponent used for the gain text, so the text has to be read again
    // although the rotary itself has not moved.
    connect(mPadSwitch, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSurfaceQmlStrip::rotaryValueChanged);
    connect(mRotaryType, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
            &cSurfaceQmlStrip::currentRotaryFunctionTextChanged);
    // The type decides whether a value shows at all.
    connect(mRotaryType, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this, &cSurfaceQmlStrip::rotaryValueChanged);

    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cSurfaceQmlStrip::ChangeMixChannel);
    if (cUIBankSwitcherManager *banks = holder->GetBankSwitcherManager())
    {
        // The signal tells of later changes only, so the present setting is read as well, just
        // below.
        connect(banks, &cUIBankSwitcherManager::NoSendsOnFadersChanged, this,
                &cSurfaceQmlStrip::NoSendsOnFadersUpdated);
        mNoSendsOnFaders = banks->GetNoSendsOnFaders();
    }
    if (cUIUserProfileManager *profiles = holder->GetUserProfileManager())
    {
        // As with the setting above, the current permission is fetched once and the signal then
        // keeps it up to date.
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cSurfaceQmlStrip::PermissionChanged);
        mHaveRotaryFunctionPermission =
            profiles->GetCurrentUserPermission(eUserPermissions(SurfaceQmlStripText::ROTARY_FUNCTION_PERMISSION));
    }
    // Picks up the mix that is already selected, since MixChannelChanged will not come until the
    // selection next changes.
    mMixChannel = holder->GetCurrentMixChannel();
    if (mMixChannel)
        connect(mMixChannel, &cChannel::ChannelStripKeyChanged, this, &cSurfaceQmlStrip::ChannelStripTypeChanged);
    UpdateHighlights();
}

cSurfaceQmlStrip::~cSurfaceQmlStrip()
{
    // The channel and mix are dropped while all drivers still exist: SetChannel(nullptr) goes
    // through UpdatePreampLinks, which uses mPadSwitch to undo the pad link.
    ChangeMixChannel(nullptr);
    SetChannel(nullptr);
    cSyscallPollLocker lock;
    // Each driver leaves its property first, so QML lets go of it.
    auto release = [this](auto *&driver, void (cSurfaceQmlStrip::*changed)()) {
        // The member is null by the time the signal goes out, so a getter called from it must cope
        // with that. GetRotaryLEDStyle and GetRotaryValue test their drivers for this reason.
        auto *old = driver;
        driver = nullptr;
        emit(this->*changed)();
        delete old;
    };
    release(mPrePostSwitch, &cSurfaceQmlStrip::prePostSwitchDriverChanged);
    release(mPrePostLED, &cSurfaceQmlStrip::prePostLEDDriverChanged);
    release(mPrePostMode, &cSurfaceQmlStrip::prePostModeDriverChanged);
    release(mOnSwitch, &cSurfaceQmlStrip::onSwitchDriverChanged);
    release(mOnLED, &cSurfaceQmlStrip::onLEDDriverChanged);
    release(mOnMode, &cSurfaceQmlStrip::onModeDriverChanged);
    mRotaryDrivers->clear(); // the drivers are the strip's children and go with it
    release(mRotaryLED, &cSurfaceQmlStrip::rotaryLEDStyleChanged);
    release(mMuteSwitch, &cSurfaceQmlStrip::muteSwitchDriverChanged);
    release(mDCAMuteLED, &cSurfaceQmlStrip::dcaMuteLEDDriverChanged);
    release(mSelSwitch, &cSurfaceQmlStrip::selSwitchDriverChanged);
    release(mMixSwitch, &cSurfaceQmlStrip::mixSwitchDriverChanged);
    release(mMixLED, &cSurfaceQmlStrip::mixLEDDriverChanged);
    release(mPAFLSwitch, &cSurfaceQmlStrip::paflSwitchDriverChanged);
    release(mChannelName, &cSurfaceQmlStrip::channelNameDriverChanged);
    release(mChannelColour, &cSurfaceQmlStrip::channelColorDriverChanged);
    release(mTop1Text, &cSurfaceQmlStrip::channelTop1TextDriverChanged);
    release(mFader, &cSurfaceQmlStrip::faderDriverChanged);
    release(mChannelMeter, &cSurfaceQmlStrip::channelMeterDriverChanged);
    release(mGRMeter, &cSurfaceQmlStrip::channelGRMeterDriverChanged);
    release(mGateActiveLED, &cSurfaceQmlStrip::channelGateActiveLEDDriverChanged);
    release(mPeakLED, &cSurfaceQmlStrip::channelPeakLEDDriverChanged);
    // Goes before the pad switch: once the type driver is null, GetRotaryValue takes the type as 0
    // and returns an empty text when the next line signals a new rotary value.
    release(mRotaryType, &cSurfaceQmlStrip::currentRotaryTypeDriverChanged);
    release(mPadSwitch, &cSurfaceQmlStrip::rotaryValueChanged);
    // The rotary drivers (children) go with the QObject, still under the lock.
    for (QObject *child : children())
        if (auto *driver = qobject_cast<cQtSignalSlotContinuousControllerDriver *>(child))
            delete driver;
}

// The caller holds the dispatch lock, makes the link for the name afterwards and deletes the
// driver, which gets no parent here.
cQtSignalSlotSwitchDriver *cSurfaceQmlStrip::MakeSwitch(const QString &name)
{
    return new cQtSignalSlotSwitchDriver(SurfaceQmlStripText::Name(name).constData(), SurfaceView::READ_REPORT_PERIOD, true);
}

// ---- channel and mix

void cSurfaceQmlStrip::SetChannel(cChannel *channel)
{
    // Banks set the channel again at every refresh, so this test avoids undoing and remaking the
    // pad link when nothing has changed.
    if (channel == mChannel)
        return;
    if (mChannel)
    {
        disconnect(mChannel, nullptr, this, nullptr);
        // Has to come before mSocketProxy is cleared, as the proxy names the socket whose pad link
        // is to be removed.
        UpdatePreampLinks(true);
        mSocketProxy = nullptr;
    }
    mChannel = channel;
    if (mChannel)
    {
        connect(mChannel, &cChannel::ChannelStripKeyChanged, this, &cSurfaceQmlStrip::ChannelStripTypeChanged);
        connect(mChannel, QOverload<cChannel *>::of(&cChannel::ReceivePointUpdated), this, &cSurfaceQmlStrip::PreampChanged);
        connect(mChannel, &cChannel::StereoChanged, this, &cSurfaceQmlStrip::showStereoChanged);
        connect(mChannel, &QObject::destroyed, this, &cSurfaceQmlStrip::showStereoChanged);
        // The proxy must be found first, because UpdatePreampLinks does nothing to the link while
        // it is null.
        FindSocketProxy();
        UpdatePreampLinks(false);
    }
    // Sent for a null channel too, so that a strip left empty drops its stereo mark.
    emit showStereoChanged();
    UpdateHighlights();
}

// Slot for a newly selected mix, also called with null by the destructor. Without a mix,
// UpdateHighlights turns both highlights off.
void cSurfaceQmlStrip::ChangeMixChannel(cChannel *mixChannel)
{
    if (mMixChannel)
        disconnect(mMixChannel, &cChannel::ChannelStripKeyChanged, this, &cSurfaceQmlStrip::ChannelStripTypeChanged);
    mMixChannel = mixChannel;
    if (mMixChannel)
        connect(mMixChannel, &cChannel::ChannelStripKeyChanged, this, &cSurfaceQmlStrip::ChannelStripTypeChanged);
    emit mixChannelChanged();
    UpdateHighlights();
}

// Serves the strip's own channel and the mix alike, since a new strip key on either side can
// change the types and routing that the highlights depend on.
void cSurfaceQmlStrip::ChannelStripTypeChanged()
{
    emit mixChannelChanged();
    UpdateHighlights();
}

void cSurfaceQmlStrip::NoSendsOnFadersUpdated()
{
    cUIBankSwitcherManager *banks = cUIManagerHolder::Instance()->GetBankSwitcherManager();
    // Without a bank switcher manager the setting counts as off, which leaves the level highlight
    // to the routing alone.
    mNoSendsOnFaders = banks && banks->GetNoSendsOnFaders();
    UpdateHighlights();
}

bool cSurfaceQmlStrip::GetShowStereo() const
{
    // Of a stereo pair only the left-hand side answers true, so the pair is marked once and not on
    // both strips.
    return mChannel && mChannel->IsStereo() && mChannel->IsLeftHandSide();
}

// Works out whether the strip's level and its pre/post and on controls act on the selected mix.
// Both start as off and stay off when the channel, the mix or the routing manager is missing, or
// when one of the excluded pairings below applies.
void cSurfaceQmlStrip::UpdateHighlights()
{
    bool level = false;
    bool prePostOn = false;
    cRoutingManager *routing = cUIManagerHolder::Instance()->GetRoutingManager();
    if (mChannel && mMixChannel && routing)
    {
        // A non-zero block in this result is taken to mean that the send exists; level and switch
        // are looked at separately.
        const sRoutingParams routes = routing->GetRoutingInfo(mChannel, mMixChannel);
        const eChannelStripType mixType = mMixChannel->GetStripType();
        const cChannel::eChannelKind mixKind = mMixChannel->GetChannelKind();
        const eChannelStripType type = mChannel->GetStripType();
        const bool mixIsGroup = mixType == MONO_GROUP_CHANNEL || mixType == STEREO_GROUP_CHANNEL;
        // A range test, so it depends on the group and aux types lying next to each other in
        // eChannelStripType, from mono group to stereo aux.
        const bool mixIsGroupOrAux = mixType >= MONO_GROUP_CHANNEL && mixType <= STEREO_AUX_CHANNEL;
        const bool mixIsSource = mixKind == cChannel::INPUT_KIND || mixKind == cChannel::FX_RETURN_KIND;
        const bool isMatrix = type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL;
        // The empty branches are deliberate exclusions that leave both highlights off. A main
        // strip is excluded for inputs, FX returns and groups as the mix; a matrix strip is
        // excluded for auxes as well. A main strip with an aux as the mix therefore still reaches
        // the routing test.
        if (mChannel->IsMain() && (mixIsSource || mixIsGroup))
        {
        }
        else if (isMatrix && (mixIsSource || mixIsGroupOrAux))
        {
        }
        else
        {
            // The sends-on-faders setting affects only this highlight: with mNoSendsOnFaders on,
            // an input with a send to an aux loses the level highlight but can keep the pre/post
            // one.
            level = routes.mSendLevelBlock != 0 && !mMixChannel->IsMain() && !mNoSendsOnFaders;
            const cChannel::eChannelKind kind = mChannel->GetChannelKind();
            // DCA and monitor strips never get the pre/post and on highlight, whatever the routing
            // says.
            if (kind != cChannel::DCA_KIND && kind != cChannel::MONITOR_KIND)
                prePostOn = routes.mSendSwitchBlock != 0 && !mMixChannel->IsMain();
        }
    }
    // This method runs after many kinds of change, so the signals are sent only when a result
    // really differs.
    if (level != mHighlightLevel)
    {
        mHighlightLevel = level;
        emit highlightLevelChanged();
    }
    if (prePostOn != mHighlightPrePostOn)
    {
        mHighlightPrePostOn = prePostOn;
        emit highlightPrePostOnChanged();
    }
}

// ---- preamp pad

void cSurfaceQmlStrip::FindSocketProxy()
{
    // The channel holds the proxy of the socket feeding its preamp.
    mSocketProxy = nullptr;
    // Stays null for channel types without a preamp, and the pad is then left unlinked.
    if (mChannel && mChannel->HasChannelTypeGotPreamp())
        mSocketProxy = mChannel->GetPreampSocket();
}

// Makes or removes the pad link for the socket currently in mSocketProxy. A change of socket
// therefore takes two calls, one to remove before the proxy is replaced and one to link
// afterwards.
void cSurfaceQmlStrip::UpdatePreampLinks(bool remove)
{
    if (mSocketProxy && mSocketProxy->HasPreamp())
    {
        if (remove)
            disconnect(mSocketProxy, &cSocketProxy::HasPreampChanged, this, &cSurfaceQmlStrip::PreampChanged);
        else
            connect(mSocketProxy, &cSocketProxy::HasPreampChanged, this, &cSurfaceQmlStrip::PreampChanged,
                    Qt::UniqueConnection);
        // The same call links and unlinks, depending on the remove flag. The pad goes straight to
        // a parameter of the socket object, while the strip's other drivers are linked through
        // cQmlAssignmentsUtility.
        mPadSwitch->Link(mSocketProxy->GetSocketObjectName().c_str(), cSocketProxy::M_SOCKET_PREAMP_PAD, remove, true,
                         true);
    }
    // Outside the test for a proxy on purpose, because losing the socket can change the gain text
    // too. Other functions do not show the pad and need no refresh.
    if (GetCurrentRotaryFunctionIndex() == SurfaceQmlStripText::FUNCTION_GAIN)
        emit rotaryValueChanged();
}

void cSurfaceQmlStrip::PreampChanged()
{
    // Removal comes first, as FindSocketProxy overwrites the proxy that the old link was made
    // with.
    UpdatePreampLinks(true);
    FindSocketProxy();
    UpdatePreampLinks(false);
}

void cSurfaceQmlStrip::PermissionChanged(bool havePermission, eUserPermissions permission)
{
    // The signal reports every permission, so other numbers are ignored, and so is a repeat of the
    // known state.
    if (int(permission) != SurfaceQmlStripText::ROTARY_FUNCTION_PERMISSION || havePermission == mHaveRotaryFunctionPermission)
        return;
    mHaveRotaryFunctionPermission = havePermission;
    emit haveRotaryFunctionPermissionChanged();
}

// ---- rotary

QStringList cSurfaceQmlStrip::GetRotaryFunctionTextList() const
{
    return mBackEnd ? mBackEnd->GetRotaryFunctionTextList() : QStringList();
}

UWORD cSurfaceQmlStrip::GetCurrentRotaryFunctionIndex() const
{
    cQtSignalSlotSwitchDriver *function = mBackEnd ? mBackEnd->GetRotaryFunctionDriver() : nullptr;
    // Without a driver the result is 0, which is the same as the gain function.
    return function ? UWORD(function->GetIntegerValue()) : UWORD(0);
}

// Writes the one driver shared by the whole surface, so the function changes for all strips and
// not just for this one.
void cSurfaceQmlStrip::setCurrentRotaryFunctionIndex(UWORD index)
{
    cQtSignalSlotSwitchDriver *function = mBackEnd ? mBackEnd->GetRotaryFunctionDriver() : nullptr;
    if (function)
        function->SetValue(index); // the surface hears it when the driver is next polled
}

QString cSurfaceQmlStrip::GetCurrentRotaryFunctionText() const
{
    const int type = mRotaryType ? mRotaryType->GetIntegerValue() : 0;
    // The value comes from the surface and is checked before it is used as an index; a missing
    // driver counts as 0 and gives "None".
    if (type < 0 || type >= int(sizeof SurfaceQmlStripText::ROTARY_TYPE_TEXTS / sizeof SurfaceQmlStripText::ROTARY_TYPE_TEXTS[0]))
    {
        ERR_TRACE("Rotary type out of range");
        return QString();
    }
    return tr(SurfaceQmlStripText::ROTARY_TYPE_TEXTS[type]);
}

QString cSurfaceQmlStrip::GetRotaryLEDStyle() const
{
    const int colour = mRotaryLED ? mRotaryLED->GetIntegerValue() : 0;
    // A value of 3 gives YELLOW, while 0, 8 or a negative number gives BLACK.
    return colour >= 1 && colour <= 7 ? QString(SurfaceQmlStripText::LED_STYLES[colour]) : QString(SurfaceQmlStripText::LED_STYLES[0]);
}

// Returns the raw network value, or 0 without a driver. The caller makes sure that the index is
// below NUMBER_OF_ROTARIES.
int cSurfaceQmlStrip::RotaryValue(int index) const
{
    cQtSignalSlotContinuousControllerDriver *driver = mRotaryDrivers ? mRotaryDrivers->at(index) : nullptr;
    return driver ? driver->GetNetworkValue() : 0;
}

QString cSurfaceQmlStrip::GetValueString(const cJTCCFormat &format, int value, double exponent)
{
    const std::unique_ptr<cValueUnitStrings> strings = format.InterpretValue(UWORD(value), exponent);
    return strings->GetValueText() + strings->GetUnitsText();
}

QString cSurfaceQmlStrip::GetRotaryValue() const
{
    const int type = mRotaryType ? mRotaryType->GetIntegerValue() : 0;
    // Type 0 is "None": the rotary does nothing on this strip, so no value is shown, whatever its
    // driver holds.
    if (type == 0)
        return QString();
    const int function = GetCurrentRotaryFunctionIndex();
    // The function index comes from a driver, and this keeps it from reaching past the end of
    // mRotaryDrivers.
    if (function >= NUMBER_OF_ROTARIES)
    {
        ERR_TRACE("Unhandled rotary index");
        return QString();
    }
    const int value = RotaryValue(function);
    if (function == SurfaceQmlStripText::FUNCTION_GAIN)
    {
        // The pad enters the gain text only through the exponent, which is PAD_EXPONENT with the
        // pad on and 0.0 otherwise.
        if (type == 1)
            return GetValueString(*mGainFormat, value, mPadSwitch && mPadSwitch->GetValue() ? PAD_EXPONENT : 0.0);
        // Trim shares the gain rotary but is shown as a level with one decimal place, and the pad
        // plays no part in it.
        if (type == 2)
            return GetValueString(*mLevelFormat, value, 1.0);
        ERR_TRACE("Unexpected rotary type");
        return QString();
    }
    // The type is not looked at again here, so balance and pan give the same style of text.
    if (function == SurfaceQmlStripText::FUNCTION_PAN)
        return GetPanString(value);
    if (function <= SurfaceQmlStripText::FUNCTION_LAST_CUSTOM)
        return GetCustomString(function - SurfaceQmlStripText::FUNCTION_FIRST_CUSTOM, value);
    return GetValueString(*mLevelFormat, value, 1.0); // sends
}

QString cSurfaceQmlStrip::GetCustomString(int customRotary, int value) const
{
    // Without a back end the mode is 0, which gives an empty text.
    const int mode = mBackEnd ? mBackEnd->RotaryCustomFunctionMode(eCustomRotaryId(customRotary)).mMode : 0;
    switch (mode)
    {
    case 0: return QString();
    // The modes have their own numbering, separate from the rotary types: divergence is mode 10
    // here but type 12 in ROTARY_TYPE_TEXTS.
    case 1:
    case 2:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9: return GetValueString(*mLevelFormat, value, 1.0);
    case 3:
    case 4: return GetValueString(*mFrequencyFormat, value, 1.0);
    case 10: return GetDivergenceString(value);
    case 11: return GetFrontRearPanString(value);
    case 12: return GetStereoWidthString(value);
    default: break;
    }
    ERR_TRACE("Unhandled custom rotary mode");
    return QString();
}

void cSurfaceQmlStrip::RotaryDriverValueChanged(int rotaryIndex)
{
    // All rotary drivers stay live at once, but only the one of the selected function is on show,
    // so changes of the others are ignored.
    if (rotaryIndex == GetCurrentRotaryFunctionIndex())
        emit rotaryValueChanged();
}

namespace SurfaceQmlStripText
{
// Around the centre 37: "<first> n" below, "0" at it, "R n" above.
QString PanText(const char *below, int value)
{
    // With "L" below the centre, 30 gives "L 7", 37 gives "0" and 40 gives "R 3".
    if (value < PAN_CENTRE)
        return QString("%1 %2").arg(below).arg(PAN_CENTRE - value);
    if (value == PAN_CENTRE)
        return QString("0");
    // The letter is fixed because it fits both users: right for pan and rear for front/rear pan.
    return QString("R %1").arg(value - PAN_CENTRE);
}
} // namespace SurfaceQmlStripText

QString cSurfaceQmlStrip::GetPanString(int value)
{
    return SurfaceQmlStripText::PanText("L", value);
}

QString cSurfaceQmlStrip::GetFrontRearPanString(int value)
{
    // Values below the centre are front, so 20 gives "F 17" and 50 gives "R 13".
    return SurfaceQmlStripText::PanText("F", value);
}

QString cSurfaceQmlStrip::GetDivergenceString(int value)
{
    // Scales the centre of 37 to 50 %, so 74 gives 100 %. The division drops the fraction: 10
    // gives 500 / 37, shown as 13 %.
    return QString("%1 %").arg(value * 50 / SurfaceQmlStripText::PAN_CENTRE);
}

QString cSurfaceQmlStrip::GetStereoWidthString(int value)
{
    // The raw value already is the percentage, so unlike divergence it is not scaled.
    return QString("%1 %").arg(value);
}
