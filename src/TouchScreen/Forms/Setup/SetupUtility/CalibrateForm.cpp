/*
 * Builds the calibration page and drives two separate jobs through one fader client: a stepped
 * alignment and an unattended motor calibration. In the alignment a press of Next only sends a
 * request; the client's Calibrated signal then moves mAlignmentStep and the prompt on, so the
 * surface sets the pace. In the motor calibration mPollTimer asks for the state until the client's
 * PIDCalibrated signal arrives, and the same timer then times the wait before the page returns to
 * idle. mAlignmentStep is 0 whenever no alignment is open, and leaving the page relies on that to
 * decide whether there is anything to cancel.
 */
#include "TouchScreen/Forms/Setup/SetupUtility/CalibrateForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/FaderCalibrationManagerProtocol.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/TouchScreenCalibration.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace CalibrateFormDetail
{
constexpr int WIDTH = 790;
constexpr int HEIGHT = 600;
constexpr int TITLE_HEIGHT = 32;
constexpr int BUTTON_WIDTH = 260;
constexpr int BUTTON_HEIGHT = 40;
const char PANEL_STYLE[] = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";

// The prompt once the surface has taken a point: the next point's, or for
// the last point none (the alignment ends).
const char *PromptAfter(int point)
{
    // The macro only marks each text for translation and yields the plain literal; the lookup
    // happens later in NextFaderPosition through tr(). The context given here must stay equal to
    // the class name, or tr() would not find the entry.
    switch (point)
    {
    case FADER_CALIBRATION_PLUS_10_DB: return QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to 0dB and press Next");
    case FADER_CALIBRATION_0_DB:
        return QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to GEQ line and press Next");
    case FADER_CALIBRATION_GEQ_LINE:
        return QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to -30dB and press Next");
    case FADER_CALIBRATION_MINUS_30_DB:
        return QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to -Inf and press Finish to exit");
    // Covers the last point as well as values outside the enumeration. The caller deals with the
    // last point before it asks, so for it a null means a point to ignore.
    default: return nullptr;
    }
}
} // namespace CalibrateFormDetail

cCalibrateForm::cCalibrateForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, CalibrateFormDetail::WIDTH, CalibrateFormDetail::HEIGHT),
      mPollTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("CalibrateForm"));
    SetHelpName(QStringLiteral("ScreenCalibration"));
    // Must come before the connects below, since the button members are null until the panels have
    // been built.
    CreatePanels();

    {
        // The lock covers only the building of the name and the creation of the client; the inner
        // block releases it before the assignments are made and the signals connected.
        cSyscallPollLocker lock;
        const sNetObjectName name =
            cControlData::ApplyPrefix(GetTouchScreenType(), FaderCalibrationManagerProtocol::CLIENT_NAME);
        mClient = MakeNetObject<cFaderCalibrationClient>(name.mName);
    }
    mClient->CreateAssignments();
    // Queued, so the slot runs later from the form's own event loop and never inside the client's
    // emit. The widgets it changes may only be touched on the GUI thread.
    connect(mClient.get(), &cFaderCalibrationClient::Calibrated, this, &cCalibrateForm::NextFaderPosition,
            Qt::QueuedConnection);
    connect(mClient.get(), &cFaderCalibrationClient::PIDCalibrated, this, &cCalibrateForm::ExitFaderPIDCalibration,
            Qt::QueuedConnection);
    connect(mPollTimer, &QTimer::timeout, this, &cCalibrateForm::CheckFaderPIDCalibration);

    connect(mFaderStartButton, &cSwitchWidget::Released, this, &cCalibrateForm::FaderCalibrationPressed);
    connect(mFaderNextButton, &cSwitchWidget::Released, this, &cCalibrateForm::CalibrateFaderPosition);
    connect(mFaderPIDStartButton, &cSwitchWidget::Released, this, &cCalibrateForm::FaderPIDCalibrationPressed);
}

cCalibrateForm::~cCalibrateForm() = default;

void cCalibrateForm::CreatePanels()
{
    using namespace CalibrateFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const double scale = cScreenScaling::GetScalingFactor();
    const auto panel = [&](const QString &name, const QString &title)
    {
        auto *made = new cStyledPanel(this);
        made->SetStyle(QLatin1String(PANEL_STYLE));
        if (fonts != nullptr)
            made->SetFont(fonts->mPanelTitleStyle, false);
        // The title height is passed as an unsigned char, so the scaled value has to stay below
        // 256: with a height of 32 the factor must be less than 8.
        made->SetTitle(title, static_cast<unsigned char>(TITLE_HEIGHT * scale));
        made->setObjectName(name);
        return made;
    };
    const auto label = [&](QWidget *parent, const QString &name)
    {
        auto *made = new cTextDisplay(parent);
        if (fonts != nullptr)
            made->SetFontStyle(fonts->mLabelStyle);
        made->SetAlignment(Qt::AlignCenter);
        made->setObjectName(name);
        // Two button heights leave room for a longer prompt, 80 pixels at a factor of 1.
        made->setMinimumHeight(int(2 * BUTTON_HEIGHT * scale));
        return made;
    };
    const auto button = [&](QWidget *parent, const QString &name, const QString &text)
    {
        auto *made = new cSwitchWidget(parent);
        SetSwitchStyleAndFonts(made, MOMENTARY_DEFAULT);
        made->SetLabelText(text);
        made->setObjectName(name);
        made->setFixedSize(int(BUTTON_WIDTH * scale), int(BUTTON_HEIGHT * scale));
        return made;
    };

    mFaderPanel = panel(QStringLiteral("mFaderPanel"), tr("Motor Faders"));
    mFaderLabel = label(mFaderPanel, QStringLiteral("mFaderLabel"));
    mFaderLabel->hide();
    mFaderPIDStartButton = button(mFaderPanel, QStringLiteral("mFaderPIDStartButton"), tr("Calibrate Fader Motors"));
    mFaderNextButton = button(mFaderPanel, QStringLiteral("mFaderNextButton"), tr("Next"));
    mFaderNextButton->hide();
    mFaderStartButton =
        button(mFaderPanel, QStringLiteral("mFaderStartButton"), tr("Calibrate Fader Alignment"));
    auto *faderLayout = new QVBoxLayout(mFaderPanel);
    // The top margin adds the title's height to the usual 10, 42 in all before scaling, so the
    // first widget starts below the title bar. The touch-screen panel does the same.
    faderLayout->setContentsMargins(int(10 * scale), int((TITLE_HEIGHT + 10) * scale), int(10 * scale),
                                    int(10 * scale));
    faderLayout->addWidget(mFaderLabel);
    // "Next" takes the place of "Calibrate Fader Motors" while aligning.
    faderLayout->addWidget(mFaderPIDStartButton, 0, Qt::AlignHCenter);
    // A hidden widget takes no room in a Qt layout, so both buttons can sit in the column and the
    // visible one moves up into the gap.
    faderLayout->addWidget(mFaderNextButton, 0, Qt::AlignHCenter);
    faderLayout->addWidget(mFaderStartButton, 0, Qt::AlignHCenter);
    faderLayout->addStretch(1);

    mTouchscreenPanel = panel(QStringLiteral("mTouchscreenPanel"), tr("TouchScreen"));
    mTouchscreenLabel = label(mTouchscreenPanel, QStringLiteral("mTouchscreenLabel"));
    mTouchscreenLabel->SetText(QStringLiteral("Calibration not available on this OS"));
    mTouchscreenStartButton = button(mTouchscreenPanel, QStringLiteral("mTouchscreenStartButton"), tr("Start"));
    mTouchscreenStartButton->hide();
    auto *touchLayout = new QVBoxLayout(mTouchscreenPanel);
    touchLayout->setContentsMargins(int(10 * scale), int((TITLE_HEIGHT + 10) * scale), int(10 * scale),
                                    int(10 * scale));
    touchLayout->addWidget(mTouchscreenLabel);
    touchLayout->addWidget(mTouchscreenStartButton, 0, Qt::AlignHCenter);
    touchLayout->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(int(7 * scale), int(7 * scale), int(7 * scale), int(5 * scale));
    // The stretch factors share out the height 3 to 2 between the fader panel and the touch-screen
    // panel.
    layout->addWidget(mFaderPanel, 3);
    layout->addWidget(mTouchscreenPanel, 2);
}

// Common end state of both fader jobs: ExitCalibration and the last tick of the motor calibration
// come through here, so a widget that either job hides or disables has to be restored in this
// place.
void cCalibrateForm::ShowIdleButtons()
{
    mFaderLabel->hide();
    mFaderNextButton->hide();
    mFaderStartButton->show();
    mFaderPIDStartButton->show();
    mTouchscreenStartButton->setEnabled(true);
}

void cCalibrateForm::FaderCalibrationPressed()
{
    mFaderLabel->show();
    mFaderNextButton->show();
    mFaderStartButton->hide();
    mFaderPIDStartButton->hide();
    mTouchscreenStartButton->setEnabled(false);
    // The previous run may have left "Finish" on this button.
    mFaderNextButton->SetLabelText(tr("Next"));
    // Step n stands for the point with value n - 1, so step 1 makes the first press of Next ask
    // for point 0.
    mAlignmentStep = 1;
    mClient->EnterFaderCalibration();
    mFaderLabel->SetText(tr("Move all faders to +10dB and press Next"));
}

void cCalibrateForm::CalibrateFaderPosition()
{
    // The step advances only on the surface's confirmation, so a second
    // press before it asks for the same point again.
    if (mAlignmentStep >= 1 && mAlignmentStep <= FaderCalibrationManagerProtocol::NUMBER_OF_POINTS)
        mClient->Calibrate(eFaderCalibrationPoint(mAlignmentStep - 1));
}

// Runs when the surface confirms a point. A confirmed last point closes the alignment, and a value
// without a prompt changes nothing.
void cCalibrateForm::NextFaderPosition(eFaderCalibrationPoint FaderCalibrationPoint)
{
    const int point = int(FaderCalibrationPoint);
    if (point == FADER_CALIBRATION_MINUS_INF)
    {
        // Cleared before the call so that ExitCalibration sees a finished run and skips the
        // cancel; otherwise the calibration just completed would be cancelled.
        mAlignmentStep = 0;
        ExitCalibration();
        return;
    }
    const char *prompt = CalibrateFormDetail::PromptAfter(point);
    if (prompt == nullptr)
        return;
    // Confirming point 0 opens step 2, whose press asks for point 1. Because the step is computed
    // from the confirmed point and not counted up, a repeated confirmation of the same point
    // leaves it unchanged.
    mAlignmentStep = point + 2;
    mFaderLabel->SetText(tr(prompt));
    if (point == FADER_CALIBRATION_MINUS_30_DB)
        mFaderNextButton->SetLabelText(tr("Finish"));
}

void cCalibrateForm::ExitCalibration()
{
    // A step still open means the user left before the last point: the
    // surface goes back to the calibration it had.
    if (mAlignmentStep != 0)
    {
        mClient->CancelFaderCalibration();
        mAlignmentStep = 0;
    }
    // Sent after a completed run and after a cancelled one; in the latter case the cancel has to
    // go first, while the calibration mode is still open.
    mClient->ExitFaderCalibration();
    ShowIdleButtons();
}

void cCalibrateForm::AboutToHideForm()
{
    // Only an open alignment is ended here, so hiding an idle page sends nothing. A motor
    // calibration is left to its poll timer.
    if (mAlignmentStep != 0)
        ExitCalibration();
    cPlainForm::AboutToHideForm();
}

void cCalibrateForm::FaderPIDCalibrationPressed()
{
    mFaderLabel->show();
    mFaderNextButton->hide();
    mFaderStartButton->hide();
    mFaderPIDStartButton->hide();
    mTouchscreenStartButton->setEnabled(false);
    mFaderNextButton->SetLabelText(tr("Next"));
    mClient->StartFaderPIDCalibration();
    mFaderLabel->SetText(tr("FADER MOTORS CALIBRATING. DO NOT TOUCH FADERS!"));
    // The timer repeats, so CheckFaderPIDCalibration is called every 10 seconds until it stops the
    // timer itself.
    mPollTimer->start(PID_POLL_MS);
}

// Each tick does one of two things, chosen by mPIDCalibrationDone: before the client's report it
// asks the surface again, and on the first tick after the report it ends the mode and brings the
// buttons back.
void cCalibrateForm::CheckFaderPIDCalibration()
{
    if (!mPIDCalibrationDone)
    {
        mClient->CheckFaderPIDCalibration();
        return;
    }
    mPollTimer->stop();
    mClient->ExitFaderPIDCalibration();
    ShowIdleButtons();
    // Reset for the next run, whose first tick would otherwise end the calibration at once.
    mPIDCalibrationDone = false;
}

// Despite its name this slot does not end the mode; it records the client's report and leaves the
// ending to the next timer tick.
void cCalibrateForm::ExitFaderPIDCalibration()
{
    mPIDCalibrationDone = true;
    // Starting a running QTimer restarts it with the new interval. If the report comes 3 seconds
    // after a poll, the closing tick follows 5 seconds later, at 8, and not at the old 10.
    mPollTimer->start(PID_RESTORE_MS);
    mFaderLabel->SetText(tr("Calibration done. Restoring faders.."));
}

void cCalibrateForm::TouchscreenCalibrationPressed()
{
    mTouchscreenLabel->SetText(tr("TouchScreen calibration in progress. DO NOT touch the screen!"));
    mTouchscreenLabel->show();
    mTouchscreenStartButton->setEnabled(false);
    mFaderStartButton->setEnabled(false);
    mFaderPIDStartButton->setEnabled(false);
    mTouchScreenCalibration = new cTouchScreenCalibration(this);
    connect(mTouchScreenCalibration, &cTouchScreenCalibration::TouchscreenCalibrationFinished, this,
            &cCalibrateForm::TouchscreenCalibrationFinished);
}

void cCalibrateForm::TouchscreenCalibrationFinished(int ExitCode)
{
    qDebug() << Q_FUNC_INFO;
    mTouchscreenLabel->SetText(ExitCode != 0 ? tr("TouchScreen calibration failed")
                                             : tr("TouchScreen calibration complete"));
    mTouchscreenStartButton->setEnabled(true);
    mFaderStartButton->setEnabled(true);
    mFaderPIDStartButton->setEnabled(true);
}
