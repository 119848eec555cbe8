// The two corner forms offscreen for every kind of touch screen over a
// scene client linked to nothing and filled through its setters: what each
// corner holds, how a scene name is fitted on two lines, which reports
// change the names, the slides and the Go flash of the unified screen with
// the real timers, the last-recalled preference and the permission popup.
#include "TouchScreen/Forms/Home/CornerForms.h"

#include "../FormTestControlData.h"
#include "../PopupReading.h"

#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace CornerFormsTest
{
const QColor YELLOW(249, 237, 50);
const QColor BLUE(75, 75, 230);
const QColor GREEN(57, 181, 74);
const QColor RED(255, 0, 0);

cControlData ControlFor(int type)
{
    // The control data keeps a pointer to its record.
    static cControlData::cControlDataInternal records[] = {
        {nullptr, 0, 0, nullptr}, {nullptr, 0, 1, nullptr}, {nullptr, 0, 2, nullptr},
        {nullptr, 0, 3, nullptr}, {nullptr, 0, 7, nullptr}};
    return cControlData(&records[type == 7 ? 4 : type]);
}

void Settle()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

// Runs events until the condition holds or the time is up.
template <typename tCondition> bool WaitFor(tCondition condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < ms)
        QTest::qWait(10);
    return condition();
}

QColor Colour(const cTextDisplay *line) { return *line->GetFontStyle().mColour; }

class CornerFormsTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        mImages = std::make_unique<cFormTestSwitchImages>();
        mClient = std::make_unique<cSceneManagerIntermediateClient>();
        mClient->SetSceneName(4, QStringLiteral("Intro"));
        mClient->SetSceneName(5, QStringLiteral("Act One"));
        mClient->SetSceneName(6, QStringLiteral("Finale"));
        mClient->SetSceneIndexes(4, 5);
        cUIManagerHolder::Instance()->SetSceneManagerClient(mClient.get());
        mPreferences = Make<cPreferencesManagerClient>("");
        cUIManagerHolder::Instance()->SetPreferencesManagerClient(mPreferences);
        mScreen = std::make_unique<QWidget>();
        mScreen->resize(1024, 600);
    }
    void TearDown() override
    {
        mNorthWest.reset();
        mNorthEast.reset();
        mScreen.reset();
        cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
        cUIManagerHolder::Instance()->SetPreferencesManagerClient(nullptr);
        mClient.reset();
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }

    // Both corners as the dialog connects them.
    void Build(int type)
    {
        mNorthWest = std::make_unique<cNorthWestCornerForm>(ControlFor(type), mScreen.get());
        mNorthEast = std::make_unique<cNorthEastCornerForm>(ControlFor(type), mScreen.get());
        mNorthEast->move(912, 0);
        QObject::connect(mNorthWest.get(), &cNorthWestCornerForm::GoTimerStarted, mNorthEast.get(),
                         &cNorthEastCornerForm::GoTimerStarted);
        QObject::connect(mNorthWest.get(), &cNorthWestCornerForm::GoTimerComplete, mNorthEast.get(),
                         &cNorthEastCornerForm::GoTimerComplete);
        QObject::connect(mNorthWest.get(), &cNorthWestCornerForm::StartAnimateSceneIndication, mNorthEast.get(),
                         &cNorthEastCornerForm::AnimateSceneIndication);
        mScreen->show();
        mNorthWest->show();
        mNorthEast->show();
        Settle();
    }
    template <class tWidget = QWidget> tWidget *West(const char *name) const
    {
        return dynamic_cast<tWidget *>(mNorthWest->findChild<QWidget *>(QLatin1String(name)));
    }
    template <class tWidget = QWidget> tWidget *East(const char *name) const
    {
        return dynamic_cast<tWidget *>(mNorthEast->findChild<QWidget *>(QLatin1String(name)));
    }
    QString WestText(const char *name) const { return West<cTextDisplay>(name)->GetText(); }
    QString EastText(const char *name) const { return East<cTextDisplay>(name)->GetText(); }
    bool WestInView(const char *panel) const { return West(panel)->isVisible() && West(panel)->y() == 0; }

    double mFactor = 1.0;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    std::unique_ptr<cSceneManagerIntermediateClient> mClient;
    cPreferencesManagerClient *mPreferences = nullptr;
    std::unique_ptr<QWidget> mScreen;
    std::unique_ptr<cNorthWestCornerForm> mNorthWest;
    std::unique_ptr<cNorthEastCornerForm> mNorthEast;
};

// What each corner holds, by screen type: the toolbars on the processing
// and unified screens, the scene panels on the others, both on the unified
// screen with the panels waiting above the corner.
TEST_F(CornerFormsTest, EachScreenTypeGetsItsOwnCornerContents)
{
    struct sRow
    {
        int mType;
        bool mToolbars;
        bool mScenes;
        bool mScenesInView;
    };
    const sRow rows[] = {{0, true, false, false}, {1, false, true, true}, {2, true, true, false},
                         {3, false, true, true},  {7, false, false, false}};
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mType);
        Build(row.mType);
        EXPECT_EQ(mNorthWest->objectName(), "NorthWestCornerForm");
        EXPECT_EQ(mNorthEast->objectName(), "NorthEastCornerForm");
        EXPECT_EQ(West("NWChannelIndicationToolbarWidget") != nullptr, row.mToolbars);
        EXPECT_EQ(East("MixChannelIndicationToolbarWidget") != nullptr, row.mToolbars);
        for (const char *panel : {"CurrentWidget", "LastSceneWidget"})
            EXPECT_EQ(West(panel) != nullptr, row.mScenes) << panel;
        EXPECT_EQ(East("NextWidget") != nullptr, row.mScenes);
        // The permission popup is there whatever the corner shows.
        EXPECT_NE(mNorthWest->GetPermissionPopup(), nullptr);
        if (row.mScenes)
        {
            EXPECT_EQ(West("CurrentWidget")->isVisible(), row.mScenesInView);
            EXPECT_FALSE(West("LastSceneWidget")->isVisible());
            EXPECT_EQ(East("NextWidget")->isVisible(), row.mScenesInView);
            const QPoint expected = row.mScenesInView ? QPoint(0, 0) : QPoint(0, -55);
            EXPECT_EQ(West("CurrentWidget")->pos(), expected);
            EXPECT_EQ(West("LastSceneWidget")->pos(), expected);
            EXPECT_EQ(East("NextWidget")->pos(), expected);
            EXPECT_EQ(WestText("CurrentSceneTitle"), "Selected");
            EXPECT_EQ(WestText("LastSceneTitle"), "Last Recalled");
            EXPECT_EQ(EastText("NextSceneTitle"), "Next");
            EXPECT_EQ(WestText("CurrentSceneLabel"), "Intro");
            EXPECT_EQ(EastText("NextSceneLabel"), "Act One");
            EXPECT_EQ(Colour(West<cTextDisplay>("CurrentSceneLabel")), YELLOW);
            EXPECT_EQ(Colour(West<cTextDisplay>("LastSceneLabel")), BLUE);
            EXPECT_EQ(Colour(East<cTextDisplay>("NextSceneLabel")), GREEN);
            EXPECT_EQ(West("CurrentSceneLabelLine2")->geometry(), QRect(0, 33, 110, 18));
            EXPECT_EQ(East("CurrentSceneLabelLine2")->geometry(), QRect(2, 33, 110, 18));
            EXPECT_EQ(East("NextSceneTitle")->geometry(), QRect(2, 9, 110, 14));
            EXPECT_EQ(dynamic_cast<cStyledPanel *>(East("NextWidget"))->GetStyle(), "NORTH_EAST_MAIN");
        }
        mNorthWest.reset();
        mNorthEast.reset();
    }
}

// A name that fits sits on the first line in the middle of the corner; a
// longer one breaks at a blank (or between characters without one) and a
// second line still too long is cut before an ellipsis.
TEST_F(CornerFormsTest, ANameIsFittedOnTwoLines)
{
    Build(TOUCHSCREEN_SETTINGS);
    const cTextDisplay *line = West<cTextDisplay>("CurrentSceneLabel");
    const QFontMetrics metrics(line->GetFontStyle().mFont->mFont);
    const auto fits = [&](const QString &text) { return metrics.horizontalAdvance(text) <= 110; };
    const QString blanks = QStringLiteral("Opening Night Show");
    const QString solid = QStringLiteral("ABCDEFGHIJKLM");
    const QString endless = QStringLiteral("Prologue ") + QString(40, QLatin1Char('W'));
    ASSERT_FALSE(fits(blanks));
    ASSERT_FALSE(fits(solid));

    struct sRow
    {
        QString mName;
        bool mTwoLines;
    };
    for (const sRow &row : {sRow{QStringLiteral("Intro"), false}, sRow{blanks, true}, sRow{solid, true},
                            sRow{endless, true}})
    {
        SCOPED_TRACE(row.mName.toStdString());
        mClient->SetSceneName(4, row.mName);
        Settle();
        const QString first = WestText("CurrentSceneLabel");
        const QString second = WestText("CurrentSceneLabelLine2");
        EXPECT_EQ(West("CurrentSceneTitle")->y(), row.mTwoLines ? 0 : 9);
        EXPECT_EQ(West("CurrentSceneLabel")->y(), row.mTwoLines ? 15 : 28);
        if (!row.mTwoLines)
        {
            EXPECT_EQ(first, row.mName);
            EXPECT_EQ(second, "");
            continue;
        }
        EXPECT_TRUE(fits(first));
        EXPECT_TRUE(fits(second));
        EXPECT_TRUE(row.mName.startsWith(first));
        if (row.mName == blanks)
        {
            // The last blank that still lets the first line fit.
            EXPECT_EQ(first, "Opening Night");
            EXPECT_EQ(second, "Show");
        }
        else if (row.mName == solid)
        {
            EXPECT_FALSE(fits(row.mName.left(first.size() + 1)));
            EXPECT_EQ(first + second, row.mName);
        }
        else
        {
            EXPECT_EQ(first, "Prologue");
            EXPECT_TRUE(second.endsWith("..."));
            EXPECT_FALSE(fits(QString(second).insert(second.size() - 3, QLatin1Char('W'))));
        }
    }
}

// Only a change of a number changes the names: the same numbers again
// leave a slide unarmed, a header report of another scene does nothing,
// and numbers past the last scene show empty lines.
TEST_F(CornerFormsTest, TheNamesFollowTheSceneNumbersAndHeaders)
{
    Build(TOUCHSCREEN_UNIFIED);
    mClient->SetSceneIndexes(5, 6);
    Settle();
    EXPECT_EQ(WestText("CurrentSceneLabel"), "Act One");
    EXPECT_EQ(EastText("NextSceneLabel"), "Finale");
    ASSERT_TRUE(WaitFor([&] { return WestInView("CurrentWidget"); }, WaitLimits::ConditionMs()));
    ASSERT_TRUE(WaitFor([&] { return West("CurrentWidget")->y() == -55 && !mNorthWest->IsSlideRunning(); },
                        WaitLimits::ConditionMs()));

    // The same numbers again: no slide.
    mClient->SetSceneIndexes(5, 6);
    Settle();
    EXPECT_FALSE(mNorthWest->IsSlideRunning());
    EXPECT_EQ(West("CurrentWidget")->y(), -55);

    mClient->SetSceneName(9, QStringLiteral("Elsewhere"));
    Settle();
    EXPECT_EQ(WestText("CurrentSceneLabel"), "Act One");
    EXPECT_EQ(EastText("NextSceneLabel"), "Finale");
    mClient->SetSceneName(5, QStringLiteral("Act Two"));
    mClient->SetSceneName(6, QStringLiteral("Encore"));
    Settle();
    EXPECT_EQ(WestText("CurrentSceneLabel"), "Act Two");
    EXPECT_EQ(EastText("NextSceneLabel"), "Encore");

    mClient->SetSceneIndexes(600, 0xFFFF);
    Settle();
    EXPECT_EQ(WestText("CurrentSceneLabel"), "");
    EXPECT_EQ(WestText("CurrentSceneLabelLine2"), "");
    EXPECT_EQ(West("CurrentSceneLabel")->y(), 28);
    EXPECT_EQ(EastText("NextSceneLabel"), "");
}

// On the unified screen a change slides both scene panels down together,
// keeps them in view for the hide time and slides them up again; a request
// during a running slide starts no second one.
TEST_F(CornerFormsTest, OnTheUnifiedScreenAChangeSlidesThePanelsDownForAWhile)
{
    Build(TOUCHSCREEN_UNIFIED);
    QSignalSpy slides(mNorthWest.get(), &cNorthWestCornerForm::StartAnimateSceneIndication);
    mClient->SetSceneIndexes(5, 6);
    Settle();
    ASSERT_EQ(slides.count(), 1);
    EXPECT_TRUE(slides.at(0).at(0).toBool());
    EXPECT_TRUE(mNorthWest->IsSlideRunning());
    EXPECT_TRUE(mNorthEast->IsSlideRunning());
    EXPECT_TRUE(West("CurrentWidget")->isVisible());
    EXPECT_TRUE(East("NextWidget")->isVisible());

    // A second change during the slide keeps the one slide.
    mClient->SetSceneIndexes(4, 5);
    Settle();
    EXPECT_TRUE(mNorthWest->IsSlideRunning());
    ASSERT_TRUE(WaitFor([&] { return WestInView("CurrentWidget") && !mNorthWest->IsSlideRunning(); }, WaitLimits::ConditionMs()));
    EXPECT_EQ(East("NextWidget")->pos(), QPoint(0, 0));
    EXPECT_FALSE(West("LastSceneWidget")->isVisible());

    QElapsedTimer shown;
    shown.start();
    ASSERT_TRUE(WaitFor([&] { return West("CurrentWidget")->y() == -55 && !mNorthWest->IsSlideRunning(); },
                        WaitLimits::ConditionMs()));
    EXPECT_GE(shown.elapsed(), 2000);
    EXPECT_EQ(East("NextWidget")->pos(), QPoint(0, -55));
    EXPECT_FALSE(slides.back().at(0).toBool());
}

// A Go while the panel is out of sight slides it down first and flashes
// when the slide ends; one while it is in view flashes at once. Both
// corners turn red for the flash and back when it ends.
TEST_F(CornerFormsTest, AGoFlashesTheNamesRedOnceThePanelIsInView)
{
    Build(TOUCHSCREEN_UNIFIED);
    QSignalSpy started(mNorthWest.get(), &cNorthWestCornerForm::GoTimerStarted);
    QSignalSpy complete(mNorthWest.get(), &cNorthWestCornerForm::GoTimerComplete);
    mClient->SetSceneIndexes(5, 6);
    emit mClient->GoPerformedSignal();
    Settle();
    EXPECT_TRUE(mNorthWest->IsSlideRunning());
    EXPECT_EQ(started.count(), 0);
    EXPECT_TRUE(mNorthWest->IsGoPending());

    ASSERT_TRUE(WaitFor([&] { return started.count() == 1; }, WaitLimits::ConditionMs()));
    EXPECT_TRUE(WestInView("CurrentWidget"));
    EXPECT_FALSE(mNorthWest->IsGoPending());
    cTextDisplay *line = West<cTextDisplay>("CurrentSceneLabel");
    EXPECT_EQ(Colour(line), RED);
    EXPECT_EQ(Colour(West<cTextDisplay>("CurrentSceneLabelLine2")), RED);
    EXPECT_EQ(Colour(East<cTextDisplay>("NextSceneLabel")), RED);
    // The flash is drawn: some pixel of the name is the Go red.
    const QImage picture = line->grab().toImage();
    bool red = false;
    for (int y = 0; y < picture.height() && !red; ++y)
        for (int x = 0; x < picture.width() && !red; ++x)
            red = picture.pixelColor(x, y) == RED;
    EXPECT_TRUE(red);

    ASSERT_TRUE(WaitFor([&] { return complete.count() == 1; }, WaitLimits::ConditionMs()));
    EXPECT_EQ(Colour(line), YELLOW);
    EXPECT_EQ(Colour(East<cTextDisplay>("NextSceneLabel")), GREEN);

    // In view: at once, with the panel kept in view.
    emit mClient->GoPerformedSignal();
    Settle();
    EXPECT_EQ(started.count(), 2);
    EXPECT_FALSE(mNorthWest->IsSlideRunning());
    EXPECT_TRUE(WestInView("CurrentWidget"));
}

// Held back by the scenes page: nothing slides, the names still change.
// On the processing screen a Go shows nothing.
TEST_F(CornerFormsTest, HeldBackOrWithoutScenePanelsAGoSlidesNothing)
{
    Build(TOUCHSCREEN_UNIFIED);
    mNorthWest->mSuppressSceneIndication = true;
    QSignalSpy started(mNorthWest.get(), &cNorthWestCornerForm::GoTimerStarted);
    mClient->SetSceneIndexes(5, 6);
    emit mClient->GoPerformedSignal();
    Settle();
    EXPECT_FALSE(mNorthWest->IsSlideRunning());
    EXPECT_FALSE(mNorthEast->IsSlideRunning());
    EXPECT_FALSE(West("CurrentWidget")->isVisible());
    EXPECT_EQ(WestText("CurrentSceneLabel"), "Act One");
    EXPECT_EQ(EastText("NextSceneLabel"), "Finale");
    EXPECT_EQ(started.count(), 0);
    mNorthWest.reset();
    mNorthEast.reset();

    Build(TOUCHSCREEN_PROCESSING);
    QSignalSpy processing(mNorthWest.get(), &cNorthWestCornerForm::GoTimerStarted);
    emit mClient->GoPerformedSignal();
    mClient->SetSceneIndexes(4, 5);
    Settle();
    EXPECT_EQ(processing.count(), 0);
    EXPECT_FALSE(mNorthWest->IsSlideRunning());
}

// With the last-recalled preference the settings and external screens
// show the last recalled scene in blue instead of the current one.
TEST_F(CornerFormsTest, TheLastRecalledPreferenceShowsTheLastRecalledScene)
{
    mClient->SetLastSceneRecalled(6);
    for (int type : {TOUCHSCREEN_SETTINGS, TOUCHSCREEN_EXTERNAL})
    {
        SCOPED_TRACE(type);
        mPreferences->SetSceneDisplayLastRecalled(0);
        Settle();
        Build(type);
        EXPECT_TRUE(West("CurrentWidget")->isVisible());
        mPreferences->SetSceneDisplayLastRecalled(1);
        Settle();
        EXPECT_FALSE(West("CurrentWidget")->isVisible());
        EXPECT_TRUE(West("LastSceneWidget")->isVisible());
        EXPECT_EQ(WestText("LastSceneTitle"), "Last Recalled");
        EXPECT_EQ(WestText("LastSceneLabel"), "Finale");
        EXPECT_EQ(Colour(West<cTextDisplay>("LastSceneTitle")), BLUE);

        mClient->SetSceneName(4, QStringLiteral("Overture"));
        mClient->SetLastSceneRecalled(4);
        emit mClient->SceneRecalledSignal(QStringLiteral("Overture"), 4);
        Settle();
        EXPECT_EQ(WestText("LastSceneLabel"), "Overture");
        mClient->SetLastSceneRecalled(6);
        mNorthWest.reset();
        mNorthEast.reset();
    }
    // A form made while the preference is on starts with it.
    Build(TOUCHSCREEN_SETTINGS);
    EXPECT_TRUE(West("LastSceneWidget")->isVisible());
    EXPECT_FALSE(West("CurrentWidget")->isVisible());
}

TEST_F(CornerFormsTest, ABlockedTouchOnTheChannelShowsThePermissionPopup)
{
    Build(TOUCHSCREEN_UNIFIED);
    mNorthWest->PermissionBlocked();
    Settle();
    cPopupMessage *popup = mNorthWest->GetPermissionPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_EQ(PopupTexts(popup).value(0), "User Permissions");
    EXPECT_EQ(PopupTexts(popup).mid(1).join(' '), "Current user does not have permission to modify these settings");
    EXPECT_EQ(PopupButtons(popup), QStringList{"OK"});
}

// A corner destroyed in the middle of a slide leaves nothing behind that
// reports to it.
TEST_F(CornerFormsTest, ACornerDestroyedMidSlideIsSafe)
{
    Build(TOUCHSCREEN_UNIFIED);
    mClient->SetSceneIndexes(5, 6);
    Settle();
    ASSERT_TRUE(mNorthWest->IsSlideRunning());
    mNorthWest.reset();
    mNorthEast.reset();
    QTest::qWait(500);
}
// A slide belongs to the panel it moves: a corner gone in the middle of one
// (the program quitting) takes it along at once, with no event loop left to
// delete it later.
TEST_F(CornerFormsTest, ACornerGoneMidSlideTakesItsSlidesWithIt)
{
    Build(TOUCHSCREEN_UNIFIED);
    mClient->SetSceneIndexes(5, 6);
    ASSERT_TRUE(WaitFor([&] { return mNorthWest->IsSlideRunning() && mNorthEast->IsSlideRunning(); },
                        WaitLimits::ConditionMs()));
    QList<QPointer<QPropertyAnimation>> slides;
    for (QPropertyAnimation *slide : mNorthWest->findChildren<QPropertyAnimation *>())
        slides.append(slide);
    for (QPropertyAnimation *slide : mNorthEast->findChildren<QPropertyAnimation *>())
        slides.append(slide);
    ASSERT_EQ(slides.size(), 2);
    mNorthWest.reset();
    mNorthEast.reset();
    for (const QPointer<QPropertyAnimation> &slide : qAsConst(slides))
        EXPECT_TRUE(slide.isNull());
}
} // namespace CornerFormsTest
