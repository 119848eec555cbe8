#include "QVTEditor/SurfaceView/TouchScreenImageCopy.h"

#include "Constants/SettingsKeys.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTEditor/Application/Application.h"
#include "QVTEditor/Application/ApplicationSettings.h"
#include "QVTEditor/SurfaceView/UserInterfaceDialogWrapper.h"

#include <QPainter>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <utility>

cTouchScreenImageCopy::cTouchScreenImageCopy(QQuickItem *parent)
    : QQuickPaintedItem(parent), mTimer(new QTimer(this)), mAfterTick(new QTimer(this))
{
    connect(this, &QQuickItem::visibleChanged, this, &cTouchScreenImageCopy::VisibleChanged);
    connect(mTimer, &QTimer::timeout, this, &cTouchScreenImageCopy::UpdateImage);
    mTimer->start(REFRESH_PERIOD_MS);
    mAfterTick->setSingleShot(true);
    mAfterTick->setInterval(AFTER_TICK_MS);
    connect(mAfterTick, &QTimer::timeout, this, &cTouchScreenImageCopy::UpdateImage);
    cApplication *application = cApplication::Instance();
    // The touch screen's clock exists with the program's touch screen; a
    // picture without the program has nothing to follow.
    if (application != nullptr)
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::TimeSignal, this,
                &cTouchScreenImageCopy::ClockTicked);
    const bool windowed = application != nullptr && application->windowedTouchScreen();
    setState(windowed ? QString::fromLatin1(DEFAULT_TOUCHSCREEN_STATE) : cApplicationSettings::TouchScreenState());
    setRenderTarget(QQuickPaintedItem::FramebufferObject);
    setPerformanceHint(QQuickPaintedItem::FastFBOResizing, true);
    setOpaquePainting(true);
}

cTouchScreenImageCopy::~cTouchScreenImageCopy()
{
    QSettings().setValue(SETTINGS_TOUCHSCREEN_STATE, state());
}

void cTouchScreenImageCopy::paint(QPainter *painter)
{
    painter->setBackgroundMode(Qt::OpaqueMode);
    painter->drawPixmap(boundingRect().toRect(), mPicture);
}

bool cTouchScreenImageCopy::GrabTouchScreen()
{
    cApplication *application = cApplication::Instance();
    QWidget *dialog = application != nullptr ? application->GetUserInterfaceDialog() : nullptr;
    if (dialog == nullptr || !dialog->isVisible())
        return false;
    return TakePicture(cUserInterfaceDialogWrapper::Grab(dialog));
}

bool cTouchScreenImageCopy::TakePicture(const QPixmap &grab)
{
    const QSize size{int(width()), int(height())};
    QImage image = grab.toImage();
    // A touch screen at rest grabs the same pixels every second: scaling and
    // repainting them again would only cost the scene a frame.
    if (size == mPictureSize && image == mLastGrab)
        return false;
    mPicture = grab.scaled(size.width(), size.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    mPictureSize = size;
    mLastGrab = std::move(image);
    return true;
}

bool cTouchScreenImageCopy::IsRefreshing() const
{
    return mTimer->isActive() || mAfterTick->isActive();
}

void cTouchScreenImageCopy::UpdateImage()
{
    if (GrabTouchScreen())
        update();
    if (isVisible())
        mTimer->start(REFRESH_PERIOD_MS);
}

void cTouchScreenImageCopy::ClockTicked()
{
    if (!isVisible())
        return;
    // The fallback would otherwise come a period after the last grab, which
    // is about when the next tick's grab is due: one of them would be a grab
    // of nothing new, and a frame of the touch screen's scenes on OpenGL.
    mTimer->stop();
    mAfterTick->start();
}

void cTouchScreenImageCopy::VisibleChanged()
{
    if (!isVisible())
    {
        mTimer->stop();
        mAfterTick->stop();
        return;
    }
    // Shown again: drawn whether or not the picture changed meanwhile.
    GrabTouchScreen();
    update();
    mTimer->start(REFRESH_PERIOD_MS);
}
