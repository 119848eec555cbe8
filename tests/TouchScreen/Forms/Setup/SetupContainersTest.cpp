// The mix rack and surface setup screens offscreen on the real tab widgets:
// the frame, which pages exist when, the tab widths, screen states,
// bookmark paths and candidates, help tags, and the pages that follow the
// UI manager holder.
#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"
#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "TouchScreen/Forms/Setup/VodazuvSetupForm.h"

#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/FakeIdentification.h"
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTQtGUIComponents/MetaTabWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/TitleToolbar.h"
#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "TouchScreen/Forms/Setup/Control/BrightnessSetupForm.h"
#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsForm.h"
#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsQuickWidget.h"
#include "TouchScreen/Forms/Routing/RoutingSendData.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/MonitorMixerProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"
#include "QVTCommon/Protocol/TalkbackSourceFormProtocol.h"
#include "TouchScreen/Forms/Setup/Audio/PAFLForm.h"

#include "Support/QtPrinters.h"
#include "Support/TextFit.h"
#include "TouchScreen/Forms/Setup/MuteGroupsRackObjects.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFrame>
#include <QTest>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SetupContainersTestDetail
{
using V = cVodazuvSetupForm;
using S = cSurfaceSetupForm;

// Counts the pages that exist so far. Pages are made on demand and GetPage gives null for one not
// yet made, so a screen that has only been built counts 1.
int CountMade(const V &form)
{
    int made = 0;
    // The walk casts plain numbers to ePage, so it relies on the page values running from 0 up to
    // NUMBER_OF_PAGES without gaps.
    for (int page = 0; page < V::NUMBER_OF_PAGES; ++page)
        made += form.GetPage(V::ePage(page)) != nullptr ? 1 : 0;
    return made;
}

// The surface screen has its own page enum and page count, hence a second overload with the same
// counting rule.
int CountMade(const S &form)
{
    int made = 0;
    for (int page = 0; page < S::NUMBER_OF_PAGES; ++page)
        made += form.GetPage(S::ePage(page)) != nullptr ? 1 : 0;
    return made;
}

// Sorted, so a comparison does not depend on the order in which the screen lists its candidates.
// Duplicates are kept, so a path offered twice still fails an equality check.
QStringList Paths(const BookmarkCandidateList &candidates)
{
    QStringList paths;
    for (const sBookmarkCandidate &candidate : candidates)
        paths << candidate.mPath;
    paths.sort();
    return paths;
}

// Widths in the order the tab bar lists its shown tabs; hidden tabs are left out, so the length of
// the list also checks how many tabs show.
QList<int> ShownTabWidths(const cTabWidget *pane)
{
    QList<int> widths;
    for (const cStyledTab *tab : pane->GetTabBar()->GetShownTabs())
        widths << tab->width();
    return widths;
}

// The rack's and the surface's objects the talkback and signal generator
// pages link to, and the local metering repeater of the generator's meter:
// without them their links are sought until the builder gives up.
class cRoutingStandIns
{
public:
    cRoutingStandIns()
    {
        cSyscallPollLocker lock;
        mChannelMapper = std::make_unique<cListener>(ChannelMapperProtocol::OBJECT_NAME,
                                                     ChannelMapperProtocol::NUMBER_OF_PARAMETERS);
        mSignalGenerator = std::make_unique<cListener>(SignalGeneratorProtocol::MANAGER_NAME,
                                                       SignalGeneratorProtocol::NUMBER_OF_PARAMETERS);
        mMeteringRepeater = std::make_unique<cListener>(RTAControlProtocol::METERING_REPEATER_NAME,
                                                        MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
        // What the talkback settings page links to: the surface's settings,
        // the monitor mixer's dim, the talkback trim and its high-pass filter.
        mTalkbackObjects.emplace_back(new cListener(TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME,
                                                    TalkbackSettingsProtocol::SURFACE_SETTINGS_PARAMETERS));
        mTalkbackObjects.emplace_back(
            new cListener(MonitorMixerProtocol::OBJECT_NAME, MonitorMixerProtocol::NUMBER_OF_PARAMETERS));
        mTalkbackObjects.emplace_back(new cListener(TalkbackSettingsProtocol::RACK_ATTENUATOR_NAME,
                                                    DigitalAttenuatorProtocol::NUMBER_OF_PARAMETERS));
        // Sized so that the high-pass frequency is the last parameter: numbering starts at
        // PARAMETER_BASE, so an identifier of base + 2 would need 3 parameters, hence the + 1.
        mTalkbackObjects.emplace_back(new cListener(ParametricEQProtocol::TALKBACK_HPF_INTERMEDIATE_NAME,
                                                    UWORD(TalkbackSourceFormProtocol::P_HPF_FREQUENCY - PARAMETER_BASE + 1)));
    }
    // The resets are written out because members are destroyed only after the destructor's body,
    // when the local lock has already been released. Left to the members, the listeners would go
    // without the lock.
    ~cRoutingStandIns()
    {
        cSyscallPollLocker lock;
        mChannelMapper.reset();
        mSignalGenerator.reset();
        mMeteringRepeater.reset();
        mTalkbackObjects.clear();
    }
    // One owner per set of named objects: with the copy operations deleted there is no implicit
    // move either.
    cRoutingStandIns(const cRoutingStandIns &) = delete;
    cRoutingStandIns &operator=(const cRoutingStandIns &) = delete;

private:
    std::unique_ptr<cListener> mChannelMapper;
    std::unique_ptr<cListener> mSignalGenerator;
    std::unique_ptr<cListener> mMeteringRepeater;
    std::vector<std::unique_ptr<cListener>> mTalkbackObjects;
};

// The units' models the I/O port page reads its ports from: a full-size
// rack ("ZK Box Identification" answering the discovery's type enquiry) and
// a full-size surface.
class cUnitModels
{
public:
    // Sets the surface's unit type directly but only starts the enquiry for the rack's, so the
    // rack's type may still be unknown on return. A test that needs it must wait on RackKnown.
    cUnitModels()
    {
        {
            cSyscallPollLocker lock;
            mIdentification = std::make_unique<cFakeIdentification>("ZK Box Identification", 8);
            // Only the reply that RackKnown depends on is given; the fuller set in
            // cRackDiscoveryFixture is not needed to learn the unit type.
            mIdentification->mReplies = {{256, cFakeIdentification::Text("QVTHV20StageboxV1.9A - Rev. 81794")}};
            cSurfaceDiscovery::Instance()->Connect("", nullptr);
            cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetSurfaceHardwareDiscovery()->SetSurfaceUnitType(
                UNIT_TYPE_V8200);
        }
        // No owner is passed, unlike in cRackDiscoveryFixture, so nothing here forwards the rack's
        // configuration changes to the UI manager holder.
        cDiscovery::Instance()->Connect("", nullptr, false);
    }
    // Takes down in the reverse direction: both discoveries go first, while the identification
    // they may be talking to still exists. The lock is taken only after that, so DeleteInstance
    // runs without it.
    ~cUnitModels()
    {
        cDiscovery::DeleteInstance();
        cSurfaceDiscovery::DeleteInstance();
        cSyscallPollLocker lock;
        mIdentification.reset();
    }
    cUnitModels(const cUnitModels &) = delete;
    cUnitModels &operator=(const cUnitModels &) = delete;
    // Until the rack's model is known.
    static bool RackKnown()
    {
        // Returns as soon as the type is known and false once the wait limit has passed, so
        // callers wrap it in ASSERT_TRUE rather than go on with a rack of unknown type.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < WaitLimits::ConditionMs())
        {
            // Both loops have to be driven from here: the core by its tick and Qt by its events.
            // Waiting without them would let no reply through.
            cCoreRunner::Tick();
            QCoreApplication::processEvents();
            // Taken after the tick and the events and released at the end of each pass, so the
            // next tick does not run with the lock held by this function.
            cSyscallPollLocker lock;
            const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
            // Two stages are waited for: the discovery object may not exist yet, and once it does
            // its type stays unknown until the identification has answered.
            if (rack != nullptr && rack->GetUnitType() != UNIT_TYPE_UNKNOWN)
                return true;
        }
        return false;
    }

private:
    std::unique_ptr<cFakeIdentification> mIdentification;
};

// The parameter is the screen scale, so each TEST_P of this fixture runs once per scale. Expected
// sizes therefore go through cQVTScreenScaling instead of being written as plain pixels.
class SetupContainersTest : public testing::TestWithParam<double>
{
protected:
    // The model comes up at the scale under test before any form is built, since the tests make
    // their forms only after SetUp.
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(GetParam(), cTouchScreenModel::UnlinkedIPCtlrMirrors());
        mStandIns = std::make_unique<cRoutingStandIns>();
    }
    // The form is a local of the test body and is already gone here. The objects its pages linked
    // to go next and the model last, because the steps between still work through the UI managers
    // and the event queue.
    void TearDown() override
    {
        mObjects.reset();
        mStandIns.reset();
        // The holder is a singleton that outlives the test. Without this, a unit selected by one
        // test, such as the GPIO controller in the candidates test, would still be selected in the
        // next and change which tabs show.
        cUIManagerHolder::Instance()->GetVodAzuvIPCtlrUIManager()->SelectUnit(-1, IPCTLR_MANAGER_TYPE_0);
        cUIManagerHolder::Instance()->GetSurfaceIPCtlrUIManager()->SelectUnit(-1, IPCTLR_MANAGER_TYPE_0);
        // Delivers what the deselection and the closed form have queued while the model still
        // exists.
        QCoreApplication::processEvents();
        mModel.reset();
    }
    // Built without a parent, so the returned pointer is the sole owner and the form dies at the
    // end of the test body, ahead of TearDown.
    std::unique_ptr<V> MakeRack()
    {
        auto form = std::make_unique<V>(FormTestControlData(), nullptr);
        return form;
    }
    std::unique_ptr<S> MakeSurface() { return std::make_unique<S>(FormTestControlData(), nullptr); }

    std::unique_ptr<cTouchScreenModel> mModel;
    cFormTestSwitchImages mImages;
    // Made with the fixture itself, so before SetUp runs and before the model exists. Tests that
    // open the mute groups page hand it to Provide.
    std::unique_ptr<cRackObjects> mObjects = std::make_unique<cRackObjects>();
    std::unique_ptr<cRoutingStandIns> mStandIns;
};

class SetupContainersAtOneTest : public testing::Test
{
protected:
    std::unique_ptr<V> MakeRack() { return std::make_unique<V>(FormTestControlData(), nullptr); }

    // Declared first, so it is built before the images and destroyed after them.
    cTouchScreenModel mModel{1.0};
    cFormTestSwitchImages mImages;
};
} // namespace SetupContainersTestDetail

namespace
{
using namespace SetupContainersTestDetail;

TEST_P(SetupContainersTest, ANewMixRackScreenShowsConfigMixerConfigInTheFrameAndHasMadeOnlyThatPage)
{
    auto form = MakeRack();
    EXPECT_EQ(form->objectName(), QStringLiteral("VodazuvSetupForm"));
    EXPECT_EQ(form->GetHelpName(), QStringLiteral("VodazuvSetup"));
    // The tag a new screen starts with is not the one that entering Config sets: going back to
    // Config later gives ConfigSetup.
    EXPECT_EQ(form->GetActiveHelpTags(), QStringList{QStringLiteral("AudioSetup")});
    EXPECT_EQ(form->GetCurrentFormPath(), QStringLiteral("Config/MixerConfig"));
    EXPECT_EQ(CountMade(*form), 1);
    ASSERT_NE(form->GetPage(V::PAGE_MIXER_CONFIG), nullptr);
    // A page has to be listed as a child form as well as be reachable through GetPage.
    EXPECT_TRUE(form->ChildForms().contains(form->GetPage(V::PAGE_MIXER_CONFIG)));
    EXPECT_EQ(form->GetMainTabWidget()->objectName(), QStringLiteral("MainTabWidget"));
    EXPECT_EQ(form->GetPageTabWidget()->GetTabBar()->objectName(), QStringLiteral("SubTabBar"));
    // A styled tab's object name is its label followed by "Tab Styled", so the label "Mixer
    // Config" gives this name. The mute group test finds its tabs the same way.
    EXPECT_NE(form->findChild<cStyledTab *>(QStringLiteral("Mixer ConfigTab Styled")), nullptr);

    // The frame: design sizes scaled, the title box as wide whatever the
    // title says.
    EXPECT_EQ(form->GetPageTabWidget()->geometry(), cQVTScreenScaling::GetScaledGeometry(QRect(10, 48, 770, 542)));
    auto *strip = form->findChild<QWidget *>(QStringLiteral("layoutWidget"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->geometry(), cQVTScreenScaling::GetScaledGeometry(QRect(0, 0, 801, 42)));
    auto *title = form->findChild<cTitleToolbar *>(QStringLiteral("mTitleToolbar"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetTitle(), QStringLiteral("VodAzuv"));
    // The title's size comes from the layout, which is settled only once the form is shown and its
    // events have run; checked earlier it could still be a default size.
    form->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(title->width(), cQVTScreenScaling::GetScaledGeometry(QRect(0, 0, 115, 36)).width());
    EXPECT_EQ(title->height(), cQVTScreenScaling::GetScaledGeometry(QRect(0, 0, 115, 36)).height());

    // Compared as an ordered list, so a missing, extra or moved main tab fails.
    QStringList mainLabels;
    for (const cStyledTab *tab : form->GetMainTabWidget()->GetTabBar()->GetShownTabs())
        mainLabels << tab->GetTab()->GetLabel();
    EXPECT_EQ(mainLabels, (QStringList{"Config", "Audio", "Talkback", "Mute Groups", "SigGen", "Controllers"}));
}

TEST_P(SetupContainersTest, ANewSurfaceScreenShowsControlStripAssignAndMakesThePAFLPageWhenItsTabFirstShows)
{
    auto form = MakeSurface();
    EXPECT_EQ(form->objectName(), QStringLiteral("SurfaceSetupForm"));
    EXPECT_EQ(form->GetHelpName(), QStringLiteral("SurfaceSetup"));
    EXPECT_EQ(form->GetCurrentFormPath(), QStringLiteral("Control/StripAssign"));
    EXPECT_EQ(CountMade(*form), 1);
    EXPECT_NE(form->GetPage(S::PAGE_STRIP_ASSIGN), nullptr);
    // Only the Strip Assign page exists: no PAFL page, nor its target object.
    EXPECT_EQ(form->findChildren<cPAFLForm *>().size(), 0);
    // Both ways of looking are checked, the child search and the getter, so a page made early but
    // not recorded would still be noticed.
    EXPECT_EQ(form->GetPAFLForm(), nullptr);
    form->GoToBookmark(QStringLiteral("Audio/PAFL"));
    ASSERT_NE(form->GetPAFLForm(), nullptr);
    EXPECT_EQ(form->GetPage(S::PAGE_PAFL), form->GetPAFLForm());
    EXPECT_EQ(form->GetPageTabWidget()->GetPane()->GetCurrentTabContents(), form->GetPAFLForm());
    // Still exactly one after the tab has opened, so the page shown, the page in the table and the
    // getter's page are one object.
    EXPECT_EQ(form->findChildren<cPAFLForm *>().size(), 1);
    EXPECT_EQ(form->size(), cQVTScreenScaling::GetScaledGeometry(QRect(0, 0, 800, 598)).size());
    QStringList mainLabels;
    for (const cStyledTab *tab : form->GetMainTabWidget()->GetTabBar()->GetShownTabs())
        mainLabels << tab->GetTab()->GetLabel();
    EXPECT_EQ(mainLabels, (QStringList{"Control", "Audio", "Config", "Controllers"}));
}

// The preferred width is 130 with gaps of 6. Six tabs would need 6 x 130 + 5 x 6 = 810, more than
// the bar's 770, so they share 740 / 6 = 123, rounded down. Eight would need 1082 and get 728 / 8
// = 91.
TEST_F(SetupContainersAtOneTest, FixedWidthTabsNarrowEvenlyToFitTheBarWhileAFewKeepTheirWidth)
{
    auto form = MakeRack();
    form->show();
    QCoreApplication::processEvents();
    // (770 - 5 x 6) / 6 and (770 - 7 x 6) / 8; the four Audio tabs fit.
    EXPECT_EQ(ShownTabWidths(form->GetPageTabWidget()), QList<int>({123, 123, 123, 123, 123, 123}));
    form->GoToBookmark(QStringLiteral("MuteGroups"));
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownTabWidths(form->GetPageTabWidget()), QList<int>({91, 91, 91, 91, 91, 91, 91, 91}));
    form->GoToBookmark(QStringLiteral("Audio"));
    QCoreApplication::processEvents();
    // Four tabs need 4 x 130 + 3 x 6 = 538, which fits in 770, so they are neither narrowed nor
    // stretched to fill the bar.
    EXPECT_EQ(ShownTabWidths(form->GetPageTabWidget()), QList<int>({130, 130, 130, 130}));
}

TEST_P(SetupContainersTest, TheMixRackAnswersScreenStateTwelveOnlyAndTracesTheRest)
{
    auto form = MakeRack();
    // Only the one call is captured, so output from building the form cannot satisfy the search
    // below.
    testing::internal::CaptureStdout();
    // 13 is a state the surface screen takes, where it opens Audio/AudioSync; the rack screen must
    // refuse it.
    form->SetScreenState(eScreenState(13));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Unknown screen state 13"), std::string::npos) << out;
    EXPECT_EQ(form->GetCurrentFormPath(), QStringLiteral("Config/MixerConfig"));
    // -1 means no state has been accepted yet; a refused one is not recorded.
    EXPECT_EQ(form->GetScreenState(), -1);

    form->SetScreenState(SCREEN_STATE_RACK_AUDIO_SYNC);
    EXPECT_EQ(form->GetCurrentFormPath(), QStringLiteral("Audio/AudioSync"));
    EXPECT_NE(form->GetPage(V::PAGE_AUDIO_SYNC), nullptr);
    EXPECT_EQ(form->GetScreenState(), SCREEN_STATE_RACK_AUDIO_SYNC);
}

// One bookmark and its outcome. Paths count mute groups from 1 while the page counts from 0, so
// "MuteGroups/3" goes with mMuteGroup 2.
struct sRackPath
{
    const char *mPath;
    const char *mShown;
    int mMuteGroup; // the page's group after, -1 without the page
};

class MixRackBookmarkTest : public testing::TestWithParam<sRackPath>
{
protected:
    cTouchScreenModel mModel{1.0};
    cFormTestSwitchImages mImages;
    cRackObjects mObjects;
    cRoutingStandIns mStandIns;
};

TEST_P(MixRackBookmarkTest, APathOpensWhatItNamesAndAnUnknownOneChangesNothing)
{
    const sRackPath &c = GetParam();
    // Declared outside the block below so that the unit models outlive both forms, whose I/O port
    // page reads from them.
    std::unique_ptr<cUnitModels> units;
    // Only the I/O port rows need the models, so the other rows skip the wait for the rack.
    if (QString::fromUtf8(c.mPath).startsWith(QLatin1String("Audio/IOPort")))
    {
        units = std::make_unique<cUnitModels>();
        ASSERT_TRUE(cUnitModels::RackKnown());
    }
    // Kept outside the block because the second form needs it after the first has been destroyed.
    QString shown;
    {
        V form(FormTestControlData(), nullptr);
        form.GoToBookmark(QString::fromUtf8(c.mPath));
        shown = form.GetCurrentFormPath();
        EXPECT_EQ(shown, QString::fromUtf8(c.mShown)) << c.mPath;
        // Null in the rows that never open the page, and the cast keeps it null; the branches
        // below tell the two cases apart.
        auto *groups = static_cast<cMuteGroupsForm *>(form.GetPage(V::PAGE_MUTE_GROUPS));
        mObjects.Provide(groups);
        if (c.mMuteGroup < 0)
            EXPECT_EQ(groups, nullptr) << c.mPath;
        else if (groups != nullptr)
            EXPECT_EQ(int(groups->GetMuteGroupNumber()), c.mMuteGroup) << c.mPath;
        else
            ADD_FAILURE() << "no mute groups page for " << c.mPath;
        // Settles while the form is still alive, so the links its pages asked for are dealt with
        // before the block destroys it.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // What a path shows, the current path leads back to.
    V again(FormTestControlData(), nullptr);
    // Uses a fresh form, so nothing left from the first can help. It also shows that a path such
    // as "SigGen/", with its trailing slash and no sub-page, is accepted as input.
    again.GoToBookmark(shown);
    EXPECT_EQ(again.GetCurrentFormPath(), shown) << c.mPath;
    mObjects.Provide(static_cast<cMuteGroupsForm *>(again.GetPage(V::PAGE_MUTE_GROUPS)));
    ASSERT_TRUE(cCoreRunner::Settle());
}

// A group that is out of range or not a number still opens the mute groups page, at group 1: 9, 0
// and x all give index 0. An unknown main name leaves the start page, and "Audio/IOPort" without a
// port opens port 1.
INSTANTIATE_TEST_SUITE_P(
    Paths, MixRackBookmarkTest,
    testing::Values(sRackPath{"MuteGroups/3", "MuteGroups/3", 2}, sRackPath{"MuteGroups/8", "MuteGroups/8", 7},
                    sRackPath{"MuteGroups/9", "MuteGroups/1", 0}, sRackPath{"MuteGroups/0", "MuteGroups/1", 0},
                    sRackPath{"MuteGroups/x", "MuteGroups/1", 0},
                    sRackPath{"config/mixerconfig", "Config/MixerConfig", -1},
                    sRackPath{"Nothing/Here", "Config/MixerConfig", -1},
                    sRackPath{"Audio/IOPort/IO Port 2", "Audio/IOPort/IO Port 2", -1},
                    sRackPath{"Audio/IOPort", "Audio/IOPort/IO Port 1", -1}, sRackPath{"SigGen/", "SigGen/", -1},
                    sRackPath{"Talkback/Settings", "Talkback/Settings", -1},
                    sRackPath{"Controllers/Simulator", "Controllers/Simulator", -1},
                    sRackPath{"Config/RFDevices", "Config/RFDevices", -1}));

// The eight tabs are views of one page object: pressing a tab changes the page's group number and
// makes no new page.
TEST_P(SetupContainersTest, TheEightMuteGroupTabsShareOnePageThatFollowsTheTabPressed)
{
    auto form = MakeRack();
    form->show();
    form->GoToBookmark(QStringLiteral("MuteGroups/5"));
    auto *page = form->GetPage(V::PAGE_MUTE_GROUPS);
    ASSERT_NE(page, nullptr);
    auto *groups = static_cast<cMuteGroupsForm *>(page);
    mObjects->Provide(groups);
    EXPECT_EQ(groups->GetMuteGroupNumber(), 4);
    // A middle tab, the last and the first, so the page is moved both up and down. Pressing 8 must
    // give group 7 and the path "MuteGroups/8".
    for (int tab : {3, 8, 1})
    {
        auto *button = form->findChild<cStyledTab *>(QString::number(tab) + QStringLiteral("Tab Styled"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(int(groups->GetMuteGroupNumber()), tab - 1);
        EXPECT_EQ(form->GetPage(V::PAGE_MUTE_GROUPS), page);
        EXPECT_EQ(form->GetCurrentFormPath(), QStringLiteral("MuteGroups/") + QString::number(tab));
    }
}

// The order of the visits matters: mute groups comes right after the generator so that a kept tag
// can be told from a newly set one, and Talkback follows while there is still a tag to clear.
TEST_P(SetupContainersTest, EnteringAMainTabSetsItsHelpTagTalkbackClearsItAndMuteGroupsKeepsIt)
{
    auto form = MakeRack();
    const auto tags = [&] { return form->GetActiveHelpTags(); };
    form->GoToBookmark(QStringLiteral("SigGen"));
    EXPECT_EQ(tags(), QStringList{QStringLiteral("SigGenSetup")});
    form->GoToBookmark(QStringLiteral("MuteGroups/2"));
    mObjects->Provide(static_cast<cMuteGroupsForm *>(form->GetPage(V::PAGE_MUTE_GROUPS)));
    EXPECT_EQ(tags(), QStringList{QStringLiteral("SigGenSetup")});
    form->GoToBookmark(QStringLiteral("Talkback"));
    EXPECT_TRUE(tags().isEmpty());
    form->GoToBookmark(QStringLiteral("Controllers/Advanced"));
    EXPECT_EQ(tags(), QStringList{QStringLiteral("IPControllerSetup")});
    form->GoToBookmark(QStringLiteral("Config"));
    EXPECT_EQ(tags(), QStringList{QStringLiteral("ConfigSetup")});
}

TEST_P(SetupContainersTest, CandidatesAreTheVisibleTabsAndAGPIOControllerDropsQuickSetup)
{
    // Declared before the form, so the form is destroyed first and its pages never outlive the
    // models.
    cUnitModels units;
    ASSERT_TRUE(cUnitModels::RackKnown());
    auto form = MakeRack();
    // Candidates are taken from visible tabs, so a screen that has not been shown offers none.
    EXPECT_TRUE(form->GetBookmarkCandidates().isEmpty());
    // As its holder sizes it.
    form->resize(cQVTScreenScaling::GetScaledGeometry(QRect(0, 0, 790, 598)).size());
    form->show();
    QCoreApplication::processEvents();
    // Only the open main tab lists its sub-pages; the others appear by their main name alone. That
    // is why Audio's ports turn up only after Audio/IOPort is opened below.
    EXPECT_EQ(Paths(form->GetBookmarkCandidates()),
              (QStringList{"Audio", "Config", "Config/InputStereos", "Config/MixerConfig", "Config/NameAndColour",
                           "Config/Network", "Config/RFDevices", "Config/UserProfiles", "Controllers", "MuteGroups",
                           "SigGen", "Talkback"}));

    form->GoToBookmark(QStringLiteral("Audio/IOPort"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Paths(form->GetBookmarkCandidates()).contains(QStringLiteral("Audio/IOPort/IO Port 3")));

    form->GoToBookmark(QStringLiteral("Controllers"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Paths(form->GetBookmarkCandidates()).contains(QStringLiteral("Controllers/QuickSetup")));
    // The unit's type decides the tab: a GPIO unit hides QuickSetup and leaves Advanced, and
    // selecting a unit of another type below brings it back.
    cUIManagerHolder::Instance()->GetVodAzuvIPCtlrUIManager()->SelectUnit(2, IPCTLR_MANAGER_TYPE_GPIO);
    QCoreApplication::processEvents();
    const QStringList paths = Paths(form->GetBookmarkCandidates());
    EXPECT_FALSE(paths.contains(QStringLiteral("Controllers/QuickSetup")));
    EXPECT_TRUE(paths.contains(QStringLiteral("Controllers/Advanced")));
    cUIManagerHolder::Instance()->GetVodAzuvIPCtlrUIManager()->SelectUnit(3, IPCTLR_MANAGER_TYPE_1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Paths(form->GetBookmarkCandidates()).contains(QStringLiteral("Controllers/QuickSetup")));
}

// Expected feeds: one when the page is made and one for each of the two rack signals, 1 + 2 = 3.
// The signal sent before the page exists is not caught up on later.
TEST_P(SetupContainersTest, TheNetworkPageIsFedFromTheHolderAndAgainOnEachOfItsTwoSignals)
{
    auto form = MakeRack();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // Before the page exists a change reaches nothing.
    emit holder->VodAzuvNetworkSettingsManagerChanged();
    form->GoToBookmark(QStringLiteral("Config/Network"));
    auto *network = static_cast<cNetworkFormParent *>(form->GetPage(V::PAGE_NETWORK));
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->GetHelpName(), QStringLiteral("Network"));
    EXPECT_EQ(network->GetAssignCount(), 1);
    EXPECT_FALSE(network->ShowsNetworkSettings());
    emit holder->VodAzuvNetworkConnectionCounterChanged();
    emit holder->VodAzuvNetworkSettingsManagerChanged();
    EXPECT_EQ(network->GetAssignCount(), 3);
    // The surface's signals are the surface screen's.
    emit holder->SurfaceNetworkSettingsManagerChanged();
    EXPECT_EQ(network->GetAssignCount(), 3);
}

// One screen state and its outcome. The state is a plain int so that rows can also hold numbers
// the surface does not take.
struct sSurfaceState
{
    int mState;
    const char *mShown;
    const char *mTrace; // null: no trace
};

class SurfaceScreenStateTest : public testing::TestWithParam<sSurfaceState>
{
protected:
    // The surface in this process, whose objects the control pages link to.
    void SetUp() override
    {
        // The surface's discovery is connected under the lock, as in cUnitModels, and before the
        // test body builds the form.
        cSyscallPollLocker lock;
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
    }

    cTouchScreenModel mModel{1.0};
    cFormTestSwitchImages mImages;
};

// The path alone cannot separate a state that opens Strip Assign from one that is refused, as that
// is also the start page. The trace makes the difference, as with states 9 and 12.
TEST_P(SurfaceScreenStateTest, AStateOpensItsPageOrIsTracedAndChangesNothing)
{
    const sSurfaceState &c = GetParam();
    S form(FormTestControlData(), nullptr);
    testing::internal::CaptureStdout();
    form.SetScreenState(eScreenState(c.mState));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(form.GetCurrentFormPath(), QString::fromLatin1(c.mShown)) << c.mState;
    if (c.mTrace != nullptr)
        EXPECT_NE(out.find(c.mTrace), std::string::npos) << out;
    else
        // The container traces no state it takes. The page a state opens
        // links to rack and surface objects this fixture has none of; what
        // the system builder and the page then report comes in on the
        // builder's own timing, not the container's.
        EXPECT_EQ(QString::fromStdString(out).indexOf(QLatin1String("screen state"), 0, Qt::CaseInsensitive), -1)
            << out;
}

// 0 is a real state here and opens USB Audio, so it must not be treated as "no state". 12 is
// refused, just as the rack screen refuses 13.
INSTANTIATE_TEST_SUITE_P(
    States, SurfaceScreenStateTest,
    testing::Values(sSurfaceState{1, "Control/Dimmer", nullptr}, sSurfaceState{9, "Control/StripAssign", nullptr},
                    sSurfaceState{13, "Audio/AudioSync", nullptr}, sSurfaceState{14, "Control/SoftKeys", nullptr},
                    sSurfaceState{17, "Audio/SIP", nullptr},
                    sSurfaceState{0, "Audio/USBAudio", nullptr},
                    sSurfaceState{12, "Control/StripAssign", "Unknown screen state 12"}));

TEST_P(SetupContainersTest, TheSurfaceOpensTheUSBAudioPathAndItsDeadPathsChangeNothing)
{
    // No wait for RackKnown is needed: the surface's own ports depend on its unit type, which
    // cUnitModels sets directly.
    cUnitModels units;
    auto form = MakeSurface();
    EXPECT_TRUE(S::CanGoToBookmark(QStringLiteral("Audio/USBAudio")));
    EXPECT_TRUE(S::CanGoToBookmark(QStringLiteral("Audio/SIP")));
    // CanGoToBookmark agrees to a name that leads nowhere, so its answer does not promise that
    // GoToBookmark will move the screen.
    EXPECT_TRUE(S::CanGoToBookmark(QStringLiteral("anything")));
    form->GoToBookmark(QStringLiteral("Audio/USBAudio"));
    EXPECT_EQ(form->GetCurrentFormPath(), QStringLiteral("Audio/USBAudio"));
    ASSERT_NE(form->GetPage(S::PAGE_USB_AUDIO), nullptr);
    EXPECT_EQ(form->GetPage(S::PAGE_USB_AUDIO)->objectName(), QStringLiteral("USBAudioManagerForm"));
    EXPECT_EQ(form->GetPageTabWidget()->GetActiveTab()->GetLabel(), QStringLiteral("USB Audio"));
    // Moves away from both the start page and USB Audio, so that a dead path which reset the
    // screen or matched only a prefix would show up as a change.
    form->GoToBookmark(QStringLiteral("Audio/AudioSync"));
    // "Audio/USBAudioX" must not match on its beginning, and "control/dimmer" shows that the
    // surface's paths are case-sensitive.
    for (const char *dead : {"Audio/USBAudioX", "Config/TargetVodAzuv", "ExternalScreen", "control/dimmer"})
    {
        form->GoToBookmark(QString::fromLatin1(dead));
        EXPECT_EQ(form->GetCurrentFormPath(), QStringLiteral("Audio/AudioSync")) << dead;
    }
    form->GoToBookmark(QStringLiteral("Control/DCAMCAOptions"));
    EXPECT_EQ(form->GetCurrentFormPath(), QStringLiteral("Control/DCAMCAOptions"));
    EXPECT_EQ(form->GetPageTabWidget()->GetActiveTab()->GetLabel(), QStringLiteral("DCA/MCA Options"));
    form->GoToBookmark(QStringLiteral("Config/Network"));
    ASSERT_NE(form->GetPage(S::PAGE_NETWORK), nullptr);
    // The surface's network page has its own help name; the rack's is plain "Network".
    EXPECT_EQ(form->GetPage(S::PAGE_NETWORK)->GetHelpName(), QStringLiteral("SurfaceNetwork"));
    form->GoToBookmark(QStringLiteral("Audio/IOPort/IO Port 5"));
    EXPECT_EQ(form->GetCurrentFormPath(), QStringLiteral("Audio/IOPort/IO Port 5"));
}

// Handing over the control needs the dimmer page before its tab has been opened, so the page is
// made out of turn and later shown by the tab as it is.
TEST_P(SetupContainersTest, TheBrightnessHandOverMakesTheDimmerPageOnceWithoutChangingTheTab)
{
    auto form = MakeSurface();
    form->ConnectTFTBrightnessControl();
    auto *dimmer = static_cast<cBrightnessSetupForm *>(form->GetPage(S::PAGE_DIMMER));
    ASSERT_NE(dimmer, nullptr);
    EXPECT_EQ(form->GetCurrentFormPath(), QStringLiteral("Control/StripAssign"));
    form->ConnectTFTBrightnessControl();
    EXPECT_EQ(form->GetPage(S::PAGE_DIMMER), dimmer);
    // The second call finds the page already there but still connects again, so both the page and
    // the screen count 2.
    EXPECT_EQ(dimmer->GetConnectCount(), 2);
    EXPECT_EQ(form->GetBrightnessConnectCount(), 2);
    // Showing the tab later reuses the page.
    form->SetScreenState(SCREEN_STATE_SURFACE_DIMMER);
    EXPECT_EQ(form->GetPage(S::PAGE_DIMMER), dimmer);
    EXPECT_EQ(form->GetPageTabWidget()->GetPane()->GetCurrentTabContents(), dimmer);
}

TEST_P(SetupContainersTest, ATopologyChangeIsRecordedAndChangesNothingOnScreen)
{
    auto form = MakeSurface();
    // Leaves the start page first, so that a topology change which reset the screen would be seen
    // in the path.
    form->GoToBookmark(QStringLiteral("Audio/SIP"));
    // The slot is called by name through Qt's meta-object system, and the type name in Q_ARG must
    // match the slot's parameter. The direct connection runs it before this returns, so the checks
    // need no event loop.
    QMetaObject::invokeMethod(form.get(), "TopologyChanged", Qt::DirectConnection,
                              Q_ARG(eZorvaneConnection, eZorvaneConnection(2)));
    EXPECT_EQ(form->GetLinkTopology(), eZorvaneConnection(2));
    EXPECT_EQ(form->GetCurrentFormPath(), QStringLiteral("Audio/SIP"));
}

TEST_F(SetupContainersAtOneTest, TheUtilityScreenShowsTheShowManagerPageInTheSameFrame)
{
    // Goes to the holder as a raw pointer and is not deleted by the test.
    auto *utility = new cUtilitySetupForm(FormTestControlData(), nullptr, nullptr);
    cFormHolder holder(FormTestControlData(), utility, QSize(790, 600));
    // Being put in a holder does not make the page; it is there once the screen has been shown and
    // told so by AboutToShowForm.
    EXPECT_EQ(utility->GetShowManagerForm(), nullptr);
    holder.show();
    utility->AboutToShowForm();
    cShowManagerForm *page = utility->GetShowManagerForm();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(utility->GetPageTabWidget()->GetPane()->GetCurrentTabContents(), page);
    EXPECT_EQ(utility->GetCurrentFormPath(), QStringLiteral("Memory/ShowManager"));
    EXPECT_EQ(utility->GetMainTabWidget()->objectName(), QStringLiteral("MainTabWidget"));
    auto *title = utility->findChild<cTitleToolbar *>(QStringLiteral("mTitleToolbar"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetTitle(), QStringLiteral("Utility"));
    // The tabs have to be laid out and visible before the candidates are read, as on the rack
    // screen.
    QCoreApplication::processEvents();
    QStringList paths;
    for (const sBookmarkCandidate &candidate : utility->GetBookmarkCandidates())
        paths << candidate.mPath;
    EXPECT_TRUE(paths.contains(QStringLiteral("Memory/ShowManager"))) << paths.join(QLatin1Char(' ')).toStdString();
    // Pairs with AboutToShowForm above, so the screen is told it is hidden before the holder
    // destroys its contents.
    utility->AboutToHideForm();
}

// The frame's top strip is 801 wide while the 790-pixel holder gives the
// screen 790: only the strip's closing spacer lies past the holder, so a
// screen check finds nothing cut there; a control put there is cut.
TEST_F(SetupContainersAtOneTest, TheTopStripReachesPastItsHolderWithNothingDrawnThere)
{
    auto *rack = new V(FormTestControlData(), nullptr);
    cFormHolder holder(FormTestControlData(), rack, QSize(790, 600));
    holder.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(rack->width(), 790);
    auto *strip = rack->findChild<QWidget *>(QStringLiteral("layoutWidget"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->geometry(), QRect(0, 0, 801, 42));
    // Direct children only, because geometry is relative to the parent: the strip starts at x = 0,
    // so its children's positions can be compared with the screen's width, while those of deeper
    // widgets could not.
    for (const QWidget *held : strip->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (held->isVisible())
            EXPECT_LE(held->geometry().right(), 789) << held->objectName().toStdString();
    // Checks the whole screen but keeps only what is reported against the strip, so misfits
    // elsewhere do not affect this test.
    const auto stripMisfits = [&] {
        QStringList found;
        for (const TextFit::sMisfit &misfit : TextFit::Check(rack, QStringLiteral("VodAzuv")))
            if (misfit.mObjectName == QLatin1String("layoutWidget"))
                found << misfit.ToString();
        return found;
    };
    EXPECT_EQ(stripMisfits(), QStringList());
    auto *past = new QFrame(strip);
    // Covers x from 780 to 799: inside the strip's 801 but past 789, the last column of the
    // 790-wide holder, so half of it is cut off.
    past->setGeometry(780, 2, 20, 20);
    past->show();
    // The counter-check: one reported misfit proves that the check does look at the strip, so the
    // empty result before it means something.
    EXPECT_EQ(stripMisfits().size(), 1);
}

// Each SetupContainersTest case runs at the design size and at 1.25 times it; the tests with fixed
// pixel values use the other fixture and run once.
INSTANTIATE_TEST_SUITE_P(Scales, SetupContainersTest, testing::Values(1.0, 1.25));
} // namespace
