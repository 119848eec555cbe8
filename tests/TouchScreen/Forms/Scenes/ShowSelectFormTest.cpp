// The show select popup rendered offscreen on a form holder, over the real
// show manager client on a running core, linked to a stand-in for the
// surface's "Show File Manager" that the test answers for with list
// changes. The USB drive is a folder of a temporary directory watched by the
// real hot-plug manager. What the popup lists per location, how it follows
// plugging and list changes, and what Ok, Cancel and a touch outside hand
// back to its owner.
#include "TouchScreen/Forms/Scenes/ShowSelectForm.h"

#include "../FormTestControlData.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(sShowKey)

namespace ShowSelectFormTestDetail
{
namespace SFM = ShowFileManagerProtocol;

cControlData UnifiedControlData()
{
    static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
    return cControlData(&record);
}

class ShowSelectFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<sShowKey>("sShowKey");
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        mImages = std::make_unique<cFormTestSwitchImages>();
        ASSERT_TRUE(QDir().mkpath(DriveFolder()));
        {
            cSyscallPollLocker lock;
            mManager = std::make_unique<cProbe>(SFM::OBJECT_NAME, SFM::NUMBER_OF_PARAMETERS);
            mClient = MakeNetObject<cShowManagerClient>(std::string(), nullptr);
            mUSB = MakeNetObject<cUSBHotPlugFileManager>(nullptr);
        }
        mUSB->SetPollIntervalMs(10);
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mClient->IsManagerFound(); }));
        ASSERT_TRUE(cCoreRunner::Settle());
        cUIManagerHolder::Instance()->SetShowManagerClient(mClient.get());
        sShowManagerPageServices services;
        services.mUSBManager = [this] { return mUSB.get(); };
        cShowManagerPageServices::Install(services);

        mHost = new cFormBase(UnifiedControlData(), nullptr);
        mHost->setObjectName(QStringLiteral("SceneImportForm"));
        mHolder = std::make_unique<cFormHolder>(UnifiedControlData(), mHost, QSize(1024, 768));
        mHolder->AboutToShowForm();
        mHolder->show();
    }
    void TearDown() override
    {
        mHolder.reset();
        Settle();
        cShowManagerPageServices::Clear();
        cUIManagerHolder::Instance()->SetShowManagerClient(nullptr);
        {
            cSyscallPollLocker lock;
            mClient.reset();
            mUSB.reset();
            mManager.reset();
        }
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
    }

    QString DriveFolder() const { return mDir.filePath(QStringLiteral("USB")); }
    void PlugIn()
    {
        mUSB->SetUSBFileLocations(DriveFolder(), DriveFolder());
        ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return mUSB->IsUSBPresent(); }));
        Settle();
    }
    void Unplug()
    {
        mUSB->DisconnectUSB();
        ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return !mUSB->IsUSBPresent(); }));
        Settle();
    }
    // The core idle and the queued signals it sent handed over.
    static void Settle()
    {
        cCoreRunner::WaitWithEvents([] { return true; });
        QCoreApplication::processEvents();
    }
    // A show the manager announces, as it does after a scan or a store.
    void AddShow(const QString &name, eShowLocation location)
    {
        cJTNetMessage message;
        sShowKey(name, location, 12, QStringLiteral("2026-12-30 20:00")).PutShowKeyInMessage(message,
                                                                                           SFM::P_SHOW_ADDED);
        const std::vector<UBYTE> payload(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        cCoreRunner::Post(mClient->GetHandle(), SFM::P_SHOW_ADDED, payload, mManager->GetHandle());
        Settle();
    }
    std::unique_ptr<cShowSelectForm> MakePopup(QList<eShowLocation> locations)
    {
        cSyscallPollLocker lock;
        return std::make_unique<cShowSelectForm>(mHost, locations);
    }
    static QStringList Rows(const cListboxWidget *list)
    {
        QStringList rows;
        for (int i = 0; i < list->Count(); ++i)
            rows.append(list->GetItemDescriptionAtIndex(i));
        return rows;
    }
    static QStringList Locations(const cShowSelectForm &popup)
    {
        QStringList rows;
        for (int i = 0; i < popup.LocationList()->Count(); ++i)
            rows.append(popup.LocationList()->GetUserControl()->GetItemDescriptionAtIndex(i));
        return rows;
    }
    static void TapRow(cListboxWidget *list, int row)
    {
        const int height = list->GetItemHeight();
        const QPoint at(list->width() / 3, row * height + height / 2 - list->GetPixelsOffset());
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }
    static void Press(cSwitchWidget *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCoreApplication::processEvents();
    }
    QWidget *Blocker(const cShowSelectForm &popup) const
    {
        return mHolder->findChild<QWidget *>(QStringLiteral("BlockingLayerWidget for ") + popup.objectName());
    }

    QTemporaryDir mDir;
    cCoreRunner mCore;
    double mFactor = 1.0;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    std::unique_ptr<cProbe> mManager;
    tNetObjectPtr<cShowManagerClient> mClient;
    tNetObjectPtr<cUSBHotPlugFileManager> mUSB;
    cFormBase *mHost = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(ShowSelectFormTest, BuiltWithUSBThenUserTheUSBShowsComeFirst)
{
    ASSERT_NO_FATAL_FAILURE(PlugIn());
    AddShow(QStringLiteral("Gig USB"), SHOW_LOCATION_USB);
    AddShow(QStringLiteral("Rehearsal"), SHOW_LOCATION_USER);
    auto popup = MakePopup({SHOW_LOCATION_USB, SHOW_LOCATION_USER});
    EXPECT_EQ(Locations(*popup), QStringList({QStringLiteral("USB Shows"), QStringLiteral("User Shows")}));
    EXPECT_FALSE(popup->isVisible());

    popup->Display();
    Settle();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->geometry(), QRect(395 - 146, 300 - 237, 292, 475));
    EXPECT_NE(Blocker(*popup), nullptr);
    EXPECT_EQ(popup->CurrentLocation(), SHOW_LOCATION_USB);
    EXPECT_EQ(Rows(popup->ShowsList()), QStringList({QStringLiteral("Gig USB")}));
    EXPECT_EQ(popup->Panel()->GetTitle(), QStringLiteral("USB Shows"));
    EXPECT_FALSE(popup->OkButton()->isEnabled());

    popup->LocationList()->SetCurrentIndex(1);
    Settle();
    EXPECT_EQ(popup->CurrentLocation(), SHOW_LOCATION_USER);
    EXPECT_EQ(Rows(popup->ShowsList()), QStringList({QStringLiteral("Rehearsal")}));
    EXPECT_EQ(popup->Panel()->GetTitle(), QStringLiteral("User Shows"));

    // Chosen once, the user location is the one shown on the next opening.
    popup->Close();
    popup->Display();
    Settle();
    EXPECT_EQ(Rows(popup->ShowsList()), QStringList({QStringLiteral("Rehearsal")}));
}

TEST_F(ShowSelectFormTest, WithoutADriveTheUSBListIsEmptyUntilOneIsPluggedIn)
{
    AddShow(QStringLiteral("Gig USB"), SHOW_LOCATION_USB);
    auto popup = MakePopup({SHOW_LOCATION_USB, SHOW_LOCATION_USER});
    popup->Display();
    Settle();
    EXPECT_EQ(popup->Panel()->GetTitle(), QStringLiteral("USB - Unplugged"));
    EXPECT_EQ(popup->ShowsList()->Count(), 0);
    EXPECT_FALSE(popup->OkButton()->isEnabled());

    ASSERT_NO_FATAL_FAILURE(PlugIn());
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return popup->ShowsList()->Count() == 1; }));
    EXPECT_EQ(popup->Panel()->GetTitle(), QStringLiteral("USB Shows"));
    TapRow(popup->ShowsList(), 0);
    EXPECT_TRUE(popup->OkButton()->isEnabled());

    ASSERT_NO_FATAL_FAILURE(Unplug());
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return popup->ShowsList()->Count() == 0; }));
    EXPECT_EQ(popup->Panel()->GetTitle(), QStringLiteral("USB - Unplugged"));
    EXPECT_FALSE(popup->OkButton()->isEnabled());
}

TEST_F(ShowSelectFormTest, AChangeOfTheShowsRefreshesTheListOnShow)
{
    ASSERT_NO_FATAL_FAILURE(PlugIn());
    AddShow(QStringLiteral("Gig USB"), SHOW_LOCATION_USB);
    auto popup = MakePopup({SHOW_LOCATION_USB, SHOW_LOCATION_USER});
    popup->Display();
    Settle();
    TapRow(popup->ShowsList(), 0);
    ASSERT_TRUE(popup->OkButton()->isEnabled());

    // A user show stored elsewhere: the USB list is filled again, without
    // a selection, so Ok waits for a new one.
    AddShow(QStringLiteral("Rehearsal"), SHOW_LOCATION_USER);
    EXPECT_EQ(Rows(popup->ShowsList()), QStringList({QStringLiteral("Gig USB")}));
    EXPECT_FALSE(popup->OkButton()->isEnabled());

    AddShow(QStringLiteral("Another USB"), SHOW_LOCATION_USB);
    EXPECT_EQ(popup->ShowsList()->Count(), 2);
    EXPECT_TRUE(Rows(popup->ShowsList()).contains(QStringLiteral("Another USB")));
}

TEST_F(ShowSelectFormTest, OkHandsBackTheSelectedShowAndNothingWithoutOne)
{
    AddShow(QStringLiteral("Rehearsal"), SHOW_LOCATION_USER);
    AddShow(QStringLiteral("Matinee"), SHOW_LOCATION_USER);
    auto popup = MakePopup({SHOW_LOCATION_USER});
    QSignalSpy chosen(popup.get(), &cShowSelectForm::ShowSelected);
    popup->Display();
    Settle();

    // Ok is disabled with no row selected, and a press reaching it anyway
    // changes nothing.
    EXPECT_FALSE(popup->OkButton()->isEnabled());
    QMetaObject::invokeMethod(popup.get(), "SelectShowButtonPressed");
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_TRUE(popup->isVisible());

    const int row = Rows(popup->ShowsList()).indexOf(QStringLiteral("Matinee"));
    ASSERT_GE(row, 0);
    TapRow(popup->ShowsList(), row);
    ASSERT_TRUE(popup->OkButton()->isEnabled());
    Press(popup->OkButton());
    ASSERT_EQ(chosen.count(), 1);
    const sShowKey key = chosen.at(0).at(0).value<sShowKey>();
    EXPECT_EQ(key.mName, QStringLiteral("Matinee"));
    EXPECT_EQ(key.mLocation, SHOW_LOCATION_USER);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(popup->IsDisplaying());
}

TEST_F(ShowSelectFormTest, CancelOrATouchOutsideClosesWithoutAChoice)
{
    AddShow(QStringLiteral("Rehearsal"), SHOW_LOCATION_USER);
    auto popup = MakePopup({SHOW_LOCATION_USER});
    QSignalSpy chosen(popup.get(), &cShowSelectForm::ShowSelected);

    popup->Display();
    Settle();
    TapRow(popup->ShowsList(), 0);
    Press(popup->CancelButton());
    EXPECT_FALSE(popup->isVisible());

    popup->Display();
    Settle();
    TapRow(popup->ShowsList(), 0);
    // A touch inside does nothing; one outside closes it.
    popup->ExternalCloseRequest(popup->ShownRect().center());
    EXPECT_TRUE(popup->isVisible());
    QWidget *blocker = Blocker(*popup);
    ASSERT_NE(blocker, nullptr);
    // The press closes it and takes the backdrop away: no release follows.
    QTest::mousePress(blocker, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(chosen.count(), 0);
}

TEST_F(ShowSelectFormTest, ItsListDriversArePublishedUnderThePrefix)
{
    auto popup = MakePopup({SHOW_LOCATION_USER});
    namespace P = ScenesScreenProtocol;
    cSyscallPollLocker lock;
    EXPECT_NE(gRegistryRouter->FindObjectByName(
                  cControlData::ApplyPrefix(TOUCHSCREEN_UNIFIED, P::SHOW_SELECT_SHOW_LIST_NAME)),
              nullptr);
    EXPECT_NE(gRegistryRouter->FindObjectByName(
                  cControlData::ApplyPrefix(TOUCHSCREEN_UNIFIED, P::SHOW_SELECT_LOCATION_LIST_NAME)),
              nullptr);
    EXPECT_STREQ(cControlData::ApplyPrefix(TOUCHSCREEN_UNIFIED, P::SHOW_SELECT_SHOW_LIST_NAME),
                 "Un Show Select Form Show List");
}
} // namespace ShowSelectFormTestDetail
