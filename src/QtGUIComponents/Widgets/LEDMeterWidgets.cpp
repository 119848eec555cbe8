#include "QtGUIComponents/Widgets/LEDMeterWidgets.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

#include <algorithm>

sMultiLEDImages::sMultiLEDImages(unsigned char count)
    : mImages(std::max<int>(count, 1)), mThresholds(std::max<int>(count, 1), 0),
      mTransitions(static_cast<unsigned char>(std::max<int>(count, 1) - 1))
{
}

void sMultiLEDImages::AddTransition(const QImage &image, short level, unsigned char index)
{
    if (index >= mImages.size())
    {
        ERR_TRACE("LED image index out of range %d", index);
        return;
    }
    mImages[index] = QPixmap::fromImage(image);
    mThresholds[index] = level;
}

unsigned char sMultiLEDImages::GetLEDImageIndex(short level) const
{
    if (mTransitions == 0 || level < mThresholds[1])
        return 0;
    unsigned char index = 1;
    while (index + 1 <= mTransitions && level >= mThresholds[index + 1])
        ++index;
    return index;
}

sPulsingLEDImages::sPulsingLEDImages(const QImage &off, const QImage &on, unsigned short frames)
{
    if (frames == 0)
    {
        ERR_TRACE("A pulsing LED needs at least one frame");
        return;
    }
    mFrames.resize(frames);
    const QImage base = off.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    mFrames[0] = QPixmap::fromImage(base);
    const auto over = [&](unsigned char alpha) {
        QImage frame = base;
        QImage top = on.convertToFormat(QImage::Format_ARGB32);
        cDrawingUtility::ApplyAlpha(top, alpha);
        QPainter painter(&frame);
        painter.drawImage(QRect(QPoint(0, 0), frame.size()), top);
        painter.end();
        return QPixmap::fromImage(frame);
    };
    for (int i = 1; i + 1 < frames; ++i)
    {
        const double ratio = double(i) / double(frames);
        mFrames[i] = over(static_cast<unsigned char>(std::clamp(int(ratio * ratio * 255.0), 0, 255)));
    }
    if (frames > 1)
        mFrames[frames - 1] = over(255);
}

cMultiLEDWidget::cMultiLEDWidget(QWidget *parent) : cMeterWidgetBase(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

cMultiLEDWidget::~cMultiLEDWidget()
{
    SignalDeletion();
}

void cMultiLEDWidget::SetConnected(bool connected)
{
    mDisconnected = !connected;
    cDrawingUtility::Update(this);
}

void cMultiLEDWidget::Init(const sMultiLEDImages *images, bool fixSize)
{
    mImages = images;
    mSetUp = images != nullptr;
    mIndex = 0;
    if (images != nullptr)
    {
        mLevel = images->mThresholds[0];
        if (fixSize)
        {
            setFixedSize(images->mImages[0].size());
            setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
    }
    cDrawingUtility::Update(this);
}

void cMultiLEDWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cMultiLEDWidget::UpdateMeter(bool force)
{
    if (mImages == nullptr)
        return;
    const unsigned char index = mImages->GetLEDImageIndex(mLevel.load());
    if (force || mIndex.exchange(index) != index)
    {
        mIndex = index;
        cDrawingUtility::Update(this);
        emit MeterIndexChanged();
    }
}

void cMultiLEDWidget::NewMeterValueLog(short level, short)
{
    mLevel = level;
    UpdateMeter(false);
}

void cMultiLEDWidget::resizeEvent(QResizeEvent *event)
{
    cMeterWidgetBase::resizeEvent(event);
    UpdateMeter(true);
}

void cMultiLEDWidget::paintEvent(QPaintEvent *)
{
    if (mImages == nullptr)
        return;
    const int index = mDisconnected.load() ? 0 : std::min<int>(mIndex.load(), mImages->mImages.size() - 1);
    QPainter painter(this);
    painter.drawPixmap(rect(), mImages->mImages[index]);
}

cPulsingLEDWidget::cPulsingLEDWidget(QWidget *parent) : cMeterWidgetBase(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

cPulsingLEDWidget::~cPulsingLEDWidget()
{
    SignalDeletion();
}

void cPulsingLEDWidget::SetConnected(bool connected)
{
    mDisconnected = !connected;
    cDrawingUtility::Update(this);
}

void cPulsingLEDWidget::Init(short minimum, short maximum, const sPulsingLEDImages *images, bool fixSize)
{
    if (images == nullptr || images->FrameCount() == 0)
    {
        ERR_TRACE("A pulsing LED needs at least one frame");
        mImages = nullptr;
        mSetUp = false;
        return;
    }
    mMinimum = minimum;
    mMaximum = maximum;
    mImages = images;
    mLevel = minimum;
    mFrame = 0;
    mSetUp = true;
    mSpan = (double(maximum) - double(minimum)) / double(images->FrameCount());
    if (fixSize)
    {
        setFixedSize(images->mFrames[0].size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    cDrawingUtility::Update(this);
}

void cPulsingLEDWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

unsigned short cPulsingLEDWidget::FrameFor(short level) const
{
    const int last = mImages->FrameCount() - 1;
    if (level <= mMinimum)
        return 0;
    if (level >= mMaximum)
        return static_cast<unsigned short>(last);
    if (mSpan <= 0.0)
        return 0;
    const int frame = int((double(level) - double(mMinimum)) / mSpan);
    return static_cast<unsigned short>(std::clamp(frame, 0, last));
}

void cPulsingLEDWidget::UpdateMeter(bool force)
{
    if (mImages == nullptr)
        return;
    const unsigned short frame = FrameFor(mLevel.load());
    if (force || mFrame.exchange(frame) != frame)
        cDrawingUtility::Update(this);
}

void cPulsingLEDWidget::NewMeterValueLog(short level, short)
{
    if (mImages == nullptr)
    {
        mLevel = level;
        return;
    }
    mLevel = std::clamp(level, std::min(mMinimum, mMaximum), std::max(mMinimum, mMaximum));
    UpdateMeter(false);
}

void cPulsingLEDWidget::resizeEvent(QResizeEvent *event)
{
    cMeterWidgetBase::resizeEvent(event);
    UpdateMeter(true);
}

void cPulsingLEDWidget::paintEvent(QPaintEvent *)
{
    if (mImages == nullptr || mImages->FrameCount() == 0)
        return;
    const int frame = mDisconnected.load() ? 0 : std::min<int>(mFrame.load(), mImages->FrameCount() - 1);
    QPainter painter(this);
    painter.drawPixmap(rect(), mImages->mFrames[frame]);
}
