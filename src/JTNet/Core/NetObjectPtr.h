// Ownership of net objects. A net object can receive messages and ticks on
// the dispatch thread until it is unregistered, so it must leave the router
// while it is still whole, before any destructor runs; a base-class
// destructor (or an RAII member) runs too late for that. The owner therefore
// holds it through tNetObjectPtr, whose deleter takes the dispatch lock,
// unregisters the object and only then deletes it (outside the lock, so a
// destructor may still stop threads that take the lock themselves).
//
//     tNetObjectPtr<cPreferencesManager> mPreferences =
//         MakeNetObject<cPreferencesManager>(driver);
//
// Any thread may create or reset one; the constructor registers the object
// as before.
#pragma once

#include <memory>
#include <utility>

class cNetObject;

struct sNetObjectDeleter
{
    void operator()(cNetObject *object) const;
};

// The deleter's first half, for the few objects whose deletion must wait
// (a Qt view or a queued signal may still hold them until the event loop
// comes round: deleteLater): takes the dispatch lock and unregisters, so
// that nothing reaches the object from the router any more.
void LeaveRouter(cNetObject *object);

template <class T>
using tNetObjectPtr = std::unique_ptr<T, sNetObjectDeleter>;

template <class T, class... tArgs>
tNetObjectPtr<T> MakeNetObject(tArgs &&...args)
{
    return tNetObjectPtr<T>(new T(std::forward<tArgs>(args)...));
}
