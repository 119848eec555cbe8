// What the USB audio page tests share: the touch-screen model with the
// patch bay's points, sockets and their proxies on a rack-linked surface,
// a stand-in "Surface USB Audio Manager" that records what the page's USB
// audio object asks of it and sends it the surface's reports, the
// project's switch images, and the page itself on a unified screen, shown
// offscreen at the test's scaling factor. The surface is this process's
// own (names without a prefix) or a far unit reached over TCP by its
// loopback address (USBAudioFarSurface.h).
#pragma once

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/USBAudioProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/ProjectAudioPointEnvironment.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointEnvironment.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/USBAudioTouchScreenNetObject.h"
#include "TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"
#include "TouchScreen/Forms/Setup/Audio/USBAudioManagerFormUi.h"
#include "USBAudioFarSurface.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/MixerConfigurations.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace USBAudioPageFixtureDetail
{
namespace P = USBAudioProtocol;
using tBytes = std::vector<UBYTE>;

inline tBytes Long(ULONG value)
{
    return {UBYTE(value >> 24), UBYTE(value >> 16), UBYTE(value >> 8), UBYTE(value)};
}

// The manager's file details: length and rate (lengths count at 96000),
// the file's own rate and depth, the folder and the track.
inline tBytes FileDetails(ULONG seconds, ULONG fileRate, UWORD bits, UBYTE folder, UWORD index)
{
    tBytes payload = Long(seconds * P::POSITION_SAMPLE_RATE);
    for (ULONG value : {P::POSITION_SAMPLE_RATE, fileRate})
    {
        const tBytes bytes = Long(value);
        payload.insert(payload.end(), bytes.begin(), bytes.end());
    }
    payload.insert(payload.end(), {UBYTE(bits >> 8), UBYTE(bits), 0, 0, folder, UBYTE(index >> 8), UBYTE(index)});
    return payload;
}

inline tBytes Name(const char *name)
{
    const std::string text(name);
    tBytes payload(text.begin(), text.end());
    payload.push_back(0);
    return payload;
}
} // namespace USBAudioPageFixtureDetail

class cUSBAudioPageModel
{
public:
    using H = cUIManagerHolder;

    enum eSurface
    {
        LOCAL_SURFACE,
        FAR_SURFACE
    };

    // `type` is the screen's touch-screen type.
    explicit cUSBAudioPageModel(double factor, int type = TOUCHSCREEN_UNIFIED, eSurface surface = LOCAL_SURFACE)
        : mRecord{&mController, cControlData::CONTROL_FLAG_EXTERNAL_CONNECT, type, nullptr}
    {
        if (surface == FAR_SURFACE)
            mFarSurface = std::make_unique<cUSBAudioFarSurface>();
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        // The points know the strips of their sources as the program's do.
        cProjectAudioPointEnvironment::Install();
        mModel = std::make_unique<cTouchScreenModel>(
            factor, std::vector<cTouchScreenModel::tExtra>{
                        // The rack's channel mapper the patch bay links
                        // to, made first (the region holds the lock).
                        {H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER,
                         [this](const H::sHeldObjectContext &c) -> QObject * {
                             mChannelMapper = std::make_unique<cListener>(ChannelMapperProtocol::OBJECT_NAME,
                                                                          ChannelMapperProtocol::NUMBER_OF_PARAMETERS);
                             auto *points = new cAudioSendReceivePointManager(
                                 cAudioSendReceivePointManager::OBJECT_NAME, c.mHolder->GetUINameColourManager());
                             points->CreateAssignments(c.mRackPrefix);
                             return points;
                         }},
                        {H::HELD_SOCKET_MANAGER, {}},
                        {H::HELD_SOCKET_PROXY_MANAGER, [](const H::sHeldObjectContext &c) -> QObject * {
                             return new cSocketProxyManager(c.mHolder->GetSocketManager(), ZORVANE_VODAZUV_MAIN);
                         }}});
        // Four mono groups, four mono and two stereo auxes, stereo mains.
        sInputConfigurationSettings input;
        const sMixerConfigurationSettings mixer =
            MakeMixerConfiguration(4, 0, 0, 0, 4, 2, MAIN_MIX_MODE_LR, true, 2, 0, 1);
        cChannelManager *channels = Holder()->GetChannelManager();
        channels->NewMixerConfiguration(mixer, input, false);
        channels->NewInputConfiguration(input);
        emit Holder()->InputConfigurationChanged();
        emit Holder()->MixerConfigurationChanged(true);
        QCoreApplication::processEvents();
        cProjectUIUtility::Init();
        if (mFarSurface)
            mTrouble = mFarSurface->Start();
        cSyscallPollLocker lock;
        mManager = std::make_unique<cListener>(USBAudioProtocol::MANAGER_NAME, USBAudioProtocol::NUMBER_OF_PARAMETERS);
    }
    ~cUSBAudioPageModel()
    {
        mForm.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        {
            cSyscallPollLocker lock;
            mManager.reset();
            mChannelMapper.reset();
        }
        mFarSurface.reset();
        cProjectUIUtility::CleanUp();
        mModel.reset();
        cAudioPointEnvironment::Install(nullptr);
        cSocketSwitchDriver::SetFactory({});
    }
    cUSBAudioPageModel(const cUSBAudioPageModel &) = delete;
    cUSBAudioPageModel &operator=(const cUSBAudioPageModel &) = delete;

    // The page, shown, once its object is linked to the manager both ways.
    ::testing::AssertionResult Build()
    {
        if (!mTrouble.empty())
            return ::testing::AssertionFailure() << mTrouble;
        mForm = std::make_unique<cUSBAudioManagerForm>(cControlData(&mRecord), nullptr);
        mForm->show();
        const bool linked = cCoreRunner::WaitFor([this] {
            QCoreApplication::processEvents();
            cSyscallPollLocker lock;
            return mManager->HasListeners(USBAudioProtocol::P_STATE) &&
                   mManager->HasListeners(USBAudioProtocol::P_FORMAT_PROGRESS) &&
                   Object()->HasListeners(USBAudioProtocol::P_FORMAT);
        });
        Run();
        mManager->Take();
        return linked ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "never linked";
    }

    static cUIManagerHolder *Holder() { return cUIManagerHolder::Instance(); }
    static cAudioSendReceivePointManager *Points() { return Holder()->GetAudioSendReceivePointManager(); }
    cUSBAudioManagerForm *Form() const { return mForm.get(); }
    const Ui_cUSBAudioManagerForm &Ui() const { return *mForm->GetUi(); }
    cUSBAudioTouchScreenNetObject *Object() const { return mForm->GetNetObject(); }

    // A report of the manager, with the GUI thread's queued calls run.
    void Report(UWORD parameter, const std::vector<UBYTE> &payload)
    {
        {
            cSyscallPollLocker lock;
            cJTNetMessage message(UWORD(payload.size()));
            message.mConnectionId = 0xFFFF;
            message.mSource = 0xFFFF;
            message.mMethod = parameter;
            message.SetLength(UWORD(payload.size()));
            for (size_t at = 0; at < payload.size(); ++at)
                message.SetDataBufferUBYTE(payload[at], int(at));
            mManager->InformOtherObjects(message);
        }
        Run();
    }
    void State(eUSBAudioState state) { Report(USBAudioProtocol::P_STATE, {UBYTE(state)}); }
    void PlayFile(const char *name) { Report(USBAudioProtocol::P_PLAY_LIST_ITEM, USBAudioPageFixtureDetail::Name(name)); }
    void RecFile(const char *name) { Report(USBAudioProtocol::P_REC_LIST_ITEM, USBAudioPageFixtureDetail::Name(name)); }
    void Current(UBYTE folder, UWORD index)
    {
        Report(USBAudioProtocol::P_FILE_DETAILS, USBAudioPageFixtureDetail::FileDetails(60, 48000, 24, folder, index));
    }
    // The dispatch thread's messages delivered (a far surface's links
    // drained too) and the GUI thread's queued calls run. (The model's
    // patch bay asks for a channel mapper that no one serves, so the system
    // builder is never idle: only the buffer is waited for.)
    void Run()
    {
        for (int round = 0; round < 3; ++round)
        {
            cCoreRunner::WaitFor([] { return SyscallGetNumberOfMessagesInBuffer() == 0; });
            if (mFarSurface && !mFarSurface->LinksDrained())
                ADD_FAILURE() << "a link to the far surface never drained";
            cCoreRunner::WaitFor([] { return SyscallGetNumberOfMessagesInBuffer() == 0; });
            QCoreApplication::processEvents();
        }
    }
    void Ticks(int count)
    {
        for (int tick = 0; tick < count; ++tick)
        {
            SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
            cCoreRunner::WaitFor([] { return SyscallGetNumberOfMessagesInBuffer() == 0; });
        }
        Run();
    }
    // What the manager was asked since the last call; `links` gets the
    // connection each command came in on.
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> Commands(std::vector<UWORD> *links = nullptr)
    {
        Run();
        std::vector<std::pair<UWORD, std::vector<UBYTE>>> commands;
        for (const sReceived &received : mManager->Take())
            if (received.mMethod >= PARAMETER_BASE && received.mMethod < PARAMETER_BASE + 0x100)
            {
                commands.emplace_back(received.mMethod, received.mPayload);
                if (links != nullptr)
                    links->push_back(received.mConnectionId);
            }
        return commands;
    }
    // Null for this process's own surface.
    cUSBAudioFarSurface *FarSurface() const { return mFarSurface.get(); }

    // The patch point of USB connector `index`: a record input's target or
    // a playback signal's source.
    static cAudioReceivePoint *RecordInput(int index)
    {
        return Holder()->GetSocketProxyManager()->GetOutputSockets(cSocket::LOC_SURFACE_USB)->At(index)
            ->GetRealSocket()->GetReceivePoint();
    }
    static cAudioSendPoint *PlaybackSignal(int index)
    {
        return Holder()->GetSocketProxyManager()->GetInputSockets(cSocket::LOC_SURFACE_USB)->At(index)
            ->GetRealSocket()->GetSendPoint();
    }
    static void Feed(cAudioReceivePoint *target, cAudioSendPoint *source)
    {
        Points()->PerformTaskSetTargetToHaveSource(target, source);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // Transport and page enabling as "<back><stop><play><forward><record>
    // <format><lists>" of 0 and 1, and the lit state of stop, play, record.
    QString Enabled() const
    {
        const Ui_cUSBAudioManagerForm &ui = Ui();
        QString text;
        for (const QWidget *widget : std::initializer_list<const QWidget *>{
                 ui.mReverseTrackButton, ui.mStopTrackButton, ui.mPlayPauseButton, ui.mForwardTrackButton,
                 ui.mRecordButton, ui.mFormatButton})
            text += widget->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        const bool lists = ui.mPlayList->isEnabled() && ui.mRecList->isEnabled();
        const bool none = !ui.mPlayList->isEnabled() && !ui.mRecList->isEnabled();
        text += lists ? QLatin1Char('1') : none ? QLatin1Char('0') : QLatin1Char('?');
        return text;
    }
    QString Lit() const
    {
        const Ui_cUSBAudioManagerForm &ui = Ui();
        QString text;
        for (const cSwitchWidget *button : {ui.mStopTrackButton, ui.mPlayPauseButton, ui.mRecordButton})
            text += button->GetIsOn() ? QLatin1Char('1') : QLatin1Char('0');
        return text;
    }

    cExternalControllerManagerBase mController;
    cFormTestSwitchImages mSwitchImages;

private:
    std::unique_ptr<cUSBAudioFarSurface> mFarSurface;
    std::string mTrouble;
    cControlData::cControlDataInternal mRecord;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cListener> mManager;
    std::unique_ptr<cListener> mChannelMapper;
    std::unique_ptr<cUSBAudioManagerForm> mForm;
};
