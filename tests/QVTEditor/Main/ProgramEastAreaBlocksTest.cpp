// The running program's east blocks as a second unit on loopback drives
// them: a page of sends set on the program's page objects, whose level,
// read-out and pan drivers are joined to the rack's sends of the selected
// channel.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/FX/FXSoftRotaryUtility.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/EastAreaProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTQtGUIComponents/CompressorTypeWatcher.h"
#include "AES-Standards/ValueConversions.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramEastAreaBlocksTest
{
namespace E = EastAreaProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program East Blocks Listener";
// The program's one screen is the unified one.
constexpr const char *SCREEN = "Un";
constexpr UWORD HEARS_LEVEL = PARAMETER_BASE;
constexpr UWORD HEARS_PAN = PARAMETER_BASE + 1;
// What a block's control and read-out take and pass on.
constexpr UWORD CONTROL_VALUE = PARAMETER_BASE;

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

// The lower block's level control and read-out, the upper block's pan.
std::string ParamControl(int page, int control)
{
    char name[64];
    std::snprintf(name, sizeof name, E::PARAM_CONTROL, SCREEN, page, E::BOTTOM, control);
    return name;
}
std::string SendValue(int page, int control)
{
    char name[64];
    std::snprintf(name, sizeof name, E::SEND_VALUE, SCREEN, page, E::BOTTOM_VALUE, control);
    return name;
}
std::string PanControl(int page, int control)
{
    char name[64];
    std::snprintf(name, sizeof name, E::PAN_CONTROL, page, E::TOP, control);
    return std::string(SCREEN) + " " + name;
}

// A soft page of sends from inputs 1 to 3: into the selected channel
// above, into aux 1 below (locked to it).
std::vector<UBYTE> SendsPage()
{
    std::vector<UBYTE> page = {7, 1, 0, 0, 0, UBYTE(INPUT_CHANNEL), 0, UBYTE(INPUT_CHANNEL), 1,
                               UBYTE(INPUT_CHANNEL), 2, 6, 3, 1,
                               7, 0, UBYTE(MONO_AUX_CHANNEL), 0, 0, UBYTE(INPUT_CHANNEL), 0, UBYTE(INPUT_CHANNEL), 1,
                               UBYTE(INPUT_CHANNEL), 2, 6, 3, 1};
    return page;
}

UWORD Word(const std::vector<UBYTE> &payload)
{
    return payload.size() >= 2 ? UWORD((payload[0] << 8) | payload[1]) : 0xFFFF;
}
bool Heard(cListener &listener, UWORD method, UWORD value)
{
    for (const sReceived &heard : listener.ReceivedWithMethod(method))
        if (Word(heard.mPayload) == value)
            return true;
    return false;
}
std::string HeardWords(cListener &listener, UWORD method)
{
    std::string words;
    for (const sReceived &heard : listener.ReceivedWithMethod(method))
        words += std::to_string(Word(heard.mPayload)) + " ";
    return words;
}
// The first program whose first soft-rotary slot has a parameter of its own.
ULONG ProgramWithAFirstSlot()
{
    for (ULONG program = 1; program < cFXProgramDefine::NUMBER_OF_PROGRAMS; ++program)
    {
        const sIFXCCParameter parameter = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(program, 0);
        if (parameter.mType != 0 && parameter.mControlMode != cFXProgramDefine::CONTROL_FIXED)
            return program;
    }
    return 0;
}

// The rack's whole status of an FX unit as a library recall sends it: the
// program, an empty name and every value 0.
std::vector<UBYTE> FXStatus(ULONG program)
{
    namespace F = FXManagerProtocol;
    std::vector<UBYTE> status(F::STATUS_LENGTH, 0);
    status[F::STATUS_VERSION] = F::STATUS_VERSION_LATEST;
    status[F::STATUS_PROGRAM_TYPE] = UBYTE(program >> 8);
    status[F::STATUS_PROGRAM_TYPE + 1] = UBYTE(program & 0xFF);
    return status;
}
// The lines of the program's output that report an error.
QList<QByteArray> ErrorLines(const QByteArray &output)
{
    QList<QByteArray> errors;
    for (const QByteArray &line : output.split('\n'))
        if (line.contains("ERROR"))
            errors.append(line);
    return errors;
}
} // namespace ProgramEastAreaBlocksTest

TEST_F(KalixVantorProgram, APeersSendsPageJoinsTheLevelReadOutAndPanToTheRacksSendsOfTheSelectedChannel)
{
    using namespace ProgramEastAreaBlocksTest;
    cProbedProgram booted(KalixVantor());
    cRunningProgram &program = booted.Program();
    cProgramProbe &probe = booted.Probe();
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
        }
        for (int page = 1; page <= 2; ++page)
            ASSERT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder.Find(OnProgram(E::PageObjectName(page, SCREEN))) != INVALID_HANDLE; }));
        // The rack's send of input 1 into aux 1 on the fresh home's
        // configuration, and how many listen to it before the pages do.
        const UWORD auxSend = InputMixerProtocol::SendGain(
            0, sMixerConfigurationSettings::Default().GetNumberOfMixChannel(MONO_AUX_CHANNEL, 0));
        const int auxSendListeners = probe.Listeners(InputMixerProtocol::OBJECT_NAME, auxSend);
        ASSERT_GE(auxSendListeners, 0) << probe.LastAnswer().constData();
        // Main L selected: the upper block's sends go into it, the stereo
        // main giving each a pan.
        const UWORD select = finder.Find(OnProgram(cUIChannelSelectListener::OBJECT_NAME));
        ASSERT_NE(select, INVALID_HANDLE);
        finder.Send(select, *listener, cUIChannelSelectListener::PARAM_SELECTED_CHANNEL, {UBYTE(MAIN_CHANNEL), 0});
        // The same page of sends on pages 1 and 2, as the surface would set them.
        for (int page = 1; page <= 2; ++page)
            finder.Send(finder.Find(OnProgram(E::PageObjectName(page, SCREEN))), *listener, E::PAGE_P_PAGE,
                        SendsPage());
        for (const std::string &name :
             {ParamControl(2, 1), SendValue(1, 1), PanControl(1, 1), SendValue(2, 1), PanControl(2, 1)})
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(name)) != INVALID_HANDLE; }))
                << name;
        // The controls' links to the rack are made after the controls
        // appear. Each page's lower block links its level control, both
        // ways, and its read-out to the rack's send into aux 1; the upper
        // blocks' pans and the rack's pan into the main listen to each
        // other. The rack among a control's listeners shows both ways
        // linked, as that way round is linked second.
        EXPECT_TRUE(probe.WaitForListeners(InputMixerProtocol::OBJECT_NAME, auxSend, auxSendListeners + 4))
            << "the lower blocks never linked to the rack's send into aux 1";
        EXPECT_TRUE(probe.WaitForListeners(QByteArray::fromStdString(ParamControl(2, 1)), CONTROL_VALUE, 1))
            << "page 2's level control never linked to the rack";
        for (int page = 1; page <= 2; ++page)
            EXPECT_TRUE(probe.WaitForListeners(QByteArray::fromStdString(PanControl(page, 1)), CONTROL_VALUE, 1))
                << "page " << page << "'s pan never linked to the rack";
        // The default pages' controls of the same names, found while the
        // case waited for the controls, went with the blocks the sends
        // replaced: the names are looked up again.
        {
            cSyscallPollLocker lock;
            finder.ClearObjectCache(INVALID_CONNECTION_ID);
        }
        EXPECT_TRUE(LinkedFromProgram(finder, OnProgram(SendValue(1, 1)), CONTROL_VALUE, *listener, HEARS_LEVEL, true));
        EXPECT_TRUE(LinkedFromProgram(finder, OnProgram(PanControl(2, 1)), CONTROL_VALUE, *listener, HEARS_PAN, true));
        // Page 2's level control (a page not shown, so not on the surface's
        // rotaries) moves the rack's send into aux 1; page 1's read-out shows
        // what the rack then holds.
        const UWORD level = 0x7A00;
        const UWORD levelControl = finder.Find(OnProgram(ParamControl(2, 1)));
        finder.Send(levelControl, *listener, CONTROL_VALUE, {UBYTE(level >> 8), UBYTE(level & 0xFF)});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(*listener, HEARS_LEVEL, level); }))
            << "the send level never came back through the rack: " << HeardWords(*listener, HEARS_LEVEL);
        // Page 1's pan moves the rack's pan, which page 2's pan follows.
        const UWORD pan = 20;
        const UWORD panControl = finder.Find(OnProgram(PanControl(1, 1)));
        finder.Send(panControl, *listener, CONTROL_VALUE, {0, UBYTE(pan)});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(*listener, HEARS_PAN, pan); }))
            << "the send pan never reached the rack: " << HeardWords(*listener, HEARS_PAN);
        // The program's controls keep talking to the listener until told
        // otherwise: the links go before the listener does.
        {
            cSyscallPollLocker lock;
            RequestParameterLink(OnProgram(SendValue(1, 1)), PARAMETER_BASE, LISTENER, HEARS_LEVEL, true, false, true);
            RequestParameterLink(OnProgram(PanControl(2, 1)), PARAMETER_BASE, LISTENER, HEARS_PAN, true, false, true);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(PanControl(2, 1))) != INVALID_HANDLE; }));
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
    EXPECT_TRUE(program.Stop());
    // A change of an input's aux send goes out from the rack as MIDI too,
    // which the surface's MIDI manager takes without complaint.
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().constData();
}

TEST_F(KalixVantorProgram, AnFXPageTakesTheProgramTheRackLoadsAndItsControlDrivesTheRacksParameter)
{
    using namespace ProgramEastAreaBlocksTest;
    const ULONG fxProgram = ProgramWithAFirstSlot();
    ASSERT_NE(fxProgram, 0u);
    const sIFXCCParameter parameter = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(fxProgram, 0);
    const UWORD valueParameter = UWORD(FXManagerProtocol::P_FIRST_VALUE +
                                       cFXProgramDefine::GetParameterIndex(fxProgram, parameter.mType,
                                                                           parameter.mSubType));
    cProbedProgram booted(KalixVantor());
    cRunningProgram &program = booted.Program();
    cProgramProbe &probe = booted.Probe();
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
        }
        char manager[32];
        std::snprintf(manager, sizeof manager, FXManagerProtocol::UNIT_NAME, 1);
        const UWORD fx = finder.Find(OnProgram(manager));
        ASSERT_NE(fx, INVALID_HANDLE);
        ASSERT_TRUE(cPeerUnit::WaitUntil(
            [&] { return finder.Find(OnProgram(E::PageObjectName(1, SCREEN))) != INVALID_HANDLE; }));
        // Offline, an FX block's control links straight to the FX manager's
        // parameter: how many listen to it before the block.
        const int valueListeners = probe.Listeners(manager, valueParameter);
        ASSERT_GE(valueListeners, 0) << probe.LastAnswer().constData();
        // An FX block locked to FX unit 1 over its second half.
        std::vector<UBYTE> page(2 * 14, 0);
        page[0] = UBYTE(SOFT_ROTARY_BLOCK_FX_1);
        page[14] = UBYTE(SOFT_ROTARY_BLOCK_FX_2);
        finder.Send(finder.Find(OnProgram(E::PageObjectName(1, SCREEN))), *listener, E::PAGE_P_PAGE, page);
        // The rack loads a program with a parameter on the first slot.
        finder.Send(fx, *listener, FXManagerProtocol::P_STATUS, FXStatus(fxProgram));
        char control[64];
        std::snprintf(control, sizeof control, E::PARAM_CONTROL, SCREEN, 1, E::TOP, 1);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(control)) != INVALID_HANDLE; }))
            << "the FX block never took the program's first parameter";
        {
            cSyscallPollLocker lock;
            RequestParameterLink(OnProgram(manager), valueParameter, LISTENER, HEARS_LEVEL, true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(HEARS_LEVEL).empty(); }));
        // Turning the block's first control to the top of the parameter's
        // range moves the program's parameter there. The control links both
        // ways once it is made for the program: it listens to the manager,
        // besides the case's listener and those before the block, and the
        // manager to it (that way round is linked second). The
        // default page's control of the same name, which the case may have
        // found first, went with the gate block the FX block replaced: the
        // name is looked up again.
        EXPECT_TRUE(probe.WaitForListeners(manager, valueParameter, valueListeners + 2))
            << "the FX block's first control never linked to FX unit 1";
        EXPECT_TRUE(probe.WaitForListeners(control, CONTROL_VALUE, 1))
            << "FX unit 1 never linked to the FX block's first control";
        {
            cSyscallPollLocker lock;
            finder.ClearObjectCache(INVALID_CONNECTION_ID);
        }
        const UWORD value = cFXProgramDefine::GetParameterType(parameter.mType).mMax;
        const UWORD handle = finder.Find(OnProgram(control));
        finder.Send(handle, *listener, CONTROL_VALUE, {UBYTE(value >> 8), UBYTE(value & 0xFF)});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(*listener, HEARS_LEVEL, value); }))
            << "the FX parameter never moved: " << HeardWords(*listener, HEARS_LEVEL);
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().constData();
}

TEST_F(KalixVantorProgram, AScenesPageBuildsTheCompactSceneListWithItsDriver)
{
    using namespace ProgramEastAreaBlocksTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil(
            [&] { return finder.Find(OnProgram(E::PageObjectName(1, SCREEN))) != INVALID_HANDLE; }));
        char list[64];
        std::snprintf(list, sizeof list, E::SCENES_LIST_NAME, 1, SCREEN);
        EXPECT_EQ(finder.Find(OnProgram(list)), INVALID_HANDLE);
        std::vector<UBYTE> page(2 * 14, 0);
        page[0] = UBYTE(SOFT_ROTARY_BLOCK_SCENES);
        page[14] = UBYTE(SOFT_ROTARY_BLOCK_SCENES);
        finder.Send(finder.Find(OnProgram(E::PageObjectName(1, SCREEN))), *listener, E::PAGE_P_PAGE, page);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(list)) != INVALID_HANDLE; }))
            << "the scenes page never built its list";

        // A surface that sends a cue list naming scene 600: the list makes
        // no row for it, and says so once.
        const UWORD client = finder.Find(OnProgram(SceneManagerIntermediateProtocol::CLIENT_OBJECT_NAME));
        ASSERT_NE(client, INVALID_HANDLE);
        std::vector<UBYTE> cueList(SceneManagerIntermediateProtocol::CUE_LIST_BYTES, 0xFF);
        const UWORD entries[] = {5, 600, 6};
        for (size_t i = 0; i < 3; ++i)
        {
            cueList[2 * i] = UBYTE(entries[i] >> 8);
            cueList[2 * i + 1] = UBYTE(entries[i]);
        }
        finder.Send(client, *listener, SceneManagerIntermediateProtocol::P_ALLOWED_CUE_LIST, cueList);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return program.Output().contains("names scene 600"); }))
            << "the scene list never looked at the cue list";

        // Empty blocks replace the scenes: the list goes, and with it its
        // driver, which no search finds any more (the finder forgets what it
        // found before asking again).
        page[0] = UBYTE(SOFT_ROTARY_BLOCK_NONE);
        page[14] = UBYTE(SOFT_ROTARY_BLOCK_NONE);
        finder.Send(finder.Find(OnProgram(E::PageObjectName(1, SCREEN))), *listener, E::PAGE_P_PAGE, page);
        EXPECT_TRUE(cPeerUnit::WaitUntil(
            [&]
            {
                {
                    cSyscallPollLocker lock;
                    finder.ClearObjectCache(INVALID_CONNECTION_ID);
                }
                return finder.Find(OnProgram(list)) == INVALID_HANDLE;
            }))
            << "the scene list's driver outlived the list";
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
    EXPECT_TRUE(program.Stop());
    // The one complaint is the cue list's.
    const QList<QByteArray> errors = ErrorLines(program.Output());
    ASSERT_EQ(errors.size(), 1) << program.Output().constData();
    EXPECT_TRUE(errors[0].contains("names scene 600")) << errors[0].constData();
}
namespace ProgramEastAreaBlocksTest
{
// The special blocks' objects of the surface's first two default pages:
// gate over compressor, then gate over gate.
std::vector<std::string> SpecialBlockObjects()
{
    const struct
    {
        const char *mFormat;
        int mPage;
        bool mTop;
    } objects[] = {{E::GATE_GRAPH, 1, true},
                   {E::EXPANDER_GRAPH, 1, true},
                   {E::SIDE_CHAIN_OUTPUT_METER, 1, true},
                   {E::GAIN_REDUCTION_METER, 1, true},
                   {E::COMPRESSOR_GRAPH, 1, false},
                   {E::LEFT_PROCESSING_OUTPUT_METER, 1, false},
                   {E::RIGHT_PROCESSING_OUTPUT_METER, 1, false},
                   {E::SIDE_CHAIN_SOURCE, 2, false},
                   {E::SIDE_CHAIN_GRAPH, 2, false}};
    std::vector<std::string> names;
    for (const auto &object : objects)
        names.push_back(std::string(SCREEN) + " " + E::BlockName(object.mFormat, object.mPage, object.mTop));
    return names;
}
} // namespace ProgramEastAreaBlocksTest

TEST_F(SharedKalixVantorEastArea, TheDefaultGateAndCompressorPagesPublishTheirPicturesObjects)
{
    using namespace ProgramEastAreaBlocksTest;
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    for (const std::string &name : SpecialBlockObjects())
        EXPECT_TRUE(finder.Appears(OnProgram(name))) << name;
    // Page 1 has no part 2: no side-chain source of its own.
    EXPECT_EQ(finder.Find(OnProgram(std::string(SCREEN) + " " + E::BlockName(E::SIDE_CHAIN_SOURCE, 1, false))),
              INVALID_HANDLE);
    EXPECT_TRUE(NeverPrinted("Unhandled CompressType"));
    EXPECT_TRUE(NeverPrinted("Unhandled GateType"));
}

// The compressor block of page 1 follows the compressor type the surface's
// channel selector lite passes on: the 76 shows its logo, without the curve.
TEST_F(SharedKalixVantorEffects, TheEastCompressorBlockShowsTheModelsLogoForTheLitesType)
{
    using namespace ProgramEastAreaBlocksTest;
    namespace S = ChannelSelectorProtocol;
    cProgramProbe probe = Probe();
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    const QByteArray graph = "EastComponentBottomBlock0>CompressorGraph";
    const QByteArray logo = "EastComponentBottomBlock0>CompressorLogo";
    const std::string lite = OnProgram(S::LITE_OBJECT_NAME);
    ASSERT_TRUE(finder.Appears(lite));
    // The pages are built once the surface has told them their blocks.
    ASSERT_TRUE(finder.Appears(OnProgram(SpecialBlockObjects()[4])));
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !probe.Get(graph, "visible").isEmpty(); }))
        << probe.LastAnswer().constData();
    // The lite only passes types on: the screen's watchers hold the type
    // they start with until one comes.
    const std::vector<UBYTE> type{UBYTE(cCompressorTypeWatcher::INITIAL_TYPE)};
    const QByteArray graphShown = probe.Get(graph, "visible");
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(LISTENER, 4);
    }
    const UWORD handle = finder.Find(lite);
    finder.Send(handle, *listener, S::PARAM_COMPRESSOR_TYPE, {6});
    EXPECT_TRUE(probe.WaitFor(graph, "visible", "false"));
    EXPECT_EQ(probe.Get(logo, "visible"), graphShown) << "the logo shows whenever the block does";
    // Back to the type it had.
    finder.Send(handle, *listener, S::PARAM_COMPRESSOR_TYPE, type);
    EXPECT_TRUE(probe.WaitFor(graph, "visible", graphShown));
    {
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(NeverPrinted("ERROR"));
}
// Page 1's gate block follows the selected channel through the surface's
// channel selector lite: a threshold the lite passes on reaches the graph.
TEST_F(SharedKalixVantorEffects, TheEastGateGraphShowsTheThresholdTheLitePassesOn)
{
    using namespace ProgramEastAreaBlocksTest;
    namespace S = ChannelSelectorProtocol;
    constexpr UWORD HEARS_THRESHOLD = PARAMETER_BASE + 3;
    cProgramProbe probe = Probe();
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    const QByteArray graph = QByteArray::fromStdString(SpecialBlockObjects()[0]);
    char name[64];
    std::snprintf(name, sizeof name, GateProtocol::INTERMEDIATE_NAME, 1);
    const std::string gate = OnProgram(name);
    const std::string lite = OnProgram(S::LITE_OBJECT_NAME);
    ASSERT_TRUE(finder.Appears(gate));
    ASSERT_TRUE(finder.Appears(lite));
    ASSERT_TRUE(finder.Appears(OnProgram(SpecialBlockObjects()[0])));
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(LISTENER, 4);
        // The threshold input 1's gate holds, to be put back at the end.
        RequestParameterLink(gate, GateProtocol::P_THRESHOLD, LISTENER, HEARS_THRESHOLD, true, false);
    }
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(HEARS_THRESHOLD).empty(); }))
        << "the gate never answered";
    const UWORD original = Word(listener->ReceivedWithMethod(HEARS_THRESHOLD).front().mPayload);
    const auto shows = [&](UWORD word) {
        bool ok = false;
        const float dB = probe.Get(graph, "threshold").toFloat(&ok);
        return ok && dB == float(UWORDToGain(word)) / 256.0f;
    };
    const UWORD threshold = GainToUWORD(GAIN(original == GainToUWORD(-20 * 256) ? -30 * 256 : -20 * 256));
    const UWORD handle = finder.Find(lite);
    finder.Send(handle, *listener, S::PARAM_GATE_THRESHOLD, {UBYTE(threshold >> 8), UBYTE(threshold)});
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return shows(threshold); }))
        << "the graph shows " << probe.Get(graph, "threshold").constData();

    // Back to what the selected input's gate holds.
    finder.Send(handle, *listener, S::PARAM_GATE_THRESHOLD, {UBYTE(original >> 8), UBYTE(original)});
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return shows(original); }));
    {
        cSyscallPollLocker lock;
        RequestParameterLink(gate, GateProtocol::P_THRESHOLD, LISTENER, HEARS_THRESHOLD, true, false, true);
    }
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(gate) != INVALID_HANDLE; }));
    {
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(NeverPrinted("ERROR"));
}
} // namespace ProgramFixture
