/*
 * Keeps a local copy of the analyser settings and paints from it. Init connects each manager
 * signal and reads the matching current value; after that the slots drop foreign or unchanged
 * values, store the rest and ask for a repaint where the current view shows them. Levels do not
 * travel with the signals: paintEvent fetches the latest set, then picks a painter by
 * visualisation mode and by whether the controls are linked. Sonogram pictures stay with their
 * image manager, and the widget holds only pointers to them.
 */
#include "QVTQtGUIComponents/RTAWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/SonogramImageManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/GraphicEQFreqResponseGraph.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QMouseEvent>
#include <QPainter>

// The values run from GRAPH_DB_MAX down to GRAPH_DB_MIN in steps of 10; a change of those limits
// needs a change here too.
const signed char cRTAWidget::SCALE_VALUES[NUMBER_SCALE_VALUES] = {20, 10, 0, -10, -20, -30, -40, -50, -60};
const float cRTAWidget::FREQ_VALUES[NUMBER_FREQ_VALUES] = {50, 100, 200, 500, 1000, 2000, 5000, 10000};
// Six entries double the frequency, as from 20 to 40 or from 1000 to 2000, which makes 61 entries
// for the ten octaves. If NUMBER_OF_BANDS were larger, the compiler would silently fill the rest
// with zeros.
const double cRTAWidget::BAND_FREQUENCIES[NUMBER_OF_BANDS] = {
    20,   22.4, 25,   28,   31.5, 35.5, 40,   45,   50,    56,    63,    71,    80,    90,    100,   112,
    125,  140,  160,  180,  200,  224,  250,  280,  315,   355,   400,   450,   500,   560,   630,   710,
    800,  900,  1000, 1120, 1250, 1400, 1600, 1800, 2000,  2240,  2500,  2800,  3150,  3550,  4000,  4500,
    5000, 5600, 6300, 7100, 8000, 9000, 10000, 11200, 12500, 14000, 16000, 18000, 20000};

// `mode` is final for a fixed widget; otherwise it only lasts until Init reads the manager's mode,
// and stays in force when there is no manager.
cRTAWidget::cRTAWidget(UBYTE rtaNumber, QWidget *parent, const cControlData &controlData, float gradientTop,
                       float gradientHeight, bool fixedMode, eRTAVisualisationMode mode)
    : cSquishableWidget(parent), cControlData(controlData), mRTANumber(rtaNumber), mFixedMode(fixedMode),
      mVisualisationMode(mode), mGraphFreqMinWord(FreqToUWORD(20.0)), mGraphFreqMaxWord(FreqToUWORD(20000.0)),
      mGradientTop(gradientTop), mGradientHeight(gradientHeight)
{
    setObjectName(QStringLiteral("RTAWidget"));
    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    mStyleA = fonts->Style(TEXT_STYLE_A);
    mStyleB = fonts->Style(TEXT_STYLE_B);
    // The holder itself must exist by now. A holder without the control manager is tolerated: the
    // error is traced, both manager pointers stay null and the widget keeps its default settings.
    mControlManager = cUIManagerHolder::Instance()->GetUIRTAControlManager();
    if (mControlManager != nullptr)
        mSonogramImageManager = mControlManager->GetSonogramImageManager();
    else
        ERR_TRACE("cRTAWidget: not wired: UI RTA control manager");
    // Qt no longer clears the widget before a paint, so every paint has to cover its whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Comes last because Init connects to the two managers looked up above.
    Init();
}

cRTAWidget::~cRTAWidget() = default;

void cRTAWidget::Init()
{
    using M = cUIRTAControlManager;
    using W = cRTAWidget;
    M *manager = mControlManager;
    // A fixed widget follows neither the mode nor the linking, so mControlsLinked keeps its
    // initial false and the graphs show a single analyser. The sonogram settings below are
    // followed in either case.
    if (manager != nullptr && !mFixedMode)
    {
        // Connected before the value is read, here and below, so that a change between the two
        // steps still arrives as a signal. If the read already caught it, the slot finds the same
        // value and returns.
        connect(manager, &M::RTAVisualisationModeUpdated, this, &W::RTAVisualisationModeUpdated);
        mVisualisationMode = manager->GetRTAVisualisationMode(mRTANumber);
        connect(manager, &M::RTAControlsLinkedUpdated, this, &W::RTAControlsLinkedUpdated);
        mControlsLinked = manager->GetRTAControlsLinked();
    }
    if (manager != nullptr)
    {
        connect(manager, &M::RTASonogramModeUpdated, this, &W::RTASonogramModeUpdated);
        mSonogramMode = manager->GetRTASonogramMode(mRTANumber);
        connect(manager, &M::RTASonogramDataTypeUpdated, this, &W::RTASonogramDataTypeUpdated);
        mSonogramDataType = manager->GetRTASonogramDataType(mRTANumber);
    }
    CreateBackground();
    if (manager != nullptr)
    {
        connect(manager, &M::RTAMeterDataUpdated, this, &W::RTAMeterDataUpdated);
        connect(manager, &M::RTAShowRMSUpdated, this, &W::RTAShowRMSUpdated);
        connect(manager, &M::RTAShowCurrentPeakUpdated, this, &W::RTAShowCurrentPeakUpdated);
        connect(manager, &M::RTAShowMaxUpdated, this, &W::RTAShowMaxUpdated);
        connect(manager, &M::ShowMaxRTAOnPeakLedUpdated, this, &W::ShowMaxRTAOnPeakLedUpdated);
    }
    if (cSonogramImageManager *images = mSonogramImageManager)
    {
        using S = cSonogramImageManager;
        connect(images, &S::SonogramUpdated, this, &W::SonogramUpdated);
        connect(images, &S::ShortHistoryChanged, this, &W::ShortHistoryChanged);
        connect(images, &S::MediumHistoryChanged, this, &W::MediumHistoryChanged);
        connect(images, &S::LongHistoryChanged, this, &W::LongHistoryChanged);
        connect(images, &S::DifferenceSonogramUpdated, this, &W::DifferenceSonogramUpdated);
        connect(images, &S::DifferenceShortHistoryChanged, this, &W::DifferenceShortHistoryChanged);
        connect(images, &S::DifferenceMediumHistoryChanged, this, &W::DifferenceMediumHistoryChanged);
        connect(images, &S::DifferenceLongHistoryChanged, this, &W::DifferenceLongHistoryChanged);
    }
    if (manager != nullptr)
    {
        mShowRMS = manager->GetRTAShowRMS(mRTANumber);
        mShowCurrentPeak = manager->GetRTAShowCurrentPeak(mRTANumber);
        mShowMax = manager->GetRTAShowMax(mRTANumber);
        mShowMaxRTAOnPeakLed = manager->GetShowMaxRTAOnPeakLed();
        // The lambda drops the signal's value on purpose. The slot's parameter is a bool that
        // defaults to true, so a direct connection would convert the short and a limit of 0 would
        // arrive as false.
        connect(manager, &M::RTASonogramDBRangeMinUpdated, this, [this](short) { RTASonogramDBRangeUpdated(); });
        connect(manager, &M::RTASonogramDBRangeMaxUpdated, this, [this](short) { RTASonogramDBRangeUpdated(); });
        connect(manager, &M::RTASonogramDifferenceDBRangeUpdated, this,
                [this](short) { RTASonogramDifferenceDBRangeUpdated(); });
    }
    const int button = int(41 * cScreenScaling::GetScalingFactor());
    mDragButton = cDrawingUtility::LoadSvgAtSize(QStringLiteral(":/RTA/scaleDragButton.svg"), QSize(button, button));
    if (cSonogramImageManager *images = mSonogramImageManager)
        for (int slot = 0; slot < cSonogramImageManager::NUMBER_OF_SLOTS; ++slot)
        {
            // The table holds two slots per picture kind: 0 and 1 sonogram, 2 and 3 short, 4 and 5
            // medium, 6 and 7 long, so the medium history of slot 1 is entry 5. The kinds run
            // opposite to ePane, where PANE_LONG is 0. The steps of 2 need NUMBER_OF_SLOTS to be
            // no more than 2, or kinds would overwrite each other.
            mSonogramImages[0 + slot] = images->GetSonogramImage(slot);
            mSonogramImages[2 + slot] = images->GetShortHistoryImage(slot);
            mSonogramImages[4 + slot] = images->GetMediumHistoryImage(slot);
            mSonogramImages[6 + slot] = images->GetLongHistoryImage(slot);
        }
    if (cSonogramImageManager *images = mSonogramImageManager)
    {
        // The difference pictures exist once and not per slot, so they take one entry each, 8 to
        // 11. Without an image manager all twelve entries stay null.
        mSonogramImages[8] = images->GetDifferenceSonogramImage();
        mSonogramImages[9] = images->GetDifferenceShortHistoryImage();
        mSonogramImages[10] = images->GetDifferenceMediumHistoryImage();
        mSonogramImages[11] = images->GetDifferenceLongHistoryImage();
    }
}

void cRTAWidget::Repaint() { cDrawingUtility::Update(this); }

void cRTAWidget::SetDrawSize(eDrawSize size)
{
    if (size == mDrawSize)
        return;
    mDrawSize = size;
    CreateBackground();
    Repaint();
}

void cRTAWidget::RTAVisualisationModeUpdated(UBYTE RTANumber, eRTAVisualisationMode Mode)
{
    // The signal reaches the widgets of both analysers, so each one picks out its own number.
    if (RTANumber != mRTANumber || mFixedMode || Mode == mVisualisationMode)
        return;
    mVisualisationMode = Mode;
    Repaint();
}

// Nothing is stored here: paintEvent fetches the levels itself, so a repaint that comes late still
// shows the newest ones.
void cRTAWidget::RTAMeterDataUpdated() { Repaint(); }

void cRTAWidget::RTAControlsLinkedUpdated(bool RTAControlsLinked, UBYTE)
{
    if (mFixedMode || RTAControlsLinked == mControlsLinked)
        return;
    mControlsLinked = RTAControlsLinked;
    if (mVisualisationMode != RTA_VISUALISATION_MODE_SONOGRAM)
        Repaint();
}

namespace RTAWidgetDetail
{
// Stores a display flag of one analyser; true when it changed.
bool StoreFlag(bool &flag, bool value, UBYTE rta, UBYTE own)
{
    // Changes for the other analyser and repeats of the current value both count as no change,
    // which spares the caller a repaint.
    if (rta != own || flag == value)
        return false;
    flag = value;
    return true;
}
} // namespace RTAWidgetDetail

void cRTAWidget::RTAShowRMSUpdated(UBYTE RTANumber, bool ShowRMS)
{
    // StoreFlag has to stand first in the condition. With the mode test in front, a change made
    // while the sonogram shows would be skipped and the graph would later come back with the old
    // flag.
    if (RTAWidgetDetail::StoreFlag(mShowRMS, ShowRMS, RTANumber, mRTANumber) &&
        mVisualisationMode != RTA_VISUALISATION_MODE_SONOGRAM)
        Repaint();
}

void cRTAWidget::RTAShowCurrentPeakUpdated(UBYTE RTANumber, bool CurrentPeak)
{
    if (RTAWidgetDetail::StoreFlag(mShowCurrentPeak, CurrentPeak, RTANumber, mRTANumber) &&
        mVisualisationMode != RTA_VISUALISATION_MODE_SONOGRAM)
        Repaint();
}

void cRTAWidget::RTAShowMaxUpdated(UBYTE RTANumber, bool ShowMax)
{
    if (RTAWidgetDetail::StoreFlag(mShowMax, ShowMax, RTANumber, mRTANumber) &&
        mVisualisationMode != RTA_VISUALISATION_MODE_SONOGRAM)
        Repaint();
}

void cRTAWidget::ShowMaxRTAOnPeakLedUpdated(bool ShowMaxRTAOnPeakLed)
{
    // This setting is shared by the analysers and its signal carries no number, so the widget's
    // own number is passed on both sides to satisfy the comparison.
    if (RTAWidgetDetail::StoreFlag(mShowMaxRTAOnPeakLed, ShowMaxRTAOnPeakLed, mRTANumber, mRTANumber) &&
        mVisualisationMode != RTA_VISUALISATION_MODE_SONOGRAM)
        Repaint();
}

void cRTAWidget::RTASonogramModeUpdated(UBYTE RTANumber, eRTASonogramMode Mode)
{
    if (RTANumber != mRTANumber || Mode == mSonogramMode)
        return;
    mSonogramMode = Mode;
    // The new mode is already stored at this point, since InDifference() answers from it. The
    // image is remade even outside the sonogram view, so it is up to date when that view returns.
    if (mScaleDragEnabled)
        CreateSonogramDragImage();
    if (mVisualisationMode == RTA_VISUALISATION_MODE_SONOGRAM)
        Repaint();
}

void cRTAWidget::RTASonogramDataTypeUpdated(UBYTE RTANumber,
                                            sRTASonogramMeterData::eRTASonogramDataType RTASonogramDataType)
{
    if (RTANumber != mRTANumber || RTASonogramDataType == mSonogramDataType)
        return;
    mSonogramDataType = RTASonogramDataType;
    if (mScaleDragEnabled)
        CreateSonogramDragImage();
    if (mVisualisationMode == RTA_VISUALISATION_MODE_SONOGRAM)
        Repaint();
}

const sRTAProcessedMeterData &cRTAWidget::Data(UBYTE rta) const
{
    // An index past the last analyser falls back to analyser 0 instead of reading beyond the
    // array; the type is unsigned, so one comparison is enough.
    return mMeterData.mRTAData[rta < sRTACombinedMeterData::NUMBER_OF_RTAS ? rta : 0];
}

void cRTAWidget::paintEvent(QPaintEvent *)
{
    // Fetched once per paint and before any drawing, so that the graphs and the captions of one
    // frame show the same set of data. Without a manager the set keeps its constructed contents.
    if (mControlManager != nullptr)
        mControlManager->SetUIMeterDataToLatest(mMeterData);
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    switch (mVisualisationMode)
    {
    case RTA_VISUALISATION_MODE_0:
        if (mControlsLinked)
            PaintDualLineRTA(painter);
        else
            PaintSingleLineRTA(painter);
        break;
    case RTA_VISUALISATION_MODE_1:
        if (mControlsLinked)
            PaintDuaBarRTA(painter);
        else
            PaintSingleBarRTA(painter);
        break;
    case RTA_VISUALISATION_MODE_SONOGRAM:
        PaintSonogram(painter);
        break;
    default:
        // An unknown mode still has to draw something, as Qt does not clear the background; the
        // single line graph stands in.
        ERR_TRACE("Unknown eRTAVisualisationMode: %d", int(mVisualisationMode));
        PaintSingleLineRTA(painter);
        break;
    }
    // Drawn last so that the captions lie on top of the graph or sonogram, and only at the south
    // size.
    if (mDrawSize == DRAW_SIZE_SOUTH)
        PaintSourceCaptions(painter);
}

void cRTAWidget::PaintSourceCaptions(QPainter &painter)
{
    const double s = cScreenScaling::GetScalingFactor();
    const bool dual = mControlsLinked;
    painter.setPen(*mStyleA.mColour);
    // The key array is indexed without a range check, unlike in Data(), so callers may pass only
    // valid analyser numbers: 0, 1 or the widget's own.
    auto caption = [this](UBYTE rta) {
        const sChannelStripKey &key = mMeterData.mChannelStripKey[rta];
        return GetTextForChannel(rta, int(key.mChannelStripType), int(key.mChannelStripNumber));
    };
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    if (mVisualisationMode == RTA_VISUALISATION_MODE_SONOGRAM)
    {
        painter.setFont(mStyleB.mFont->mFont);
        // A clip still set on the painter would cut off captions that lie outside it.
        painter.setClipping(false);
        const int x = int(40 * s);
        // While linked, the upper caption belongs to analyser 0 and the lower one to analyser 1,
        // whichever number this widget has.
        painter.drawText(QRect(x, int(-1 * s), width() - x, int(12 * s)), flags, caption(dual ? 0 : mRTANumber));
        if (dual)
            painter.drawText(QRect(x, int(87 * s), width() - x, int(12 * s)), flags, caption(1));
        return;
    }
    painter.setFont(mStyleA.mFont->mFont);
    const sLayout &layout = dual ? mDual : mSingle;
    // The 4 pixels from the graph's left edge are not scaled. The text box reaches to the widget's
    // right edge, so a long name may run past the graph.
    const int x = layout.mGraph.left() + 4;
    painter.drawText(QRect(x, layout.mGraph.top(), width() - x, int(12 * s)), flags, caption(dual ? 0 : mRTANumber));
    if (dual)
        painter.drawText(QRect(x, layout.mLowerGraph.top(), width() - x, int(12 * s)), flags, caption(1));
}

void cRTAWidget::resizeEvent(QResizeEvent *)
{
    CreateBackground();
    Repaint();
}


// A strip number of 300 gives "RTA1 Source: No Source" for `rta` 0. Without the range test the
// cast to UBYTE would turn it into 44 and name a different strip.
QString cRTAWidget::GetTextForChannel(int rta, int stripType, int stripNumber)
{
    // A number past a strip key's byte names no strip.
    const QString source =
        stripNumber >= 0 && stripNumber <= 0xFF
            ? cGraphicEQFreqResponseGraph::GetChannelText({eChannelStripType(stripType), UBYTE(stripNumber)})
            : QString();
    // Analysers count from 0 in the code and from 1 on the screen. The source goes in last, so a
    // percent sign in a channel name is not taken for a placeholder.
    return QStringLiteral("RTA%1 Source: %2")
        .arg(rta + 1)
        .arg(source.isEmpty() ? QStringLiteral("No Source") : source);
}
