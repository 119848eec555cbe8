// The running program's safes headers follow the names the rack holds: a
// second unit renames input 1 and the first mono aux through the rack's
// name objects, and every safes area that shows them says, once for the
// burst, which header now reads what, by the header's fixed name. Nothing
// is rebuilt for it and nothing is traced as an error.
#include "ProgramFixture.h"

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
} // namespace ProgramSafesRenameTest

TEST_F(KalixVantorProgram, APeersRenamesShowOnTheSafesHeadersOfEveryAreaThatHasThem)
{
    using namespace ProgramSafesRenameTest;
    namespace N = ChannelNameColourProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    ASSERT_TRUE(program.WaitForOutput(SIZES));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> source;
        {
            cSyscallPollLocker lock;
            source = std::make_unique<cListener>(SOURCE);
        }
        const UWORD inputs = finder.Find(OnProgram(N::INPUT_OBJECT));
        ASSERT_NE(inputs, INVALID_HANDLE);
        finder.Send(inputs, *source, N::NameParameter(0), Name("Kick"));
        // Input 1 is a row of the inputs, a send column of the mixes and
        // of the FX sends, and a member column of the DCAs and of the mute
        // groups.
        EXPECT_TRUE(program.WaitForOutput("Safes headers renamed in Inputs: row Input 0 \"Kick\""));
        EXPECT_TRUE(program.WaitForOutput("Safes headers renamed in Mixes: column Input 0 \"Kick\""));
        EXPECT_TRUE(program.WaitForOutput("Safes headers renamed in FX Sends: column Input 0 \"Kick\""));
        EXPECT_TRUE(program.WaitForOutput("Safes headers renamed in DCAs: column Input 0 \"Kick\""));
        EXPECT_TRUE(program.WaitForOutput("Safes headers renamed in Mute Groups: column Input 0 \"Kick\""));

        const UWORD auxes = finder.Find(OnProgram(N::MONO_AUX_OBJECT));
        ASSERT_NE(auxes, INVALID_HANDLE);
        finder.Send(auxes, *source, N::NameParameter(0), Name("Drummer"));
        // The aux is a destination of the inputs, and a row and a column
        // of the mixes.
        EXPECT_TRUE(program.WaitForOutput("Safes headers renamed in Inputs: column Mono Aux 0 \"Drummer\""));
        EXPECT_TRUE(program.WaitForOutput("column Mono Aux 0 \"Drummer\", row Mono Aux 0 \"Drummer\""));
        cSyscallPollLocker lock;
        source.reset();
    }
    ASSERT_TRUE(program.Stop());
    const QByteArray &output = program.Output();
    EXPECT_EQ(Occurrences(output, REBUILT), 1) << "a rename rebuilds nothing";
    EXPECT_EQ(LinesWith(output, RENAMED, "Input 0 \"Kick\""), 5) << "once in each of five areas";
    EXPECT_FALSE(output.contains("ERROR:")) << output.constData();
}
} // namespace ProgramFixture
