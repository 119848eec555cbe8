// The rack root in the running program, as a peer on loopback meets it: the
// objects the root and its audio core make, their fresh stores and
// statuses, a new mixer configuration rebuilding the mix side, the DSP
// diagnostics and the clock, and a scene stored for the peer.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ProgramFixture
{

// The running program boots the rack root: a peer finds the rack's
// identification and the objects the root creates by name over loopback,
// and learns from the identification that the audio core exists.
TEST_F(KalixVantorProgram, APeerFindsTheRackRootsObjectsAndItsAudioCoreFlag)
{
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    const char *const names[] = {"ZK Box Identification",
                                 "Date Time Manager",
                                 "VodAzuv Zorvane Status",
                                 "DSP Diagnostic Manager",
                                 "VodAzuv PSU Status",
                                 "RirizOdu Scene Manager",
                                 "Stagebox Strond Status Manager",
                                 "Stagebox PortB Strond Status Manager, 3",
                                 "MIDI Manager",
                                 "MIDI MMC Mediator",
                                 "RirizOdu Word Clock BNC controller",
                                 "Scene Custom MIDI",
                                 "Custom Controller Config Manager",
                                 // The audio core's objects, first to last.
                                 "Channel Mapper",
                                 "Input Mixer",
                                 "Input to Matrix Proxy",
                                 "FX Return Mixer",
                                 "Mix Mixer",
                                 "Main PAFL Gains",
                                 "DCA Levels and Mutes",
                                 "MCA Delta Manager",
                                 "Monitor Mixer",
                                 "Monitor Manager",
                                 "FX Send Mixer",
                                 "FX Manager 01",
                                 "FX Manager 16",
                                 "FX Global Tap Tempo",
                                 "Dynamics Manager",
                                 "Dynamics Unit 01",
                                 "Dynamics Unit 64",
                                 "Source Select Controller 20",
                                 "Compressor, Input Channel 128",
                                 "Compressor, Mono Group Channel 01 ",
                                 "Compressor, Main Channel 01 Left",
                                 "Send Source Select, Unused 64 ",
                                 "Parametric EQ, Mix Channel 21 - Intermediate",
                                 "RirizOdu Port B Strond Analogue Input, Slot 2 Number 128",
                                 "Role Manager",
                                 "FDSP Diagnostic Manager",
                                 "Channel Selector Manager",
                                 "Control Surface Channel Selector 01"};
    for (const char *name : names)
        EXPECT_NE(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;

    constexpr const char *CORE_LISTENER = "Program Test Audio Core Listener";
    std::unique_ptr<cListener> core;
    {
        cSyscallPollLocker lock;
        core = std::make_unique<cListener>(CORE_LISTENER, 1);
        RequestParameterLink(std::string("127.0.0.1/") + IdentificationProtocol::RACK_IDENTIFICATION_NAME,
                             IdentificationProtocol::P_RACK_AUDIO_CORE_CREATED, CORE_LISTENER, PARAMETER_BASE,
                             true, false);
    }
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !core->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
        << "the audio core flag never arrived";
    EXPECT_EQ(core->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, std::vector<UBYTE>{1});

    // A peer asking for a channel selector gets a free one, and the rack
    // has made it. Which one depends on whether the local surface asked
    // first, so only the range is fixed.
    constexpr const char *SELECTOR_LISTENER = "Program Test Selector Request";
    std::unique_ptr<cListener> selectorRequest;
    {
        cSyscallPollLocker lock;
        selectorRequest = std::make_unique<cListener>(SELECTOR_LISTENER, 1);
        RequestParameterLink("127.0.0.1/Channel Selector Manager", PARAMETER_BASE, SELECTOR_LISTENER,
                             PARAMETER_BASE, true, false);
    }
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !selectorRequest->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
        << "the channel selector manager never answered";
    const std::vector<UBYTE> granted = selectorRequest->ReceivedWithMethod(PARAMETER_BASE).front().mPayload;
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_LT(granted[0], 8);
    char grantedName[64];
    std::snprintf(grantedName, sizeof grantedName, "127.0.0.1/Control Surface Channel Selector %02d",
                  granted[0] + 1);
    EXPECT_NE(finder.Find(grantedName), INVALID_HANDLE) << grantedName;

    // The patch bay, the input mixer and the mix mixer answer a new
    // listener with what they hold: the 384-byte source-A table, input
    // 1's fader and the master fader of mix 0 (off by default).
    constexpr const char *PATCH_LISTENER = "Program Test Patch Listener";
    std::unique_ptr<cListener> patch;
    {
        cSyscallPollLocker lock;
        patch = std::make_unique<cListener>(PATCH_LISTENER, 3);
        RequestParameterLink("127.0.0.1/Channel Mapper", 0x1000, PATCH_LISTENER, PARAMETER_BASE, true, false);
        RequestParameterLink("127.0.0.1/Input Mixer", 0x3000, PATCH_LISTENER, PARAMETER_BASE + 1, true, false);
        RequestParameterLink("127.0.0.1/Mix Mixer", 0x2000, PATCH_LISTENER, PARAMETER_BASE + 2, true, false);
    }
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
        return !patch->ReceivedWithMethod(PARAMETER_BASE).empty() &&
               !patch->ReceivedWithMethod(PARAMETER_BASE + 1).empty() &&
               !patch->ReceivedWithMethod(PARAMETER_BASE + 2).empty();
    })) << "the patch bay, the input mixer or the mix mixer never answered";
    EXPECT_EQ(patch->ReceivedWithMethod(PARAMETER_BASE).front().mPayload.size(), 384u);
    EXPECT_EQ(patch->ReceivedWithMethod(PARAMETER_BASE + 1).front().mPayload.size(), 2u);
    EXPECT_EQ(patch->ReceivedWithMethod(PARAMETER_BASE + 2).front().mPayload, (std::vector<UBYTE>{0, 0}));

    // DCA 25 (0-based) of a fresh rack is held at 0 dB, and FX send 1's
    // master starts off.
    constexpr const char *DCA_LISTENER = "Program Test DCA Listener";
    std::unique_ptr<cListener> dca;
    {
        cSyscallPollLocker lock;
        dca = std::make_unique<cListener>(DCA_LISTENER, 2);
        RequestParameterLink("127.0.0.1/DCA Levels and Mutes", 0x1000 + 25, DCA_LISTENER, PARAMETER_BASE, true,
                             false);
        RequestParameterLink("127.0.0.1/FX Send Mixer", 0x1000, DCA_LISTENER, PARAMETER_BASE + 1, true, false);
    }
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
        return !dca->ReceivedWithMethod(PARAMETER_BASE).empty() &&
               !dca->ReceivedWithMethod(PARAMETER_BASE + 1).empty();
    })) << "the DCA object or the FX send mixer never answered";
    EXPECT_EQ(dca->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, (std::vector<UBYTE>{0x80, 0x00}));
    EXPECT_EQ(dca->ReceivedWithMethod(PARAMETER_BASE + 1).front().mPayload, (std::vector<UBYTE>{0, 0}));

    // The channel units hold real settings: input 1's trim starts at
    // 0 dB, the delay settings at 20 degrees, and input 1's delay
    // intermediate relays its unit's delay of 0 samples.
    for (const char *name : {"Digital Attenuator Input Channel 01", "Talkback Digital Attenuator",
                             "External Talk To PAFL Digital Attenuator 08", "Delay, Input Channel 01",
                             "Delay, Input Channel 01 - Intermediate", "Mix Delay, Main Channel 01 Left",
                             "Delay Settings", "Global Gain Tracking Manager", "Compressor, Input Channel 01",
                             "Compressor, Input Channel 01 - Intermediate",
                             "Compressor, Mix Channel 01 - Intermediate", "Gate, Input Channel 01",
                             "Gate, Input Channel 01 - Intermediate", "Gate, Input Channel 128",
                             "Insert 1, Input Channel 01", "Insert 2, Input Channel 01",
                             "Insert 1, Input Channel 01 - Intermediate", "Insert, Mix Channel 01 - Intermediate",
                             "Processing Ordering Select, Input Channel 01", "Signal Generator Manager"})
        EXPECT_NE(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
    constexpr const char *UNIT_LISTENER = "Program Test Unit Listener";
    std::unique_ptr<cListener> units;
    {
        cSyscallPollLocker lock;
        units = std::make_unique<cListener>(UNIT_LISTENER, 3);
        RequestParameterLink("127.0.0.1/Digital Attenuator Input Channel 01", 0x1000, UNIT_LISTENER,
                             PARAMETER_BASE, true, false);
        RequestParameterLink("127.0.0.1/Delay Settings", 0x1006, UNIT_LISTENER, PARAMETER_BASE + 1, true, false);
        RequestParameterLink("127.0.0.1/Delay, Input Channel 01 - Intermediate", 0x1000, UNIT_LISTENER,
                             PARAMETER_BASE + 2, true, false);
    }
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
        return !units->ReceivedWithMethod(PARAMETER_BASE).empty() &&
               !units->ReceivedWithMethod(PARAMETER_BASE + 1).empty() &&
               !units->ReceivedWithMethod(PARAMETER_BASE + 2).empty();
    })) << "an attenuator, the delay settings or a delay intermediate never answered";
    EXPECT_EQ(units->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, (std::vector<UBYTE>{0x80, 0x00}));
    EXPECT_EQ(units->ReceivedWithMethod(PARAMETER_BASE + 1).front().mPayload, (std::vector<UBYTE>{0x94, 0x00}));
    EXPECT_EQ(units->ReceivedWithMethod(PARAMETER_BASE + 2).front().mPayload, (std::vector<UBYTE>{0x00, 0x00}));

    // Method 11 to a compressor answers its status: version 6, 119 bytes,
    // a manual peak compressor on a fresh store.
    const UWORD compressor = finder.Find("127.0.0.1/Compressor, Input Channel 01");
    ASSERT_NE(compressor, INVALID_HANDLE);
    finder.AskForCurrentStore(compressor, *units);
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !units->ReceivedWithMethod(M_REPLY_OK).empty(); }))
        << "the compressor's status never arrived";
    const std::vector<UBYTE> compressorStatus = units->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
    ASSERT_EQ(compressorStatus.size(), 119u);
    EXPECT_EQ(compressorStatus[0], 6);
    EXPECT_EQ(compressorStatus[1], 0);

    // A gate's status: version 3, 19 bytes, a gate at -36 dB.
    const UWORD gate = finder.Find("127.0.0.1/Gate, Input Channel 01");
    ASSERT_NE(gate, INVALID_HANDLE);
    units->Clear();
    finder.AskForCurrentStore(gate, *units);
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !units->ReceivedWithMethod(M_REPLY_OK).empty(); }))
        << "the gate's status never arrived";
    const std::vector<UBYTE> gateStatus = units->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
    ASSERT_EQ(gateStatus.size(), 19u);
    EXPECT_EQ(gateStatus[0], 3);
    EXPECT_EQ(gateStatus[1], 0);
    EXPECT_EQ(gateStatus[2], 0xDC);

    // The side-chain and send source selects: a gate keyed by its own
    // channel (status {1, input, 0}) and a mix sending post delay
    // (status {2, 7, 0}).
    for (const char *name : {"Gate side chain source, Input Channel 01",
                             "Compressor side chain source, Input Channel 128",
                             "Compressor side chain source, Mono Group Channel 01 ",
                             "SC Select Gate, Input Channel 01 - Intermediate",
                             "SC Select Compressor, Input Channel 01 - Intermediate",
                             "SC Select Compressor, Mix Channel 01 - Intermediate",
                             "Send Source Select, Mono Group 01 "})
        EXPECT_NE(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
    for (const auto &expected : std::vector<std::pair<const char *, std::vector<UBYTE>>>{
             {"Gate side chain source, Input Channel 01", {1, 1, 0}},
             {"Send Source Select, Mono Group 01 ", {2, 7, 0}}})
    {
        const UWORD select = finder.Find(std::string("127.0.0.1/") + expected.first);
        ASSERT_NE(select, INVALID_HANDLE) << expected.first;
        units->Clear();
        finder.AskForCurrentStore(select, *units);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !units->ReceivedWithMethod(M_REPLY_OK).empty(); }))
            << expected.first << ": the status never arrived";
        EXPECT_EQ(units->ReceivedWithMethod(M_REPLY_OK).front().mPayload, expected.second) << expected.first;
    }

    // The input stage: preamp options, and a stereo image at full width,
    // mode 0 (status {1, 0, 100, 0}).
    // The surface's objects come with its second stage, which may still
    // be running.
    for (const char *name : {"PreAmp Option Manager", "Stereo Image Input Channel 01",
                             "Stereo Image Input Channel 128", "PreAmp Option Discovery"})
        EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
    {
        const UWORD image = finder.Find("127.0.0.1/Stereo Image Input Channel 01");
        ASSERT_NE(image, INVALID_HANDLE);
        units->Clear();
        finder.AskForCurrentStore(image, *units);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !units->ReceivedWithMethod(M_REPLY_OK).empty(); }))
            << "the stereo image's status never arrived";
        EXPECT_EQ(units->ReceivedWithMethod(M_REPLY_OK).front().mPayload, (std::vector<UBYTE>{1, 0, 100, 0}));
    }
    // The valve preamp model of every input, off in a fresh store
    // (status version 2, 18 bytes), its relay, and the surface's mirror
    // of the patch bay with its unity preamp.
    for (const char *name : {"Preamp Model Input Channel 01 - Intermediate", "Channel Mapper Discovery",
                             "Surace Zero dB Input"})
        EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
    {
        const UWORD preamp = finder.Find("127.0.0.1/Preamp Model Input Channel 01");
        ASSERT_NE(preamp, INVALID_HANDLE);
        units->Clear();
        finder.AskForCurrentStore(preamp, *units);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !units->ReceivedWithMethod(M_REPLY_OK).empty(); }))
            << "the preamp model's status never arrived";
        EXPECT_EQ(units->ReceivedWithMethod(M_REPLY_OK).front().mPayload,
                  (std::vector<UBYTE>{2, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0x80, 0, 0x7A, 0, 0x80, 0, 0, 0}));
    }
    // The output polarity: every output upright in a fresh store, its
    // status version 2 of 481 bytes.
    {
        const UWORD polarity = finder.Find("127.0.0.1/Output Socket Polarity");
        ASSERT_NE(polarity, INVALID_HANDLE);
        units->Clear();
        finder.AskForCurrentStore(polarity, *units);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !units->ReceivedWithMethod(M_REPLY_OK).empty(); }))
            << "the output polarity's status never arrived";
        std::vector<UBYTE> upright(481, 0);
        upright[0] = 2;
        EXPECT_EQ(units->ReceivedWithMethod(M_REPLY_OK).front().mPayload, upright);
    }

    // Method 11 to the patch bay answers its whole state: version 5,
    // 10,332 bytes.
    const UWORD mapper = finder.Find("127.0.0.1/Channel Mapper");
    ASSERT_NE(mapper, INVALID_HANDLE);
    finder.AskForCurrentStore(mapper, *patch);
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !patch->ReceivedWithMethod(M_REPLY_OK).empty(); }))
        << "the patch bay's status never arrived";
    const std::vector<UBYTE> mapperStatus = patch->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
    ASSERT_EQ(mapperStatus.size(), 10332u);
    EXPECT_EQ(mapperStatus[0], 5);

    // The channel chains and channel ganging: every chain's units are
    // there, and "Channel Ganging" answers its 481-byte status (version
    // 1) and a new listener of gang 16 with a fresh 30-byte record.
    {
        for (const char *name :
             {"Channel Ganging", "Highpass Filter Input Channel 01", "Lowpass Filter Input Channel 128",
              "SCF Gate, Input Channel 64", "Parametric EQ, Input Channel 128", "Delay, Input Channel 128",
              "Stereo Image Input Channel 01", "Preamp Model Input Channel 128",
              "Gate side chain source, Input Channel 01", "Compressor side chain source, Input Channel 128",
              "Parametric EQ, Mono Group Channel 01 ", "Graphic EQ, Main Channel 01 Right",
              "Compressor side chain source, Main Channel 01 Left", "Insert, Main Channel 01 Right",
              "Mix Delay, Main Channel 01 Right", "Digital Attenuator, Main Channel 01 Left"})
            EXPECT_NE(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        constexpr const char *GANG_LISTENER = "Program Test Gang Listener";
        std::unique_ptr<cListener> gangs;
        {
            cSyscallPollLocker lock;
            gangs = std::make_unique<cListener>(GANG_LISTENER, 1);
            RequestParameterLink("127.0.0.1/Channel Ganging", 0x100F, GANG_LISTENER, PARAMETER_BASE, true,
                                 false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !gangs->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
            << "channel ganging never answered a new listener";
        const std::vector<UBYTE> fresh = gangs->ReceivedWithMethod(PARAMETER_BASE).front().mPayload;
        ASSERT_EQ(fresh.size(), 30u);
        EXPECT_EQ(fresh[0], 0);
        EXPECT_EQ(fresh[16], 0xFF);
        EXPECT_EQ(fresh[17 + 9], 1);
        const UWORD ganging = finder.Find("127.0.0.1/Channel Ganging");
        ASSERT_NE(ganging, INVALID_HANDLE);
        finder.AskForCurrentStore(ganging, *gangs);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !gangs->ReceivedWithMethod(M_REPLY_OK).empty(); }))
            << "the channel ganging status never arrived";
        const std::vector<UBYTE> gangStatus = gangs->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
        ASSERT_EQ(gangStatus.size(), 481u);
        EXPECT_EQ(gangStatus[0], 1);
    }
    // Every input channel's direct output, their shared settings and the
    // embedded scene recall are there. A new mixer configuration (method
    // 264 to the identification) rebuilds the running rack's mix side:
    // two mono matrices appear with their units.
    for (const char *name : {"Direct Output, Input Channel 01", "Direct Output, Input Channel 128",
                             "Global Direct Outputs", "Embedded Scene Recall"})
        EXPECT_NE(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
    const std::string matrix = "127.0.0.1/Compressor, Mono Matrix Channel 02 ";
    EXPECT_EQ(finder.Find(matrix), INVALID_HANDLE);
    const UWORD identification = finder.Find("127.0.0.1/ZK Box Identification");
    ASSERT_NE(identification, INVALID_HANDLE);
    {
        cSyscallPollLocker lock;
        sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
        configuration.mNumberOfMonoMatrices = 2;
        const int length = sMixerConfigurationSettings::MESSAGE_LENGTH + 1;
        cJTNetMessage message(length);
        message.SetLength(UWORD(length));
        const UWORD flag = configuration.PackJTNetMessage(message, 0);
        message.SetDataBufferUBYTE(1, flag);
        message.mConnectionId = finder.GetConnectionId();
        message.mDestination = identification;
        message.mSource = patch->GetHandle();
        message.mMethod = 264;
        SyscallSendMessage(message);
    }
    EXPECT_TRUE(finder.Appears(matrix))
        << "the rack never made the new mono matrices";
    EXPECT_NE(finder.Find("127.0.0.1/Compressor, Mono Group Channel 01 "), INVALID_HANDLE);

    // Dynamics unit 64 holds its defaults: compressor band 0's ratio
    // code and the 140-byte status of version 1.
    {
        constexpr const char *DYNAMICS_LISTENER = "Program Test Dynamics Listener";
        std::unique_ptr<cListener> dynamics;
        {
            cSyscallPollLocker lock;
            dynamics = std::make_unique<cListener>(DYNAMICS_LISTENER, 2);
            RequestParameterLink("127.0.0.1/Dynamics Unit 64", 0x1006 + 13, DYNAMICS_LISTENER, PARAMETER_BASE,
                                 true, false);
            RequestParameterLink("127.0.0.1/Dynamics Unit 64", 0x1000, DYNAMICS_LISTENER, PARAMETER_BASE + 1,
                                 true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            return !dynamics->ReceivedWithMethod(PARAMETER_BASE).empty() &&
                   !dynamics->ReceivedWithMethod(PARAMETER_BASE + 1).empty();
        })) << "the dynamics unit never answered";
        EXPECT_EQ(dynamics->ReceivedWithMethod(PARAMETER_BASE).front().mPayload,
                  (std::vector<UBYTE>{0x81, 0xA0}));
        const std::vector<UBYTE> status = dynamics->ReceivedWithMethod(PARAMETER_BASE + 1).front().mPayload;
        ASSERT_EQ(status.size(), 140u);
        EXPECT_EQ(status[0], 1);
        cSyscallPollLocker lock;
        dynamics.reset();
    }
    // Names and colours per strip type, the source selectors and the
    // virtual sound check relays; a fresh store names input 1 "1" in
    // green.
    for (const char *name :
         {"Input Channel Name Colour Manager", "Mono Group Channel Name Colour Manager",
          "Stereo Group Channel Name Colour Manager", "Mono Aux Channel Name Colour Manager",
          "Stereo Aux Channel Name Colour Manager", "Mono FX Send Channel Name Colour Manager",
          "Stereo FX Send Channel Name Colour Manager", "Main Channel Name Colour Manager",
          "Mono Matrix Channel Name Colour Manager", "Stereo Matrix Channel Name Colour Manager",
          "FX Return Channel Name Colour Manager", "DCA Channel Name Colour Manager",
          "Monitor Channel Name Colour Manager", "MIDI Strip Name Colour Manager", "Source Select Controller 01",
          "Source Select Controller 20", "Virtual Sound Check Input Channel 01 - Intermediate"})
        EXPECT_NE(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
    constexpr const char *NAME_LISTENER = "Program Test Name Listener";
    std::unique_ptr<cListener> nameListener;
    {
        cSyscallPollLocker lock;
        nameListener = std::make_unique<cListener>(NAME_LISTENER, 3);
        RequestParameterLink("127.0.0.1/Input Channel Name Colour Manager", 0x1000, NAME_LISTENER,
                             PARAMETER_BASE, true, false);
        RequestParameterLink("127.0.0.1/Input Channel Name Colour Manager", 0x1080, NAME_LISTENER,
                             PARAMETER_BASE + 1, true, false);
        RequestParameterLink("127.0.0.1/Monitor Channel Name Colour Manager", 0x1001, NAME_LISTENER,
                             PARAMETER_BASE + 2, true, false);
    }
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
        return !nameListener->ReceivedWithMethod(PARAMETER_BASE).empty() &&
               !nameListener->ReceivedWithMethod(PARAMETER_BASE + 1).empty() &&
               !nameListener->ReceivedWithMethod(PARAMETER_BASE + 2).empty();
    })) << "a name and colour manager never answered";
    EXPECT_EQ(nameListener->ReceivedWithMethod(PARAMETER_BASE).front().mPayload,
              (std::vector<UBYTE>{'1', 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(nameListener->ReceivedWithMethod(PARAMETER_BASE + 1).front().mPayload, std::vector<UBYTE>{2});
    EXPECT_EQ(nameListener->ReceivedWithMethod(PARAMETER_BASE + 2).front().mPayload,
              (std::vector<UBYTE>{'I', 'E', 'M', 0, 0, 0, 0, 0, 0}));
    {
        cSyscallPollLocker lock;
        nameListener.reset();
    }
    // The monitor side answers too: the wedge at 0 dB, nothing listened.
    constexpr const char *MONITOR_LISTENER = "Program Test Monitor Listener";
    std::unique_ptr<cListener> monitor;
    {
        cSyscallPollLocker lock;
        monitor = std::make_unique<cListener>(MONITOR_LISTENER, 2);
        RequestParameterLink("127.0.0.1/Monitor Mixer", 0x1000, MONITOR_LISTENER, PARAMETER_BASE, true, false);
        RequestParameterLink("127.0.0.1/Monitor Manager", 0x1000, MONITOR_LISTENER, PARAMETER_BASE + 1, true,
                             false);
    }
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
        return !monitor->ReceivedWithMethod(PARAMETER_BASE).empty() &&
               !monitor->ReceivedWithMethod(PARAMETER_BASE + 1).empty();
    })) << "the monitor mixer or the monitor manager never answered";
    EXPECT_EQ(monitor->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, (std::vector<UBYTE>{0x80, 0x00}));
    EXPECT_EQ(monitor->ReceivedWithMethod(PARAMETER_BASE + 1).front().mPayload, std::vector<UBYTE>{0});
    // The rack's custom I/O names: a 96-byte status of version 1 and
    // I/O port 1's empty 19-byte name to a new listener.
    {
        constexpr const char *CUSTOM_NAME_LISTENER = "Program Test Custom Name Listener";
        const UWORD names = finder.Find("127.0.0.1/RirizOdu IO Custom Name Manager");
        ASSERT_NE(names, INVALID_HANDLE);
        std::unique_ptr<cListener> customNames;
        {
            cSyscallPollLocker lock;
            customNames = std::make_unique<cListener>(CUSTOM_NAME_LISTENER, 1);
            RequestParameterLink("127.0.0.1/RirizOdu IO Custom Name Manager", 0x1000, CUSTOM_NAME_LISTENER,
                                 PARAMETER_BASE, true, false);
        }
        finder.AskForCurrentStore(names, *customNames);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            return !customNames->ReceivedWithMethod(M_REPLY_OK).empty() &&
                   !customNames->ReceivedWithMethod(PARAMETER_BASE).empty();
        })) << "the custom I/O name manager never answered";
        const std::vector<UBYTE> status = customNames->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
        ASSERT_EQ(status.size(), 96u);
        EXPECT_EQ(status[0], 1);
        EXPECT_EQ(customNames->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, std::vector<UBYTE>(19, 0));
        cSyscallPollLocker lock;
        customNames.reset();
    }
    // The global scene safes answer a status request with nine messages,
    // and the role manager with its 66-byte profiles; the five role
    // safe managers exist.
    {
        for (const char *name : {"Scene safe manager", "Role Scene Safe Manager 1", "Role Scene Safe Manager 5"})
            EXPECT_NE(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        constexpr const char *SAFES_LISTENER = "Program Test Safes Listener";
        std::unique_ptr<cListener> safes;
        {
            cSyscallPollLocker lock;
            safes = std::make_unique<cListener>(SAFES_LISTENER, 1);
        }
        finder.AskForCurrentStore(finder.Find("127.0.0.1/Scene safe manager"), *safes);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return safes->ReceivedWithMethod(M_REPLY_OK).size() >= 9; }))
            << "the scene safe manager's status never arrived";
        const auto replies = safes->ReceivedWithMethod(M_REPLY_OK);
        EXPECT_EQ(replies.front().mPayload, std::vector<UBYTE>{1});
        EXPECT_EQ(replies[1].mPayload.size(), 63616u);
        EXPECT_EQ(replies[8].mPayload.size(), 11u);
        finder.AskForCurrentStore(finder.Find("127.0.0.1/Role Manager"), *safes);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return safes->ReceivedWithMethod(M_REPLY_OK).size() >= 10; }))
            << "the role manager's status never arrived";
        EXPECT_EQ(safes->ReceivedWithMethod(M_REPLY_OK)[9].mPayload.size(), 66u);
        cSyscallPollLocker lock;
        safes.reset();
    }
    {
        cSyscallPollLocker lock;
        monitor.reset();
        units.reset();
        dca.reset();
        patch.reset();
        core.reset();
        selectorRequest.reset();
    }
}

// The rack's hardware objects answer a peer through the running program:
// a DSP memory block read is answered from the DSP's last data words, and a
// new date and time is followed by the change notice to a linked listener.
TEST_F(KalixVantorProgram, APeerReadsADSPBlockAndSetsTheRacksDateAndTime)
{
    cProbedProgram booted(KalixVantor());
    cRunningProgram &program = booted.Program();
    cProgramProbe &probe = booted.Probe();
    ASSERT_TRUE(program.Running());
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    constexpr const char *LISTENER = "Program Test Hardware Listener";
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(LISTENER, 1);
    }
    for (const char *name : {"Surface PSU Status", "FDSP Diagnostic Manager"})
        EXPECT_NE(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
    const UWORD dsp = finder.Find("127.0.0.1/DSP Diagnostic Manager");
    ASSERT_NE(dsp, INVALID_HANDLE);
    finder.Send(dsp, *listener, 256, {2, 1, 0x00, 0x10, 0x00, 0x03});
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(M_REPLY_OK).empty(); }))
        << "the DSP block read was never answered";
    std::vector<UBYTE> expected = {0x00, 0x10, 0x00, 0x03};
    expected.resize(16, 0);
    EXPECT_EQ(listener->ReceivedWithMethod(M_REPLY_OK).front().mPayload, expected);

    const UWORD clock = finder.Find("127.0.0.1/Date Time Manager");
    ASSERT_NE(clock, INVALID_HANDLE);
    const int clockListeners = probe.Listeners("Date Time Manager", PARAMETER_BASE);
    ASSERT_GE(clockListeners, 0) << probe.LastAnswer().constData();
    {
        cSyscallPollLocker lock;
        RequestParameterLink("127.0.0.1/Date Time Manager", PARAMETER_BASE, LISTENER, PARAMETER_BASE, false,
                             false);
    }
    // The link brings no first value: it is in place once the clock counts
    // one more listener, and the clock's own change notice then reaches us.
    ASSERT_TRUE(probe.WaitForListeners("Date Time Manager", PARAMETER_BASE, clockListeners + 1))
        << "the listener never linked to the rack's clock";
    finder.Send(clock, *listener, PARAMETER_BASE, {});
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
        << "the date and time notice never arrived";
    listener->Take();
    const ULONG seconds = 1694498816;
    finder.Send(clock, *listener, 256,
                {UBYTE(seconds >> 24), UBYTE(seconds >> 16), UBYTE(seconds >> 8), UBYTE(seconds)});
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
        << "no notice after the new date and time";
    EXPECT_TRUE(listener->ReceivedWithMethod(PARAMETER_BASE).front().mPayload.empty());
    {
        cSyscallPollLocker lock;
        listener.reset();
    }
}

// The running rack's scene manager stores scene 1 for a peer, which hears
// the store's end, and answers the RTA question for the stored scene.
TEST_F(KalixVantorProgram, APeerStoresARackSceneAndAsksItsRTAFlag)
{
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    std::unique_ptr<cListener> scenes;
    {
        cSyscallPollLocker lock;
        scenes = std::make_unique<cListener>("Program Test Scene Requester", 1);
    }
    const UWORD manager = finder.Find("127.0.0.1/RirizOdu Scene Manager");
    ASSERT_NE(manager, INVALID_HANDLE);
    finder.Send(manager, *scenes, 258, {0, 0, 0});
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !scenes->ReceivedWithMethod(M_REPLY_OK).empty(); }))
        << "the store never ended" << program.Output().constData();
    finder.Send(manager, *scenes, 288, {0, 0});
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !scenes->ReceivedWithMethod(288).empty(); }))
        << "the RTA question was never answered";
    EXPECT_EQ(scenes->ReceivedWithMethod(288).front().mPayload, std::vector<UBYTE>{0});
    {
        cSyscallPollLocker lock;
        scenes.reset();
    }
}

} // namespace ProgramFixture
