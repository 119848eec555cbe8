// The remote connection manager as the program runs it, against a unit on
// 127.0.0.2 reached over a real TCP link. The "unit" is this process's own
// objects behind that link (its identification, option card discovery, user
// profile manager and the objects the rack discovery links to); the
// registry and the system builder are drained on the test thread, with
// action ticks every 20 ms.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/QT/JTNetTCPServer.h"
#include "JTNet/QT/NetworkConnection.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelGangingProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/Protocol/CustomMeteringProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/EventLogProtocol.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTCommon/Protocol/IOCustomNameProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/Protocol/PreampModelProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/Protocol/SystemBusyStatusProtocol.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "QVTCommon/Protocol/WordClockOutProtocol.h"
#include "QVTCommon/Surface/FakeIdentification.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "QVTCommon/Surface/SceneManagement/ShowRecallActivationControl.h"
#include "QVTCommon/SystemBusyStatus/SystemBuilderKalix.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "QVTCommon/UserProfile/PasswordText.h"
#include "QVTCommon/UserProfile/UserProfile.h"
#include "QVTEditor/Application/OfflineSystemManager.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"
#include "Constants/SettingsKeys.h"
#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QAbstractState>
#include <QCoreApplication>
#include <QStateMachine>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// A unit object that answers every new sync listener of a parameter with
// the bytes `Value` gives for it.
class cFakeUnitObject : public cNetObject
{
public:
    using tValue = std::function<std::vector<UBYTE>(UWORD sourceMethod)>;
    cFakeUnitObject(const char *name, UWORD parameters, tValue value)
        : cNetObject(name, parameters)
        , mValue(std::move(value))
    {
    }
    // Unregisters here rather than leaving it to the base class, because mValue, mSynced and the
    // UpdateNewObject override are gone once this destructor has finished. The poll lock is held
    // meanwhile.
    ~cFakeUnitObject() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    // The two methods have separate parts: sourceMethod is this object's parameter and selects the
    // value, while destinationMethod is the listener's own and becomes the method of the reply.
    // The reply goes back over the connection the listener came from, to the listener's handle.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        mSynced.push_back(sourceMethod);
        const std::vector<UBYTE> value = mValue(sourceMethod);
        cJTNetMessage message(UWORD(value.size()));
        message.mConnectionId = connectionId;
        message.mDestination = handle;
        message.mSource = GetHandle();
        message.mMethod = destinationMethod;
        message.SetLength(UWORD(value.size()));
        for (size_t i = 0; i < value.size(); ++i)
            message.SetDataBufferUBYTE(value[i], int(i));
        SyscallSendMessage(message);
    }

    // The parameters a new sync listener was answered for, in order.
    std::vector<UWORD> mSynced;

private:
    // Called for each new sync listener without a check, so it must hold a callable; an empty
    // std::function would throw there.
    tValue mValue;
};

// A test first builds the unit with the Make functions, then calls ConnectToUnit on mManager and
// follows the attempt with WaitUntil or WaitWhileConfiguring. These waits run the GUI loop and the
// dispatch, so a test that merely sleeps makes no progress. A derived fixture calls this SetUp
// before its own steps.
class cRemoteUnitTest : public testing::Test
{
protected:
    static constexpr const char *UNIT_HOST = "127.0.0.2";

    void SetUp() override
    {
        // Written before the manager and the network objects exist, so that whatever reads the
        // unit type during the rest of the set-up finds this value in the sandbox.
        cSettingsSandbox::Set("Setup/VodAzuvID", int(UNIT_TYPE_HV20));
        mManager = std::make_unique<cRemoteConnectionManager>();
        cNetworkConnection::AllowInstanceOf(true);
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
        gRegistryRouter->SetSyscallPollCanRun(true);
        mTable = cNetworkConnection::Instance();
        ASSERT_NE(mTable, nullptr);
        {
            cSyscallPollLocker lock;
            mBusyNode = MakeNetObject<cSystemBusyStatusNode>(SYSTEM_BUSY_DEVICE_EDITOR);
            // The builder is handed the bare manager pointer, so the manager has to be made before
            // it. TearDown keeps to the reverse order and resets the manager after
            // UninitialiseSyscall.
            SetSystemBuilder(new cSystemBuilderKalix(mManager.get()));
            // Three parameters, 0x1000 to 0x1002, are what the busy status tests count listeners
            // on; with fewer, those checks would have nothing to look at.
            mBusyManager = std::make_unique<cProbe>(SystemBusyStatusProtocol::MANAGER_NAME, 3);
        }
        // Port 0 lets the system pick a free port, so test runs side by side do not compete for a
        // fixed one. The port chosen is known once the server listens, which is why it is read
        // back below for both the connection and the probe.
        mServer = std::make_unique<cJTNetTCPServer>(nullptr, 0, QHostAddress(QString::fromLatin1(UNIT_HOST)));
        ASSERT_TRUE(mServer->isListening());
        cNetworkConnection::SetRemoteTcpPort(mServer->serverPort());
        cRemoteConnectionManager::SetProbePort(mServer->serverPort());
        // A derived fixture may replace this after calling SetUp, as RemoteConnectionSync does
        // with a control whose activation it can complete.
        mManager->SetShowRecallActivationManager(&mActivation);
        mManager->ConnectNetworkConnectionSignals();
        // A Qt state machine enters its initial state through the event loop, not within start().
        // Waiting here means that a test's first ConnectToUnit finds the machine already in
        // "Unconnected".
        ASSERT_TRUE(WaitUntil([&] { return InState("Unconnected"); }));
    }

    void TearDown() override
    {
        // The order matters from here on: the manager drops its connection objects while the
        // registry, the connection table and the unit's objects still exist, and each of those
        // layers is then taken down in turn.
        mManager->ClearupConnectionObjects();
        {
            // The unit's objects must be gone before UninitialiseSyscall below, since a
            // cFakeUnitObject takes the poll lock and unregisters itself in its destructor.
            cSyscallPollLocker lock;
            mUnitObjects.clear();
            mIdentification.reset();
            mBusyManager.reset();
        }
        mTable->UninitialiseLostComms();
        mServer.reset();
        // From here mTable points to a deleted object and must not be used again.
        cNetworkConnection::DeleteInstance();
        mBusyNode.reset();
        UninitialiseSyscall();
        mManager.reset();
        // Both ports are static and outlive the fixture. Without this, later tests in the same
        // process would be sent to the port of a server that is already closed.
        cNetworkConnection::SetRemoteTcpPort(cNetworkConnection::DEFAULT_REMOTE_TCP_PORT);
        cRemoteConnectionManager::SetProbePort(cRemoteConnectionManager::DEFAULT_PROBE_PORT);
    }

    // Runs the GUI loop and the dispatch, ticking every 20 ms, until the
    // condition holds.
    static bool WaitUntil(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
    {
        // The steady clock keeps the limit right when the system time is changed during a run.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        auto nextTick = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() < end)
        {
            // Handles what is pending for at most about 5 ms, so a steady stream of events cannot
            // keep the dispatch below from its turn.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // The router exists between InitialiseSyscall and UninitialiseSyscall; outside that
            // span a wait still runs the GUI loop.
            if (gRegistryRouter)
            {
                if (std::chrono::steady_clock::now() >= nextTick)
                {
                    SyscallSendMessage(
                        MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
                    // Advances from the due time, not from the present, so late ticks are made up
                    // for. If one pass takes 100 ms, the next few passes send a tick each, about
                    // five, until nextTick is ahead of the clock again. Code that counts ticks
                    // therefore sees one per 20 ms on average, though not evenly spaced.
                    nextTick += std::chrono::milliseconds(20);
                }
                gRegistryRouter->SyscallPoll();
            }
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Gives a condition that came true during the last sleep its chance, and is the sole check
        // when the timeout is 0. The condition can thus be evaluated many times and should
        // tolerate that.
        return condition();
    }

    // As WaitUntil, while the rack's identification plays the unit's part in
    // the configuration phases: once the configuration links are made, it
    // sends its configuration, which the editor (this same object behind
    // the link) takes as the initial one.
    bool WaitWhileConfiguring(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
    {
        // Remembers the phase last served. The lambda below runs on each pass of the wait, and
        // without this the configuration would be sent again and again while the phase lasts.
        // Being local, it starts at 0 for each wait, so a second connection attempt in the same
        // test is served afresh.
        UWORD sent = 0;
        return WaitUntil(
            [&] {
                for (const auto &phase : {std::make_pair("SyncingMixerConfig", UWORD(0x1002)),
                                          std::make_pair("SyncingInputConfig", UWORD(0x1003))})
                {
                    // An idle builder is the sign that the links of the phase have been made. A
                    // configuration sent earlier could go out before the editor listens, and as it
                    // is sent once per phase the attempt would then stay where it is.
                    if (mIdentification != nullptr && sent != phase.second && InState(phase.first) &&
                        !gSystemBuilder->IsBusy())
                    {
                        sent = phase.second;
                        // Sends the value the identification already holds, so the unit's
                        // configuration stays as MakeRack set it; what counts is the report
                        // itself.
                        mIdentification->Change(phase.second, mIdentification->mParameters[phase.second]);
                    }
                }
                return condition();
            },
            timeoutMs);
    }

    // The password is behind the attempt: it synchronises, links, logs in
    // or is connected.
    bool PastPassword() const
    {
        // The names must match the object names of the manager's states, because InState reports a
        // test failure for a name it cannot find. A state added behind the password has to be
        // added here too, or this returns false while the attempt is in it.
        for (const char *name : {"SyncingSystemBusy", "SyncingScenes", "SyncingMixerConfig", "SyncingInputConfig",
                                 "CreatingVirtualToRemoteParameterLinks", "LogInUser", "Connected"})
            if (InState(name))
                return true;
        return false;
    }

    // The objects the remote parameter links of a rack-only connection
    // address on the unit (and, being this process's, in the editor).
    void MakeRackLinkTargets()
    {
        // These probes have the 0x500 parameters that MakeProbes gives. An object addressed beyond
        // that range is made on its own with an explicit size, as the input mixer is further down.
        MakeProbes({SceneManagerProtocol::RACK_OBJECT_NAME,
                    SceneManagerProtocol::SURFACE_OBJECT_NAME,
                    IOObjectNames::RACK_SCENE_SAFE_MANAGER,
                    RackObjectNames::LAST_SHOW_RECALLED_MANAGER,
                    RoleManagerProtocol::RACK_OBJECT_NAME,
                    "Role Scene Safe Manager 1",
                    "Role Scene Safe Manager 2",
                    "Role Scene Safe Manager 3",
                    "Role Scene Safe Manager 4",
                    "Role Scene Safe Manager 5",
                    MeteringProtocol::GLOBAL_METERING_SOURCES_NAME,
                    RTAControlProtocol::RACK_RTA_CONTROL_NAME,
                    ClockSourceProtocol::RACK_SOURCE_NAME,
                    ClockSourceProtocol::RACK_PLL_LOCKED_NAME,
                    WordClockOutProtocol::RACK_WORD_CLOCK_OUT_NAME,
                    RackObjectNames::WORD_CLOCK_BNC_CONTROLLER,
                    EventLogProtocol::OBJECT_NAME,
                    "Home Screen VodAzuv Event Log Client",
                    "Un Event Log Form VodAzuv Event Log Client",
                    RackObjectNames::ZORVANE_STATUS,
                    RackObjectNames::PSU_STATUS,
                    RackObjectNames::DATE_TIME_MANAGER,
                    ParametricEQProtocol::INPUT_ATTRIBUTES_NAME,
                    ParametricEQProtocol::MIX_ATTRIBUTES_NAME,
                    IOObjectNames::RACK_OUTPUT_POLARITY,
                    DCALevelsAndMutesProtocol::OBJECT_NAME,
                    ChannelGangingProtocol::OBJECT_NAME,
                    AutoMicMixerProtocol::RACK_OBJECT_NAME,
                    RackObjectNames::FOLLOW_PAN_SETTINGS});
        // Makes thirteen objects, from "Input Channel Name Colour Manager" to "Monitor Channel
        // Name Colour Manager".
        for (const char *mix : {"Input Channel", "Mono Group Channel", "Stereo Group Channel", "Mono Aux Channel",
                                "Stereo Aux Channel", "Mono FX Send Channel", "Stereo FX Send Channel", "Main Channel",
                                "Mono Matrix Channel", "Stereo Matrix Channel", "FX Return Channel", "DCA Channel",
                                "Monitor Channel"})
            MakeProbes({std::string(mix) + " Name Colour Manager"});
        MakeProbes({FXSendMixerProtocol::OBJECT_NAME, FXManagerProtocol::TAP_TEMPO_NAME, MainPAFLGainsProtocol::OBJECT_NAME,
                    PreAmpOptionProtocol::OBJECT_NAME, RackObjectNames::GLOBAL_DIRECT_OUTPUTS, "Monitor Mixer",
                    MonitorManagerProtocol::OBJECT_NAME});
        {
            // Made without MakeProbes because 0x500 parameters would not do: counted from 0x1000,
            // 0xE2C0 of them reach up to 0xF2BF, which still fits a 16-bit method number.
            cSyscallPollLocker lock;
            mUnitObjects.push_back(std::make_unique<cProbe>(InputMixerProtocol::OBJECT_NAME, 0xE2C0));
            mUnitObjects.push_back(std::make_unique<cProbe>(InputToMatrixProxyProtocol::OBJECT_NAME,
                                                            InputToMatrixProxyProtocol::NUMBER_OF_PARAMETERS));
        }
        MakeProbes({IOObjectNames::RACK_STROND_LINK, "Stagebox Port B Plus Strond Option Card, 1",
                    "Stagebox Port B Plus Strond Option Card, 2", "Stagebox Port B Plus Strond Option Card, 3",
                    IOCustomNameProtocol::RACK_OBJECT_NAME, ExternalDeviceProtocol::MANAGER_NAME,
                    "Sennheiser Media Control Manager", SignalGeneratorProtocol::MANAGER_NAME,
                    "Stagebox Port B Plus Socket Type, 01", "Stagebox Port B Plus Socket Type, 02",
                    "Stagebox Port B Plus Socket Type, 03"});
        for (int n = 1; n <= 64; ++n)
        {
            char name[80];
            // The spelling is uneven: "port B" is in lower case for the digital outputs, and the
            // analogue input of slot 2 further down has no comma before "Number". Links find their
            // objects by name, and the builder goes on seeking one that is missing, so these
            // strings are data and not text to tidy up.
            for (const char *format :
                 {IOObjectNames::RACK_STROND_DIGITAL_INPUT, IOObjectNames::RACK_STROND_DIGITAL_OUTPUT,
                  "RirizOdu Port B Strond Digital Input, Slot 1, Number %02d",
                  "RirizOdu Port B Strond Digital Input, Slot 2, Number %02d",
                  "RirizOdu Port B Strond Digital Input, Slot 3, Number %02d",
                  "RirizOdu port B Strond Digital Output, Slot 1, Number %02d",
                  "RirizOdu port B Strond Digital Output, Slot 2, Number %02d",
                  "RirizOdu port B Strond Digital Output, Slot 3, Number %02d", "Sennheiser Media Control Device %03d",
                  SourceSelectorProtocol::CONTROLLER_NAME_FORMAT})
            {
                // Each format takes exactly one int. A name longer than 79 characters would be cut
                // without an error, and the probe would then carry the cut name.
                std::snprintf(name, sizeof(name), format, n);
                MakeProbes({name});
            }
        }
        // The width in %02d is a minimum, so the names run "01" to "99" and then "100" to "128"
        // without truncation.
        for (int n = 1; n <= 128; ++n)
        {
            char name[80];
            for (const char *format :
                 {ChannelObjectNames::STEREO_IMAGE, ChannelObjectNames::INPUT_DIGITAL_ATTENUATOR,
                  PreampModelProtocol::UNIT_NAME, HighPassFilterProtocol::UNIT_NAME,
                  ParametricEQProtocol::INPUT_LPF_NAME, ParametricEQProtocol::GATE_SIDE_CHAIN_NAME,
                  ChannelObjectNames::GATE, ParametricEQProtocol::INPUT_PEQ_NAME, ChannelObjectNames::INPUT_COMPRESSOR,
                  ChannelObjectNames::INPUT_INSERT_1, ChannelObjectNames::INPUT_INSERT_2,
                  ChannelObjectNames::GATE_SIDE_CHAIN_SOURCE, ChannelObjectNames::INPUT_COMPRESSOR_SIDE_CHAIN_SOURCE,
                  ChannelObjectNames::INPUT_DIRECT_OUTPUT, ChannelObjectNames::INPUT_DELAY,
                  "Processing Ordering Select, Input Channel %02d",
                  "RirizOdu Port B Strond Analogue Input, Slot 1, Number %02d",
                  "RirizOdu Port B Strond Analogue Input, Slot 2 Number %02d",
                  "RirizOdu Port B Strond Analogue Input, Slot 3, Number %02d"})
            {
                std::snprintf(name, sizeof(name), format, n);
                MakeProbes({name});
            }
            // These two inputs stop at 64, while the formats above run to 128.
            if (n <= 64)
                for (const char *format :
                     {IOObjectNames::RACK_LOCAL_ANALOGUE_INPUT, IOObjectNames::RACK_STROND_ANALOGUE_INPUT})
                {
                    std::snprintf(name, sizeof(name), format, n);
                    MakeProbes({name});
                }
        }
        // The fixed "0" in the name works because n has a single digit; from 10 on it would give
        // "010".
        for (int n = 1; n <= 8; ++n)
            MakeProbes({"External Talk To PAFL Digital Attenuator 0" + std::to_string(n)});
        {
            cSyscallPollLocker lock;
            mUnitObjects.push_back(std::make_unique<cProbe>(FXReturnMixerProtocol::OBJECT_NAME,
                                                            FXReturnMixerProtocol::NUMBER_OF_PARAMETERS));
        }
        // Pads to two digits, so 1 becomes "01", and makes three objects per number: the manager
        // and the left and right equaliser of its return.
        for (int n = 1; n <= 16; ++n)
        {
            const QString number = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            MakeProbes({("FX Manager " + number).toStdString(),
                        ("Parametric EQ, FX Return Left " + number).toStdString(),
                        ("Parametric EQ, FX Return Right " + number).toStdString()});
        }
        for (int unit = 1; unit <= 64; ++unit)
            MakeProbes({QStringLiteral("Dynamics Unit %1").arg(unit, 2, 10, QLatin1Char('0')).toStdString()});
        MakeProbes({TalkbackSettingsProtocol::RACK_ATTENUATOR_NAME, ParametricEQProtocol::TALKBACK_HPF_NAME,
                    RackObjectNames::MIDI_MANAGER, RackObjectNames::MIDI_MMC_MEDIATOR});
        MakeIPControllerProbes("RirizOdu");
    }
    // And those a surface adds.
    void MakeSurfaceLinkTargets()
    {
        // Meant to be added to MakeRackLinkTargets, not used in its place: the surface's scene
        // manager, for one, is already made there and is not repeated here.
        MakeProbes({BankSwitcherProtocol::OBJECT_NAME, SurfaceSoftControlsProtocol::OBJECT_NAME,
                    TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME,
                    SouthConfigProtocol::PROCESSING_OBJECT_NAME, SouthConfigProtocol::SETTINGS_OBJECT_NAME,
                    TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME});
        MakeIPControllerProbes("Surface");
        for (int n = 1; n <= 32; ++n)
            MakeProbes({QStringLiteral("Surface Strip, MIDI %1").arg(n, 2, 10, QLatin1Char('0')).toStdString()});
        MakeProbes({IOObjectNames::SURFACE_SCENE_SAFE_MANAGER,
                    LibraryFileManagerProtocol::OBJECT_NAME,
                    RoleManagerProtocol::SURFACE_OBJECT_NAME,
                    "Surface Role Scene Safe Manager 1",
                    "Surface Role Scene Safe Manager 2",
                    "Surface Role Scene Safe Manager 3",
                    "Surface Role Scene Safe Manager 4",
                    "Surface Role Scene Safe Manager 5",
                    CustomMeteringProtocol::MANAGER_NAME,
                    RTAControlProtocol::SURFACE_RTA_CONTROL_NAME,
                    ClockSourceProtocol::SURFACE_PLL_LOCKED_NAME,
                    WordClockOutProtocol::SURFACE_BNC_CONTROLLER_NAME,
                    IOObjectNames::SURFACE_AES_SAMPLE_RATE,
                    SurfaceObjectNames::LED_BRIGHTNESS,
                    "Home Screen Surface Event Log Client",
                    SurfaceServicesProtocol::TOUCH_SCREEN_EVENT_LOG_ECHO_NAME,
                    "Home Screen TouchScreen Event Log Client",
                    "Un Event Log Form Surface Event Log Client",
                    "Un Event Log Form TouchScreen Event Log Client",
                    "Surface Zorvane Status",
                    SurfaceObjectNames::PSU_STATUS,
                    ChannelNameColourProtocol::MIDI_STRIP_OBJECT,
                    SurfaceObjectNames::MCA_ACTIVATION_MANAGER,
                    IOObjectNames::SURFACE_OUTPUT_POLARITY});
        // Card slots are numbered across rack and surface, with 1 to 3 on the rack and 4 and 5
        // here. The socket types follow that numbering, whereas the surface's Strond option cards
        // start again at 1.
        MakeProbes({"Surface Strond NetObject", "Surface Port B Plus Strond Option Card, 1",
                    "Surface Port B Plus Strond Option Card, 2", IOCustomNameProtocol::SURFACE_OBJECT_NAME,
                    "Surface Port B Plus Socket Type, 04", "Surface Port B Plus Socket Type, 05"});
        for (int n = 1; n <= 64; ++n)
        {
            char name[80];
            for (const char *format :
                 {IOObjectNames::SURFACE_LOCAL_DIGITAL_INPUT, IOObjectNames::SURFACE_STROND_DIGITAL_INPUT,
                  IOObjectNames::SURFACE_STROND_DIGITAL_OUTPUT,
                  "Surface Port B Strond Digital Input, Slot 4, Number %02d",
                  "Surface Port B Strond Digital Input, Slot 5, Number %02d",
                  "Surface Port B Strond Digital Output, Slot 4, Number %02d",
                  "Surface Port B Strond Digital Output, Slot 5, Number %02d"})
            {
                std::snprintf(name, sizeof(name), format, n);
                MakeProbes({name});
            }
        }
        for (int n = 1; n <= 128; ++n)
        {
            char name[80];
            for (const char *format :
                 {"Surface Port B Strond Analogue Input, Slot 4, Number %02d",
                  "Surface Port B Strond Analogue Input, Slot 5 Number %02d",
                  IOObjectNames::SURFACE_LOCAL_ANALOGUE_INPUT, IOObjectNames::SURFACE_STROND_ANALOGUE_INPUT})
            {
                // The limit depends on the text of the format: names with "Surface Analogue" stop
                // at 8 and those with "Surface Strond" at 32. The two "Surface Port B Strond"
                // formats contain neither text and run to 128. Changing the wording of one of the
                // name constants can therefore change how many objects are made.
                if ((n > 8 && std::strstr(format, "Surface Analogue") != nullptr) ||
                    (n > 32 && std::strstr(format, "Surface Strond") != nullptr))
                    continue;
                std::snprintf(name, sizeof(name), format, n);
                MakeProbes({name});
            }
        }
    }
    // The IP controller and GPIO managers of the rack ("RirizOdu") or the
    // surface ("Surface").
    void MakeIPControllerProbes(const std::string &owner)
    {
        // Sixteen managers for each of the three controller models and eight for the GPIO make 56
        // objects per owner, such as "RirizOdu NR2 Manager 01" or "Surface IP GPIO Manager 08".
        for (const char *model : {"NR2", "NR5", "NR9", "IP GPIO"})
            for (int n = 1; n <= (std::string(model) == "IP GPIO" ? 8 : 16); ++n)
            {
                const QString number = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
                MakeProbes({owner + " " + model + " Manager " + number.toStdString()});
            }
    }
    // Takes the poll lock once for the whole list, so the caller need not hold it. The probes
    // belong to mUnitObjects and live until TearDown.
    void MakeProbes(std::initializer_list<std::string> names)
    {
        cSyscallPollLocker lock;
        for (const std::string &name : names)
            mUnitObjects.push_back(std::make_unique<cProbe>(name.c_str(), 0x500));
    }
    // Searches mUnitObjects, so the identification and the busy manager, which are kept in members
    // of their own, are not found. If a name was used twice, the object made first is returned:
    // after MakeMatchingRack the rack's MIDI manager is the one-parameter probe of MakeRack, not
    // the larger one of MakeRackLinkTargets.
    cNetObject *UnitObject(const char *name) const
    {
        for (const auto &object : mUnitObjects)
            if (std::string(object->GetName()) == name)
                return object.get();
        return nullptr;
    }

    bool InState(const char *name) const
    {
        // findChildren searches all levels, so nested states are found as well.
        for (QAbstractState *state : mManager->GetStateMachine()->findChildren<QAbstractState *>())
            if (state->objectName() == QLatin1String(name))
                return state->active();
        // Without this a misspelt or renamed state would look like one that is merely not active,
        // and a wait for it would end in a plain timeout. Inside a wait the failure is recorded on
        // each pass.
        ADD_FAILURE() << "no state " << name;
        return false;
    }

    // The names of the active states, for failure messages.
    std::string ActiveStates() const
    {
        // A nested state is active together with its parents, so several names can appear at once,
        // each followed by a space.
        std::string names;
        for (QAbstractState *state : mManager->GetStateMachine()->findChildren<QAbstractState *>())
            if (state->active())
                names += state->objectName().toStdString() + " ";
        return names;
    }

    // The rack: identification with these replies, and the objects its
    // discovery and the connection link to.
    void MakeRack(const std::string &typeText = "QVTHV20Stagebox", UBYTE bootStatus = 0,
                  const std::string &name = "Stage Rack", const std::string &version = "V1.9A - Rev. 81794")
    {
        cSyscallPollLocker lock;
        mIdentification = std::make_unique<cFakeIdentification>("ZK Box Identification");
        // Reply 256 joins type and version, by default "QVTHV20StageboxV1.9A - Rev. 81794", while
        // 258 carries the version alone. Both come from the same argument, so a test that passes
        // another version keeps the two in agreement.
        mIdentification->mReplies = {
            {256, cFakeIdentification::Text(typeText + version)},
            {258, cFakeIdentification::Text(version)},
            {259, cFakeIdentification::Text(name, 16)},
            {261, cFakeIdentification::tBytes(49, 0)},
            {263, cFakeIdentification::Text("DSP-1.9.81794")},
            {274, {0, 0, 0, 0}},
            {275, {0, 0, 0}},
            {257, {bootStatus}},
        };
        mIdentification->mCommands = {{264, true}, {265, true}, {272, true}, {273, true}, {260, true}, {262, true}};
        // WaitWhileConfiguring sends the values of 0x1002 and 0x1003 as the unit's mixer and input
        // configuration, so both entries must be present for an attempt to get through those
        // phases.
        mIdentification->mParameters = {{0x1004, {1}},
                                        {0x1002, {10, 0, 0, 0, 10, 0, 0, 0, 1, 1, 1, 0xFF}},
                                        {0x1003, cFakeIdentification::tBytes(64, 0)}};
        // Made here and not with the link targets, so that a rack without any link targets still
        // gets as far as the linking phase; the test of stalled linking relies on that.
        mUnitObjects.push_back(std::make_unique<cProbe>(ChannelMapperProtocol::OBJECT_NAME, 0x180));
        mUnitObjects.push_back(std::make_unique<cProbe>(RackObjectNames::MIDI_MANAGER, 1));
        mUnitObjects.push_back(std::make_unique<cProbe>(ChannelSelectorProtocol::MANAGER_OBJECT_NAME, 1));
    }

    // The rack's option card discovery reporting slots 0 to 2.
    cFakeUnitObject *MakeOptionCards(const std::array<UBYTE, 3> &idents)
    {
        cSyscallPollLocker lock;
        // Answers in the layout of a discovery report, a count and then slot and ident pairs:
        // idents 7, 0 and 9 give 3, 0, 7, 1, 0, 2, 9. The array is captured by value because the
        // function is called long after this one has returned.
        auto object = std::make_unique<cFakeUnitObject>(
            OptionCardProtocol::RACK_DISCOVERY_NAME, 1,
            [idents](UWORD) { return std::vector<UBYTE>{3, 0, idents[0], 1, idents[1], 2, idents[2]}; });
        // Taken before the move, which leaves object empty. The fixture keeps ownership, so the
        // caller may use the pointer until TearDown but must not delete it.
        cFakeUnitObject *raw = object.get();
        mUnitObjects.push_back(std::move(object));
        return raw;
    }

    // The idents the offline set-up of this test's settings has, so that the
    // check finds the unit equal to it.
    static std::array<UBYTE, 3> OfflineRackIdents()
    {
        // Built from the settings as they are at the time of the call, so a test that changes them
        // must do so before it makes the option cards. For a slot the list does not have, value()
        // gives 0 and does not read past the end.
        cOfflineSystemManager offline(nullptr);
        const QList<UBYTE> idents = offline.GetIOPortCardIdents();
        return {idents.value(0), idents.value(1), idents.value(2)};
    }

    // The rack's ten user profiles.
    cFakeUnitObject *MakeUserProfiles(const std::array<cUserProfile, 10> &profiles)
    {
        cSyscallPollLocker lock;
        // Sixteen parameters share ten profiles through the remainder: 0x1003 gives profile 3, and
        // 0x100A, ten places on, gives profile 0 again. The array is copied into the function, so
        // later changes to the caller's profiles have no effect.
        auto object = std::make_unique<cFakeUnitObject>(
            UserProfileManagerProtocol::OBJECT_NAME, 16,
            [profiles](UWORD method)
            {
                // The message serves merely to pack the profile; its bytes are copied out, and
                // UpdateNewObject puts them into a message addressed to the listener.
                cJTNetMessage message;
                cUserProfile::PackJTNetMessage(profiles[size_t(method - 0x1000) % 10], message);
                return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
            });
        cFakeUnitObject *raw = object.get();
        mUnitObjects.push_back(std::move(object));
        return raw;
    }

    static std::array<cUserProfile, 10> AdminOnly(const QString &adminPassword = QString())
    {
        // Profile 0 becomes the administrator with the given password; the other nine stay as
        // their default constructor leaves them.
        std::array<cUserProfile, 10> profiles;
        profiles[0].CreateAdminProfile();
        profiles[0].SetPasswordValue(cPasswordText::PasswordValue(adminPassword));
        return profiles;
    }

    // A whole rack that matches the offline set-up, up to the user profiles.
    void MakeMatchingRack(const std::array<cUserProfile, 10> &profiles = AdminOnly())
    {
        // No surface objects are made, which suits a rack-only connection; one with a surface also
        // needs MakeSurfaceLinkTargets.
        MakeRack();
        MakeOptionCards(OfflineRackIdents());
        MakeUserProfiles(profiles);
        MakeRackLinkTargets();
    }

    // Cancels and waits until the manager is back offline with no link left.
    void CancelAndWaitUntilOffline()
    {
        // Emits the signal on the manager itself, as if the user had cancelled. The wait asks for
        // both the state and an empty connection table, since the one does not imply the other,
        // and a failed wait does not stop the test, so the clean-up still follows.
        emit mManager->UserCancelledConnectionAttemptSignal();
        EXPECT_TRUE(WaitUntil([&] { return InState("Unconnected") && mTable->GetNumberOfConnections() == 0; }))
            << "states " << ActiveStates() << " builder busy " << (gSystemBuilder && gSystemBuilder->IsBusy())
            << " links " << int(mTable->GetNumberOfConnections());
    }

    // Declared first, so it is made before the other members and destroyed after them; the
    // settings stay in the sandbox for as long as anything here could read them.
    cSettingsSandbox mSettings;
    // The manager is given its address, so it stands before mManager and is destroyed after it.
    cShowRecallActivationControl mActivation;
    std::unique_ptr<cRemoteConnectionManager> mManager;
    // Not owned: this is the singleton that SetUp fetches and TearDown deletes through
    // DeleteInstance.
    cNetworkConnection *mTable = nullptr;
    std::unique_ptr<cJTNetTCPServer> mServer;
    std::unique_ptr<cProbe> mBusyManager;
    tNetObjectPtr<cSystemBusyStatusNode> mBusyNode;
    // Kept apart from mUnitObjects under its own type, because WaitWhileConfiguring needs its
    // parameters and Change. It is null until MakeRack has run, which the wait checks.
    std::unique_ptr<cFakeIdentification> mIdentification;
    std::vector<std::unique_ptr<cNetObject>> mUnitObjects;
};
