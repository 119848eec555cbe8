/*
 * Checks how a representer turns a set of words and texts into positions of a touch control and
 * back. Make builds a control and a representer over the three-entry set, links its value to the
 * probe and clears what the linking brought, so a test sees just the words its own calls cause.
 * Posted lets the network settle before it takes those words. Texts reach the test through the
 * event loop, so the tests wait for them instead of reading them at once.
 */
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/Syscall.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/RepresentedData.h"
#include "QtGUIComponents/JTNetDrivers/TouchDriverTestSupport.h"

#include "Support/TraceCollector.h"

#include <QSignalSpy>

namespace UserControlDataRepresenterTestNames
{
constexpr UWORD VALUE = cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE;

// The word and the text at one index belong together: index 1 is 20 and "Twenty". The expected
// indices, limits and texts below rest on this order.
const UWORD gWords[3] = {10, 20, 30};
const QString gTexts[3] = {"Ten", "Twenty", "Thirty"};
const sRepresentedData gThree{gWords, gTexts, 3};
const sRepresentedData gTwo{gWords, gTexts, 2};

class UserControlDataRepresenterTest : public cTouchDriverTest
{
protected:
    cUserControlDataRepresenter *Make(cUserControl::eContinuousControllerType type, bool fineSteps = false)
    {
        cTouchTestControl *control = MakeControl();
        auto *representer =
            new cUserControlDataRepresenter(control, "Touch Data", &gThree, nullptr, type, fineSteps, nullptr);
        // Connected before the link, so a text sent while linking is caught too. The lambda writes
        // into the fixture, and mTextContext ends the connection when the fixture goes.
        QObject::connect(representer, &cUserControlDataRepresenter::TextChanged, &mTextContext,
                         [this](const QString &text) { mText = text; });
        representer->ReverseLink("Touch Probe", VALUE, 0, false);
        EXPECT_TRUE(cCoreRunner::Settle());
        mProbe->Clear();
        return representer;
    }
    // The value words the probe received after the representer posted.
    std::vector<UWORD> Posted()
    {
        EXPECT_TRUE(cCoreRunner::Settle());
        return TakeWords(mProbe, VALUE);
    }

    QObject mTextContext;
    QString mText;
};

TEST_F(UserControlDataRepresenterTest, DeltaTypeSelectsDataByIndex)
{
    cUserControlDataRepresenter *representer = Make(cUserControl::DELTA);
    EXPECT_EQ(representer->GetMin(), 0);
    EXPECT_EQ(representer->GetMax(), 2);
    EXPECT_EQ(representer->GetText(), QString("Ten"));
    QSignalSpy selected(representer, &cUserControlDataRepresenter::SelectedDataChanged);

    // The network carries the index, not the datum: 20 sits at index 1, so the probe receives 1.
    representer->SetSelectedData(20);
    EXPECT_EQ(Posted(), std::vector<UWORD>{1});
    ASSERT_TRUE(QTest::qWaitFor([&] { return representer->GetSelectedData() == 20; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mText == QString("Twenty"); }));
    EXPECT_EQ(selected.last().at(0).value<UWORD>(), 20);

    representer->SetSelectedData(99);
    EXPECT_EQ(Posted(), std::vector<UWORD>{0}) << "a datum not in the set selects the first";

    // The limits are given as data and become indices: 30 is 2 and 10 is 0. The upper limit would
    // lie below the lower one, so both end at 2, and the value 20, index 1, is pulled up to 2 as
    // well.
    representer->SetMinMaxDataAndValue(30, 10, 20);
    EXPECT_EQ(representer->GetLowerLimit(), 2);
    EXPECT_EQ(representer->GetUpperLimit(), 2);
    EXPECT_EQ(Posted(), std::vector<UWORD>{2});

    // This call takes indices, not data. With 1 to 2 in force, 10 at index 0 is outside, 20 at
    // index 1 is inside, and 99 is not in the set at all.
    representer->SetRangeAndValue(1, 2, 1);
    EXPECT_FALSE(representer->IsDataRepresentedWithinBounds(10));
    EXPECT_TRUE(representer->IsDataRepresentedWithinBounds(20));
    EXPECT_FALSE(representer->IsDataRepresentedWithinBounds(99));
    EXPECT_TRUE(representer->DoesRangeMatch(1, 2));
}

TEST_F(UserControlDataRepresenterTest, AChoiceReadsBackAtOnceAndAnOlderEchoNeverUndoesIt)
{
    cUserControlDataRepresenter *representer = Make(cUserControl::DELTA);
    QSignalSpy selected(representer, &cUserControlDataRepresenter::SelectedDataChanged);
    {
        // The dispatch thread waits: both choices are still on their way.
        cSyscallPollLocker lock;
        representer->SetSelectedData(20);
        EXPECT_EQ(representer->GetSelectedData(), 20);
        EXPECT_EQ(representer->GetText(), QString("Twenty"));
        representer->SetSelectedData(30);
        EXPECT_EQ(representer->GetSelectedData(), 30);
    }
    EXPECT_EQ(Posted(), (std::vector<UWORD>{1, 2}));
    Flush();
    EXPECT_EQ(representer->GetSelectedData(), 30);
    EXPECT_EQ(mText, QString("Thirty"));
    // The first announcement is 20, and from then on each one must be 30. An echo of the older
    // choice taken at face value would show up here as a second 20.
    ASSERT_GE(selected.count(), 2);
    EXPECT_EQ(selected.at(0).at(0).value<UWORD>(), 20);
    for (int i = 1; i < selected.count(); ++i)
        EXPECT_EQ(selected.at(i).at(0).value<UWORD>(), 30) << "announcement " << i;
}

TEST_F(UserControlDataRepresenterTest, AMoveOfTheControlAfterAChoiceIsTakenUp)
{
    cTouchTestControl *control = MakeControl();
    auto *representer = new cUserControlDataRepresenter(control, "Touch Data", &gThree, nullptr,
                                                        cUserControl::DELTA, false, nullptr);
    ASSERT_TRUE(cCoreRunner::Tick());
    representer->SetSelectedData(20);
    ASSERT_TRUE(cCoreRunner::Settle());
    Flush();
    // The same choice again brings no report of its own.
    representer->SetSelectedData(20);
    ASSERT_TRUE(cCoreRunner::Settle());
    Flush();
    // In the range 0 to 2 the top position is index 2, datum 30, and the bottom is index 0, datum
    // 10. A representer still waiting for an echo of the repeated choice would miss these moves.
    control->SetCurrentPos(1.0f);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(QTest::qWaitFor([&] { return representer->GetSelectedData() == 30; }));
    control->SetCurrentPos(0.0f);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(QTest::qWaitFor([&] { return representer->GetSelectedData() == 10; }));
}

TEST_F(UserControlDataRepresenterTest, LinearTypeGivesEachDatumAShareOfTheTravel)
{
    cUserControlDataRepresenter *representer = Make(cUserControl::LINEAR);
    EXPECT_EQ(representer->GetMin(), 0);
    // Each datum starts 256 after the one before: 30 at index 2 starts at 512, 600 falls in its
    // share and 255 is the last value of the first. The range ends half a share past the last
    // start, 512 + 128 = 640.
    EXPECT_EQ(representer->GetMax(), 640);
    EXPECT_EQ(representer->GetTextForDataIndex(600), QString("Thirty"));
    EXPECT_EQ(representer->GetTextForDataIndex(255), QString("Ten"));
    EXPECT_EQ(representer->GetValue(30), 512);

    cTraceCollector traces;
    // A set of another size cannot keep the index meaningful, so it is refused with a trace and
    // the three-entry set stays in force.
    representer->SetDataSetSameIndex(&gTwo);
    EXPECT_EQ(traces.Count("SetDataSetSameIndex but data size is differnt: 3 !=  2"), 1);
    EXPECT_EQ(representer->GetMax(), 640) << "the old set stays";
}

TEST_F(UserControlDataRepresenterTest, FineStepsSitSixteenWordsApartFrom0x8000)
{
    cUserControlDataRepresenter *representer = Make(cUserControl::LINEAR, true);
    EXPECT_EQ(representer->GetMin(), 0x8000);
    // Three data need two steps of 16 above the start: 0x8000 + 2 * 16 = 0x8020.
    EXPECT_EQ(representer->GetMax(), 0x8020);
    cTraceCollector traces;
    representer->SetDataSet(&gThree);
    EXPECT_EQ(Posted(), std::vector<UWORD>{0x8000});
    EXPECT_EQ(traces.Count("out of range"), 1);
    // The call still posts to the network: 30 at index 2 goes out as 0x8020.
    representer->SetSelectedDataNoEmit(30);
    EXPECT_EQ(Posted(), std::vector<UWORD>{0x8020});
}

TEST_F(UserControlDataRepresenterTest, NonLinearRepresenterMakesNoDriver)
{
    // Starts collecting before Make, so traces from construction and linking are caught too.
    // Without a driver GetIndex has nothing to read and falls back to 0.
    cTraceCollector traces;
    cUserControlDataRepresenter *representer = Make(cUserControl::NON_LINEAR);
    EXPECT_EQ(representer->GetAudioObject(), nullptr);
    EXPECT_EQ(representer->GetIndex(), 0);
    EXPECT_GE(traces.Count("GetIndex incorectly called for a NON_LINEAR"), 1);
}
} // namespace UserControlDataRepresenterTestNames
