// The input stereo page offscreen against the real rack discovery object,
// which finds a stand-in "ZK Box Identification" on the running core: the
// grid, the buttons following the edits, the table sent on confirmation,
// and changes made elsewhere with and without pending edits.
#include "TouchScreen/Forms/Setup/Config/StereoConfigForm.h"

#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "TouchScreen/Forms/Setup/RackDiscoveryFixture.h"
#include "Support/SharedCaptionsTranslator.h"
#include "Support/QtPrinters.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace StereoConfigFormTestDetail
{
// The identification method the page's apply reaches.
constexpr UWORD SET_INPUT_CONFIGURATION = 265;
constexpr UWORD INPUT_CONFIGURATION = cRackDiscoveryFixture::INPUT_CONFIGURATION;

// Indices count from zero, and pair n covers inputs 2n + 1 and 2n + 2. Table({3}) therefore marks
// inputs 7 and 8, which the page shows on the switch named StereoSwitch4.
tIdentificationBytes Table(std::initializer_list<int> stereoPairs)
{
    return cRackDiscoveryFixture::Table(stereoPairs);
}

class StereoConfigFormTest : public testing::TestWithParam<double>
{
protected:
    // The rack's table, with pair 3 stereo, is in place before the form is made, because the form
    // loads its switches from it. A failed Start leaves mForm null and the test body is skipped.
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        ASSERT_TRUE(mRack.Start(cRackDiscoveryFixture::MixerConfiguration(), Table({3})));
        mForm = std::make_unique<cStereoConfigForm>(FormTestControlData(), nullptr);
        mForm->show();
    }
    // Takes things down in the reverse order of SetUp, so the form goes while the rack and the
    // model it was built on still exist. It also runs after a failed SetUp, where resetting the
    // null mForm does nothing.
    void TearDown() override
    {
        mForm.reset();
        mRack.Stop();
        mModel.reset();
    }
    static bool RackReports(const tIdentificationBytes &table) { return cRackDiscoveryFixture::RackReports(table); }
    // One call is one full click, for the pair switches and for Apply and Cancel alike. The point
    // is in the widget's own coordinates, so the widget must be larger than 10 by 10 to be hit.
    static void Toggle(cSwitchWidget *widget)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }
    int Sent() { return mRack.CountOf(SET_INPUT_CONFIGURATION); }

    std::unique_ptr<cTouchScreenModel> mModel;
    cFormTestSwitchImages mImages;
    cRackDiscoveryFixture mRack;
    std::unique_ptr<cStereoConfigForm> mForm;
};
} // namespace StereoConfigFormTestDetail

namespace
{
using namespace StereoConfigFormTestDetail;

TEST_P(StereoConfigFormTest, TheGridShowsEveryPairInRowsOfEightLoadedFromTheRack)
{
    EXPECT_EQ(mForm->objectName(), QStringLiteral("StereoConfigForm"));
    EXPECT_EQ(mForm->GetHelpName(), QStringLiteral("StereoConfig"));
    auto *first = mForm->findChild<cTextDisplay *>(QStringLiteral("StereoLabel1"));
    auto *last = mForm->findChild<cTextDisplay *>(QStringLiteral("StereoLabel64"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->GetText(), QStringLiteral("1 / 2"));
    EXPECT_EQ(last->GetText(), QStringLiteral("127 / 128"));
    // The index counts from zero and the object name from one: index 0 is StereoSwitch1 and 63 is
    // StereoSwitch64. Indices 7 and 8 lie on either side of the first row break.
    for (int n : {0, 7, 8, 63})
        EXPECT_EQ(mForm->GetPairSwitch(n)->objectName(), QStringLiteral("StereoSwitch%1").arg(n + 1));
    // Cell 8 starts the second row.
    EXPECT_GT(mForm->GetSwitchGlobalY(8), mForm->GetSwitchGlobalY(7));
    EXPECT_EQ(mForm->GetSwitchGlobalY(9), mForm->GetSwitchGlobalY(8));
    EXPECT_LT(mForm->GetSwitchGlobalX(8), mForm->GetSwitchGlobalX(7));
    EXPECT_EQ(mForm->GetPairSwitch(3)->GetState(), 1);
    // The neighbour of the stereo pair has to stay mono, which would show up a table read one
    // place off.
    EXPECT_EQ(mForm->GetPairSwitch(2)->GetState(), 0);
    EXPECT_EQ(mForm->GetPairSwitch(0)->GetLabelText(), QStringLiteral("Mono"));
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetResetButton()->isEnabled());
}

TEST_P(StereoConfigFormTest, AnEditUndoneLeavesNothingToApplyAndCancelRestoresTheRacksTable)
{
    Toggle(mForm->GetPairSwitch(0));
    EXPECT_EQ(mForm->GetPairSwitch(0)->GetState(), 1);
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mForm->GetResetButton()->isEnabled());
    // Pending means different from the rack's table, not touched: the second click brings pair 0
    // back to the loaded value, so both buttons go off again.
    Toggle(mForm->GetPairSwitch(0));
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetResetButton()->isEnabled());

    // Pair 3 is stereo on the rack, so this click makes it mono and Cancel has to bring back a 1.
    // A reset that merely cleared the switches would fail here.
    Toggle(mForm->GetPairSwitch(3));
    EXPECT_TRUE(mForm->HasPendingChanges());
    Toggle(mForm->GetResetButton());
    EXPECT_EQ(mForm->GetPairSwitch(3)->GetState(), 1);
    EXPECT_FALSE(mForm->HasPendingChanges());
    EXPECT_EQ(Sent(), 0);
}

TEST_P(StereoConfigFormTest, ConfirmingSendsTheWholeTableOnceAndHoldsTheButtonsUntilItComesBack)
{
    Toggle(mForm->GetPairSwitch(10));
    Toggle(mForm->GetApplyButton());
    ASSERT_TRUE(mForm->GetConfirmationPopup()->IsDisplaying());
    mForm->ActionPopupResult(mForm->GetConfirmationPopup(), MESSAGE_RESULT_NEGATIVE);
    // Gives a message sent by mistake time to arrive. Without this the count would read 0 even if
    // the negative answer had sent the table.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Sent(), 0);
    mForm->ActionPopupResult(mForm->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE);
    ASSERT_TRUE(WaitFor([&] { return Sent() == 1; }));
    // Pair 3 comes from the starting table and pair 10 from the edit, so a message carrying the
    // edit alone would not match. One zero byte follows the table in what the page sends.
    tIdentificationBytes expected = Table({3, 10});
    expected.push_back(0);
    EXPECT_EQ(mRack.Last(SET_INPUT_CONFIGURATION), expected);
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetResetButton()->isEnabled());

    // The rack takes it: the page reloads and has nothing pending.
    mRack.Change(INPUT_CONFIGURATION, Table({3, 10}));
    ASSERT_TRUE(RackReports(Table({3, 10})));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return !mForm->GetOutsideChangePopup()->IsDisplaying(); }));
    EXPECT_FALSE(mForm->HasPendingChanges());
    EXPECT_EQ(mForm->GetPairSwitch(10)->GetState(), 1);
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
}

TEST_P(StereoConfigFormTest, AChangeElsewhereReloadsSilentlyOrAsksFirstWhileEditsArePending)
{
    mRack.Change(INPUT_CONFIGURATION, Table({3, 5}));
    ASSERT_TRUE(RackReports(Table({3, 5})));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetPairSwitch(5)->GetState() == 1; }));
    EXPECT_FALSE(mForm->GetOutsideChangePopup()->IsDisplaying());

    // Pair 20 is stereo in neither table the rack reports, so its state alone tells whether the
    // edits were kept or dropped.
    Toggle(mForm->GetPairSwitch(20));
    mRack.Change(INPUT_CONFIGURATION, Table({6}));
    ASSERT_TRUE(RackReports(Table({6})));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetOutsideChangePopup()->IsDisplaying(); }));
    // "Yes" keeps the edits.
    mForm->ActionPopupResult(mForm->GetOutsideChangePopup(), MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(mForm->GetPairSwitch(20)->GetState(), 1);
    // The page still shows the earlier table, 3 and 5, with the edit on 20 added. The rack's new
    // table, which has pair 6 alone, has not been merged in.
    EXPECT_EQ(mForm->GetPairSwitch(5)->GetState(), 1);
    // "No" takes the rack's table.
    mForm->ActionPopupResult(mForm->GetOutsideChangePopup(), MESSAGE_RESULT_NEGATIVE);
    EXPECT_EQ(mForm->GetPairSwitch(20)->GetState(), 0);
    EXPECT_EQ(mForm->GetPairSwitch(5)->GetState(), 0);
    EXPECT_EQ(mForm->GetPairSwitch(6)->GetState(), 1);
    EXPECT_FALSE(mForm->HasPendingChanges());
}

TEST_P(StereoConfigFormTest, ApplyAndCancelCarryTheSharedButtonLabelsTranslation)
{
    // The form from SetUp was built without the translator, so it is dropped and a new one is made
    // below.
    mForm.reset();
    {
        // The shared button labels only.
        const cSharedCaptionsTranslator marks("Button label");
        // Has to stay inside this block: the translator is gone at the closing brace, so the
        // labels checked afterwards are those the form took on while being built.
        mForm = std::make_unique<cStereoConfigForm>(FormTestControlData(), nullptr);
    }
    EXPECT_EQ(mForm->GetApplyButton()->GetLabelText(), QStringLiteral("<Apply>"));
    EXPECT_EQ(mForm->GetResetButton()->GetLabelText(), QStringLiteral("<Cancel>"));
    EXPECT_EQ(mForm->GetPairSwitch(0)->GetLabelText(), QStringLiteral("<Mono>"));
}

INSTANTIATE_TEST_SUITE_P(Scales, StereoConfigFormTest, testing::Values(1.0, 1.25));
} // namespace
