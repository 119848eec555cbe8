// The east pages' set-up offscreen on the real channel model, with a real
// setup switch manager and soft-rotary manager of the processing screen,
// against a stand-in of the surface's soft-rotary control manager holding
// the default pages (gate over compressor, gate, compressor): the QML view's
// page kinds, swaps and highlight; the options panel of each kind; and the
// form that shows, applies, discards and closes page edits and sends the
// pages to the surface.
#include "TouchScreen/Forms/East/EastSetupForm.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/EastAreaProtocol.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TFTSoftRotaryManager.h"
#include "TouchScreen/Forms/East/EastSetupOptionsWidget.h"
#include "TouchScreen/Forms/East/EastSetupQuickForm.h"

#include "EastControlManagerStandIn.h"
#include "TouchScreen/Core/SoftRotaryPeers.h"
#include "Support/MixerConfigurations.h"
#include "Support/QmlEngineTeardown.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace EastSetupFormTestDetail
{
using namespace EastTestSurface;
using Q = cEastSetupQuickForm;
constexpr UWORD FIRST_PAGE = T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE;

// The east column's place in the test: it shows the set-up on its global
// layers, as the screen's dialog does, and keeps what it was given.
class cHostForm : public cFormBase
{
public:
    explicit cHostForm(const cControlData &data) : cFormBase(data, nullptr) {}
    void AddToGlobalLayer(QWidget *widget, QRect rect, eUILayer, bool) override
    {
        mGlobal.push_back(widget);
        mRect = rect;
    }
    void RemoveFromGlobalLayer(QWidget *widget) override { mGlobal.erase(std::remove(mGlobal.begin(), mGlobal.end(), widget), mGlobal.end()); }
    std::vector<QWidget *> mGlobal;
    QRect mRect;
};

// A QML item anywhere under `root` by its object name.
QQuickItem *FindItem(QQuickItem *root, const QString &name)
{
    if (root == nullptr)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = FindItem(child, name))
            return found;
    return nullptr;
}

sSoftPage PageOf(const std::vector<UBYTE> &bytes)
{
    cJTNetMessage message(UWORD(bytes.size()));
    message.SetLength(UWORD(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(bytes[i], int(i));
    sSoftPage page{};
    sSoftPage::Read(message, page);
    return page;
}

// A block of a kind with its behaviour and ring colours, the rest 0.
std::array<UBYTE, 14> Kind(UBYTE type, UBYTE behaviour, std::array<UBYTE, 3> colours)
{
    std::array<UBYTE, 14> block = Block(type, behaviour);
    std::copy(colours.begin(), colours.end(), block.begin() + 11);
    return block;
}
// The surface's default processing pages.
const std::array<UBYTE, 14> GATE_1 = Kind(1, 1, {6, 3, 1});
const std::array<UBYTE, 14> COMP_1_UNDER_GATE = Kind(3, 1, {6, 2, 1});
const std::array<UBYTE, 14> GATE_2 = Kind(2, 1, {6, 5, 2});
const std::array<UBYTE, 14> COMP_1 = Kind(3, 1, {6, 2, 1});
const std::array<UBYTE, 14> COMP_2 = Kind(4, 1, {6, 5, 3});

std::vector<UBYTE> BytesOf(const std::array<UBYTE, 14> &top, const std::array<UBYTE, 14> &bottom)
{
    std::vector<UBYTE> bytes(top.begin(), top.end());
    bytes.insert(bytes.end(), bottom.begin(), bottom.end());
    return bytes;
}

// A send-levels page locked to input `lockedNumber` + 1, in the send-levels
// colours, with its six destinations as surface type and number pairs:
// the three top rotaries', then the bottom ones'.
sSoftPage LockedSendsPage(UBYTE lockedNumber, const std::array<UBYTE, 12> &destinations)
{
    std::array<UBYTE, 14> top = Kind(7, 0, {6, 3, 1});
    std::array<UBYTE, 14> bottom = Kind(7, 0, {4, 5, 2});
    top[2] = bottom[2] = 1;
    top[3] = bottom[3] = lockedNumber;
    std::copy(destinations.begin(), destinations.begin() + 6, top.begin() + 5);
    std::copy(destinations.begin() + 6, destinations.end(), bottom.begin() + 5);
    return PageOf(BytesOf(top, bottom));
}

class EastSetupTest : public testing::Test
{
protected:
    EastSetupTest() : mModel((SetSocketSwitchFactory(), 1.0))
    {
        cProjectUIUtility::Init();
        sInputConfigurationSettings input;
        cChannelManager *channels = cTouchScreenModel::Holder()->GetChannelManager();
        channels->NewMixerConfiguration(MakeMixerConfiguration(4, 0, 0, 0, 4, 2, MAIN_MIX_MODE_LR, true, 2, 0, 1), input,
                                        false);
        channels->NewInputConfiguration(input);
        mSetupSwitch = MakeNetObject<cUISetupSwitchManager>("Pr TouchScreen Setup Switch Manager");
        mRecord = {nullptr, 0, TOUCHSCREEN_PROCESSING, mSetupSwitch.get()};
        {
            cSyscallPollLocker lock;
            mSurface = std::make_unique<cControlManagerStandIn>();
            mSurface->SetPage(0, GATE_1, COMP_1_UNDER_GATE);
            mSurface->SetPage(1, GATE_1, GATE_2);
            mSurface->SetPage(2, COMP_1, COMP_2);
            mManager = MakeNetObject<cTFTSoftRotaryManager>(TOUCHSCREEN_PROCESSING);
            mSoftRotaries.Make();
        }
        const cControlData data(&mRecord);
        mHost = std::make_unique<cHostForm>(data);
        mForm = new cEastSetupForm(data, mHost.get(), mManager.get());
        EXPECT_TRUE(Until([&] { return mForm->GetSoftPage(2).mUpper.Type() == SOFT_ROTARY_BLOCK_COMP_1; }))
            << "the surface's pages never arrived";
    }
    ~EastSetupTest() override
    {
        mHost.reset();
        cSyscallPollLocker lock;
        mManager.reset();
        mSoftRotaries.Clear();
        mSurface.reset();
        mSetupSwitch.reset();
        cSocketSwitchDriver::SetFactory({});
    }
    static void SetSocketSwitchFactory()
    {
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    }
    static bool Until(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
    {
        return cTouchScreenModel::Until(
            [&]
            {
                cCoreRunner::Tick();
                QThread::msleep(2);
                return condition();
            },
            timeoutMs);
    }
    // What the form sent to the surface's page `page`.
    std::vector<std::vector<UBYTE>> Sent(int page) const
    {
        std::vector<std::vector<UBYTE>> sent;
        for (const sReceived &received : mSurface->ReceivedWithMethod(UWORD(FIRST_PAGE + page)))
            sent.push_back(received.mPayload);
        return sent;
    }
    // The panels' controls report what they were set to through their net
    // objects, on ticks: enough rounds for every report to be in. A tick
    // returns once the core has dealt with it and queued what it passes on.
    static void SettleControls()
    {
        for (int i = 0; i < 6; ++i)
        {
            cCoreRunner::Tick();
            QCoreApplication::processEvents();
        }
    }
    // Ticks enough for every page object to have sent what it holds.
    static void SettleSends()
    {
        for (int i = 0; i < 3; ++i)
            cCoreRunner::Tick();
        QCoreApplication::processEvents();
    }
    cEastSetupOptionsWidget *Options(int page) const { return mForm->GetOptionsWidget(page); }
    Q *Quick() const { return mForm->GetQuickForm(); }
    void Display()
    {
        mForm->Display();
        ASSERT_TRUE(mForm->IsDisplayed());
        SettleControls();
    }

    cFormTestSwitchImages mImages;
    cTouchScreenModel mModel;
    tNetObjectPtr<cUISetupSwitchManager> mSetupSwitch;
    cControlData::cControlDataInternal mRecord{};
    std::unique_ptr<cControlManagerStandIn> mSurface;
    tNetObjectPtr<cTFTSoftRotaryManager> mManager;
    sSoftRotaryPeers mSoftRotaries;
    std::unique_ptr<cHostForm> mHost;
    cEastSetupForm *mForm = nullptr;
};
} // namespace EastSetupFormTestDetail

using namespace EastSetupFormTestDetail;

TEST_F(EastSetupTest, TheQmlViewMovesKindsBetweenPagesAndTellsTheFormOnlyOfChosenKinds)
{
    Q &quick = *Quick();
    ASSERT_NE(quick.rootObject(), nullptr) << "the set-up's QML did not build";
    for (int kind = Q::GateAndCompressor; kind <= Q::Scenes; ++kind)
        EXPECT_NE(FindItem(quick.rootObject(), QStringLiteral("availableView%1").arg(kind)), nullptr) << kind;
    EXPECT_EQ(quick.availableTypes(), (QList<int>{1, 2, 3, 4, 5, 6}));

    QSignalSpy chosen(&quick, &Q::PageTypeChanged);
    QSignalSpy swapped(&quick, &Q::PageSwitchRequest);
    QSignalSpy page3(&quick, &Q::page3TypeChanged);
    quick.setPageType(2, Q::FX);
    quick.setPageType(2, Q::FX); // the same kind again: nothing
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<UBYTE>(), 2);
    EXPECT_EQ(page3.count(), 1);

    // A swap moves both kinds without telling of a chosen kind.
    quick.setPageType(0, Q::Scenes);
    chosen.clear();
    quick.switchPages(0, 2);
    EXPECT_EQ(quick.getPageType(0), Q::FX);
    EXPECT_EQ(quick.getPageType(2), Q::Scenes);
    EXPECT_EQ(chosen.count(), 0);
    ASSERT_EQ(swapped.count(), 1);
    quick.switchPages(1, 1);
    EXPECT_EQ(swapped.count(), 2) << "a page dropped on itself still asks for the swap";

    cTraceCollector traces;
    quick.setPageType(3, Q::Gate);
    quick.switchPages(0, 3);
    quick.SetOptionsDirty(3, true);
    EXPECT_EQ(traces.Count(QStringLiteral("Attempt to set page index greater than 2")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Attempt to switch pages with index greater than 2")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("PageIndex out of range")), 1);
    EXPECT_EQ(swapped.count(), 2);

    // The user's choice of page asks the surface; the surface's own moves
    // only the highlight.
    QSignalSpy physical(&quick, &Q::ChangePhysicalPageIndex);
    QSignalSpy current(&quick, &Q::currentPageIndexChanged);
    quick.NetworkSetCurrentPageIndex(1);
    quick.setCurrentPageIndex(1);
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(physical.count(), 0);
    quick.setCurrentPageIndex(2);
    EXPECT_EQ(current.count(), 2);
    EXPECT_EQ(physical.count(), 1);
}

// "Chosen Views": its title, 70 below it the three page slots, and 10 below
// them Apply and Discard.
TEST_F(EastSetupTest, TheChosenViewsSitSeventyBelowTheirTitleAndTheButtonsTenBelowThem)
{
    Q &quick = *Quick();
    ASSERT_NE(quick.rootObject(), nullptr);
    QQuickItem *options = FindItem(quick.rootObject(), QStringLiteral("optionsButton0"));
    QQuickItem *apply = FindItem(quick.rootObject(), QStringLiteral("applyButton"));
    ASSERT_NE(options, nullptr);
    ASSERT_NE(apply, nullptr);
    QQuickItem *pageSlots = options->parentItem()->parentItem();
    QQuickItem *buttons = apply->parentItem();
    const double s = apply->height() / 30.0;
    const auto top = [](QQuickItem *item) { return item->mapToScene(QPointF(0, 0)).y(); };
    EXPECT_NEAR(top(buttons) - (top(pageSlots) + pageSlots->height()), 10 * s, 0.5);
    QQuickItem *title = FindItem(quick.rootObject(), QStringLiteral("chosenViewsTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(top(pageSlots) - (top(title) + title->height()), 70 * s, 0.5);
}

TEST_F(EastSetupTest, TheOptionsKeyIsOffForEmptyAndScenesPagesAndMarksChangedOptions)
{
    Q &quick = *Quick();
    ASSERT_NE(quick.rootObject(), nullptr);
    QQuickItem *options = FindItem(quick.rootObject(), QStringLiteral("optionsButton1"));
    ASSERT_NE(options, nullptr);
    struct sCase
    {
        Q::eEastSetupAvailableTypes mKind;
        bool mDirty;
        bool mEnabled;
        const char *mText;
    };
    const sCase cases[] = {
        {Q::Gate, false, true, "Options"},   {Q::Gate, true, true, "Options*"}, {Q::Scenes, true, false, "Options"},
        {Q::None, true, false, "Options"},   {Q::FX, true, true, "Options*"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mKind));
        quick.setPageType(1, c.mKind, true);
        quick.SetOptionsDirty(1, c.mDirty);
        QCoreApplication::processEvents();
        EXPECT_EQ(options->property("enabled").toBool(), c.mEnabled);
        EXPECT_EQ(options->property("text").toString(), QString::fromLatin1(c.mText));
    }
}

TEST_F(EastSetupTest, TheFormTakesItsPagesFromTheSurfaceAndShowsOnlyWithSetupAccess)
{
    const double s = cScreenScaling::GetScalingFactor();
    EXPECT_EQ(mForm->objectName(), QStringLiteral("EastSetupForm"));
    EXPECT_EQ(mForm->size(), QSize(int(800 * s), int(700 * s)));
    EXPECT_EQ(mForm->GetLocation(), QRect(112, 34, 800, 700));
    EXPECT_EQ(mForm->GetBaseParameter(), FIRST_PAGE);
    for (int page = 0; page < cEastSetupForm::PAGES; ++page)
        EXPECT_EQ(std::string(mForm->GetPageNetObject(page)->GetName()),
                  EastAreaProtocol::SetupPageObjectName(page + 1, "Pr"));

    // Another set-up holds the access: the form stays hidden.
    ASSERT_TRUE(mSetupSwitch->RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_SOUTH));
    mForm->Display();
    EXPECT_FALSE(mForm->IsDisplayed());
    EXPECT_TRUE(mHost->mGlobal.empty());
    mSetupSwitch->CancelSetupAccess(cUISetupSwitchManager::SETUP_MODE_SOUTH);

    // Displayed, it shows the surface's kinds: gate over compressor, gate,
    // compressor.
    Display();
    EXPECT_EQ(mSetupSwitch->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_EAST);
    EXPECT_EQ(mHost->mGlobal, std::vector<QWidget *>{mForm});
    EXPECT_EQ(mHost->mRect, mForm->GetLocation());
    EXPECT_EQ(Quick()->getPageType(0), Q::GateAndCompressor);
    EXPECT_EQ(Quick()->getPageType(1), Q::Gate);
    EXPECT_EQ(Quick()->getPageType(2), Q::Compressor);
    EXPECT_FALSE(mForm->TestForDirtyStatus());
    EXPECT_FALSE(Quick()->applyEnabled());

    // Leaving the setup state on the surface closes it and gives the
    // access back.
    emit mSetupSwitch->ExitSetupState();
    EXPECT_FALSE(mForm->IsDisplayed());
    EXPECT_TRUE(mHost->mGlobal.empty());
    EXPECT_EQ(mSetupSwitch->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_NONE);
}

TEST_F(EastSetupTest, ANewSendLevelsPageIsAppliedToTheSurfaceWithAuxesAndItsColours)
{
    Display();
    Quick()->setPageType(1, Q::SendLevels);
    EXPECT_TRUE(Quick()->applyEnabled());
    EXPECT_TRUE(Quick()->discardEnabled());
    EXPECT_TRUE(Quick()->page2OptionsDirty());
    emit Quick()->ApplyPressed();
    EXPECT_FALSE(Quick()->applyEnabled());
    EXPECT_FALSE(Quick()->page2OptionsDirty());
    ASSERT_TRUE(Until([&] { return Sent(1).size() == 1; })) << "the new page never reached the surface";
    // Follow Sel; top rotaries to mono auxes 1-3, bottom to stereo auxes
    // 1-3, in the send-levels colours; the locked channel as it was.
    const std::vector<UBYTE> expected{7, 1, 0, 0, 0, 4, 0, 4, 1, 4, 2, 6, 3, 1,
                                      7, 1, 0, 0, 0, 5, 0, 5, 1, 5, 2, 4, 5, 2};
    EXPECT_EQ(Sent(1)[0], expected);
    SettleSends();
    EXPECT_TRUE(Sent(0).empty());
    EXPECT_TRUE(Sent(2).empty());
}

TEST_F(EastSetupTest, SwappedPagesTakeTheirOptionsAlongAndAnEmptiedPageGoesOutDark)
{
    Display();
    mForm->GetQuickForm()->switchPages(0, 2);
    EXPECT_EQ(Options(0)->GetPageIndex(), 0);
    EXPECT_EQ(Options(2)->GetPageIndex(), 2);
    EXPECT_TRUE(cEastSetupOptionsWidget::IsComp(Options(0)->CalculateNewSoftPage()));
    // The gate page is dragged out of the chosen views.
    Quick()->setPageType(1, Q::None);
    EXPECT_TRUE(Quick()->applyEnabled());
    emit Quick()->ApplyPressed();
    ASSERT_TRUE(Until([&] { return Sent(0).size() == 1 && Sent(1).size() == 1 && Sent(2).size() == 1; }));
    const std::vector<UBYTE> compressor = BytesOf(COMP_1, COMP_2);
    const std::vector<UBYTE> gateAndComp = BytesOf(GATE_1, COMP_1_UNDER_GATE);
    std::vector<UBYTE> emptied = BytesOf(Block(0), Block(0));
    for (int field : {11, 12, 13, 25, 26, 27})
        emptied[size_t(field)] = 0;
    EXPECT_EQ(Sent(0)[0], compressor);
    EXPECT_EQ(Sent(2)[0], gateAndComp);
    EXPECT_EQ(Sent(1)[0], emptied);
}

TEST_F(EastSetupTest, ApplyingWithoutChangesSendsNothing)
{
    Display();
    emit Quick()->ApplyPressed();
    SettleSends();
    for (int page = 0; page < cEastSetupForm::PAGES; ++page)
        EXPECT_TRUE(Sent(page).empty()) << page;
    EXPECT_FALSE(Quick()->applyEnabled());
}

TEST_F(EastSetupTest, APageChangedOnTheSurfaceIsTakenSilentlyOnlyWhenItMatchesTheOptions)
{
    Display();
    QSignalSpy news(mForm, &cEastSetupForm::NewPage);
    // The same page again (the surface's echo of an applied page): nothing
    // to ask.
    mSurface->ChangePage(1, GATE_1, GATE_2);
    ASSERT_TRUE(Until([&] { return news.count() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(mForm->GetResetPopup()->IsDisplaying());

    // Another page on the surface: the user is asked, and "Cancel" keeps
    // the form as it is.
    mSurface->ChangePage(1, Block(5, 0), Block(6, 0));
    ASSERT_TRUE(Until([&] { return mForm->GetResetPopup()->IsDisplaying(); }));
    EXPECT_EQ(Quick()->getPageType(1), Q::Gate) << "nothing is taken before the user says";
    mForm->GetResetPopup()->ReportNoAction();
    EXPECT_EQ(Quick()->getPageType(1), Q::Gate);

    // Edited here and changed there: "OK" takes the surface's pages and
    // drops the edits.
    Quick()->setPageType(2, Q::Scenes);
    std::array<UBYTE, 14> monoAuxes = Kind(7, 1, {6, 3, 1});
    std::array<UBYTE, 14> stereoAuxes = Kind(7, 1, {4, 5, 2});
    for (UBYTE k = 0; k < 3; ++k)
    {
        monoAuxes[size_t(5 + 2 * k)] = MONO_AUX_CHANNEL, monoAuxes[size_t(6 + 2 * k)] = k;
        stereoAuxes[size_t(5 + 2 * k)] = STEREO_AUX_CHANNEL, stereoAuxes[size_t(6 + 2 * k)] = k;
    }
    mSurface->ChangePage(2, monoAuxes, stereoAuxes);
    ASSERT_TRUE(Until([&] { return mForm->GetResetPopup()->IsDisplaying(); }));
    EXPECT_EQ(Quick()->getPageType(2), Q::Scenes);
    mForm->GetResetPopup()->ReportPositiveAction();
    EXPECT_FALSE(mForm->GetResetPopup()->IsDisplaying());
    EXPECT_EQ(Quick()->getPageType(1), Q::FX);
    EXPECT_EQ(Quick()->getPageType(2), Q::SendLevels);
    SettleControls();
    EXPECT_FALSE(mForm->TestForDirtyStatus());
}

TEST_F(EastSetupTest, ClosingWithChangesAsksAndDiscardReloadsAndCloses)
{
    Display();
    Quick()->setPageType(0, Q::Scenes);
    mForm->ExternalCloseRequest(QPoint(5, 5)); // a press outside the form
    ASSERT_TRUE(mForm->GetClosePopup()->IsDisplaying());
    EXPECT_TRUE(mForm->IsDisplayed());
    // "Cancel" keeps the form open with its changes.
    mForm->GetClosePopup()->ReportNoAction();
    EXPECT_TRUE(mForm->IsDisplayed());
    EXPECT_TRUE(Quick()->applyEnabled());
    EXPECT_EQ(Quick()->getPageType(0), Q::Scenes);

    mForm->GetClosePopup()->ReportNegativeAction();
    EXPECT_FALSE(mForm->IsDisplayed());
    EXPECT_EQ(Quick()->getPageType(0), Q::GateAndCompressor);
    SettleSends();
    EXPECT_TRUE(Sent(0).empty());

    // Displaying again drops anything left from before.
    Display();
    EXPECT_FALSE(mForm->TestForDirtyStatus());
    Quick()->setPageType(0, Q::Gate);
    mForm->ExternalCloseRequest(QPoint(5, 5));
    mForm->GetClosePopup()->ReportPositiveAction();
    EXPECT_FALSE(mForm->IsDisplayed());
    ASSERT_TRUE(Until([&] { return Sent(0).size() == 1; })) << "Apply in the close popup sends";
    EXPECT_EQ(Sent(0)[0][14], SOFT_ROTARY_BLOCK_GATE_2);
}

TEST_F(EastSetupTest, EachKindLaysOutThePanelAndColoursTheRings)
{
    cEastSetupOptionsWidget &options = *Options(0);
    struct sCase
    {
        void (cEastSetupOptionsWidget::*mSelect)();
        const char *mTitle;
        bool mFollowMix;
        QWidget *(*mPanel)(cEastSetupOptionsWidget &);
        ULONG mBehaviour;
        std::array<UBYTE, 6> mColours;
    };
    const auto dynamics = [](cEastSetupOptionsWidget &o) -> QWidget * { return o.GetDynamicsPanel(); };
    const auto sends = [](cEastSetupOptionsWidget &o) -> QWidget * { return o.GetSendsPanel(); };
    const auto fx = [](cEastSetupOptionsWidget &o) -> QWidget * { return o.GetFXPanel(); };
    const auto scenes = [](cEastSetupOptionsWidget &o) -> QWidget * { return o.GetScenesPanel(); };
    const sCase cases[] = {
        {&cEastSetupOptionsWidget::GateAndCompSelected, "Detailed Gate and Compressor Setup", false, dynamics, 1, {6, 3, 1, 6, 2, 1}},
        {&cEastSetupOptionsWidget::GateSelected, "Detailed Gate Setup", false, dynamics, 1, {6, 3, 1, 6, 5, 2}},
        {&cEastSetupOptionsWidget::CompSelected, "Detailed Compressor Setup", false, dynamics, 1, {6, 2, 1, 6, 5, 3}},
        {&cEastSetupOptionsWidget::SendsSelected, "Detailed Send Levels Setup", true, sends, 1, {6, 3, 1, 4, 5, 2}},
        {&cEastSetupOptionsWidget::FXSelected, "Detailed FX Setup", false, fx, 0, {6, 3, 1, 4, 5, 2}},
        {&cEastSetupOptionsWidget::SceneSelected, "Detailed Scene Setup", false, scenes, 1, {6, 3, 1, 6, 3, 1}},
    };
    options.show();
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mTitle);
        (options.*c.mSelect)();
        SettleControls();
        EXPECT_EQ(options.GetBasePanel()->GetTitle(), QString::fromLatin1(c.mTitle));
        EXPECT_EQ(!options.GetFollowMixButton()->isHidden(), c.mFollowMix);
        EXPECT_FALSE(c.mPanel(options)->isHidden());
        EXPECT_EQ(options.GetEditedBehaviour(), c.mBehaviour);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(options.GetEditedColour(i), c.mColours[size_t(i)]) << i;
    }
    // A new FX page starts locked to FX unit 1.
    options.FXSelected();
    EXPECT_EQ(options.GetEditedFXUnit(), 0);
    EXPECT_EQ(options.GetTopFXTitle()->GetText(), QStringLiteral("FX: 1"));
}

TEST_F(EastSetupTest, WhatCountsAsAChangeOfAPage)
{
    cEastSetupOptionsWidget &options = *Options(0);
    struct sCase
    {
        const char *mWhat;
        std::vector<UBYTE> mStored;
        std::vector<UBYTE> mOther;
        bool mDirty;
    };
    std::vector<UBYTE> fxRecoloured = BytesOf(Block(5, 0), Block(6, 0));
    fxRecoloured[11] = 2;
    fxRecoloured[1] = fxRecoloured[15] = 1;
    std::vector<UBYTE> fxOtherUnit = BytesOf(Block(5, 0), Block(6, 0));
    fxOtherUnit[4] = fxOtherUnit[18] = 3;
    std::vector<UBYTE> scenesOther = BytesOf(Block(8, 2, 4, 1), Block(8, 0));
    std::array<UBYTE, 14> lockedGate = Kind(1, 0, {6, 3, 1});
    std::array<UBYTE, 14> lockedComp = Kind(3, 0, {6, 2, 1});
    lockedGate[2] = lockedComp[2] = 1;
    std::vector<UBYTE> lockedToInput1 = BytesOf(lockedGate, lockedComp);
    lockedGate[3] = lockedComp[3] = 2;
    std::vector<UBYTE> lockedToInput3 = BytesOf(lockedGate, lockedComp);
    const sCase cases[] = {
        {"an FX page's colours and behaviour", BytesOf(Block(5, 0), Block(6, 0)), fxRecoloured, false},
        {"an FX page's unit", BytesOf(Block(5, 0), Block(6, 0)), fxOtherUnit, true},
        {"a scenes page's fields", BytesOf(Block(8), Block(8)), scenesOther, false},
        {"a locked channel", lockedToInput1, lockedToInput3, true},
        {"nothing", BytesOf(GATE_1, COMP_1_UNDER_GATE), BytesOf(GATE_1, COMP_1_UNDER_GATE), false},
        {"a ring colour of a gate page", BytesOf(GATE_1, COMP_1_UNDER_GATE), BytesOf(GATE_1, Kind(3, 1, {6, 3, 1})), true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        options.SetStoredPage(PageOf(c.mStored));
        options.Cancel();
        SettleControls();
        EXPECT_FALSE(options.TestForLocalDirtyStatus());
        EXPECT_EQ(options.TestForDirtyStatus(PageOf(c.mOther)), c.mDirty);
    }
}

TEST_F(EastSetupTest, AReloadedSendsPageShowsItsChannelsAndKeepsOnesTheMixerLacks)
{
    cEastSetupOptionsWidget &options = *Options(0);
    // Locked to input 3; sends to mono aux 2, stereo aux 1 and mono aux 9,
    // which this mixer has not got; below, a strip type 9 (read as the
    // main), stereo aux 2 and mono group 1.
    const sSoftPage stored = LockedSendsPage(2, {4, 1, 5, 0, 4, 8, 9, 1, 5, 1, 2, 0});
    options.SetStoredPage(stored);
    options.Cancel();
    SettleControls();
    EXPECT_EQ(options.GetEditedLockedChannel(), (sChannelStripKey{INPUT_CHANNEL, 2}));
    EXPECT_EQ(options.GetChannelName()->GetText(), cTouchScreenModel::Channel(INPUT_CHANNEL, 2)->GetName());
    const sChannelStripKey sends[6] = {{MONO_AUX_CHANNEL, 1}, {STEREO_AUX_CHANNEL, 0}, {MONO_AUX_CHANNEL, 8},
                                       {MAIN_CHANNEL, 1},     {STEREO_AUX_CHANNEL, 1}, {MONO_GROUP_CHANNEL, 0}};
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(options.GetEditedSendChannel(row), sends[row]) << row;
    EXPECT_EQ(options.GetSendsChannelName(1)->GetText(), cTouchScreenModel::Channel(STEREO_AUX_CHANNEL, 0)->GetName());
    EXPECT_EQ(options.GetSendsChannelName(2)->GetText(), QStringLiteral("Invalid"));
    EXPECT_FALSE(options.TestForLocalDirtyStatus());
    EXPECT_EQ(options.CalculateNewSoftPage(), stored);

    // The user sends the fifth rotary to mono aux 4 instead.
    options.GetSendsChannelList(4)->SetCurrentIndex(5);
    options.GetSendsChannelNumberRepresenter(4)->SetSelectedData(3);
    SettleControls();
    EXPECT_EQ(options.GetEditedSendChannel(4), (sChannelStripKey{MONO_AUX_CHANNEL, 3}));
    EXPECT_TRUE(options.TestForLocalDirtyStatus());
    EXPECT_EQ(options.CalculateNewSoftPage().mLower.SendStripType(1), ULONG(MONO_AUX_CHANNEL));
    EXPECT_EQ(options.CalculateNewSoftPage().mLower.SendStripNumber(1), 3);
}

TEST_F(EastSetupTest, APressOutsideClosesAnOpenOptionsPanelAndThenTheForm)
{
    Display();
    emit Quick()->OptionsPressed(1);
    cEastSetupOptionsWidget *options = Options(1);
    ASSERT_TRUE(mForm->GetLayout()->WidgetsOnLayer(UI_LAYER_BASE).contains(options));
    EXPECT_FALSE(options->isHidden());
    cTraceCollector traces;
    emit Quick()->OptionsPressed(3);
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled Page: 3")), 1);

    // A press inside the form is its own.
    mForm->ExternalCloseRequest(mForm->GetLocation().center());
    EXPECT_TRUE(mForm->IsDisplayed());
    EXPECT_FALSE(options->isHidden());
    // Outside: the panel goes, and the form, with nothing changed, closes.
    mForm->ExternalCloseRequest(QPoint(5, 5));
    EXPECT_TRUE(options->isHidden());
    EXPECT_FALSE(mForm->GetLayout()->WidgetsOnLayer(UI_LAYER_BASE).contains(options));
    EXPECT_FALSE(mForm->IsDisplayed());
    EXPECT_FALSE(mForm->GetClosePopup()->IsDisplaying());
}

namespace EastSetupFormTestDetail
{
class EastSetupScreensTest : public EastSetupTest, public testing::WithParamInterface<eTouchScreenType>
{
};
} // namespace EastSetupFormTestDetail

// Each screen's set-up mirrors its own three pages of the surface, and maps
// the surface's news of a page back to the page.
TEST_P(EastSetupScreensTest, EachScreenMirrorsItsOwnPagesAndMapsTheirNewsBack)
{
    const eTouchScreenType type = GetParam();
    struct sScreen
    {
        const char *mSuffix;
        UWORD mBase;
    };
    constexpr UWORD SETTINGS_PAGE = T::CONTROL_MANAGER_P_FIRST_SETTINGS_PAGE;
    const sScreen screens[] = {{"Pr", FIRST_PAGE}, {"Se", SETTINGS_PAGE}, {"Un", FIRST_PAGE}, {"Ex", SETTINGS_PAGE}};
    // The processing screen's own set-up makes way: names are the screen's.
    delete mForm;
    mForm = nullptr;
    cControlData::cControlDataInternal record{nullptr, 0, type, mSetupSwitch.get()};
    cEastSetupForm form{cControlData(&record), mHost.get(), nullptr};
    if (screens[type].mBase == FIRST_PAGE)
        ASSERT_TRUE(Until([&] { return form.GetSoftPage(2).mUpper.Type() == SOFT_ROTARY_BLOCK_COMP_1; }));
    EXPECT_EQ(form.GetBaseParameter(), screens[type].mBase);
    EXPECT_EQ(std::string(form.GetPageNetObject(2)->GetName()),
              EastAreaProtocol::SetupPageObjectName(3, screens[type].mSuffix));
    EXPECT_EQ(form.GetPageNetObject(2)->GetLinkedParameter(), UWORD(screens[type].mBase + 2));

    QSignalSpy news(&form, &cEastSetupForm::NewPage);
    form.PageUpdated(UWORD(screens[type].mBase + 2));
    EXPECT_EQ(news.count(), 0) << "a hidden form reloads when it is next shown";
    form.Display();
    ASSERT_TRUE(form.IsDisplayed());
    SettleControls();
    news.clear();
    form.PageUpdated(UWORD(screens[type].mBase + 2));
    ASSERT_EQ(news.count(), 1);
    EXPECT_EQ(news.at(0).at(0).value<UBYTE>(), 2);
    form.ForceCloseAndDestroy();
    EXPECT_FALSE(form.IsDisplayed());
}

INSTANTIATE_TEST_SUITE_P(Screens, EastSetupScreensTest,
                         testing::Values(TOUCHSCREEN_PROCESSING, TOUCHSCREEN_SETTINGS, TOUCHSCREEN_UNIFIED,
                                         TOUCHSCREEN_EXTERNAL));

namespace EastSetupFormTestDetail
{
// A point of a QML item in the view's own coordinates.
QPoint At(QQuickItem *item, QPointF local)
{
    return item->mapToScene(local).toPoint();
}

void Send(QWidget *view, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), QPointF(view->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &event);
    QCoreApplication::processEvents();
}

void Drag(QWidget *view, QPoint from, QPoint to)
{
    Send(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i)
    {
        QTest::qWait(5);
        Send(view, QEvent::MouseMove, from + (to - from) * i / steps, Qt::LeftButton);
    }
    Send(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

void Touch(QWidget *view, QPoint at)
{
    Send(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Send(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
}
} // namespace EastSetupFormTestDetail

TEST_F(EastSetupTest, DraggingInTheViewGivesAPageAKindSwapsPagesAndATouchShowsAPageOnTheSurface)
{
    mHost->show();
    Display();
    Q &quick = *Quick();
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return quick.isVisible(); }));
    QQuickItem *root = quick.rootObject();
    ASSERT_NE(root, nullptr);
    QQuickItem *fx = FindItem(root, QStringLiteral("availableView5"));
    QQuickItem *page2 = FindItem(root, QStringLiteral("pageDropArea1"));
    QQuickItem *page3 = FindItem(root, QStringLiteral("pageDropArea2"));
    ASSERT_NE(fx, nullptr);
    ASSERT_NE(page2, nullptr);
    ASSERT_NE(page3, nullptr);
    const QPointF middle(fx->width() / 2, fx->height() / 2);

    // The FX kind dropped on page 2.
    Drag(&quick, At(fx, middle), At(page2, middle));
    EXPECT_EQ(quick.getPageType(1), Q::FX);
    EXPECT_TRUE(quick.applyEnabled());
    EXPECT_TRUE(cEastSetupOptionsWidget::IsFX(Options(1)->CalculateNewSoftPage()));

    // Page 2 dropped on page 3: the two swap, options and all.
    QQuickItem *chosen2 = FindItem(root, QStringLiteral("chosenView1"));
    ASSERT_NE(chosen2, nullptr);
    Drag(&quick, At(chosen2, middle), At(page3, middle));
    EXPECT_EQ(quick.getPageType(1), Q::Compressor);
    EXPECT_EQ(quick.getPageType(2), Q::FX);
    EXPECT_TRUE(cEastSetupOptionsWidget::IsFX(Options(2)->CalculateNewSoftPage()));

    // Page 2 dragged out of the chosen views is emptied.
    Drag(&quick, At(chosen2, middle), QPoint(10, int(root->height()) - 10));
    EXPECT_EQ(quick.getPageType(1), Q::None);
    EXPECT_TRUE(cEastSetupOptionsWidget::IsNone(Options(1)->CalculateNewSoftPage()));

    // A touch on page 3 asks the surface to show it.
    QQuickItem *chosen3 = FindItem(root, QStringLiteral("chosenView2"));
    ASSERT_NE(chosen3, nullptr);
    Touch(&quick, At(chosen3, middle));
    EXPECT_EQ(quick.currentPageIndex(), 2);
    EXPECT_TRUE(Until([&] { return mManager->GetCurrentPage() == 2; })) << "the surface was never asked for page 3";
}

// What the panel makes of a reload or a new kind holds in the same pass of
// the event loop: a dirty test made at once (a reset from the surface, Back)
// sees what the controls will report, and their reports change nothing.
TEST_F(EastSetupTest, AReloadOrANewKindHoldsItsEditedValuesAtOnceAndTheControlsReportsChangeNothing)
{
    cEastSetupOptionsWidget &options = *Options(0);
    // Send levels locked to input 3, to mono aux 2, stereo aux 1 and mono
    // group 2 above, stereo aux 2, mono aux 3 and stereo group 1 below.
    const sSoftPage sends = LockedSendsPage(2, {4, 1, 5, 0, 2, 1, 5, 1, 4, 2, 3, 0});
    std::vector<UBYTE> fxBytes = BytesOf(Kind(5, 0, {6, 3, 1}), Kind(6, 0, {4, 5, 2}));
    fxBytes[4] = fxBytes[18] = 2;
    const sSoftPage fx = PageOf(fxBytes);
    std::array<UBYTE, 14> lockedGate = Kind(1, 0, {6, 3, 1});
    std::array<UBYTE, 14> lockedComp = Kind(3, 0, {6, 2, 1});
    lockedGate[2] = lockedComp[2] = 2, lockedGate[3] = lockedComp[3] = 1;
    const sSoftPage groupLocked = PageOf(BytesOf(lockedGate, lockedComp));
    const sSoftPage followSel = PageOf(BytesOf(GATE_1, COMP_1_UNDER_GATE));
    const struct
    {
        const char *mWhat;
        sSoftPage mPage;
    } reloads[] = {{"send levels", sends}, {"FX unit 3", fx}, {"locked to mono group 2", groupLocked},
                   {"follow sel", followSel}, {"send levels again", sends}};
    for (const auto &reload : reloads)
    {
        SCOPED_TRACE(reload.mWhat);
        options.SetStoredPage(reload.mPage);
        options.Cancel();
        EXPECT_FALSE(options.TestForLocalDirtyStatus()) << "at once";
        EXPECT_EQ(options.CalculateNewSoftPage(), reload.mPage) << "at once";
        SettleControls();
        EXPECT_FALSE(options.TestForLocalDirtyStatus());
        EXPECT_EQ(options.CalculateNewSoftPage(), reload.mPage);
    }

    const struct
    {
        const char *mWhat;
        void (cEastSetupOptionsWidget::*mSelect)();
    } kinds[] = {{"FX", &cEastSetupOptionsWidget::FXSelected},
                 {"send levels", &cEastSetupOptionsWidget::SendsSelected},
                 {"gate", &cEastSetupOptionsWidget::GateSelected},
                 {"scenes", &cEastSetupOptionsWidget::SceneSelected},
                 {"send levels again", &cEastSetupOptionsWidget::SendsSelected},
                 {"compressor", &cEastSetupOptionsWidget::CompSelected}};
    for (const auto &kind : kinds)
    {
        SCOPED_TRACE(kind.mWhat);
        options.SetStoredPage(groupLocked);
        options.Cancel();
        SettleControls();
        (options.*kind.mSelect)();
        const sSoftPage atOnce = options.CalculateNewSoftPage();
        SettleControls();
        EXPECT_EQ(options.CalculateNewSoftPage(), atOnce) << "the controls' reports changed the page";
    }
}

TEST_F(EastSetupTest, ALockedChannelTheMixerLacksIsKeptAndAppliedAndABehaviourOfThreeLeavesThePageChanged)
{
    cEastSetupOptionsWidget &options = *Options(0);
    // Gate over compressor locked to mono group 9: this mixer has four.
    std::array<UBYTE, 14> gate = Kind(1, 0, {6, 3, 1});
    std::array<UBYTE, 14> comp = Kind(3, 0, {6, 2, 1});
    gate[2] = comp[2] = 2, gate[3] = comp[3] = 8;
    const sSoftPage lacked = PageOf(BytesOf(gate, comp));
    options.SetStoredPage(lacked);
    options.Cancel();
    SettleControls();
    EXPECT_EQ(options.GetEditedLockedChannel(), (sChannelStripKey{MONO_GROUP_CHANNEL, 8}));
    EXPECT_EQ(options.GetChannelName()->GetText(), QStringLiteral("Invalid"));
    EXPECT_FALSE(options.TestForLocalDirtyStatus());
    EXPECT_EQ(options.CalculateNewSoftPage(), lacked);

    // Locked to mono group 3 and then, by the user, to mono group 9 again.
    gate[3] = comp[3] = 2;
    options.SetStoredPage(PageOf(BytesOf(gate, comp)));
    options.Cancel();
    SettleControls();
    options.GetChannelNumberRepresenter()->SetSelectedData(8);
    SettleControls();
    EXPECT_EQ(options.GetChannelName()->GetText(), QStringLiteral("Invalid"));
    EXPECT_TRUE(options.TestForLocalDirtyStatus());
    EXPECT_EQ(options.CalculateNewSoftPage(), lacked) << "the channel the mixer lacks is applied";

    // A stored behaviour of 3 is no behaviour the panel knows: it keeps the
    // last one, so applying would change the page.
    gate[1] = comp[1] = 3;
    options.SetStoredPage(PageOf(BytesOf(gate, comp)));
    options.Cancel();
    SettleControls();
    EXPECT_EQ(options.GetEditedBehaviour(), ULONG(SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED));
    EXPECT_TRUE(options.TestForLocalDirtyStatus());
}

TEST_F(EastSetupTest, ASendLevelsPageWithoutDestinationsIsUnchangedUntilEditedAndAnUnknownKindStillCounts)
{
    // Made on the surface: send levels whose six destinations are (0, 0).
    mSurface->ChangePage(2, Kind(7, 1, {6, 3, 1}), Kind(7, 1, {4, 5, 2}));
    ASSERT_TRUE(Until([&] { return cEastSetupOptionsWidget::IsSends(mForm->GetSoftPage(2)); }));
    Display();
    EXPECT_EQ(Quick()->getPageType(2), Q::SendLevels);
    EXPECT_FALSE(mForm->TestForDirtyStatus());
    EXPECT_FALSE(Quick()->page3OptionsDirty());
    // Closing asks nothing and sends nothing.
    mForm->ExternalCloseRequest(QPoint(5, 5));
    EXPECT_FALSE(mForm->GetClosePopup()->IsDisplaying());
    EXPECT_FALSE(mForm->IsDisplayed());
    SettleSends();
    EXPECT_TRUE(Sent(2).empty());

    // An edit of one destination is a change, and Apply sends it.
    Display();
    Options(2)->GetSendsChannelList(0)->SetCurrentIndex(5);
    Options(2)->GetSendsChannelNumberRepresenter(0)->SetSelectedData(1);
    SettleControls();
    EXPECT_TRUE(mForm->TestForDirtyStatus());
    emit Quick()->ApplyPressed();
    ASSERT_TRUE(Until([&] { return Sent(2).size() == 1; }));
    EXPECT_EQ(Sent(2)[0][5], 4) << "mono aux";
    EXPECT_EQ(Sent(2)[0][6], 1);

    // A kind outside the seven is traced, and still updates Apply, Discard
    // and the page's mark.
    Quick()->SetOptionsDirty(1, true);
    cTraceCollector traces;
    Quick()->setPageType(1, Q::eEastSetupAvailableTypes(7));
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled type")), 1);
    EXPECT_TRUE(Quick()->applyEnabled());
    EXPECT_TRUE(Quick()->discardEnabled());
    EXPECT_FALSE(Quick()->page2OptionsDirty()) << "the mark follows the unchanged panel";
}
