// The running program's safes headers follow the names the rack holds: a
// second unit renames input 1 and the first mono aux through the rack's
// name objects, and every safes area that shows them says, once for the
// burst, which header now reads what, by the header's fixed name. Nothing
// is rebuilt for it and nothing is traced as an error.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSafesRenameTest
{
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char SIZES[] = "Safes area columns x rows: ";
constexpr char REBUILT[] = "Safes areas rebuilt: ";
constexpr char RENAMED[] = "Safes headers renamed in ";
constexpr const char *SOURCE = "Program Test Safes Rename Source";
constexpr const char *NAMES = "Program Test Safes Rename Names";
// How long a rebuild a rename must not bring is given once the program
// has caught up with the renames.
constexpr int QUIET_MS = 1000;

std::string OnProgram(const char *name)
{
    return std::string("127.0.0.1/") + name;
}
// A name as the name objects hold it: the text and its NUL.
std::vector<UBYTE> Name(const char *text)
{
    std::vector<UBYTE> name(text, text + std::char_traits<char>::length(text));
    name.push_back(0);
    return name;
}
int Occurrences(const QByteArray &output, const char *text)
{
    return output.count(text);
}
// The lines of the output that hold both texts.
int LinesWith(const QByteArray &output, const char *first, const char *second)
{
    int lines = 0;
    for (const QByteArray &line : output.split('\n'))
        lines += line.contains(first) && line.contains(second) ? 1 : 0;
    return lines;
}
// The last name heard on the listener's parameter `slot`, empty before any.
std::vector<UBYTE> LastName(cListener &listener, UWORD slot)
{
    const std::vector<sReceived> heard = listener.ReceivedWithMethod(UWORD(PARAMETER_BASE + slot));
    return heard.empty() ? std::vector<UBYTE>() : heard.back().mPayload;
}
} // namespace ProgramSafesRenameTest

// The rack's names are put back as they were, and the headers follow them
// back: the case leaves the program as it found it.
TEST_F(SharedKalixVantorRack, APeersRenamesShowOnTheSafesHeadersOfEveryAreaThatHasThem)
{
    using namespace ProgramSafesRenameTest;
    namespace N = ChannelNameColourProtocol;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    ASSERT_TRUE(Program().WaitForOutput(SIZES, WaitLimits::ConditionMs()));
    // What the case's renames make the program print comes after this.
    const int from = Program().Output().size();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> source;
        std::unique_ptr<cListener> names;
        {
            cSyscallPollLocker lock;
            source = std::make_unique<cListener>(SOURCE);
            names = std::make_unique<cListener>(NAMES, 2);
            RequestParameterLink(OnProgram(N::INPUT_OBJECT), N::NameParameter(0), NAMES, PARAMETER_BASE, true, false);
            RequestParameterLink(OnProgram(N::MONO_AUX_OBJECT), N::NameParameter(0), NAMES, PARAMETER_BASE + 1, true,
                                 false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !LastName(*names, 0).empty() && !LastName(*names, 1).empty(); }))
            << "the rack never told the names it holds";
        const std::vector<UBYTE> inputName = LastName(*names, 0);
        const std::vector<UBYTE> auxName = LastName(*names, 1);
        // Each area's line beyond those printed before the case.
        const auto before = [&](const char *line) { return int(Program().Output().left(from).count(line)); };

        const UWORD inputs = finder.Find(OnProgram(N::INPUT_OBJECT));
        ASSERT_NE(inputs, INVALID_HANDLE);
        finder.Send(inputs, *source, N::NameParameter(0), Name("Kick"));
        // Input 1 is a row of the inputs, a send column of the mixes and
        // of the FX sends, and a member column of the DCAs and of the mute
        // groups.
        for (const char *line : {"Safes headers renamed in Inputs: row Input 0 \"Kick\"",
                                 "Safes headers renamed in Mixes: column Input 0 \"Kick\"",
                                 "Safes headers renamed in FX Sends: column Input 0 \"Kick\"",
                                 "Safes headers renamed in DCAs: column Input 0 \"Kick\"",
                                 "Safes headers renamed in Mute Groups: column Input 0 \"Kick\""})
            EXPECT_TRUE(PrintedAgain(line, before(line)));

        const UWORD auxes = finder.Find(OnProgram(N::MONO_AUX_OBJECT));
        ASSERT_NE(auxes, INVALID_HANDLE);
        finder.Send(auxes, *source, N::NameParameter(0), Name("Drummer"));
        // The aux is a destination of the inputs, and a row and a column
        // of the mixes.
        for (const char *line : {"Safes headers renamed in Inputs: column Mono Aux 0 \"Drummer\"",
                                 "column Mono Aux 0 \"Drummer\", row Mono Aux 0 \"Drummer\""})
            EXPECT_TRUE(PrintedAgain(line, before(line)));
        EXPECT_TRUE(CaughtUp());
        Program().ReadFor(QUIET_MS);
        const QByteArray renamed = Program().Output().mid(from);
        EXPECT_EQ(Occurrences(renamed, REBUILT), 0) << "a rename rebuilds nothing";
        EXPECT_EQ(LinesWith(renamed, RENAMED, "Input 0 \"Kick\""), 5) << "once in each of five areas";
        EXPECT_FALSE(renamed.contains("ERROR:")) << renamed.constData();

        // The names the rack held before, one after the other, and the
        // headers of every area with them.
        const struct
        {
            UWORD mObject;
            std::vector<UBYTE> mName;
            UWORD mSlot;
            const char *mHeader;
            int mLines;
        } putBack[] = {{inputs, inputName, 0, "Input 0", 5}, {auxes, auxName, 1, "Mono Aux 0", 2}};
        for (const auto &back : putBack)
        {
            SCOPED_TRACE(back.mHeader);
            const int backFrom = Program().Output().size();
            finder.Send(back.mObject, *source, N::NameParameter(0), back.mName);
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return LastName(*names, back.mSlot) == back.mName; }))
                << "the rack's name was not put back";
            // The name's text, up to its NUL.
            const QByteArray field(reinterpret_cast<const char *>(back.mName.data()), int(back.mName.size()));
            const QByteArray text = field.split('\0').first();
            const QByteArray shown = QByteArray(back.mHeader) + " \"" + text + "\"";
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
                Program().ReadFor(50);
                return LinesWith(Program().Output().mid(backFrom), RENAMED, shown.constData()) >= back.mLines;
            })) << "the headers were not put back to " << shown.constData();
        }
        cSyscallPollLocker lock;
        source.reset();
        names.reset();
    }
}
} // namespace ProgramFixture
