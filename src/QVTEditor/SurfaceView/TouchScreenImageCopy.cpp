#include "QVTEditor/SurfaceView/TouchScreenImageCopy.h"

#include "QVTEditor/Application/Application.h"
#include "QVTEditor/Application/ApplicationSettings.h"

#include <QPainter>
#include <QSettings>
#include <QTimer>
#include <QWidget>

namespace TouchScreenImageCopyDetail
{
const char *const STATE_KEY = "TouchScreenState";
}

cTouchScreenImageCopy::cTouchScreenImageCopy(QQuickItem *parent)
    : QQuickPaintedItem(parent), mTimer(new QTimer(this))
{
    connect(this, &QQuickItem::visibleChanged, this, &cTouchScreenImageCopy::VisibleChanged);
    connect(mTimer, &QTimer::timeout, this, &cTouchScreenImageCopy::UpdateImage);
    mTimer->start(REFRESH_PERIOD_MS);
    cApplication *application = cApplication::Instance();
    const bool windowed = application != nullptr && application->windowedTouchScreen();
    setState(windowed ? QStringLiteral("small") : cApplicationSettings::TouchScreenState());
    setRenderTarget(QQuickPaintedItem::FramebufferObject);
    setPerformanceHint(QQuickPaintedItem::FastFBOResizing, true);
    setOpaquePainting(true);
}

cTouchScreenImageCopy::~cTouchScreenImageCopy()
{
    QSettings().setValue(QString::fromLatin1(TouchScreenImageCopyDetail::STATE_KEY), state());
}

void cTouchScreenImageCopy::paint(QPainter *painter)
{
    painter->setBackgroundMode(Qt::OpaqueMode);
    painter->drawPixmap(boundingRect().toRect(), mPicture);
}

void cTouchScreenImageCopy::GrabTouchScreen()
{
    cApplication *application = cApplication::Instance();
    QWidget *dialog = application != nullptr ? application->GetUserInterfaceDialog() : nullptr;
    if (dialog == nullptr || !dialog->isVisible())
        return;
    mPicture = dialog->grab().scaled(int(width()), int(height()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool cTouchScreenImageCopy::IsRefreshing() const
{
    return mTimer->isActive();
}

void cTouchScreenImageCopy::UpdateImage()
{
    GrabTouchScreen();
    update();
}

void cTouchScreenImageCopy::VisibleChanged()
{
    if (!isVisible())
    {
        mTimer->stop();
        return;
    }
    GrabTouchScreen();
    update();
    mTimer->start(REFRESH_PERIOD_MS);
}
