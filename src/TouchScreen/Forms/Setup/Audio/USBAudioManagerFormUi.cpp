/*
 * Builds the USB audio page's widgets in one pass and hands them over as plain member pointers.
 * setupUi works from the outside in: it sizes the form and makes the main panel, then the drive
 * side, the file texts and transport, and last the two patch panels and the meters. Each widget
 * gets its parent when made, so the parent deletes it and its place is counted from the parent's
 * top left corner. No signal is connected here; that is left to the page.
 */
#include "TouchScreen/Forms/Setup/Audio/USBAudioManagerFormUi.h"

#include "Constants/StyleKeys.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ProgressBar.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTSlider.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>

namespace USBAudioManagerFormUiDetail
{
constexpr int WIDTH = 770;
constexpr int HEIGHT = 502;
constexpr unsigned char MAIN_TITLE_HEIGHT = 30;
constexpr char PANEL_STYLE[] = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
constexpr char PATCH_PANEL_STYLE[] = "GREY_BLUE_BACKGROUND_SILVER_BORDER";

struct sTransport
{
    // The button's Qt object name. Rows are matched by position with the pointer array in setupUi,
    // so both must keep one order.
    const char *mName;
    const char *mStyle;
};
// Left to right as they stand under the file texts.
const sTransport TRANSPORT[] = {
    {"mReverseTrackButton", "TRANSPORT_SKIP_BACKWARD_BUTTON"}, {"mStopTrackButton", "TRANSPORT_STOP_BUTTON"},
    {"mPlayPauseButton", "TRANSPORT_PLAY_BUTTON"},           {"mForwardTrackButton", "TRANSPORT_SKIP_FORWARD_BUTTON"},
    {"mRecordButton", "TRANSPORT_RECORD_BUTTON"},
};

// Looks the text up in the page class's translation context, the one its own tr() uses, so both
// share one set of translations.
QString Tr(const char *text)
{
    return QCoreApplication::translate("cUSBAudioManagerForm", text);
}

// Makes a label in the shared label style. The font manager is used without a check, so it must
// exist before setupUi runs.
cTextDisplay *Text(QWidget *parent, const char *name, const QString &text, const QRect &rect,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *made = new cTextDisplay(text, cTouchScreenFontManager::Instance()->mLabelStyle, parent);
    made->setObjectName(QLatin1String(name));
    made->SetAlignment(alignment);
    made->setGeometry(rect);
    return made;
}

cStyledPanel *Panel(QWidget *parent, const char *name, const QString &style, const QRect &rect)
{
    auto *made = new cStyledPanel(parent);
    made->setObjectName(QLatin1String(name));
    made->SetStyle(style);
    made->setGeometry(rect);
    return made;
}

cSwitchWidget *Button(QWidget *parent, const char *name, const QString &style, const QRect &rect)
{
    auto *made = new cSwitchWidget(parent);
    made->setObjectName(QLatin1String(name));
    SetSwitchStyleAndFonts(made, style);
    made->setGeometry(rect);
    return made;
}
} // namespace USBAudioManagerFormUiDetail

// To be called once for an object: a second call would overwrite the pointers and leave the first
// widgets standing in the form.
void Ui_cUSBAudioManagerForm::setupUi(QWidget *form)
{
    using namespace USBAudioManagerFormUiDetail;
    using U = Ui_cUSBAudioManagerForm;
    form->resize(WIDTH, HEIGHT);

    mMainPanel = Panel(form, "mMainPanel", PANEL_STYLE, QRect(0, 0, WIDTH, HEIGHT));
    mMainPanel->SetTitle(QString(), MAIN_TITLE_HEIGHT);

    // The drive: folder lists, Format and its progress.
    mDiskPanel = Panel(mMainPanel, "mDiskPanel", PANEL_STYLE, QRect(8, 36, 372, 458));
    mDiskPanel->SetTitle(Tr("USB Drive"), MAIN_TITLE_HEIGHT);
    mFolderTabWidget = new cTabWidget(mDiskPanel);
    mFolderTabWidget->setObjectName(QStringLiteral("mFolderTabWidget"));
    mFolderTabWidget->setGeometry(8, 36, 356, 340);
    mFolderTabWidget->Init(32, 0, cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle());
    QWidget *pages = mFolderTabWidget->PageParent();
    // The control flags come from this object itself, as a copy of the page's control data. Unlike
    // the other widgets, the lists get no place here.
    mPlayList = new cQVTListboxWidget(int(GetControlFlags()), pages);
    mPlayList->setObjectName(QStringLiteral("mPlayList"));
    mRecList = new cQVTListboxWidget(int(GetControlFlags()), pages);
    mRecList->setObjectName(QStringLiteral("mRecList"));
    // The font styles are asked for once and given to both lists. If the call fails, the array is
    // not used and the lists keep the fonts they were made with.
    cQVTListboxWidget::tListFontStyles styles;
    if (cQVTListboxWidget::GetListFontStyles(styles))
        for (cQVTListboxWidget *list : {mPlayList, mRecList})
            list->SetFontStyles(styles[0], styles[1], styles[2], styles[3]);
    mFormatButton = Button(mDiskPanel, "mFormatButton", MOMENTARY_RED, QRect(8, 410, 100, 36));
    mFormatButton->SetLabelText(Tr("Format"));
    mFormattingLabel = Text(mDiskPanel, "mFormattingLabel", Tr("Formatting..."), QRect(120, 386, 236, 22));
    mFormattingProgressBar = new cProgressBar(mDiskPanel, 1);
    mFormattingProgressBar->setObjectName(QStringLiteral("mFormattingProgressBar"));
    mFormattingProgressBar->setMaximum(100);
    mFormattingProgressBar->setGeometry(120, 414, 180, 24);
    mFormatPercentLabel = Text(mDiskPanel, "mFormatPercentLabel", QString(), QRect(306, 414, 58, 24));

    // The current file and the transport.
    mFileNameText = Text(mMainPanel, "mFileNameText", QString(), QRect(392, 40, 370, 26));
    mTimeElapsedText = Text(mMainPanel, "mTimeElapsedText", QString(), QRect(392, 70, 90, 26));
    mTimeRemainingLabel = Text(mMainPanel, "mTimeRemainingLabel", Tr("Remaining:"), QRect(486, 70, 96, 26));
    mTimeRemainingText = Text(mMainPanel, "mTimeRemainingText", QString(), QRect(586, 70, 90, 26));
    mSampleRateAndBitDepthText =
        Text(mMainPanel, "mSampleRateAndBitDepthText", QString(), QRect(392, 100, 190, 26));
    mPausedLabel = Text(mMainPanel, "mPausedLabel", Tr("Paused"), QRect(586, 100, 80, 26));
    mArmedLabel = Text(mMainPanel, "mArmedLabel", Tr("Armed"), QRect(672, 100, 80, 26));
    mPlaybackModeCombo = new cListSelectionWidget(*this, mMainPanel);
    mPlaybackModeCombo->setObjectName(QStringLiteral("mPlaybackModeCombo"));
    mPlaybackModeCombo->setGeometry(392, 134, 190, 34);
    mSeekSlider = new cQVTSlider(mMainPanel);
    mSeekSlider->setObjectName(QStringLiteral("mSeekSlider"));
    mSeekSlider->setOrientation(Qt::Horizontal);
    // One step is a hundredth of the file, so in a track of 180 seconds a step is 1.8 seconds.
    mSeekSlider->setRange(0, 100);
    mSeekSlider->setGeometry(592, 136, 162, 30);
    // The members to fill, in the order of TRANSPORT. The loop runs over TRANSPORT's length, so a
    // row added there needs its pointer here too, or the loop would write past the end of this
    // array.
    cSwitchWidget **transport[] = {&mReverseTrackButton, &mStopTrackButton, &mPlayPauseButton, &mForwardTrackButton,
                                   &mRecordButton};
    for (int at = 0; at < int(std::size(TRANSPORT)); ++at)
    {
        auto *button = new cSwitchWidget(mMainPanel);
        button->setObjectName(QLatin1String(TRANSPORT[at].mName));
        button->SetStyle(QLatin1String(TRANSPORT[at].mStyle));
        // The page alone lights them.
        button->SetMouseControlSuspended(true);
        // Buttons 62 wide stand 72 apart, which leaves 10 between them: the first is at x 392, the
        // fifth at 392 + 4 * 72 = 680, ending at 742.
        button->setGeometry(392 + at * 72, 178, 62, 46);
        *transport[at] = button;
    }

    // What USB playback feeds, and what feeds the recording.
    const auto patchPanel = [&](const char *name, const char *left, const char *right, const char *assign, int x,
                                cTextDisplay *&leftLabel, cTextDisplay *&rightLabel, cSwitchWidget *&button)
    {
        cStyledPanel *panel = Panel(mMainPanel, name, PATCH_PANEL_STYLE, QRect(x, 236, 140, 152));
        // The captions take the x and width of the strips below them and end at 22 + 24 = 46,
        // where the strips begin (STRIP_Y).
        leftLabel = Text(panel, left, QStringLiteral("L"), QRect(U::STRIP_LEFT_X, 22, U::STRIP_WIDTH, 24),
                         Qt::AlignCenter);
        rightLabel = Text(panel, right, QStringLiteral("R"), QRect(U::STRIP_RIGHT_X, 22, U::STRIP_WIDTH, 24),
                          Qt::AlignCenter);
        // Spans both strips: from x 5 to 5 + 129 = 134, which is the right edge of the right strip
        // at 72 + 62.
        button = Button(panel, assign, MOMENTARY_DEFAULT, QRect(U::STRIP_LEFT_X, 110, 129, 32));
        button->SetLabelText(Tr("Assign"));
        return panel;
    };
    mPlaybackDestinationPanel = patchPanel("mPlaybackDestinationPanel", "mPlaybackLabelLeft", "mPlaybackLabelRight",
                                           "mPlaybackSocketAssignButton", 392, mPlaybackLabelLeft,
                                           mPlaybackLabelRight, mPlaybackSocketAssignButton);
    mRecordSourcePanel = patchPanel("mRecordSourcePanel", "mRecordLabelLeft", "mRecordLabelRight",
                                    "mRecordSocketAssignButton", 542, mRecordLabelLeft, mRecordLabelRight,
                                    mRecordSocketAssignButton);
    // The meters are children of the main panel, beside the Rec panel and level with its bottom
    // edge at y 388. They are only placed here; SetupRecordSourcePanel gives them their range,
    // driver and object name.
    mRecordSourceLeftMeter = new cMeterWidget(mMainPanel);
    mRecordSourceLeftMeter->setGeometry(700, 250, 18, 138);
    mRecordSourceRightMeter = new cMeterWidget(mMainPanel);
    mRecordSourceRightMeter->setGeometry(728, 250, 18, 138);
}
