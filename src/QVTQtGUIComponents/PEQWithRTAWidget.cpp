/*
 * Draws a parametric EQ graph with an optional analyser underlay and binds it to net objects that
 * carry its band and filter values. Construction prepares the look and the default bands, while
 * Init picks the curves for the mode, then creates the drivers and requests the surface's PAFL
 * link, so it has to run before curves are painted. Slots and setters here store new state and ask
 * for a redraw. Painting then lays a cached background pixmap down first, rebuilt when marked
 * dirty, and puts the analyser, curves, control points and captions over it.
 */
#include "QVTQtGUIComponents/PEQWithRTAWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "Constants/Colours.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"
#include "QVTQtGUIComponents/EQGraphGrid.h"
#include "QVTQtGUIComponents/FillStyle.h"
#include "QVTQtGUIComponents/HPFBand.h"
#include "QVTQtGUIComponents/HPFWidgetDriver.h"
#include "QVTQtGUIComponents/LPFBand.h"
#include "QVTQtGUIComponents/LPFWidgetDriver.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace PEQWithRTAWidgetDetail
{

// A screen's graph registers its objects under the screen's prefix, so the
// same page shown on two screens makes two sets; a graph made for no screen
// (the default control data's type) keeps the plain names, which would
// otherwise start with a blank after an error trace.
QByteArray ObjectName(const char *format, const char *kind, int type)
{
    const QByteArray plain = QString::asprintf(format, kind).toUtf8();
    if (type == cPEQWithRTAWidget::UNPREFIXED_TOUCHSCREEN_TYPE)
        return plain;
    // The byte array holds its own copy of the prefixed name, so the result does not depend on how
    // long the object returned by ApplyPrefix lives.
    return QByteArray(cControlData::ApplyPrefix(type, plain.constData()).mName);
}
} // namespace PEQWithRTAWidgetDetail

const QColor cPEQWithRTAWidget::BACKGROUND(11, 11, 11);
const QColor cPEQWithRTAWidget::GRID(90, 90, 90);
const QColor cPEQWithRTAWidget::PEQ_PLUS_GRID(40, 40, 40);
const int cPEQWithRTAWidget::SCALE_VALUES[NUMBER_SCALE_VALUES] = {12, 6, 0, -6, -12};
const float cPEQWithRTAWidget::FREQ_VALUES[NUMBER_FREQ_VALUES] = {50, 100, 200, 500, 1000, 2000, 5000, 10000};

cPEQWithRTAWidget::cPEQWithRTAWidget(QWidget *parent, const cControlData &controlData, bool peqPlus)
    : cParametricGraphBase(parent), cControlData(controlData), mPEQPlus(peqPlus),
      mSurfacePAFL(cSurfaceDiscovery::PAFLNumber()) // until the bank switcher's link answers
{
    using namespace PEQWithRTAWidgetDetail;
    SetUpFourBands();
    // The range is symmetric, -20 to +20 dB, so 0 dB lies midway between its limits.
    GetGraph()->SetGainRange(-GAIN_SPAN, GAIN_SPAN);
    // One pen for every frequency line, the five gains labelled.
    mScaleGrid.mBorderWidth = std::max(1.0, double(cScreenScaling::GetScalingFactor()));
    mScaleGrid.mGrid = mPEQPlus ? PEQ_PLUS_GRID : GRID;
    mScaleGrid.mDimGrid = mScaleGrid.mGrid;
    // The grid refers to the static tables, with their lengths passed separately; a change to a
    // table's size has to reach its count constant too.
    mScaleGrid.mGains = SCALE_VALUES;
    mScaleGrid.mGainCount = NUMBER_SCALE_VALUES;
    mScaleGrid.mFrequencies = FREQ_VALUES;
    mScaleGrid.mFrequencyCount = NUMBER_FREQ_VALUES;
    mScaleGrid.UseProjectScaleStyle();
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Qt does not clear the widget before an opaque paint event, so paintEvent has to cover the
    // whole surface itself; drawing the scale pixmap first does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // A single-shot timer fires once per start, so every further step of the fade needs a new
    // start.
    mRTAScaleTimer.setSingleShot(true);
    connect(&mRTAScaleTimer, &QTimer::timeout, this, &cPEQWithRTAWidget::StepRTAScale);
}

cPEQWithRTAWidget::~cPEQWithRTAWidget()
{
    // The drivers call into the curves until they leave the router.
    mPEQObject.reset();
    mHPFObject.reset();
    mLPFObject.reset();
    // The PAFL driver is a plain unique_ptr and not a net object pointer, so its deletion has to
    // be guarded here. The lock is held until the end of the destructor body.
    cSyscallPollLocker lock;
    mPAFLObject.reset();
}

void cPEQWithRTAWidget::Init(const char *kind, eRTAPEQModes mode, bool initRTA)
{
    using namespace PEQWithRTAWidgetDetail;
    // The check comes before any state changes, because a second pass would replace bands and
    // filter curves that the existing drivers still call into.
    if (IsSetUp())
    {
        ERR_TRACE("Trying to setup %s on a previously set up cPEQWithRTAWidget!", kind);
        return;
    }
    mMode = mode;
    // Only a channel has a preamp: an FX unit and the twelve-band EQ have no
    // filter curves at all.
    if (mode != RTA_PEQ_MODE_FX_UNIT && mode != RTA_PEQ_MODE_TWELVE_BANDS)
    {
        mHPFBand = std::make_unique<cHPFBand>(this, true);
        mLPFBand = std::make_unique<cLPFBand>(this, true);
    }
    // The band layout has to be final before MakePEQObject runs below, since the driver is given
    // the number of bands when it is created.
    if (mode == RTA_PEQ_MODE_TWELVE_BANDS)
        SetUpTwelveBands();
    InitBasedOnSize();
    mScaleDirty = true;
    CompleteSetUp();
    const int type = GetTouchScreenType();
    {
        // The lock covers creating the drivers, the resends and the link request as one step, and
        // is released at the end of this block, before the signal is connected and the analyser is
        // set up.
        cSyscallPollLocker lock;
        // The widget takes each of its drivers' names in turn.
        const QByteArray peqName = ObjectName(PEQGraphWidgetProtocol::PEQ_NAME, kind, type);
        // MakePEQObject is virtual, so it is called from here and not from the constructor, where
        // a derived class's override would not yet be reached.
        mPEQObject = MakePEQObject(peqName.constData());
        // Later names replace this one: with both filters the widget ends up with the LPF name,
        // while an FX unit or twelve-band graph keeps the PEQ name.
        QWidget::setObjectName(QString::fromUtf8(peqName));
        // Only the filter curves there are have drivers.
        if (mHPFBand != nullptr)
        {
            const QByteArray hpfName = ObjectName(PEQGraphWidgetProtocol::HPF_NAME, kind, type);
            mHPFObject = MakeNetObject<cHPFWidgetDriver>(hpfName.constData(), this);
            QWidget::setObjectName(QString::fromUtf8(hpfName));
        }
        if (mLPFBand != nullptr)
        {
            const QByteArray lpfName = ObjectName(PEQGraphWidgetProtocol::LPF_NAME, kind, type);
            mLPFObject = MakeNetObject<cLPFWidgetDriver>(lpfName.constData(), this);
            QWidget::setObjectName(QString::fromUtf8(lpfName));
        }
        // The temporary name lives until the end of this full statement, so the pointer from
        // constData stays valid throughout the driver's construction.
        mPAFLObject = std::make_unique<cSwitchWidgetDriver>(
            ObjectName(PEQGraphWidgetProtocol::PAFL_NUMBER_NAME, kind, type).constData(), nullptr, nullptr);
        // Resends wait until the drivers have all been made, so the values that come back find the
        // complete set of curves.
        mPEQObject->ReSend();
        if (mHPFObject != nullptr)
            mHPFObject->ReSend();
        if (mLPFObject != nullptr)
            mLPFObject->ReSend();
        // The surface's PAFL number decides which analyser a PAFL source
        // shows; it is kept in step both ways.
        const std::string banks = cSurfaceDiscovery::NamePrefix() + BankSwitcherProtocol::OBJECT_NAME;
        // Optional: a graph shown without a surface must not hold up the
        // links queued after it.
        RequestOptionalParameterLink(banks, BankSwitcherProtocol::PARAM_PAFL_NUMBER,
                                     mPAFLObject->GetAudioObject()->GetName(), cSwitchObject::M_SWITCH_VALUE, 1, true);
    }
    // The queued connection runs the slot from this widget's event loop, so a press signalled on
    // another thread changes mSurfacePAFL and redraws on the GUI thread.
    connect(mPAFLObject.get(), &cSwitchWidgetDriver::Pressed, this, &cPEQWithRTAWidget::SurfacePAFLChanged,
            Qt::QueuedConnection);
    if (initRTA)
        InitRTA();
    else
        SetRTADBRange();
}

tNetObjectPtr<cParametricWidgetDriver> cPEQWithRTAWidget::MakePEQObject(const char *name)
{
    return MakeNetObject<cParametricWidgetDriver>(name, UBYTE(mBands.size()), this);
}

void cPEQWithRTAWidget::ChangeChannel(sChannelStripKey key)
{
    // The analyser it shows follows at the next paint.
    mChannel = key;
    Redraw();
}

void cPEQWithRTAWidget::SurfacePAFLChanged(UBYTE SurfacePAFL)
{
    mSurfacePAFL = SurfacePAFL;
    Redraw();
}

void cPEQWithRTAWidget::SetRTASource(UBYTE rtaNumber, sChannelStripKey channel)
{
    // A change of either value counts as a new source; an identical report causes neither a redraw
    // nor a signal.
    if (rtaNumber == mRTANumber && channel == mRTAChannel)
        return;
    // Both members are stored before the signal goes out, so a directly connected slot that calls
    // GetRTANumber or GetRTAChannel reads the new source.
    mRTANumber = rtaNumber;
    mRTAChannel = channel;
    Redraw();
    emit RTASourceChanged(rtaNumber, channel);
}

void cPEQWithRTAWidget::CreateScale()
{
    mScaleDirty = false;
    // The size is raised to at least 1 by 1, because a pixmap with a zero side is null and cannot
    // be painted on.
    mScale = QPixmap(size().expandedTo(QSize(1, 1)));
    mScale.fill(BACKGROUND);
    QPainter painter(&mScale);
    // A silver border around the graph area, which holds the grid.
    static const sFillStyle border(false, QColor(167, 169, 172), QColor(230, 230, 230), QColor(167, 169, 172));
    // The brush fills the whole rectangle and the background then covers the inside, which leaves
    // a ring as wide as the border. With a width of 1, a 400 by 300 widget keeps a 398 by 298
    // graph area.
    painter.fillRect(rect(), border.CreateBrush(QRectF(rect())));
    const QRectF area = GraphArea();
    painter.fillRect(area, BACKGROUND);
    painter.setClipRect(area);
    // Works on a copy, so the current width and height never enter mScaleGrid, which holds just
    // the size-independent style.
    sEQGraphGrid grid = mScaleGrid;
    grid.mWidth = width();
    grid.mHeight = height();
    grid.Paint(painter, *GetGraph());
}

QRectF cPEQWithRTAWidget::GraphArea() const
{
    const double inset = mScaleGrid.mBorderWidth;
    return QRectF(rect()).adjusted(inset, inset, -inset, -inset);
}

void cPEQWithRTAWidget::paintEvent(QPaintEvent *)
{
    if (mScaleDirty)
        CreateScale();
    QPainter painter(this);
    painter.drawPixmap(0, 0, mScale);
    // Before Init the widget shows the bare scale and nothing else.
    if (!IsSetUp())
        return;
    cDrawingUtility::SetHighQuality(painter);
    // The curves are brought up to date before PaintCurves reads their positions and responses.
    RecalculateCurves();
    if (mShowRTA && mRTAManager != nullptr)
    {
        // Meter data is fetched at paint time, so a repaint shows the latest levels however many
        // updates came in between.
        mRTAManager->SetUIMeterDataToLatest(mRTAData);
        PaintRTA(painter);
    }
    // The clip applies to the curves alone; restoring the painter lets control points and captions
    // reach over the border.
    painter.save();
    painter.setClipRect(GraphArea());
    PaintCurves(painter);
    painter.restore();
    if (!mAdjustingRTAScale)
        DrawControlPoints(painter);
    if (mShowRTA)
        PaintRTACaption(painter);
    if (mAdjustingRTAScale)
        PaintRTAStrip(painter);
    PaintRTAScale(painter);
}

void cPEQWithRTAWidget::PaintCurves(QPainter &painter)
{
    using namespace PEQWithRTAWidgetDetail;
    const cPEQGraph *graph = GetGraph();
    const double zero = graph->YOrigin() + 0.5;
    // Turns one row per pixel column into a shape closed along the 0 dB line, so a boost fills the
    // area above that line and a cut the area below it. Without rows the shape is flat and fills
    // nothing.
    const auto path = [&](const QVector<float> &rows) {
        QPainterPath result;
        result.moveTo(0.0, zero);
        for (int i = 0; i < rows.size(); ++i)
            result.lineTo(i, rows[i]);
        result.lineTo(width(), zero);
        result.closeSubpath();
        return result;
    };
    const QColor overview(255, 255, 120);
    const QColor bypassed(82, 87, 92);
    // With band pass on, the separate filter and band shapes are left out and just the summed
    // curve below is drawn.
    if (!mBandPass)
    {
        // Bypassed filters first, so that the active ones lie on top.
        for (bool pass : {true, false})
            for (cPFBand *filter : {static_cast<cPFBand *>(mHPFBand.get()), static_cast<cPFBand *>(mLPFBand.get())})
                if (filter != nullptr && filter->IsVisible() && filter->IsBypassed() == pass)
                {
                    // A bypassed filter is grey at alpha 150; an active one has alpha 100 and
                    // takes its own colour when curves are filled separately, else the shared
                    // yellow.
                    QColor colour = pass ? bypassed : mFillSeparateCurves ? filter->GetColour() : overview;
                    colour.setAlpha(pass ? 150 : 100);
                    painter.fillPath(path(filter->GetPositions()), colour);
                }
        if (mFillSeparateCurves)
            for (const std::unique_ptr<cPEQBand> &band : mBands)
            {
                QColor colour = band->GetColour();
                colour.setAlpha(100);
                // Bypassing the whole graph greys the bands in the same way as bypassing them one
                // by one.
                painter.fillPath(path(band->GetPositions()), mBypass || band->GetBandBypass() != 0
                                                                 ? GRAPH_FILL_COLOUR
                                                                 : colour);
            }
    }
    // The sum of the active bands, column by column: with band pass on
    // always, else only over more than one band.
    if (mBands.empty() || (!mBandPass && mBands.size() < 2))
        return;
    const int columns = graph->GetWidth();
    QVector<float> rows(columns, float(zero));
    for (int i = 0; i < columns; ++i)
    {
        // Gains in dB add up, so bands in series are summed. A bypassed band, or one whose
        // response is shorter than the graph, adds nothing at this column; the high-pass and
        // low-pass filters are not part of the sum.
        double sum = 0.0;
        for (const std::unique_ptr<cPEQBand> &band : mBands)
            if (band->GetBandBypass() == 0 && i < band->GetResponse().size())
                sum += band->GetResponse()[i];
        // Rows grow downwards, so the gain is measured from the top. With a top of 20 dB and 10
        // pixels per dB, a sum of +6 gives row 140.5 and 0 gives 200.5. Sums beyond the range land
        // outside the graph and are cut by the caller's clip.
        rows[i] = float((graph->GetGainTop() - sum) * graph->GetPixelsPerDB() + 0.5);
    }
    // A graph-wide bypass changes the colour but not the shape: the sum still shows what the bands
    // would do.
    QColor pen = mBypass ? bypassed : overview;
    if (!mBypass)
        pen.setAlpha(180);
    const QPainterPath sum = path(rows);
    // When the bands already have their own fills, the sum is left as an outline so that it does
    // not cover them.
    if (mBandPass || !mFillSeparateCurves)
        painter.fillPath(sum, mBypass ? QColor(200, 200, 200, 80) : QColor(255, 255, 120, 100));
    // The path is closed, so the stroke also draws the 0 dB line across the full width.
    painter.strokePath(sum, QPen(pen, 2));
}
