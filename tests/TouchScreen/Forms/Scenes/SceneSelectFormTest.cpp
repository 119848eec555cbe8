// The scene number field rendered offscreen on a running core, over a scene
// client that is linked to nothing and named through its setters: what the
// box and the name beside it show for a scene set by the embedding form or
// dialled by the user, the index it reports, and the driver it publishes
// under the screen's prefix.
#include "TouchScreen/Forms/Scenes/SceneSelectForm.h"

#include "../FormTestControlData.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "Support/CoreHarness.h"
#include "Support/SharedCaptionsTranslator.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>

#include <memory>

namespace SceneSelectFormTestDetail
{
// Each test works on a real field whose scene number is held by a driver on the running core.
// Setting an index or posting a driver value is answered later by SceneIndexChanged, so the tests
// wait on a signal spy before they read the box and the name. The fixture registers the scene
// client before it builds the field and takes the field down before the client. Fields that go
// through Init are built and destroyed under the poll lock. The control data wraps the address of
// its record, which is static so that it outlasts every field.
cControlData UnifiedControlData()
{
    static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
    return cControlData(&record);
}

class SceneSelectFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The scaling factor is shared by the whole process, so the old value is kept for TearDown
        // to put back.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        mImages = std::make_unique<cFormTestSwitchImages>();
        mClient = std::make_unique<cSceneManagerIntermediateClient>();
        // The first, a middle and the last of the 500 scenes get names. The rest stay unnamed,
        // which a later case uses to see the name go blank.
        mClient->SetSceneName(0, QStringLiteral("Opening"));
        mClient->SetSceneName(41, QStringLiteral("Interval"));
        mClient->SetSceneName(499, QStringLiteral("Last Call"));
        // The holder gets a plain pointer while the fixture keeps ownership, so TearDown must
        // clear it before it frees the client.
        cUIManagerHolder::Instance()->SetSceneManagerClient(mClient.get());
        {
            // The braces release the lock before Settle waits for the core.
            cSyscallPollLocker lock;
            mField = std::make_unique<cSceneSelectForm>(UnifiedControlData(), nullptr);
            mField->Init(QStringLiteral("Import"));
        }
        mSpy = std::make_unique<QSignalSpy>(mField.get(), &cSceneSelectForm::SceneIndexChanged);
        mField->show();
        Settle();
        // Reports sent while the field was starting up are dropped, so a test sees only those it
        // causes.
        mSpy->clear();
    }
    void TearDown() override
    {
        mSpy.reset();
        {
            cSyscallPollLocker lock;
            mField.reset();
        }
        // Work still queued from the field's end is handed over while the client is registered and
        // alive.
        Settle();
        cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
        mClient.reset();
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
    }

    // The core idle and the queued signals it sent handed over.
    static void Settle()
    {
        cCoreRunner::WaitWithEvents([] { return true; });
        QCoreApplication::processEvents();
    }
    // The last index the field reported, or -1 for none.
    int LastReported() const { return mSpy->isEmpty() ? -1 : int(mSpy->last().at(0).value<UWORD>()); }
    QString Shown() const { return mField->SceneNumberEdit()->GetText().trimmed(); }
    QString Name() const { return mField->SceneNameLabel()->GetText(); }

    // Declared first, so the core is there before the other members and is destroyed after them.
    cCoreRunner mCore;
    double mFactor = 1.0;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    std::unique_ptr<cSceneManagerIntermediateClient> mClient;
    std::unique_ptr<cSceneSelectForm> mField;
    std::unique_ptr<QSignalSpy> mSpy;
};

TEST_F(SceneSelectFormTest, SettingTheFirstSceneShowsNumberOneWithItsName)
{
    // Starting from 41 makes the step to 0 a real change, whatever scene the field began with.
    mField->SetSceneIndex(41);
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return LastReported() == 41; }));
    mSpy->clear();

    mField->SetSceneIndex(0);
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return LastReported() == 0; }));
    EXPECT_EQ(Shown(), QStringLiteral("1"));
    EXPECT_EQ(Name(), QStringLiteral("Opening"));
    EXPECT_EQ(mField->GetSceneIndex(), 0);
}

TEST_F(SceneSelectFormTest, EachSetSceneIsShownOneUpAndReportedByIndex)
{
    struct sCase
    {
        UWORD mIndex;
        const char *mNumber;
        const char *mName;
    };
    // The order matters: unnamed scene 7 follows "Interval", so a name left standing from the case
    // before would show.
    const sCase cases[] = {{41, "42", "Interval"}, {7, "8", ""}, {499, "500", "Last Call"}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mIndex);
        // Without this, a report from the previous case would still be in the spy when the wait
        // begins.
        mSpy->clear();
        mField->SetSceneIndex(c.mIndex);
        ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return LastReported() == c.mIndex; }));
        EXPECT_EQ(Shown(), QString::fromLatin1(c.mNumber));
        EXPECT_EQ(Name(), QString::fromLatin1(c.mName));
        EXPECT_EQ(mField->GetSceneIndex(), c.mIndex);
    }
}

TEST_F(SceneSelectFormTest, DiallingNumber500GivesTheLastScene)
{
    // The driver holds the box to 1..500.
    cUserControlDriverWrapper *driver = mField->DriverWrapper();
    ASSERT_NE(driver, nullptr);
    // The driver counts scene numbers and the field reports indexes, one lower: number 1 is index
    // 0 and number 500 is index 499.
    EXPECT_EQ(driver->GetControllerRangeLower(), 1);
    EXPECT_EQ(driver->GetControllerRangeUpper(), 500);
    mField->SetSceneIndex(41);
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return LastReported() == 41; }));
    // A surface rotary turned to the top posts the range's top to the driver.
    driver->PostContinuousControllerValue(500);
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return LastReported() == 499; })) << LastReported();
    EXPECT_EQ(mField->GetSceneIndex(), 499);
    EXPECT_EQ(Shown(), QStringLiteral("500"));
    EXPECT_EQ(Name(), QStringLiteral("Last Call"));
}

TEST_F(SceneSelectFormTest, TheDriverIsPublishedUnderTheFieldsNameAndThePrefix)
{
    EXPECT_EQ(mField->objectName(), QStringLiteral("Import"));
    ASSERT_NE(mField->DriverWrapper()->GetAudioObject(), nullptr);
    // The field's name from Init, "Import", stands between the screen's prefix and the fixed
    // ending, so fields with different names publish different drivers.
    EXPECT_STREQ(mField->DriverWrapper()->GetAudioObject()->GetName(), "Un Import Scene Number Driver");
    cSyscallPollLocker lock;
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Un Import Scene Number Driver"),
              mField->DriverWrapper()->GetAudioObject());
}
// A field used before Init has no scene and takes none.
TEST_F(SceneSelectFormTest, ItsLabelCarriesTheSharedCaptionsTranslation)
{
    std::unique_ptr<cSceneSelectForm> field;
    {
        // The translator lives only while the field is built. The caption is read after it has
        // gone, so the translation must have been taken by then.
        const cSharedCaptionsTranslator marks;
        cSyscallPollLocker lock;
        field = std::make_unique<cSceneSelectForm>(UnifiedControlData(), nullptr);
        field->Init(QStringLiteral("Translated"));
    }
    QStringList captions;
    // The field has several text displays, so all are gathered and the caption may be in any of
    // them.
    for (const cTextDisplay *display : field->findChildren<cTextDisplay *>())
        captions.append(display->GetText());
    EXPECT_TRUE(captions.contains(QStringLiteral("<Scene Number>"))) << captions.join('|').toStdString();
    // The field is declared before this lock and would outlive it at the end of the test, so it is
    // reset by hand while the lock is held.
    cSyscallPollLocker lock;
    field.reset();
}

TEST_F(SceneSelectFormTest, BeforeInitTheFieldHasNoSceneAndTakesNone)
{
    cSceneSelectForm bare(UnifiedControlData(), nullptr);
    QSignalSpy reported(&bare, &cSceneSelectForm::SceneIndexChanged);
    // 0xFFFF stands for no scene, well outside the indexes 0 to 499.
    EXPECT_EQ(bare.GetSceneIndex(), 0xFFFF);
    bare.SetSceneIndex(41);
    // No report is expected, so there is nothing to wait for. Settling gives a wrongly sent one
    // time to arrive before the count.
    Settle();
    EXPECT_EQ(bare.GetSceneIndex(), 0xFFFF);
    EXPECT_EQ(reported.count(), 0);
}

} // namespace SceneSelectFormTestDetail
