#include "TouchScreen/Forms/IO/IOCell.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QSet>

namespace IOCell
{
// The cells' textures of every window, by picture and size. A window's set
// is made on first use and dropped with its scene graph (or the window);
// each set has a number of its own, so that a cell can tell that the
// texture it shows went with an earlier set.
class cWindowTextures
{
public:
    // Never destroyed: windows still open at exit keep their textures.
    static cWindowTextures &Instance()
    {
        static cWindowTextures *instance = new cWindowTextures;
        return *instance;
    }

    // Render thread. The window's texture of the picture at that size,
    // made from the factory's image when there is none yet; null when the
    // factory has no image. `set` becomes the number of the window's set.
    QSGTexture *Texture(QQuickWindow *window, const QString &picture, const QSize &size, quint64 &set)
    {
        Watch(window);
        const QString key = picture + QStringLiteral("@%1x%2").arg(size.width()).arg(size.height());
        {
            QMutexLocker lock(&mMutex);
            if (QSGTexture *texture = SetOf(window, set).mTextures.value(key, nullptr))
                return texture;
        }
        // Made outside the lock; only the window's render thread asks for
        // its textures, so no other can have made this one meanwhile.
        const QImage image = cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Cell>(size, picture);
        QSGTexture *texture = image.isNull() ? nullptr : window->createTextureFromImage(image);
        if (!texture)
            return nullptr;
        QMutexLocker lock(&mMutex);
        SetOf(window, set).mTextures.insert(key, texture);
        return texture;
    }

    // Render thread. The number of the window's present set; 0 for none.
    quint64 CurrentSet(QQuickWindow *window)
    {
        QMutexLocker lock(&mMutex);
        const auto found = mWindows.constFind(window);
        return found == mWindows.constEnd() ? 0 : found->mNumber;
    }

    // The window's scene graph went (render thread) or the window itself
    // (GUI thread): its textures go with it.
    void Drop(QQuickWindow *window, bool forget)
    {
        QHash<QString, QSGTexture *> textures;
        {
            QMutexLocker lock(&mMutex);
            textures = mWindows.take(window).mTextures;
            if (forget)
                mWatched.remove(window);
        }
        qDeleteAll(textures);
    }

private:
    struct sSet
    {
        quint64 mNumber = 0;
        QHash<QString, QSGTexture *> mTextures;
    };

    cWindowTextures() = default;

    // Under the mutex: the window's set, made when it has none.
    sSet &SetOf(QQuickWindow *window, quint64 &number)
    {
        sSet &textures = mWindows[window];
        if (textures.mNumber == 0)
            textures.mNumber = mNextNumber++;
        number = textures.mNumber;
        return textures;
    }

    void Watch(QQuickWindow *window)
    {
        {
            QMutexLocker lock(&mMutex);
            if (mWatched.contains(window))
                return;
            mWatched.insert(window);
        }
        // Both run where the signal is emitted.
        QObject::connect(window, &QQuickWindow::sceneGraphInvalidated,
                         [window] { Instance().Drop(window, false); });
        QObject::connect(window, &QObject::destroyed, [window] { Instance().Drop(window, true); });
    }

    QMutex mMutex; // guards mWindows, mWatched and mNextNumber
    QHash<QQuickWindow *, sSet> mWindows;
    QSet<QQuickWindow *> mWatched;
    quint64 mNextNumber = 1;
};
} // namespace IOCell

cIOCell::cIOCell(cQtSignalSlotSwitchDriver *stateDriver, QQuickItem *parent)
    : QQuickItem(parent), mStateDriver(stateDriver)
{
    setWidth(CellSize());
    setHeight(CellSize());
    setFlag(ItemHasContents, true);
    setAntialiasing(true);
    if (stateDriver)
        connect(stateDriver, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this, &cIOCell::StateChanged);
}

double cIOCell::CellSize()
{
    return cIOScreenCellSize::mIOScreenCellSize;
}

bool cIOCell::invalid() const
{
    return (mSocket && !mSocket->Exists()) || (mSocket2 && !mSocket2->Exists());
}

QString cIOCell::PictureKey() const
{
    const int mode = mStateDriver ? mStateDriver->GetIntegerValue() : int(SOUND_CHECK_OFF);
    QString key = QStringLiteral("CELL");
    if (mStereo)
        key += QStringLiteral("_STEREO");
    if (invalid())
        key += QStringLiteral("_INVALID");
    const cSocket *real = mSocket ? mSocket->GetRealSocket() : nullptr;
    // The channel hears its virtual sound-check input, or the socket
    // carries a record send.
    if (mode == SOUND_CHECK_ON && mChannel && mChannel->virtualInputActive())
        key += QStringLiteral("_VS");
    else if (mode == SOUND_CHECK_RECORD && real && real->virtualRecordSendActive())
        key += QStringLiteral("_VSRECORD");
    return key;
}

void cIOCell::setColumn(int column)
{
    setX(column * CellSize());
}

void cIOCell::setRow(int row)
{
    setY(row * CellSize());
}

void cIOCell::SetStereo(bool stereo)
{
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    setWidth(CellSize() * (stereo ? 2 : 1));
    StateChanged();
}

bool cIOCell::Replace(QPointer<cSocketProxy> &held, cSocketProxy *socket)
{
    if (socket == held)
        return false;
    // The picture follows whether the socket's connector exists and
    // whether it carries a record send.
    if (held)
    {
        disconnect(held, &cSocketInterface::ExistsChanged, this, &cIOCell::StateChanged);
        disconnect(held, &cSocketInterface::virtualRecordSendActiveChanged, this, &cIOCell::StateChanged);
    }
    if (socket)
    {
        connect(socket, &cSocketInterface::ExistsChanged, this, &cIOCell::StateChanged);
        connect(socket, &cSocketInterface::virtualRecordSendActiveChanged, this, &cIOCell::StateChanged);
    }
    held = socket;
    StateChanged();
    return true;
}

void cIOCell::setSocket(cSocketProxy *socket)
{
    if (Replace(mSocket, socket))
        emit socketChanged(socket);
}

void cIOCell::setSocket2(cSocketProxy *socket)
{
    if (Replace(mSocket2, socket))
        emit socket2Changed(socket);
}

void cIOCell::setChannel(cChannel *channel)
{
    if (channel == mChannel)
        return;
    if (mChannel)
        disconnect(mChannel, &cChannel::virtualInputActiveChanged, this, &cIOCell::StateChanged);
    mChannel = channel;
    if (channel)
        connect(channel, &cChannel::virtualInputActiveChanged, this, &cIOCell::StateChanged);
    emit channelChanged(channel);
    StateChanged();
}

void cIOCell::StateChanged()
{
    mDirty = true;
    update();
    const bool now = invalid();
    if (now != mInvalid)
    {
        mInvalid = now;
        emit invalidChanged(now);
    }
}

void cIOCell::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // A picture is painted for one size.
    if (newGeometry.size() != oldGeometry.size())
    {
        mDirty = true;
        update();
    }
}

QSGNode *cIOCell::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGSimpleTextureNode *>(oldNode);
    QQuickWindow *window = this->window();
    IOCell::cWindowTextures &textures = IOCell::cWindowTextures::Instance();
    if (node && window && !mDirty && textures.CurrentSet(window) == mTextureSet)
        return node;
    const QSize size(qRound(width()), qRound(height()));
    QSGTexture *texture = window ? textures.Texture(window, PictureKey(), size, mTextureSet) : nullptr;
    if (!texture)
    {
        // Nothing to draw yet (no size or no window); the cell stays dirty.
        delete node;
        return nullptr;
    }
    if (!node)
    {
        node = new QSGSimpleTextureNode;
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(boundingRect());
    node->setTexture(texture);
    mDirty = false;
    return node;
}
