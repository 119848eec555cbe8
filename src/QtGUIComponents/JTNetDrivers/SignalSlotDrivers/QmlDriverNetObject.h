// What the QML drivers share about the one net object each owns: how its
// name reads back and how a new name replaces an old object.
#pragma once

#include <QString>

class cNetObject;

namespace QmlDriverNetObject
{
// The object's registered name, or empty without an object or when the
// registry refused its name.
QString NameOf(const cNetObject *object);

// True when the object exists and is registered, so links can name it.
bool IsLinkable(const cNetObject *object);

// A driver named a second time: traces, then unregisters and deletes the
// old object so that nothing keeps polling the driver through it.
// The caller holds the dispatch lock; `object` is cleared.
void ReleaseForRename(cNetObject *&object);
} // namespace QmlDriverNetObject
