// Settings outside the rack's units that a peer can write and the program
// keeps: a channel colour, the surface's display mode and encoder function
// (the selections of two radio groups of keys), the surface's MIDI strip
// colours, an analyser's drawing mode, and a patch the screens pass on to
// the rack's patch bay, which refuses the entry that names no source. A value that is none of theirs is refused when it
// arrives, a colour byte is kept as it comes, and the next boot on the same
// home says nothing that a clean restart does not.
#include "ProgramFixture.h"

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/AudioSendReceivePointProtocol.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QSet>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSurfaceSettersTestDetail
{
// What follows the screens' completion (their links, the drivers' first
// values) on a loaded machine.
constexpr int SETTLE_MS = 6000;

// One message a peer sends, and what the program says when it refuses it
// (null for a value it keeps: the refusals sent after it show it arrived).
struct sBadSetting
{
    const char *mObject;
    UWORD mParameter;
    std::vector<UBYTE> mPayload;
    const char *mRefusal;
};

// The screens' local output patch (32 entries of kind, number) with one
// entry naming a source kind there is none of.
std::vector<UBYTE> PatchWithAnUnknownSource()
{
    std::vector<UBYTE> patch;
    for (int entry = 0; entry < 32; ++entry)
        patch.insert(patch.end(), {UBYTE(SOURCE_MUTED_CHANNEL), 0, 0});
    patch[3] = 0xFF;
    return patch;
}

std::vector<sBadSetting> BadSettings()
{
    namespace C = ChannelNameColourProtocol;
    namespace B = BankSwitcherProtocol;
    namespace R = RTAControlProtocol;
    return {
        {C::STEREO_GROUP_OBJECT, C::ColourParameter(C::STEREO_GROUP_COUNT, 0), {0xFF}, nullptr},
        {C::MIDI_STRIP_OBJECT, C::ColourParameter(C::MIDI_STRIP_COUNT, 3), {C::MAXIMUM_COLOUR + 1}, nullptr},
        {B::OBJECT_NAME, B::PARAM_DISPLAY_MODE, {0xFF}, "display mode 255 refused"},
        {B::OBJECT_NAME, B::PARAM_ROTARY_FUNCTION, {B::NUMBER_OF_ROTARY_FUNCTIONS}, "encoder function 7 refused"},
        {R::SURFACE_RTA_CONTROL_NAME, R::P_VISUALISATION_MODE + 1, {43}, "mode 43 for 0x1028 refused"},
        {AudioSendReceivePointProtocol::OBJECT_NAME, AudioSendReceivePointProtocol::P_LOCAL_OUTPUTS,
         PatchWithAnUnknownSource(), "1 source record(s) out of range, refused"},
    };
}

// The ERROR lines of `output`, each once.
QSet<QByteArray> ErrorLines(const QByteArray &output)
{
    QSet<QByteArray> errors;
    for (const QByteArray &line : output.split('\n'))
        if (line.contains("ERROR"))
            errors.insert(line.trimmed());
    return errors;
}
} // namespace ProgramSurfaceSettersTestDetail

class KalixVantorSurfaceSetters : public KalixVantorProgram
{
protected:
    // One boot on this fixture's home until its screens are complete and a
    // while after; the program stays up for the caller.
    ::testing::AssertionResult BootAndSettle(cRunningProgram &program)
    {
        ::testing::AssertionResult result = program.Running();
        if (result)
            result = program.WaitForOutput("UID Complete in:");
        if (result)
            program.ReadFor(ProgramSurfaceSettersTestDetail::SETTLE_MS);
        return result;
    }
};

TEST_F(KalixVantorSurfaceSetters, BadSettingsFromAPeerAreRefusedAndTheNextBootPrintsNoNewErrorLine)
{
    using namespace ProgramSurfaceSettersTestDetail;
    // The first boot finds its stores fresh and may say so.
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(BootAndSettle(program));
        ASSERT_TRUE(program.Stop());
    }
    // A clean restart, then the peer's messages.
    QSet<QByteArray> cleanRestart;
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(BootAndSettle(program));
        cleanRestart = ErrorLines(program.Output());
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            for (const sBadSetting &setting : BadSettings())
            {
                SCOPED_TRACE(setting.mObject);
                const UWORD handle = finder.Find(std::string("127.0.0.1/") + setting.mObject);
                ASSERT_NE(handle, INVALID_HANDLE);
                finder.Send(handle, finder, setting.mParameter, setting.mPayload);
                if (setting.mRefusal)
                    EXPECT_TRUE(program.WaitForOutput(setting.mRefusal, WaitLimits::ConditionMs()));
            }
        }
        ASSERT_TRUE(program.Stop());
    }
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(BootAndSettle(program));
    ASSERT_TRUE(program.Stop());
    QSet<QByteArray> added = ErrorLines(program.Output()) - cleanRestart;
    EXPECT_TRUE(added.isEmpty()) << added.size() << " error lines a clean restart does not print:\n"
                                 << QList<QByteArray>(added.begin(), added.end()).join('\n').constData();
}
} // namespace ProgramFixture
