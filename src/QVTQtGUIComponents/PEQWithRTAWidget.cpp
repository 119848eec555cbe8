#include "QVTQtGUIComponents/PEQWithRTAWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"
#include "QVTQtGUIComponents/HPFBand.h"
#include "QVTQtGUIComponents/HPFWidgetDriver.h"
#include "QVTQtGUIComponents/LPFBand.h"
#include "QVTQtGUIComponents/LPFWidgetDriver.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

namespace PEQWithRTAWidgetDetail
{
constexpr GAIN BAND_GAIN_LIMIT = 0xF00; // 15 dB
constexpr UWORD FREQUENCY_LOW = 10699;  // 20 Hz
constexpr UWORD FREQUENCY_HIGH = 56622; // 20 kHz
const QColor BAND_COLOURS[cPEQWithRTAWidget::NUMBER_OF_BANDS] = {
    QColor(192, 70, 255), QColor(50, 190, 190), QColor(50, 100, 190), QColor(250, 60, 60)};

QByteArray ObjectName(const char *format, const char *kind)
{
    return QString::asprintf(format, kind).toUtf8();
}
} // namespace PEQWithRTAWidgetDetail

const QColor cPEQWithRTAWidget::BACKGROUND(12, 14, 18);
const QColor cPEQWithRTAWidget::GRID(60, 64, 72);

cPEQWithRTAWidget::cPEQWithRTAWidget(QWidget *parent, const cControlData &controlData, bool enabled)
    : cParametricGraphBase(parent), cControlData(controlData)
{
    using namespace PEQWithRTAWidgetDetail;
    // The page's filters and bands exist before Init: the page shows or
    // hides the filter curves as the channel changes.
    mHPFBand = std::make_unique<cHPFBand>(this, true);
    mLPFBand = std::make_unique<cLPFBand>(this, true);
    InitBasedOnNumberOfBands(UBYTE(NUMBER_OF_BANDS));
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        // The page's range links narrow each band once linked.
        mBands[size_t(band)]->SetRange(FREQUENCY_LOW, FREQUENCY_HIGH, -BAND_GAIN_LIMIT, BAND_GAIN_LIMIT);
        mBands[size_t(band)]->SetColour(BAND_COLOURS[band]);
    }
    GetGraph()->SetGainRange(-GAIN_SPAN, GAIN_SPAN);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setEnabled(enabled);
}

cPEQWithRTAWidget::~cPEQWithRTAWidget()
{
    // The drivers call into the curves until they leave the router.
    mPEQObject.reset();
    mHPFObject.reset();
    mLPFObject.reset();
}

void cPEQWithRTAWidget::Init(const char *kind, eRTAPEQModes mode)
{
    using namespace PEQWithRTAWidgetDetail;
    if (IsSetUp())
    {
        ERR_TRACE("Trying to setup %s on a previously set up cPEQWithRTAWidget!", kind);
        return;
    }
    mMode = mode;
    // An FX unit has no preamp: its filter points must not be picked.
    if (mode == RTA_PEQ_MODE_FX_UNIT)
    {
        mHPFBand->SetVisible(false);
        mLPFBand->SetVisible(false);
    }
    InitBasedOnSize();
    mScaleDirty = true;
    CompleteSetUp();
    {
        cSyscallPollLocker lock;
        mPEQObject = MakeNetObject<cParametricWidgetDriver>(
            ObjectName(PEQGraphWidgetProtocol::PEQ_NAME, kind).constData(), UBYTE(NUMBER_OF_BANDS), this);
        mHPFObject =
            MakeNetObject<cHPFWidgetDriver>(ObjectName(PEQGraphWidgetProtocol::HPF_NAME, kind).constData(), this);
        mLPFObject =
            MakeNetObject<cLPFWidgetDriver>(ObjectName(PEQGraphWidgetProtocol::LPF_NAME, kind).constData(), this);
        mPEQObject->ReSend();
        mHPFObject->ReSend();
        mLPFObject->ReSend();
    }
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        if (cUIRTAControlManager *rta = holder->GetUIRTAControlManager())
            connect(rta, &cUIRTAControlManager::RTACurrentChannelSourceUpdated, this,
                    &cPEQWithRTAWidget::UpdateRTASource);
}

void cPEQWithRTAWidget::ChangeChannel(sChannelStripKey key)
{
    mChannel = key;
    UpdateRTASource();
    Redraw();
}

void cPEQWithRTAWidget::SurfacePAFLChanged(UBYTE SurfacePAFL)
{
    mSurfacePAFL = SurfacePAFL;
    Redraw();
}

void cPEQWithRTAWidget::SetRTASource(UBYTE rtaNumber, sChannelStripKey channel)
{
    if (rtaNumber == mRTANumber && channel == mRTAChannel)
        return;
    mRTANumber = rtaNumber;
    mRTAChannel = channel;
    Redraw();
    emit RTASourceChanged(rtaNumber, channel);
}

void cPEQWithRTAWidget::UpdateRTASource()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    const cUIRTAControlManager *rta = holder != nullptr ? holder->GetUIRTAControlManager() : nullptr;
    UBYTE number = NO_RTA;
    if (rta != nullptr && mChannel != UNUSED_CHANNEL_KEY)
        for (UBYTE n = 0; n < cUIRTAControlManager::NUMBER_OF_RTAS && number == NO_RTA; ++n)
            if (rta->GetCurrentChannelSource(n) == mChannel)
                number = n;
    SetRTASource(number, number == NO_RTA ? UNUSED_CHANNEL_KEY : mChannel);
}

void cPEQWithRTAWidget::CreateScale()
{
    mScaleDirty = false;
    mScale = QPixmap(size().expandedTo(QSize(1, 1)));
    mScale.fill(BACKGROUND);
    QPainter painter(&mScale);
    const cPEQGraph *graph = GetGraph();
    // Decade lines at 100 Hz, 1 kHz and 10 kHz, and the 0 dB line.
    painter.setPen(GRID);
    for (float hz : {100.0f, 1000.0f, 10000.0f})
    {
        const int x = int(graph->GetGraphPosFromFreq(FreqToUWORD(hz)));
        painter.drawLine(x, 0, x, height());
    }
    const int zero = int(graph->YOrigin());
    painter.drawLine(0, zero, width(), zero);
}

void cPEQWithRTAWidget::paintEvent(QPaintEvent *)
{
    if (mScaleDirty)
        CreateScale();
    QPainter painter(this);
    painter.drawPixmap(0, 0, mScale);
    if (!IsSetUp())
        return;
    cDrawingUtility::SetHighQuality(painter);
    if (mRTANumber != NO_RTA)
    {
        painter.setPen(QColor(255, 200, 0));
        painter.drawText(rect().adjusted(8, 6, -8, -6), Qt::AlignTop | Qt::AlignRight,
                         QStringLiteral("RTA %1").arg(int(mRTANumber) + 1));
    }
    DrawControlPoints(painter);
}
