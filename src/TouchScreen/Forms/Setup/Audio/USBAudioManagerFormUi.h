// The widget set of the USB audio page, laid out for the 770 x 502 page
// before scaling: the main panel whose title is the drive's status, the
// "USB Drive" panel with the two folder lists, Format and the formatting
// progress, the file texts, the playback mode selector, the seek slider and
// the transport,
// and the Play and Rec patch panels with the two record meters. Built on a
// copy of the page's control data. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"

class QWidget;
class cListSelectionWidget;
class cMeterWidget;
class cProgressBar;
class cQVTSlider;
class cQVTListboxWidget;
class cStyledPanel;
class cSwitchWidget;
class cTabWidget;
class cTextDisplay;

class Ui_cUSBAudioManagerForm : public cControlData
{
public:
    // Where the strips of the patch panels sit inside their panel, before
    // scaling: left at x 5, right at x 72.
    static constexpr int STRIP_LEFT_X = 5;
    static constexpr int STRIP_RIGHT_X = 72;
    static constexpr int STRIP_Y = 46;
    static constexpr int STRIP_WIDTH = 62;
    static constexpr int STRIP_HEIGHT = 54;

    explicit Ui_cUSBAudioManagerForm(const cControlData &data) : cControlData(data) {}

    // Sizes the form 770 x 502 and builds the widgets at their unscaled
    // places, with their object names, captions and styles; the lists go
    // into the tab widget's page parent.
    void setupUi(QWidget *form);

    cStyledPanel *mMainPanel = nullptr;
    cStyledPanel *mDiskPanel = nullptr;
    cTabWidget *mFolderTabWidget = nullptr;
    cQVTListboxWidget *mPlayList = nullptr;
    cQVTListboxWidget *mRecList = nullptr;
    cSwitchWidget *mFormatButton = nullptr;
    cTextDisplay *mFormattingLabel = nullptr;
    cTextDisplay *mFormatPercentLabel = nullptr;
    cProgressBar *mFormattingProgressBar = nullptr;

    cTextDisplay *mFileNameText = nullptr;
    cTextDisplay *mTimeElapsedText = nullptr;
    cTextDisplay *mTimeRemainingLabel = nullptr;
    cTextDisplay *mTimeRemainingText = nullptr;
    cTextDisplay *mSampleRateAndBitDepthText = nullptr;
    cListSelectionWidget *mPlaybackModeCombo = nullptr;
    // The playback position in hundredths of the file, 0 to 100.
    cQVTSlider *mSeekSlider = nullptr;
    cSwitchWidget *mReverseTrackButton = nullptr;
    cSwitchWidget *mStopTrackButton = nullptr;
    cSwitchWidget *mPlayPauseButton = nullptr;
    cSwitchWidget *mForwardTrackButton = nullptr;
    cSwitchWidget *mRecordButton = nullptr;
    cTextDisplay *mPausedLabel = nullptr;
    cTextDisplay *mArmedLabel = nullptr;

    cStyledPanel *mPlaybackDestinationPanel = nullptr;
    cTextDisplay *mPlaybackLabelLeft = nullptr;
    cTextDisplay *mPlaybackLabelRight = nullptr;
    cSwitchWidget *mPlaybackSocketAssignButton = nullptr;
    cStyledPanel *mRecordSourcePanel = nullptr;
    cTextDisplay *mRecordLabelLeft = nullptr;
    cTextDisplay *mRecordLabelRight = nullptr;
    cSwitchWidget *mRecordSocketAssignButton = nullptr;
    cMeterWidget *mRecordSourceLeftMeter = nullptr;
    cMeterWidget *mRecordSourceRightMeter = nullptr;
};

namespace Ui
{
class cUSBAudioManagerForm : public Ui_cUSBAudioManagerForm
{
public:
    using Ui_cUSBAudioManagerForm::Ui_cUSBAudioManagerForm;
};
} // namespace Ui
