#include "QVTQtGUIComponents/PEQWithRTAWidget.h"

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
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"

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

QByteArray ObjectName(const char *format, const char *kind)
{
    return QString::asprintf(format, kind).toUtf8();
}
} // namespace PEQWithRTAWidgetDetail

cPEQWithRTAWidget::cPEQWithRTAWidget(QWidget *parent, const cControlData &controlData, bool enabled)
    : QWidget(parent), cControlData(controlData), mHPFBand(std::make_unique<cHPFBand>(nullptr, true)),
      mLPFBand(std::make_unique<cLPFBand>(nullptr, true))
{
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        mBands.push_back(std::make_unique<cPEQBand>(nullptr));
    setEnabled(enabled);
    connect(this, &cPEQWithRTAWidget::GraphValueChanged, this, qOverload<>(&cPEQWithRTAWidget::update),
            Qt::QueuedConnection);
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
    if (mInitialised)
    {
        ERR_TRACE("Trying to setup %s on a previously set up cPEQWithRTAWidget!", kind);
        return;
    }
    mInitialised = true;
    mMode = mode;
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
    // The page links the channel's in/out switch here: 0 is out.
    const bool out = !mBypass;
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        const double word = mBands[size_t(band)]->GetFreq();
        const double gain = mBands[size_t(band)]->GetGain() / 256.0;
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

cPFBand *cPEQWithRTAWidget::GetPreampHPFBand()
{
    return mHPFBand.get();
}

cPFBand *cPEQWithRTAWidget::GetPreampLPFBand()
{
    return mLPFBand.get();
}

cPEQBand *cPEQWithRTAWidget::Band(UBYTE band) const
{
    if (band >= mBands.size())
    {
        ERR_TRACE("Band out of range!");
        return nullptr;
    }
    return mBands[band].get();
}

// The setters run on the dispatch thread: each stores under the curve's lock
// and asks the GUI thread for a repaint.
void cPEQWithRTAWidget::SetGain(UBYTE band, SWORD gain)
{
    if (cPEQBand *curve = Band(band))
        curve->SetGain(gain);
    emit GraphValueChanged();
}

SWORD cPEQWithRTAWidget::GetGraphGain(UBYTE band)
{
    const cPEQBand *curve = Band(band);
    return curve != nullptr ? curve->GetGain() : SWORD(0);
}

void cPEQWithRTAWidget::SetFreq(UBYTE band, UWORD freq)
{
    if (cPEQBand *curve = Band(band))
        curve->SetFreq(freq);
    emit GraphValueChanged();
}

UWORD cPEQWithRTAWidget::GetGraphFreq(UBYTE band)
{
    const cPEQBand *curve = Band(band);
    return curve != nullptr ? curve->GetFreq() : UWORD(0);
}

void cPEQWithRTAWidget::SetWidthIndex(UBYTE band, UWORD width)
{
    if (cPEQBand *curve = Band(band))
        curve->SetWidth(width);
    emit GraphValueChanged();
}

UWORD cPEQWithRTAWidget::GetWidthIndex(UBYTE band)
{
    const cPEQBand *curve = Band(band);
    return curve != nullptr ? curve->GetWidth() : UWORD(0);
}

void cPEQWithRTAWidget::SetFreqRange(UBYTE band, UWORD minimum, UWORD maximum)
{
    if (cPEQBand *curve = Band(band))
        curve->SetFreqRange(minimum, maximum);
    emit GraphValueChanged();
}

UWORD cPEQWithRTAWidget::GetFreqRangeMin(UBYTE band)
{
    const cPEQBand *curve = Band(band);
    return curve != nullptr ? curve->GetFreqRangeMin() : UWORD(0);
}

UWORD cPEQWithRTAWidget::GetFreqRangeMax(UBYTE band)
{
    const cPEQBand *curve = Band(band);
    return curve != nullptr ? curve->GetFreqRangeMax() : UWORD(0);
}

void cPEQWithRTAWidget::SetEQType(UBYTE band, UBYTE type)
{
    if (cPEQBand *curve = Band(band))
        curve->SetEQType(type);
    emit GraphValueChanged();
}

UBYTE cPEQWithRTAWidget::GetEQType(UBYTE band)
{
    const cPEQBand *curve = Band(band);
    return curve != nullptr ? curve->GetEQType() : UBYTE(0);
}

void cPEQWithRTAWidget::SetBandBypass(UBYTE band, UBYTE bypass)
{
    if (cPEQBand *curve = Band(band))
        curve->SetBandBypass(bypass);
    emit GraphValueChanged();
}

UBYTE cPEQWithRTAWidget::GetBandBypass(UBYTE band)
{
    const cPEQBand *curve = Band(band);
    return curve != nullptr ? curve->GetBandBypass() : UBYTE(0);
}

void cPEQWithRTAWidget::SetBypass(bool bypass)
{
    mBypass = bypass;
    emit GraphValueChanged();
}

void cPEQWithRTAWidget::SetBandPass(bool bandPass)
{
    mBandPass = bandPass;
    for (const std::unique_ptr<cPEQBand> &curve : mBands)
        curve->SetBandPass(bandPass);
    emit GraphValueChanged();
}

void cPEQWithRTAWidget::SetBandPassFreq(UWORD freq)
{
    mBandPassFreq = freq;
    for (const std::unique_ptr<cPEQBand> &curve : mBands)
        curve->SetBandPassFreq(freq);
    emit GraphValueChanged();
}

UWORD cPEQWithRTAWidget::GetBandPassFreq()
{
    return mBandPassFreq;
}

UWORD cPEQWithRTAWidget::GetHPFGraphFreq()
{
    return mHPFBand->GetFreq();
}

eHighPassType cPEQWithRTAWidget::GetHPFType()
{
    return mHPFBand->GetHPFType();
}

void cPEQWithRTAWidget::SetHPFFreq(UWORD freq)
{
    mHPFBand->SetFreq(freq);
    emit GraphValueChanged();
}

void cPEQWithRTAWidget::SetHPFType(eHighPassType type)
{
    mHPFBand->SetHPFType(type);
    emit GraphValueChanged();
}

void cPEQWithRTAWidget::SetHPFBypass(UBYTE bypass)
{
    mHPFBand->SetBypass(bypass != 0);
    emit GraphValueChanged();
}

UWORD cPEQWithRTAWidget::GetLPFGraphFreq()
{
    return mLPFBand->GetFreq();
}

void cPEQWithRTAWidget::SetLPFFreq(UWORD freq)
{
    mLPFBand->SetFreq(freq);
    emit GraphValueChanged();
}

void cPEQWithRTAWidget::SetLPFBypass(UBYTE bypass)
{
    mLPFBand->SetBypass(bypass != 0);
    emit GraphValueChanged();
}
