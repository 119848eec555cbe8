// The audio points' text updates waiting for the points' own (GUI) thread.
// A point may ask from any thread; one posted call then makes the texts of
// every point asked for meanwhile, each once, rather than one queued call
// per point and request (thousands at boot and at each configuration
// change), which each point would also have to look for in the whole event
// queue when it goes.
#pragma once

#include "Common/Qt/OneTurnQueue.h"

#include <QMutex>
#include <QObject>
#include <unordered_map>

class cAudioPoint;

class cAudioPointTextQueue : public QObject
{
    Q_OBJECT
public:
    // The texts a request asks for; a point's requests add up until made.
    enum eTexts : unsigned
    {
        TEXTS_DESCRIPTIONS = 1u, // the description and the short description
        TEXTS_PARENT_BASED_NAME = 2u
    };

    explicit cAudioPointTextQueue(QObject *parent = nullptr);

    // Both from any thread; a point that goes drops its request.
    void Add(cAudioPoint *point, unsigned texts);
    void Drop(cAudioPoint *point);

private:
    // The points' turn, on this object's thread: requests added meanwhile
    // (a text change that asks for another) are made in the same turn.
    void MakeWaiting();

    struct sEntry
    {
        cAudioPoint *mPoint = nullptr;
        unsigned mTexts = 0;
    };
    QMutex mLock;
    tOneTurnQueue<sEntry> mEntries;
    std::unordered_map<cAudioPoint *, size_t> mPlaces; // a waiting point's entry
};
