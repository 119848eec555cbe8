// What the surface view's back end, banks and strips share.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/Syscall.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"

#include <QList>

namespace SurfaceView
{
// Drivers report a read about once a second.
constexpr UBYTE READ_REPORT_PERIOD = 50;
constexpr int NUMBER_OF_LAYERS = 6;

// The non-negative remainder, so a step below the first layer wraps to the last.
inline int WrapLayer(int layer)
{
    return ((layer % NUMBER_OF_LAYERS) + NUMBER_OF_LAYERS) % NUMBER_OF_LAYERS;
}

// Empties the list, then deletes its items (drivers, strips or banks, each
// parented to its owner) under the dispatch lock, as their net objects
// leave the router.
template <class T> void DeleteItems(QQmlObjectListModel<T> &list)
{
    cSyscallPollLocker lock;
    QList<T *> items;
    for (int i = 0; i < list.count(); ++i)
        items.append(list.at(i));
    list.clear();
    qDeleteAll(items);
}
} // namespace SurfaceView
