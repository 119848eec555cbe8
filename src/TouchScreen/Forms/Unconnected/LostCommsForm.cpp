/*
 * Lays out a full-screen panel with a title, up to three lines picked by the constructor's flags,
 * and two buttons that ask before they act. A press only puts a question through mQuestions. The
 * reply comes back in ActionPopupResult, which hands it to mQuestions and goes on only if an
 * accepted question is returned. It then disables both buttons and passes the matching
 * cUserInterfaceDialog method to RequestOfDialog.
 */
#include "TouchScreen/Forms/Unconnected/LostCommsForm.h"

#include "Constants/StyleKeys.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QCoreApplication>

namespace LostCommsFormDetail
{
constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;
constexpr int TEXT_WIDTH = 600;
constexpr int TEXT_HEIGHT = 40;
constexpr int TITLE_TOP = 324;
constexpr int FIRST_LINE_TOP = 374;
constexpr int BUTTON_WIDTH = 150;
constexpr int BUTTON_HEIGHT = 40;
constexpr int BUTTON_TOP = 530;
constexpr int BUTTON_GAP = 20;

// Takes its top in unscaled units and scales the whole rectangle at once. The left edge is the
// same for each text: (1024 - 600) / 2 = 212.
cTextDisplay *MakeText(QWidget *parent, const QString &text, const sFontStyle &style, int top, const QString &name)
{
    auto *display = new cTextDisplay(text, style, parent);
    display->setObjectName(name);
    display->SetAlignment(Qt::AlignCenter);
    display->setGeometry(
        cQVTScreenScaling::GetScaledGeometry((SCREEN_WIDTH - TEXT_WIDTH) / 2, top, TEXT_WIDTH, TEXT_HEIGHT));
    return display;
}

// The caption is looked up at run time in the "cUICommonTr" context with the "Button label"
// comment, not in this form's own context. If no translation matches, Qt returns the caption
// itself.
cSwitchWidget *MakeButton(QWidget *parent, const char *caption, const QString &style, int x, const QString &name)
{
    auto *button = new cSwitchWidget(parent);
    button->setObjectName(name);
    button->setGeometry(cQVTScreenScaling::GetScaledGeometry(x, BUTTON_TOP, BUTTON_WIDTH, BUTTON_HEIGHT));
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(QCoreApplication::translate("cUICommonTr", caption, "Button label"));
    return button;
}
} // namespace LostCommsFormDetail

cLostCommsForm::cLostCommsForm(bool surfaceReported, bool toSurface, bool toVodAzuv, const cControlData &controlData,
                               QWidget *parent)
    : cFormBase(controlData, parent), mQuestions(this)
{
    using namespace LostCommsFormDetail;
    setObjectName(QStringLiteral("LostCommsForm"));
    SetHelpName(QStringLiteral("LostCommsForm"));
    SetHelpTag(QStringLiteral("LostCommsForm"));
    const QRect screen = cQVTScreenScaling::GetScaledGeometry(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    resize(screen.size());
    auto *panel = new cStyledPanel(this);
    panel->setObjectName(QStringLiteral("LostCommsPanel"));
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    panel->setGeometry(screen);

    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    MakeText(panel, tr("Lost Communications"), fonts->mPanelTitleWhiteStyle, TITLE_TOP,
             QStringLiteral("LostCommsTitle"));
    // Flags, texts and mLines share one index, so a new line needs an entry in both arrays and a
    // larger NUMBER_OF_LINES.
    const std::array<bool, NUMBER_OF_LINES> flags{surfaceReported, toSurface, toVodAzuv};
    const std::array<QString, NUMBER_OF_LINES> texts{tr("Surface reports lost communications"),
                                                     tr("Lost communications to Surface"),
                                                     tr("Lost communications to VodAzuv")};
    // Each slot has a fixed height on the page, so a clear flag leaves a gap instead of moving
    // later lines up. With only toVodAzuv set, slot 2 is made at 374 + 2 * 40 = 454 and named
    // LostCommsLine3, while slots 0 and 1 stay null.
    for (int slot = 0; slot < NUMBER_OF_LINES; ++slot)
        if (flags[size_t(slot)])
            mLines[size_t(slot)] = MakeText(panel, texts[size_t(slot)], fonts->mLargeWhiteTextStyle,
                                            FIRST_LINE_TOP + slot * TEXT_HEIGHT,
                                            QStringLiteral("LostCommsLine%1").arg(slot + 1));

    // The two buttons sit either side of the centre at 512. This one runs from 512 - 10 - 150 =
    // 352 to 502 and the other starts at 522, which leaves the gap of 20.
    mPowerDown = MakeButton(panel, "Power Down", MOMENTARY_RED,
                            SCREEN_WIDTH / 2 - BUTTON_GAP / 2 - BUTTON_WIDTH, QStringLiteral("PowerDownButton"));
    mRestart = MakeButton(panel, "Restart", MOMENTARY_GREEN, SCREEN_WIDTH / 2 + BUTTON_GAP / 2,
                          QStringLiteral("RestartButton"));
    connect(mPowerDown, &cSwitchWidget::Pressed, this, &cLostCommsForm::ShutDownPressed);
    connect(mRestart, &cSwitchWidget::Pressed, this, &cLostCommsForm::RestartPressed);
}

// An index outside the range also gives null. It is tested while still signed, before the cast to
// size_t could turn a negative value into a huge one.
cTextDisplay *cLostCommsForm::GetLine(int slot) const
{
    return slot >= 0 && slot < NUMBER_OF_LINES ? mLines[size_t(slot)] : nullptr;
}

void cLostCommsForm::ShutDownPressed()
{
    mQuestions.Ask(cShutDownQuestions::QUESTION_POWER_DOWN);
}

void cLostCommsForm::RestartPressed()
{
    mQuestions.Ask(cShutDownQuestions::QUESTION_RESTART);
}

void cLostCommsForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    const cShutDownQuestions::eQuestion accepted = mQuestions.Answer(source, result);
    if (accepted == cShutDownQuestions::QUESTION_NONE)
        return;
    // Disabled before the request goes out, so a further press cannot raise another question once
    // one has been accepted.
    mPowerDown->setEnabled(false);
    mRestart->setEnabled(false);
    cShutDownQuestions::RequestOfDialog(this, accepted == cShutDownQuestions::QUESTION_POWER_DOWN
                                                  ? &cUserInterfaceDialog::ShutDown
                                                  : &cUserInterfaceDialog::RestartApplication);
}
