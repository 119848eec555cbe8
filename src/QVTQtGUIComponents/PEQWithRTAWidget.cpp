#include "QVTQtGUIComponents/PEQWithRTAWidget.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"
#include "QVTQtGUIComponents/PEQGraphObject.h"

#include <QPainter>

#include <cmath>

namespace PEQWithRTAWidgetDetail
{
// The drawn frequency span, in control words (20 Hz to 20 kHz).
constexpr double FREQUENCY_LOW = 10699.0;
constexpr double FREQUENCY_HIGH = 56622.0;
// The drawn gain span, dB either side of 0.
constexpr double GAIN_SPAN = 18.0;
const QColor BAND_COLOURS[cPEQWithRTAWidget::NUMBER_OF_BANDS] = {
    QColor(192, 70, 255), QColor(50, 190, 190), QColor(50, 100, 190), QColor(250, 60, 60)};

QByteArray ObjectName(const char *kind, const char *what)
{
    return QByteArray(kind) + ' ' + what;
}
} // namespace PEQWithRTAWidgetDetail

cPEQWithRTAWidget::cPEQWithRTAWidget(QWidget *parent, const cControlData &controlData, bool enabled)
    : QWidget(parent), cControlData(controlData)
{
    setEnabled(enabled);
    connect(this, &cPEQWithRTAWidget::GraphValueChanged, this, qOverload<>(&cPEQWithRTAWidget::update),
            Qt::QueuedConnection);
}

cPEQWithRTAWidget::~cPEQWithRTAWidget()
{
    cSyscallPollLocker lock;
    mPEQObject.reset();
    mHPFObject.reset();
    mLPFObject.reset();
}

void cPEQWithRTAWidget::Init(const char *kind, eRTAPEQModes mode)
{
    using namespace PEQWithRTAWidgetDetail;
    if (mInitialised)
    {
        ERR_TRACE("Trying to setup %s on a previously set up cPEQWithRTAWidget!", kind);
        return;
    }
    mInitialised = true;
    mMode = mode;
    const auto changed = [this](UWORD) { emit GraphValueChanged(); };
    {
        cSyscallPollLocker lock;
        mPEQObject = MakeNetObject<cPEQGraphObject>(ObjectName(kind, "PEQ Graph Widget").constData(),
                                                    cPEQGraphObject::PEQ_PARAMETERS, changed);
        mHPFObject = MakeNetObject<cPEQGraphObject>(ObjectName(kind, "HPF Graph Widget").constData(),
                                                    cPEQGraphObject::HPF_PARAMETERS, changed);
        mLPFObject = MakeNetObject<cPEQGraphObject>(ObjectName(kind, "LPF Graph Widget").constData(),
                                                    cPEQGraphObject::LPF_PARAMETERS, changed);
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
    update();
}

void cPEQWithRTAWidget::SetFillSeparateCurves(bool fill)
{
    mFillSeparateCurves = fill;
    update();
}

void cPEQWithRTAWidget::SetRTASource(UBYTE rtaNumber, sChannelStripKey channel)
{
    if (rtaNumber == mRTANumber && channel == mRTAChannel)
        return;
    mRTANumber = rtaNumber;
    mRTAChannel = channel;
    update();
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

void cPEQWithRTAWidget::ExternalSelectPEQBand(UBYTE Band)
{
    if (Band >= NUMBER_OF_BANDS)
    {
        ERR_TRACE("cPEQWithRTAWidget: no PEQ band %d", int(Band));
        return;
    }
    mSelectedBand = Band;
    update();
}

void cPEQWithRTAWidget::ExternalSelectHPFBand()
{
    mSelectedBand = NUMBER_OF_BANDS;
    update();
}

void cPEQWithRTAWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(12, 14, 18));
    painter.setRenderHint(QPainter::Antialiasing);
    // Decade lines at 100 Hz, 1 kHz and 10 kHz, and the 0 dB line.
    painter.setPen(QColor(60, 64, 72));
    for (double hz : {100.0, 1000.0, 10000.0})
    {
        const double word = 4608.0 * std::log2(hz / 4.0);
        const int x = int((word - PEQWithRTAWidgetDetail::FREQUENCY_LOW) /
                          (PEQWithRTAWidgetDetail::FREQUENCY_HIGH - PEQWithRTAWidgetDetail::FREQUENCY_LOW) * width());
        painter.drawLine(x, 0, x, height());
    }
    painter.drawLine(0, height() / 2, width(), height() / 2);
    DrawBands(painter);
    if (mRTANumber != NO_RTA)
    {
        painter.setPen(QColor(255, 200, 0));
        painter.drawText(rect().adjusted(8, 6, -8, -6), Qt::AlignTop | Qt::AlignRight,
                         QStringLiteral("RTA %1").arg(int(mRTANumber) + 1));
    }
}

void cPEQWithRTAWidget::DrawBands(QPainter &painter) const
{
    using namespace PEQWithRTAWidgetDetail;
    if (mPEQObject == nullptr)
        return;
    const bool out = mPEQObject->GetValue(cPEQGraphObject::P_IN_OUT) == 0;
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        const double word = mPEQObject->GetValue(UWORD(cPEQGraphObject::P_FIRST_FREQUENCY + band));
        const double gain = (double(mPEQObject->GetValue(UWORD(cPEQGraphObject::P_FIRST_GAIN + band))) - 0x8000) / 256.0;
        if (word == 0)
            continue;
        const double x = (word - FREQUENCY_LOW) / (FREQUENCY_HIGH - FREQUENCY_LOW) * width();
        const double y = height() / 2.0 - gain / GAIN_SPAN * (height() / 2.0);
        QColor colour = out ? QColor(82, 87, 92) : BAND_COLOURS[band];
        painter.setPen(QPen(colour, mSelectedBand == band ? 3 : 1));
        if (mFillSeparateCurves)
            colour.setAlpha(90);
        else
            colour = Qt::transparent;
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(x, y), 9.0, 9.0);
    }
}
