// The running program's CSV show import: the system set-up page loads the
// import screen over it without a complaint, with its entry key hidden;
// a file imported through the screen's real back end renames the offline
// rack's input 1 as a console on loopback reads it, a file with an error
// imports the rows that passed, and a cancel changes nothing.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"

#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <string>

namespace ProgramFixture
{
namespace ProgramCSVShowImportTest
{
using namespace ProgramPeerMessages;
namespace N = ChannelNameColourProtocol;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";

QByteArray WriteShow(const QTemporaryDir &dir, const char *file, const QByteArray &sourceRows,
                     const QByteArray &channelRows)
{
    const QString path = dir.filePath(QString::fromLatin1(file));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return QByteArray();
    out.write("<General>\nFormat,Version\nKalix Show Import,0.1\n<Sources>\n"
              "Index,System,Location,Socket No,Pad,Gain,48V,Safe\n" +
              sourceRows + "<Input Channels>\nNumber,Name,Colour,Source\n" + channelRows);
    return QUrl::fromLocalFile(path).toString().toUtf8();
}

// The name the rack holds for input 1, up to its NUL.
std::string FirstInputName()
{
    const std::vector<UBYTE> held = HeldValue(OnProgram(N::INPUT_OBJECT), N::P_FIRST_NAME);
    std::string name;
    for (UBYTE byte : held)
    {
        if (byte == 0)
            break;
        name += char(byte);
    }
    return name;
}
} // namespace ProgramCSVShowImportTest

TEST_F(KalixVantorProgram, AnImportedShowRenamesTheRacksInputAndAFileWithAnErrorImportsTheRowsThatPassed)
{
    using namespace ProgramCSVShowImportTest;
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const QByteArray good = WriteShow(files, "good.csv", "1,VODAZUV,LOCAL,1,OFF,20,OFF,OFF\n", "1,Kick In,RED,1\n");
    const QByteArray bad =
        WriteShow(files, "bad.csv", "1,VODAZUV,LOCAL,1,OFF,20,OFF,OFF\n", "1,Wrong,RED,1\n2,Bad,PINK,0\n");
    const quint16 probePort = FreeTcpPort();
    cRunningProgram program(Online::WithProbe(KalixVantor(), probePort));
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cProgramProbe probe(probePort, {&program});
        // The entry key exists and is hidden.
        const QList<QByteArray> key = probe.Ask({"find", "csvImportButton"});
        ASSERT_EQ(key.size(), 2) << probe.LastAnswer().constData();
        EXPECT_EQ(key[0], "0") << "the import key shows";
        EXPECT_EQ(probe.Get("csvImportPopup", "visible"), "false");

        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(OnProgram(N::INPUT_OBJECT)));
        ASSERT_NE(FirstInputName(), "Kick In");

        // The import screen lies over the set-up page.
        ASSERT_TRUE(Online::OpenSystemTab(probe));
        ASSERT_TRUE(probe.Call("csvShowImport", "load", {good}));
        ASSERT_TRUE(probe.WaitFor("csvImportPopup", "visible", "true"));
        EXPECT_EQ(probe.Get("csvImportStatus", "text"), "loaded. 0 errors - 0 warnings - 3 notes");
        ASSERT_TRUE(probe.Call("csvImportPopup", "accepted"));
        EXPECT_TRUE(probe.WaitFor("csvImportPopup", "visible", "false"));
        EXPECT_TRUE(cPeerUnit::WaitUntil([] { return FirstInputName() == "Kick In"; }, WaitLimits::ConditionMs()))
            << FirstInputName();

        ASSERT_TRUE(probe.Call("csvShowImport", "load", {bad}));
        ASSERT_TRUE(probe.WaitFor("csvImportPopup", "visible", "true"));
        EXPECT_EQ(probe.Get("csvImportStatus", "text"), "loaded. 1 errors - 0 warnings - 3 notes");
        EXPECT_EQ(probe.Get("popupAccept", "enabled"), "true");
        ASSERT_TRUE(probe.Call("csvImportPopup", "accepted"));
        EXPECT_TRUE(probe.WaitFor("csvImportPopup", "visible", "false"));
        EXPECT_TRUE(cPeerUnit::WaitUntil([] { return FirstInputName() == "Wrong"; }, WaitLimits::ConditionMs()))
            << FirstInputName();

        ASSERT_TRUE(probe.Call("csvShowImport", "load", {good}));
        ASSERT_TRUE(probe.WaitFor("csvImportPopup", "visible", "true"));
        ASSERT_TRUE(probe.Call("csvImportPopup", "rejected"));
        EXPECT_TRUE(probe.WaitFor("csvImportPopup", "visible", "false"));
        EXPECT_EQ(probe.Get("csvImportStatus", "text"), "No file selected");
        EXPECT_EQ(FirstInputName(), "Wrong");
    }
    EXPECT_TRUE(program.Stop());
    const QByteArray output = program.Output();
    for (const char *page : {"SystemSetupPage.qml", "CSVShowImportUI.qml", "AcceptRejectPopup.qml"})
        EXPECT_FALSE(output.contains(page)) << page << "\n" << output.right(3000).constData();
    EXPECT_TRUE(output.contains("User cancelled import"));
}
} // namespace ProgramFixture
