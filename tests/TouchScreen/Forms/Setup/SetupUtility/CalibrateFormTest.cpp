// The calibration page offscreen against a stand-in of the surface's fader
// calibration manager on a running core: the client's links, the alignment
// steps as the surface confirms them, leaving mid-way, the motor
// calibration's poll, and what the page shows at factor 1 and 1.5.
#include "TouchScreen/Forms/Setup/SetupUtility/CalibrateForm.h"

#include "QVTCommon/Protocol/FaderCalibrationManagerProtocol.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Setup/TouchScreenCalibration.h"

#include "Support/SharedCaptionsTranslator.h"
#include "Support/QtPrinters.h"
#include "Support/TextFit.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <memory>

namespace CalibrateFormTestDetail
{
namespace P = FaderCalibrationManagerProtocol;

// Runs each test at scale factors 1.0 and 1.5 with a fresh model, probe and page. The probe
// carries the manager's object name, so the page's client links to it as it would to the surface.
// A test presses buttons, reads what the probe received through Requests() and plays the surface's
// part through SurfaceSays().
class CalibrateFormTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        {
            // The model's core is already running, so the probe is created under the poll lock.
            // The inner scope releases the lock again before the page is built and the core is
            // settled.
            cSyscallPollLocker lock;
            mManager = std::make_unique<cProbe>(P::OBJECT_NAME, P::NUMBER_OF_PARAMETERS);
        }
        // The manager is on the core before the page brings up its client, and the settle lets the
        // links between the two form before a test counts or uses them.
        mForm = std::make_unique<cCalibrateForm>(FormTestControlData(), nullptr);
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the page with its client goes while the
        // manager it is linked to still exists, and the model goes last because both lived on its
        // core.
        mForm.reset();
        {
            cSyscallPollLocker lock;
            mManager.reset();
        }
        mModel.reset();
    }
    template <typename T> T *Child(const char *name) const
    {
        T *found = mForm->findChild<T *>(QLatin1String(name));
        // ASSERT_NE can't be used in a function that returns a value, so a missing child is
        // recorded as a failure with its name and null is still returned.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void Release(const char *button)
    {
        auto *widget = Child<cSwitchWidget>(button);
        // Most tests never show the page, so isVisible() would be false for its children.
        // isVisibleTo() asks whether the button would appear if the page did, which stops a test
        // from pressing a button the page has hidden.
        ASSERT_TRUE(widget->isVisibleTo(mForm.get())) << button;
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // The requests the manager got since the last call, as (method, payload).
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> Requests()
    {
        std::vector<std::pair<UWORD, std::vector<UBYTE>>> requests;
        // Methods below PARAMETER_BASE are dropped, so the exact list comparisons in the tests see
        // parameter traffic and nothing else.
        for (const auto &received : mManager->Take())
            if (received.mMethod >= PARAMETER_BASE)
                requests.emplace_back(received.mMethod, received.mPayload);
        return requests;
    }
    // The surface answers on one of its parameters, as it does.
    void SurfaceSays(UWORD parameter, UBYTE value)
    {
        {
            cSyscallPollLocker lock;
            mManager->ChangeByte(parameter, value);
        }
        // The first settle carries the changed parameter over the link to the client, and
        // processEvents() then runs what was queued for the page in this thread.
        ASSERT_TRUE(cCoreRunner::Settle());
        QCoreApplication::processEvents();
        // What the page sent in answer.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    QString Prompt() const { return mForm->findChild<cTextDisplay *>(QStringLiteral("FaderLabel"))->GetText(); }
    bool Shown(const char *name) const { return mForm->findChild<QWidget *>(QLatin1String(name))->isVisibleTo(mForm.get()); }
    // Calls the timer's slot by name instead of waiting seconds for a timeout. invokeMethod()
    // returns false when no such slot exists, so renaming it fails here.
    void Poll() { ASSERT_TRUE(QMetaObject::invokeMethod(mForm.get(), "CheckFaderPIDCalibration")); ASSERT_TRUE(cCoreRunner::Settle()); }

    // Declared first so that it is constructed before the page and outlives it.
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cProbe> mManager;
    std::unique_ptr<cCalibrateForm> mForm;
};

using tRequests = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;

// An entry in a parameter's inform list is one listener. The manager has one on its confirmations
// and one on its check replies, the client one on each request it can send. P_MOTOR_CHECK alone is
// counted on both sides, because the same parameter carries the question and the answer.
TEST_P(CalibrateFormTest, TheClientIsLinkedToTheSurfacesManagerOnlyThe0x1006LinkBothWays)
{
    cFaderCalibrationClient *client = mForm->GetClient();
    EXPECT_STREQ(client->GetName(), "Pr Fader Calibration Client");
    EXPECT_EQ(client->GetNumberOfParameters(), P::NUMBER_OF_PARAMETERS);
    // Held to the end of the test, since the lists are read while the core runs.
    cSyscallPollLocker lock;
    // The manager tells the client of its confirmations and its check replies.
    EXPECT_EQ(mManager->GetNumberOfInformListItems(P::P_POINT), 1);
    EXPECT_EQ(mManager->GetNumberOfInformListItems(P::P_MOTOR_CHECK), 1);
    for (UWORD parameter : {P::M_ENTER, P::M_CANCEL, P::M_EXIT, P::M_START_MOTOR, P::M_EXIT_MOTOR, P::M_CALIBRATE})
        EXPECT_EQ(mManager->GetNumberOfInformListItems(parameter), 0) << std::hex << parameter;
    for (UWORD parameter :
         {P::M_ENTER, P::M_CANCEL, P::M_EXIT, P::M_CALIBRATE, P::M_START_MOTOR, P::P_MOTOR_CHECK, P::M_EXIT_MOTOR})
        EXPECT_EQ(client->GetNumberOfInformListItems(parameter), 1) << std::hex << parameter;
    EXPECT_EQ(client->GetNumberOfInformListItems(P::P_POINT), 0);
}

// Points are numbered from 0. A press on Next sends the current index in M_CALIBRATE, and the page
// moves to the next point when P_POINT confirms that index, not when the button is pressed.
TEST_P(CalibrateFormTest, TheAlignmentWalksTheFivePointsAsTheSurfaceConfirmsThem)
{
    EXPECT_EQ(mForm->objectName(), "CalibrateForm");
    EXPECT_EQ(mForm->GetHelpName(), "ScreenCalibration");
    EXPECT_FALSE(Shown("FaderNextButton"));
    Release("FaderStartButton");
    EXPECT_EQ(Requests(), (tRequests{{P::M_ENTER, {}}}));
    EXPECT_EQ(Prompt(), "Move all faders to +10dB and press Next");
    EXPECT_TRUE(Shown("FaderNextButton"));
    EXPECT_FALSE(Shown("FaderStartButton"));
    EXPECT_FALSE(Shown("FaderPIDStartButton"));

    // Pressed twice before the surface confirms: the same point twice.
    Release("FaderNextButton");
    Release("FaderNextButton");
    EXPECT_EQ(Requests(), (tRequests{{P::M_CALIBRATE, {0}}, {P::M_CALIBRATE, {0}}}));

    const struct
    {
        UBYTE mConfirmed;
        const char *mPrompt;
        const char *mCaption;
    } steps[] = {
        {0, "Move all faders to 0dB and press Next", "Next"},
        {1, "Move all faders to GEQ line and press Next", "Next"},
        {2, "Move all faders to -30dB and press Next", "Next"},
        {3, "Move all faders to -Inf and press Finish to exit", "Finish"},
    };
    // For example, confirming 1 brings up the GEQ line prompt, and the next press sends {2}.
    // Confirming 3 changes the caption to Finish, whose press sends the last index, 4. Requests()
    // empties the list in each round, so exactly one request is compared at a time.
    for (const auto &step : steps)
    {
        SCOPED_TRACE(step.mConfirmed);
        SurfaceSays(P::P_POINT, step.mConfirmed);
        EXPECT_EQ(Prompt(), step.mPrompt);
        EXPECT_EQ(Child<cSwitchWidget>("FaderNextButton")->GetLabelText(), step.mCaption);
        Release("FaderNextButton");
        EXPECT_EQ(Requests(), (tRequests{{P::M_CALIBRATE, {UBYTE(step.mConfirmed + 1)}}}));
    }
    // The last point: the surface keeps the new calibration (exit, no cancel).
    SurfaceSays(P::P_POINT, 4);
    // Confirming point 4 makes the page send M_EXIT without another press, return to step 0 and
    // bring back both start buttons.
    EXPECT_EQ(Requests(), (tRequests{{P::M_EXIT, {}}}));
    EXPECT_EQ(mForm->GetAlignmentStep(), 0);
    EXPECT_FALSE(Shown("FaderNextButton"));
    EXPECT_FALSE(Shown("FaderLabel"));
    EXPECT_TRUE(Shown("FaderStartButton"));
    EXPECT_TRUE(Shown("FaderPIDStartButton"));
}

TEST_P(CalibrateFormTest, LeavingMidWayCancelsThenExitsAndStrayConfirmationsAreIgnored)
{
    Release("FaderStartButton");
    SurfaceSays(P::P_POINT, 0);
    // Called only to discard the M_ENTER from the start, so that the comparison after leaving sees
    // nothing older.
    Requests();
    // Points the page does not know change nothing.
    SurfaceSays(P::P_POINT, 7);
    // The step became 2 when point 0 was confirmed and must stay there after the unknown 7, along
    // with the prompt that belongs to point 1.
    EXPECT_EQ(mForm->GetAlignmentStep(), 2);
    EXPECT_EQ(Prompt(), "Move all faders to 0dB and press Next");
    mForm->AboutToHideForm();
    ASSERT_TRUE(cCoreRunner::Settle());
    // The order matters to this comparison: M_CANCEL comes first, then M_EXIT. A finished
    // alignment sends M_EXIT alone, so M_CANCEL is what tells the two endings apart.
    EXPECT_EQ(Requests(), (tRequests{{P::M_CANCEL, {}}, {P::M_EXIT, {}}}));
    EXPECT_TRUE(Shown("FaderStartButton"));
    // Hidden while idle: nothing is sent.
    mForm->AboutToHideForm();
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Requests().empty());
    // "Next" outside an alignment sends nothing; point 4 while idle still exits.
    ASSERT_TRUE(QMetaObject::invokeMethod(mForm.get(), "CalibrateFaderPosition"));
    SurfaceSays(P::P_POINT, 4);
    EXPECT_EQ(Requests(), (tRequests{{P::M_EXIT, {}}}));
}

// One slot drives the whole run. While the done flag is clear each poll sends P_MOTOR_CHECK; a
// reply of 1 sets the flag and shortens the interval from 10 to 5 seconds, and the following poll
// ends the run.
TEST_P(CalibrateFormTest, TheMotorCalibrationPollsUntilTheSurfaceIsDoneThenRestores)
{
    Release("FaderPIDStartButton");
    EXPECT_EQ(Requests(), (tRequests{{P::M_START_MOTOR, {}}}));
    EXPECT_EQ(Prompt(), "FADER MOTORS CALIBRATING. DO NOT TOUCH FADERS!");
    EXPECT_FALSE(Shown("FaderStartButton"));
    EXPECT_FALSE(Shown("FaderPIDStartButton"));
    EXPECT_FALSE(Shown("FaderNextButton"));
    EXPECT_TRUE(mForm->GetPollTimer()->isActive());
    EXPECT_EQ(mForm->GetPollTimer()->interval(), 10000);

    // Not yet: the page keeps asking.
    for (int poll = 0; poll < 2; ++poll)
    {
        Poll();
        EXPECT_EQ(Requests(), (tRequests{{P::P_MOTOR_CHECK, {}}}));
        SurfaceSays(P::P_MOTOR_CHECK, 0);
        EXPECT_FALSE(mForm->IsPIDCalibrationDone());
    }
    SurfaceSays(P::P_MOTOR_CHECK, 1);
    EXPECT_TRUE(mForm->IsPIDCalibrationDone());
    EXPECT_EQ(Prompt(), "Calibration done. Restoring faders..");
    EXPECT_EQ(mForm->GetPollTimer()->interval(), 5000);
    // The same call as in the loop, but with the done flag set it sends M_EXIT_MOTOR instead of
    // another check, stops the timer, clears the flag and restores the idle buttons.
    Poll();
    EXPECT_EQ(Requests(), (tRequests{{P::M_EXIT_MOTOR, {}}}));
    EXPECT_FALSE(mForm->GetPollTimer()->isActive());
    EXPECT_FALSE(mForm->IsPIDCalibrationDone());
    EXPECT_TRUE(Shown("FaderStartButton"));
    EXPECT_TRUE(Shown("FaderPIDStartButton"));
    EXPECT_FALSE(Shown("FaderLabel"));
}

TEST_P(CalibrateFormTest, ThePageShowsBothPanelsAndItsTextsFit)
{
    EXPECT_EQ(Child<cTextDisplay>("TouchscreenLabel")->GetText(), "Calibration not available on this OS");
    EXPECT_FALSE(Shown("TouchscreenStartButton"));
    EXPECT_EQ(Child<cSwitchWidget>("FaderStartButton")->GetLabelText(), "Calibrate Fader Alignment");
    EXPECT_EQ(Child<cSwitchWidget>("FaderPIDStartButton")->GetLabelText(), "Calibrate Fader Motors");
    // Positions and sizes are compared below, so the page is shown and its events are processed
    // first to let the layout take effect.
    mForm->show();
    QCoreApplication::processEvents();
    QWidget *faders = Child<QWidget>("FaderPanel");
    QWidget *touch = Child<QWidget>("TouchscreenPanel");
    EXPECT_LT(faders->geometry().bottom(), touch->geometry().top());
    EXPECT_GT(faders->height(), touch->height());
    // The motor button sits above the alignment button inside its panel.
    EXPECT_LT(Child<QWidget>("FaderPIDStartButton")->y(), Child<QWidget>("FaderStartButton")->y());
    // The button's geometry is relative to its panel, while the panel's is relative to the page,
    // so the button is shifted by the panel's position first. A button at y 10 in a panel at y 20
    // is tested at y 30.
    EXPECT_TRUE(faders->geometry().contains(Child<QWidget>("FaderStartButton")->geometry().translated(faders->pos())));
    // Each state shows different prompts and buttons, so the fit is checked again in all three.
    // The passes build on one another and their order matters.
    for (const char *step : {"idle", "aligning", "motors"})
    {
        SCOPED_TRACE(step);
        if (QByteArray(step) == "aligning")
            Release("FaderStartButton");
        if (QByteArray(step) == "motors")
        {
            // The pass before left an alignment running, which hides the motor button. Without
            // this exit the visibility check in Release() would fail.
            mForm->ExitCalibration();
            Release("FaderPIDStartButton");
        }
        QCoreApplication::processEvents();
        const auto misfits = TextFit::Check(mForm.get(), QStringLiteral("Calibration ") + step);
        EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
    }
}

// The page is built under marks of its own context.
TEST_P(CalibrateFormTest, ItsCaptionsAreTranslatedInItsContextButTheDesktopNoticeIsNot)
{
    // SetUp built its page without the marks, so that page is replaced. The translator is gone
    // again when the captions are read, which works because they were set during construction. A
    // marked caption such as "Motor Faders" reads "<Motor Faders>"; the notice stays bare because
    // it does not go through this context.
    mForm.reset();
    {
        const cMarkingTranslator marks({{"cCalibrateForm", "<%1>"}});
        mForm = std::make_unique<cCalibrateForm>(FormTestControlData(), nullptr);
    }
    EXPECT_EQ(Child<cStyledPanel>("TouchscreenPanel")->GetTitle(), "<TouchScreen>");
    EXPECT_EQ(Child<cStyledPanel>("FaderPanel")->GetTitle(), "<Motor Faders>");
    EXPECT_EQ(Child<cSwitchWidget>("FaderStartButton")->GetLabelText(), "<Calibrate Fader Alignment>");
    EXPECT_EQ(Child<cTextDisplay>("TouchscreenLabel")->GetText(), "Calibration not available on this OS");
}

TEST_P(CalibrateFormTest, TheTouchScreenTaskPathsAreFixed)
{
    EXPECT_EQ(cTouchScreenCalibration::GetWorkingDirectory(cTouchScreenCalibration::TASK_TEST), "/home/qvt/bin/TestTouchScreen");
    EXPECT_EQ(cTouchScreenCalibration::GetWorkingDirectory(cTouchScreenCalibration::TASK_CALIBRATE),
              "/home/qvt/bin/CalibrateTouchScreen");
    // 2 is neither of the two tasks, and such a number gives an empty path.
    EXPECT_EQ(cTouchScreenCalibration::GetWorkingDirectory(2), QString());
}

INSTANTIATE_TEST_SUITE_P(Factors, CalibrateFormTest, testing::Values(1.0, 1.5));
} // namespace CalibrateFormTestDetail
