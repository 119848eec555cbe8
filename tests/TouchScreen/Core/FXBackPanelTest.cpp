// The FX back panel for the real FX units of the real rack model, patched
// through the real send/receive point manager and rendered offscreen at two
// scales: its frame and the place of its controls, the patching type it
// reads from what feeds the unit, the permission cover over the patching
// controls, and the universal panel's dress for each effect family.
#include "QVTQtGUIComponents/FXUnits/FXUniversalBackPanel.h"

#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/FXBackPanelProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "Constants/PopupButtons.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/TraceCollector.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace FXBackPanelTestDetail
{
using H = cUIManagerHolder;
using tTask = cAudioSendReceivePointManager::sASRPMTask;

cControlData ControlData()
{
    static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
    return cControlData(&record);
}

cFXUnit *Unit(int n) { return H::Instance()->GetFXRack()->GetFXUnit(UBYTE(n)); }
cAudioSendReceivePointManager *Points() { return H::Instance()->GetAudioSendReceivePointManager(); }
cFXImages *Images() { return H::Instance()->GetHeld<cFXImages>(H::HELD_FX_IMAGES); }

// A display keeps a copy of its style: the same font in the same colour.
bool SameStyle(const sFontStyle &a, const sFontStyle &b) { return a.mFont == b.mFont && a.mColour == b.mColour; }
} // namespace FXBackPanelTestDetail

class FXBackPanelTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        using H = FXBackPanelTestDetail::H;
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        // The switch styles the program installs.
        gProjectSwitchImageFactory = &mSwitchFactory;
        mModel = std::make_unique<cTouchScreenModel>(
            GetParam(), std::vector<cTouchScreenModel::tExtra>{{H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER, {}},
                                                               {H::HELD_FX_RACK, {}},
                                                               {H::HELD_FX_IMAGES, [](const H::sHeldObjectContext &) -> QObject * {
                                                                    return new cFXImages;
                                                                }}});
        mHost = std::make_unique<cFormBase>(FXBackPanelTestDetail::ControlData(), nullptr);
        mHost->resize(1000, 400);
        mHost->show();
    }
    void TearDown() override
    {
        mPanel.reset();
        mHost.reset();
        mModel.reset();
        gProjectSwitchImageFactory = nullptr;
        cSocketSwitchDriver::SetFactory({});
    }
    void Make(int unit)
    {
        mPanel = std::make_unique<cFXUniversalBackPanel>(mHost.get(), FXBackPanelTestDetail::Unit(unit));
        mPanel->show();
        QCoreApplication::processEvents();
    }
    void Feed(int unit, eAudioSourceType source, UWORD number)
    {
        using namespace FXBackPanelTestDetail;
        cFXUnit *fx = Unit(unit);
        Points()->PerformTasks({{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE,
                                 fx->GetAudioReceivePoint(0), Points()->GetSendPoint(source, number)},
                                {cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE,
                                 fx->GetAudioReceivePoint(1), Points()->GetSendPoint(source, number)}});
    }

    cProjectSwitchImageFactory mSwitchFactory;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cFormBase> mHost;
    std::unique_ptr<cFXUniversalBackPanel> mPanel;
};

TEST_P(FXBackPanelTest, ThePanelIsNamedForItsUnitAndItsControlsSitAtTheirRectangles)
{
    const double s = GetParam();
    Make(2);
    EXPECT_EQ(mPanel->objectName(), QStringLiteral("FXControlUnitBackPanelBase: 3"));
    EXPECT_EQ(mPanel->GetHelpName(), QStringLiteral("FXBackPanel"));
    EXPECT_EQ(mPanel->size(), QSize(int(std::lround(790 * s)), int(std::lround(272 * s))));
    EXPECT_EQ(mPanel->styleSheet(), QStringLiteral("background-color: rgb(50, 250, 50);"));
    EXPECT_TRUE(mPanel->testAttribute(Qt::WA_OpaquePaintEvent));
    struct sCase
    {
        const char *mWhat;
        QWidget *mWidget;
        QRect mRect;
    };
    const sCase cases[] = {
        {"patching type list", mPanel->GetPatchingTypeList(), QRect(26, 23, 160, 31)},
        {"receive point name", mPanel->GetReceivePointName(), QRect(18, 82, 176, 30)},
        {"Patch From", mPanel->GetPatchFromLabel(), QRect(221, 55, 120, 30)},
        {"system-FX list", mPanel->GetSystemFXChannelTypeList(), QRect(221, 80, 164, 31)},
        {"system-FX number label", mPanel->GetSystemFXNumberLabel(), QRect(221, 121, 164, 22)},
        {"system-FX description", mPanel->GetSystemFXDescription(), QRect(221, 196, 164, 22)},
        {"insert list", mPanel->GetInsertFXChannelTypeList(), QRect(221, 80, 164, 31)},
        {"insert number label", mPanel->GetInsertNumberLabel(), QRect(415, 40, 160, 22)},
        {"insert left description", mPanel->GetInsertLeftDescription(), QRect(415, 115, 160, 22)},
        {"insert right description", mPanel->GetInsertRightDescription(), QRect(415, 201, 160, 22)},
        {"Unassign", mPanel->GetUnassignButton(), QRect(441, 153, 110, 30)},
    };
    const QList<QObject *> children = mPanel->children();
    const int cover = children.indexOf(mPanel->GetPermissionBlock());
    ASSERT_GE(cover, 0);
    for (const sCase &c : cases)
    {
        EXPECT_EQ(c.mWidget->geometry(),
                  cFXGUIIdentity::GetResizedRect(c.mRect.x(), c.mRect.y(), c.mRect.width(), c.mRect.height()))
            << c.mWhat;
        EXPECT_LT(children.indexOf(c.mWidget), cover) << c.mWhat << " lies under the permission cover";
    }
    EXPECT_EQ(mPanel->GetInsertNumberLabel()->GetText(), QStringLiteral("Channel Number"));
    EXPECT_EQ(mPanel->GetPatchFromLabel()->GetText(), QStringLiteral("Patch From"));
    ASSERT_EQ(mPanel->GetPatchingTypeList()->Count(), 3);
    EXPECT_EQ(mPanel->GetInsertFXChannelTypeList()->Count(), 9);
    EXPECT_EQ(mPanel->GetSystemFXChannelTypeList()->Count(), 9);
}

TEST_P(FXBackPanelTest, ThePatchingTypeFollowsWhatFeedsTheUnit)
{
    using B = cFXControlUnitBackPanelBase;
    struct sCase
    {
        const char *mWhat;
        eAudioSourceType mSource;
        B::ePatchingType mType;
    };
    const sCase cases[] = {
        {"a mono group", SOURCE_MONO_GROUP, B::PATCHING_SYSTEM_FX},
        {"an input's direct output", SOURCE_INPUT_DIRECT_OUT, B::PATCHING_SYSTEM_FX},
        {"an input's insert A send", SOURCE_INPUT_INSERT_SEND_1, B::PATCHING_INSERT},
        {"an aux's insert send", SOURCE_MONO_AUX_INSERT_SEND, B::PATCHING_INSERT},
        {"nothing", SOURCE_MUTED_CHANNEL, B::PATCHING_UNASSIGNED},
    };
    Make(5);
    for (const sCase &c : cases)
    {
        Feed(5, c.mSource, 1);
        EXPECT_TRUE(cTouchScreenModel::Until([&] { return mPanel->GetPatchingType() == c.mType; }, 3000)) << c.mWhat;
        const bool system = c.mType == B::PATCHING_SYSTEM_FX;
        const bool insert = c.mType == B::PATCHING_INSERT;
        EXPECT_EQ(mPanel->GetSystemFXChannelTypeList()->isVisible(), system) << c.mWhat;
        EXPECT_EQ(mPanel->GetPatchFromLabel()->isVisible(), system) << c.mWhat;
        EXPECT_EQ(mPanel->GetInsertFXChannelTypeList()->isVisible(), insert) << c.mWhat;
        EXPECT_EQ(mPanel->GetInsertNumberLabel()->isVisible(), insert) << c.mWhat;
    }
}

TEST_P(FXBackPanelTest, EachFamilyHasItsBackgroundsAndItsNameAndLabelStyles)
{
    using namespace FXBackPanelTestDetail;
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    struct sCase
    {
        int mType;
        int mName;
        int mLabel;
    };
    // The delays share one pair; the dimension takes one style for both.
    const sCase cases[] = {{7, 1, 2}, {22, 1, 2}, {31, 1, 2}, {34, 1, 2}, {35, 2, 2},
                           {12, 34, 35}, {32, 71, 72}, {26, 57, 58}, {27, 57, 58}};
    Make(0);
    for (const sCase &c : cases)
    {
        Unit(0)->SetFXUnitType(c.mType);
        EXPECT_TRUE(cTouchScreenModel::Until(
            [&] { return mPanel->GetBackPaneReceivePointNameStyle() == &fonts->GetStyle(c.mName); }, 3000))
            << c.mType;
        EXPECT_EQ(mPanel->GetBackPanelTextLabelStyle(), &fonts->GetStyle(c.mLabel)) << c.mType;
        EXPECT_TRUE(SameStyle(mPanel->GetReceivePointName()->GetFontStyle(), fonts->GetStyle(c.mName))) << c.mType;
        for (cTextDisplay *label : {mPanel->GetPatchFromLabel(), mPanel->GetInsertNumberLabel(),
                                    mPanel->GetSystemFXDescription()})
            EXPECT_TRUE(SameStyle(label->GetFontStyle(), fonts->GetStyle(c.mLabel))) << c.mType;
    }
}

TEST_P(FXBackPanelTest, EchoToPhaserChangesBothBackgroundsAndFontsAndKeepsThePatching)
{
    using namespace FXBackPanelTestDetail;
    Make(1);
    Unit(1)->SetFXUnitType(34);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !mPanel->GetSystemFXBackground().isNull(); }, 3000));
    EXPECT_EQ(mPanel->GetSystemFXBackground(), Images()->GetEchoBackpanelSystemFXBackground());
    EXPECT_EQ(mPanel->GetInsertBackground(), Images()->GetEchoBackpanelInsertFXBackground());
    Feed(1, SOURCE_MONO_AUX, 2);
    ASSERT_TRUE(cTouchScreenModel::Until(
        [&] { return mPanel->GetPatchingType() == cFXControlUnitBackPanelBase::PATCHING_SYSTEM_FX; }, 3000));
    const sFontStyle *echoName = mPanel->GetBackPaneReceivePointNameStyle();
    Unit(1)->SetFXUnitType(12);
    EXPECT_TRUE(cTouchScreenModel::Until(
        [&] { return mPanel->GetSystemFXBackground() == Images()->GetModulatorPhaserBackpanelSystemFXBackground(); },
        3000));
    EXPECT_EQ(mPanel->GetInsertBackground(), Images()->GetModulatorPhaserBackpanelInsertFXBackground());
    EXPECT_NE(mPanel->GetBackPaneReceivePointNameStyle(), echoName);
    EXPECT_EQ(mPanel->GetPatchingType(), cFXControlUnitBackPanelBase::PATCHING_SYSTEM_FX);
    EXPECT_TRUE(mPanel->GetSystemFXChannelTypeList()->isVisible());
}

TEST_P(FXBackPanelTest, ATypeWithoutAFamilyHasTheEmptyBackgroundAndTheDefaultStyleWithoutATrace)
{
    using namespace FXBackPanelTestDetail;
    Make(3);
    cTraceCollector traces;
    Unit(3)->SetFXUnitType(0);
    EXPECT_TRUE(cTouchScreenModel::Until(
        [&] { return mPanel->GetBackPaneReceivePointNameStyle() == &cFontManager::Instance()->GetDefaultLabelStyle(); },
        3000));
    EXPECT_EQ(mPanel->GetSystemFXBackground(), Images()->GetNullFXUnitBackground());
    EXPECT_EQ(mPanel->GetInsertBackground(), Images()->GetNullFXUnitBackground());
    EXPECT_EQ(mPanel->GetBackPanelTextLabelStyle(), &cFontManager::Instance()->GetDefaultLabelStyle());
    EXPECT_EQ(traces.Count("FX back panel"), 0);
    EXPECT_FALSE(mPanel->grab().isNull());
}

TEST_P(FXBackPanelTest, APanelWithoutItsUnitsReceivePointsTracesAndLeavesThePatchingAlone)
{
    cTraceCollector traces;
    mPanel = std::make_unique<cFXUniversalBackPanel>(mHost.get(), nullptr);
    EXPECT_EQ(traces.Count("lacks a receive point"), 1);
    EXPECT_EQ(mPanel->GetPatchingTypeList()->CurrentIndex(), -1);
    sAudioSource first = NO_AUDIO_SOURCE;
    sAudioSource second = NO_AUDIO_SOURCE;
    EXPECT_FALSE(mPanel->GetCurrentSources(first, second));
}

TEST_P(FXBackPanelTest, UnassigningTheOutputsAsksFirstAndNoKeepsThem)
{
    using namespace FXBackPanelTestDetail;
    Make(4);
    cAudioReceivePoint *matrix = Points()->GetReceivePoint(TARGET_MONO_MATRIX_EXTERNAL_INPUT, 0);
    Points()->PerformTasks(
        {{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, matrix, Unit(4)->GetAudioSendPoint(0)}});
    ASSERT_EQ(matrix->GetSendPoint(), Unit(4)->GetAudioSendPoint(0));
    EXPECT_EQ(mPanel->GetUnassignButton()->GetLabelText(), QStringLiteral("Unassign"));
    mPanel->UnassignOutputsPressed();
    mPanel->ActionPopupResult(mPanel->GetUnassignPopup(), eMessageResult(BUTTON_NO.mResult));
    EXPECT_EQ(matrix->GetSendPoint(), Unit(4)->GetAudioSendPoint(0)) << "No performs nothing";
    mPanel->ActionPopupResult(mPanel->GetUnassignPopup(), eMessageResult(BUTTON_YES.mResult));
    EXPECT_NE(matrix->GetSendPoint(), Unit(4)->GetAudioSendPoint(0));
}

TEST_P(FXBackPanelTest, APanelWithoutItsUnitsSendPointsTracesAndUnassignsNothing)
{
    mPanel = std::make_unique<cFXUniversalBackPanel>(mHost.get(), nullptr);
    cTraceCollector traces;
    mPanel->ActionPopupResult(mPanel->GetUnassignPopup(), eMessageResult(BUTTON_YES.mResult));
    EXPECT_EQ(traces.Count("lacks a send point"), 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, FXBackPanelTest, testing::Values(1.0, 1.25));
