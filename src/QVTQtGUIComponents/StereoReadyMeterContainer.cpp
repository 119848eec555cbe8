/*
 * Lays out two meters inside one widget and forwards their settings so that the pair looks alike.
 * The right meter gets its channel once, in Init, while the left one changes between mono and left
 * as SetStereo flips the mStereo flag. Init, SetStereo and resizing all end in SetLayout, which
 * reads that flag to divide the area. Deletion is announced by a signal so that users of the
 * meters can let go in time.
 */
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"

#include "QVTQtGUIComponents/MeterWidget.h"

namespace StereoReadyMeterContainerDetail
{
constexpr short SCALE_OFFSET = 4608;
} // namespace StereoReadyMeterContainerDetail

cStereoReadyMeterContainer::cStereoReadyMeterContainer(QWidget *parent)
    : QWidget(parent), mLeft(new cMeterWidget(this)), mRight(new cMeterWidget(this))
{
    SetLayout();
}

cStereoReadyMeterContainer::~cStereoReadyMeterContainer()
{
    // QWidget's destructor deletes the child meters after this body, so directly connected slots
    // still find both alive.
    emit AboutToBeDeleted();
}

void cStereoReadyMeterContainer::Init(short minimum, short maximum)
{
    using StereoReadyMeterContainerDetail::SCALE_OFFSET;
    mLeft->Init(minimum, maximum, cMeterWidget::DEFAULT_METER, nullptr, SCALE_OFFSET);
    mRight->Init(minimum, maximum, cMeterWidget::DEFAULT_METER, nullptr, SCALE_OFFSET);
    mRight->SetStereoChannel(cMeterWidget::RIGHT);
    // Set directly, since SetStereo returns early when the container is already mono and would
    // skip the steps below.
    mStereo = false;
    mLeft->SetStereoChannel(cMeterWidget::MONO);
    mRight->hide();
    SetLayout();
}

void cStereoReadyMeterContainer::SetStereo(bool stereo)
{
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    if (stereo)
    {
        mLeft->SetStereoChannel(cMeterWidget::LEFT);
        mRight->show();
    }
    else
    {
        mLeft->SetStereoChannel(cMeterWidget::MONO);
        mRight->hide();
    }
    SetLayout();
}

void cStereoReadyMeterContainer::SetStepped(unsigned char steps, short *thresholds)
{
    mLeft->SetStepped(steps, thresholds, cBasicMeterWidget::VERTICAL);
    mRight->SetStepped(steps, thresholds, cBasicMeterWidget::VERTICAL);
}

void cStereoReadyMeterContainer::DisableOverlay(bool disable)
{
    mLeft->DisableOverlay(disable);
    mRight->DisableOverlay(disable);
}

void cStereoReadyMeterContainer::ShowScaleNumbers(bool show)
{
    mLeft->ShowScaleNumbers(show);
    mRight->ShowScaleNumbers(show);
}

void cStereoReadyMeterContainer::SetEnabled(bool enabled)
{
    mLeft->SetDisplayStateToggle(enabled);
    mRight->SetDisplayStateToggle(enabled);
}

void cStereoReadyMeterContainer::SignalDeletion()
{
    emit AboutToBeDeleted();
}

void cStereoReadyMeterContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateGeometry();
    SetLayout();
}

void cStereoReadyMeterContainer::SetLayout()
{
    const int w = width();
    const int h = height();
    if (!mStereo)
    {
        mLeft->setGeometry(QRect(QPoint(0, 0), QPoint(w - 1, h - 1)));
        return;
    }
    // QRect's corner points are inclusive: width 100 gives columns 0-49 and 50-99, width 101 gives
    // 0-50 and 50-100, so both meters stay equally wide.
    const int half = w / 2;
    // An odd width gives both meters the middle column.
    const int leftEnd = (w % 2 == 0) ? half - 1 : half;
    mLeft->setGeometry(QRect(QPoint(0, 0), QPoint(leftEnd, h - 1)));
    mRight->setGeometry(QRect(QPoint(half, 0), QPoint(w - 1, h - 1)));
}
