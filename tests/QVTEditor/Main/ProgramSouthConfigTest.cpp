#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTEditor/FileLocations/FileLocationRoots.h"

#include <gtest/gtest.h>

#include <QFile>

#include <string>
#include <vector>

using namespace ProgramFixture;

namespace ProgramSouthConfigTest
{
const std::string PEER = "127.0.0.1/";
// A mix meter bank and the clock, as a touch screen sends them.
const std::vector<UBYTE> TWO_VIEWS = {SouthConfigProtocol::CLIENT_LIST_FORMAT, 3, 2, 5, 15, 7};
const QByteArray TWO_VIEWS_FILE = "3\n3,2,5,15,\n7,\n";

QString ProcessingFile(const QString &home)
{
    return BuildFileLocationRoots(home, home + "/.local/share", QStringLiteral("V1.9A")).mDataDirectory +
           QLatin1String(SouthConfigProtocol::PROCESSING_FILE_NAME);
}

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace ProgramSouthConfigTest

// The first boot of a fresh home shows the processing screen's default
// views in the south area, then the list another screen sets; the second
// boot finds that list kept.
TEST_F(SharedKalixVantorEachBoot, TheSouthAreaFollowsItsScreensListAndTheListOutlivesARestart)
{
    using namespace ProgramSouthConfigTest;
    SCOPED_TRACE(Boot());
    const QString file = ProcessingFile(HomePath());
    if (Boot() == 2)
        EXPECT_EQ(Read(file), TWO_VIEWS_FILE) << "the list left by the first boot";
    cProgramProbe probe = Probe();
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    ASSERT_TRUE(finder.Appears(PEER + SouthConfigProtocol::ClientName("Un")));
    const UWORD manager = finder.Find(PEER + SouthConfigProtocol::PROCESSING_OBJECT_NAME);
    ASSERT_NE(manager, INVALID_HANDLE);
    if (Boot() == 1)
    {
        // The three views of the processing screen's defaults.
        ASSERT_TRUE(probe.WaitFor("SouthForm", "viewModes.count", "3"));
        finder.Send(manager, finder, SouthConfigProtocol::P_CONFIGURATION_LIST, TWO_VIEWS);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return Read(file) == TWO_VIEWS_FILE; })) << Read(file).constData();
    }
    EXPECT_TRUE(probe.WaitFor("SouthForm", "viewModes.count", "2"));
    // No error from the south area's objects or the managers, on either boot.
    EXPECT_TRUE(NeverPrinted({"ERROR", "Forms/South/"}));
    EXPECT_TRUE(NeverPrinted({"ERROR", "SouthConfig"}));
}
