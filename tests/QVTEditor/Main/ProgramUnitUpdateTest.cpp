// The running program's unit update page: the application makes its back
// end at start, which runs the update worker on a thread of its own for as
// long as the program runs and ends it with the program; the system page
// loads the page over it without a complaint, and no net object appears
// for it until the user connects to a rack.
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/HttpControlProtocol.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "QVTEditor/EditorStageBoxQuery/EditorStageBoxUpdateQueryController.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <string>

namespace ProgramFixture
{
namespace ProgramUnitUpdateTest
{
// The names of a process's threads, as the system lists them.
QStringList ThreadNames(qint64 pid)
{
    QStringList names;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        QFile comm(tasks + "/" + task + "/comm");
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    return names;
}
} // namespace ProgramUnitUpdateTest

// On both boots of a home; the second, on a home that is no longer fresh,
// prints no error at all.
TEST_F(SharedKalixVantorEachBoot, TheUnitUpdateWorkerRunsForTheProgramsLifeAndThePageLoadsOverItsBackEnd)
{
    using namespace ProgramUnitUpdateTest;
    SCOPED_TRACE(Boot());
    const qint64 pid = Program().Process().processId();
    const QString worker = QString::fromLatin1(cEditorStageBoxUpdateQueryController::THREAD_NAME);
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return ThreadNames(pid).contains(worker); }, WaitLimits::ConditionMs()))
        << ThreadNames(pid).join(", ").toStdString();
    EXPECT_EQ(ThreadNames(pid).count(worker), 1);
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        EXPECT_NE(finder.Find(std::string("127.0.0.1/") + UserProfileManagerProtocol::OBJECT_NAME), INVALID_HANDLE);
        // The control client exists only while an attempt runs, and the
        // editor's own rack has no web server control.
        EXPECT_EQ(finder.Find(std::string("127.0.0.1/") + HttpControlProtocol::CLIENT_NAME), INVALID_HANDLE);
        EXPECT_EQ(finder.Find(std::string("127.0.0.1/") + HttpControlProtocol::MANAGER_NAME), INVALID_HANDLE);
    }
    // The worker's thread ends with the program, which ends cleanly (the
    // suite's end).
    for (const char *page : {"SystemSetupPage.qml", "UnitUpdatePage.qml", "UpdateStatusComponent.qml", "Images/"})
        EXPECT_TRUE(NeverPrinted(page)) << page;
    if (Boot() == 2)
        EXPECT_TRUE(NeverPrinted("ERROR"));
}

} // namespace ProgramFixture
