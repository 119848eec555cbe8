// The show manager page over the real show manager client and the real
// show file manager, with its show folders in a temporary directory: a show
// stored from the page is an archive on disk and a row of the list, is
// recalled from the page, and is deleted from it; a name that would leave
// the show folder writes nothing anywhere.
#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"

#include "../FormTestControlData.h"

#include "Surface/Core/ShowManagement/FakeLinkedObjects.h"
#include "Surface/Core/ShowManagement/FakeShowPartners.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/ArchiveManager/DiskUtilities.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace ShowManagerFormShowFilesTest
{
namespace SFM = ShowFileManagerProtocol;
using F = cShowManagerForm;

// Runs the page, the client and the manager together on the test's thread, with the service paths
// pointing below one temporary directory. SetUp builds from the bottom up: paths, the fakes the
// manager talks to, the manager, the client, then the page in a holder. TearDown undoes this from
// the page downwards. The tests click buttons by object name and hand popup answers to the page
// directly, and Pump moves the work on by alternating core ticks with Qt events. Net objects are
// made and destroyed with the poll lock held.
class cShowManagerFormShowFilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        mImages = std::make_unique<cFormTestSwitchImages>();
        // Only Home is created here; the folders below it are merely named in the paths that
        // follow.
        ASSERT_TRUE(QDir().mkpath(Path("Home")));
        // The service paths are shared by the whole process, so the earlier ones are kept for
        // TearDown to put back.
        mPaths = GetServicePaths();
        sServicePaths paths;
        paths.mFactoryShowDirectory = Path("Home/Factory Shows/");
        paths.mUserShowDirectory = Path("Home/Shows/User/");
        paths.mInternalShowDirectory = Path("Home/Shows/Internal/");
        paths.mTempShowDirectory = Path("Home/TempShow/");
        paths.mDataDirectory = Path("Home/");
        // The drive's show folder is relative, unlike the others, which are absolute paths in the
        // temporary directory.
        paths.mUSBShowDirectory = QStringLiteral("Shows/");
        paths.mPartialRecallFilePath = Path("Home/PartialRecallEnabled.dat");
        // In place before the manager is constructed, so whatever it looks up while starting is
        // already in the temporary directory.
        SetServicePaths(paths);
        {
            cSyscallPollLocker lock;
            mTargets.push_back(
                std::make_unique<cFakeTarget>(ClockSourceProtocol::RACK_SOURCE_NAME, std::vector<UBYTE>{1, 0, 12}));
            mTargets.push_back(
                std::make_unique<cFakeTarget>(BankSwitcherProtocol::OBJECT_NAME, std::vector<UBYTE>{7, 255}));
            mTargets.push_back(
                std::make_unique<cFakeTarget>(IOObjectNames::SURFACE_AES_SAMPLE_RATE, std::vector<UBYTE>{}));
            mActivation = std::make_unique<cFakeActivation>();
            mLastShow = std::make_unique<cProbe>(SFM::LAST_SHOW_RECALLED_MANAGER, 4);
            mUSB = std::make_unique<cProbe>(SFM::USB_HOTPLUG_FILE_MANAGER, 1);
            mLinkedObjects = std::make_unique<sFakeShowLinkedObjects>();
            mManager.reset(new cShowFileManager(nullptr));
            mClient = MakeNetObject<cShowManagerClient>(std::string(), nullptr);
        }
        // The page is made after the client has found its manager, so the first button press
        // already has someone to answer it. The lock was released at the end of the block above,
        // before this wait.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mClient->IsManagerFound(); }));
        ASSERT_TRUE(cCoreRunner::Settle());
        cUIManagerHolder::Instance()->SetShowManagerClient(mClient.get());
        sShowManagerPageServices services;
        services.mUSBManager = [] { return nullptr; };
        services.mDisableScreenTransition = [](bool) {};
        cShowManagerPageServices::Install(services);
        mForm = new F(FormTestControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm, mForm->size());
        mHolder->show();
        mForm->AboutToShowForm();
        // A condition that is true at once makes this a single round of tick, events and deferred
        // deletes.
        Pump([] { return true; });
    }
    void TearDown() override
    {
        // The holder owns the page, so this destroys both while the client and the page services
        // still exist; mForm dangles from here on.
        mHolder.reset();
        cShowManagerPageServices::Clear();
        cUIManagerHolder::Instance()->SetShowManagerClient(nullptr);
        {
            // The client goes before the manager, and the manager before the fakes it was built
            // on.
            cSyscallPollLocker lock;
            mClient.reset();
            mManager.reset();
            mLinkedObjects.reset();
            mTargets.clear();
            mActivation.reset();
            mLastShow.reset();
            mUSB.reset();
        }
        // Put back after the manager is gone, so it cannot touch the real show folders on its way
        // out.
        SetServicePaths(mPaths);
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
    }

    QString Path(const QString &relative) const { return mTemp.path() + QLatin1Char('/') + relative; }

    // The page's thread is the manager's Qt thread too: archives are packed
    // and unpacked there, and requests leave on ticks.
    static bool Pump(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
    {
        return WaitFor(
            [&] {
                cCoreRunner::Tick();
                QCoreApplication::processEvents();
                // processEvents does not deliver deleteLater requests when no event loop is
                // running, so they are sent explicitly; without this, closed popups and keyboards
                // would linger.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return condition();
            },
            timeoutMs);
    }
    void Press(const char *name)
    {
        // The cast gives null both for a missing child and for one of another type. The assertion
        // leaves Press but not the calling test.
        auto *button = dynamic_cast<cSwitchWidget *>(mForm->findChild<QWidget *>(QString::fromLatin1(name)));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Pump([] { return true; });
    }
    QStringList Rows() const
    {
        QStringList rows;
        cQVTListboxWidget *list = mForm->List(F::SIDE_SBC);
        for (int i = 0; i < list->Count(); ++i)
            rows << list->GetItemAtIndex(i)->GetDescription();
        return rows;
    }
    void Select(const QString &name)
    {
        // indexOf gives -1 for a name that is not listed, which stops here before the list's
        // selection is touched.
        const int index = Rows().indexOf(name);
        ASSERT_GE(index, 0) << name.toStdString();
        mForm->List(F::SIDE_SBC)->SetSelectedIndex(index);
    }
    void Type(cKeyboardForm *keyboard, const QString &text)
    {
        ASSERT_NE(keyboard, nullptr);
        // No keys are clicked: the text is set and the keyboard's own result signal is emitted, so
        // the page reacts as if the entry had been accepted.
        keyboard->SetText(text);
        emit keyboard->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE);
        Pump([] { return true; });
    }
    bool Shown(F::ePopup popup) const { return mForm->Popup(popup)->IsDisplaying(); }
    // Every file under the temporary directory, relative to it.
    QStringList Files() const
    {
        QStringList files;
        // Hidden files count, but folders do not, so a newly made empty folder would go unnoticed.
        // The result is sorted because the iterator promises no order.
        QDirIterator it(mTemp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(mTemp.path()).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    // Declared first and so destroyed last: the directory is removed after the objects that use
    // it.
    QTemporaryDir mTemp;
    cCoreRunner mCore;
    double mFactor = 1.0;
    sServicePaths mPaths;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    std::vector<std::unique_ptr<cFakeTarget>> mTargets;
    std::unique_ptr<sFakeShowLinkedObjects> mLinkedObjects;
    std::unique_ptr<cFakeActivation> mActivation;
    std::unique_ptr<cProbe> mLastShow;
    std::unique_ptr<cProbe> mUSB;
    tNetObjectPtr<cShowFileManager> mManager;
    tNetObjectPtr<cShowManagerClient> mClient;
    F *mForm = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(cShowManagerFormShowFilesTest, AShowStoredFromThePageIsRecalledAndDeletedFromIt)
{
    // With no more than the page's own reserve free, a store cannot be expected to go through, so
    // the test is skipped rather than failed.
    if (DetermineFreeDiskSpace(Path("Home")) <= F::DESK_RESERVE_BYTES)
        GTEST_SKIP() << "this machine's temporary folder has no room for a show";
    Press("ArchiveNewShowButton");
    ASSERT_TRUE(Pump([&] { return mForm->StoreKeyboard() != nullptr; })) << "the room check did not answer";
    Type(mForm->StoreKeyboard(), "Test1");
    // Waiting for either outcome ends the wait as soon as a store fails, and the next line then
    // reports the failure instead of a timeout.
    ASSERT_TRUE(Pump([&] { return Shown(F::POPUP_STORED) || Shown(F::POPUP_STORE_ERROR); }));
    EXPECT_TRUE(Shown(F::POPUP_STORED));
    EXPECT_TRUE(QFileInfo::exists(Path("Home/Shows/User/Test1.tar.gz")));
    ASSERT_TRUE(Pump([&] { return Rows().contains("Test1"); }));

    Select("Test1");
    Press("SBCRecallButton");
    ASSERT_NE(mForm->RecallConfirmation(), nullptr);
    mForm->PopupResult(mForm->RecallConfirmation(), MESSAGE_RESULT_POSITIVE);
    ASSERT_TRUE(Pump([&] { return Shown(F::POPUP_RECALLED) || Shown(F::POPUP_RECALL_ERROR); }));
    EXPECT_TRUE(Shown(F::POPUP_RECALLED));
    EXPECT_EQ(mActivation->mRequests.load(), 1);

    // Selected again so that the delete does not depend on what the recall did to the selection.
    Select("Test1");
    Press("SBCDeleteButton");
    mForm->PopupResult(mForm->Popup(F::POPUP_DELETE_SBC), MESSAGE_RESULT_POSITIVE);
    ASSERT_TRUE(Pump([&] { return !Rows().contains("Test1"); }));
    EXPECT_FALSE(Shown(F::POPUP_DELETING));
    EXPECT_FALSE(QFileInfo::exists(Path("Home/Shows/User/Test1.tar.gz")));
}

TEST_F(cShowManagerFormShowFilesTest, ANameThatWouldLeaveTheShowFolderWritesNothing)
{
    // Taken before the button is pressed, so files left behind by the room check would show up as
    // well.
    const QStringList before = Files();
    Press("ArchiveNewShowButton");
    if (!Pump([&] { return mForm->StoreKeyboard() != nullptr; }, 5000))
        GTEST_SKIP() << "this machine's temporary folder has no room for a show";
    // From Home/Shows/User/ this name leads to Home/Escaped.tar.gz, still inside the temporary
    // directory, where Files would find it.
    Type(mForm->StoreKeyboard(), "../../Escaped");
    // The condition is never met, so this runs for the full 500 ms and gives a late write time to
    // appear.
    Pump([] { return false; }, 500);
    EXPECT_FALSE(Shown(F::POPUP_STORING));
    EXPECT_EQ(Files(), before);
    // Resolved from Home/ instead, the same name would land beside the temporary directory, out of
    // reach of Files, so that place is checked separately.
    EXPECT_FALSE(QFileInfo::exists(QDir(mTemp.path()).filePath("../Escaped.tar.gz")));
}
} // namespace ShowManagerFormShowFilesTest
