// "UI Channel Mapper Listener": turns the talkback state that an object
// reports to this name into the UI manager holder's TalkbackStateChanged.
// It asks for no links: the reporting object links itself to this name.
// Messages arrive on the dispatch thread; the holder is told on the
// listener's own (GUI) thread.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QObject>

class cUIManagerHolder;

class cUIChannelMapperListener : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static const char *const OBJECT_NAME; // "UI Channel Mapper Listener"
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD PARAM_TALKBACK = 0x1000; // u8 bool

    // Takes the dispatch lock itself. The holder may be null.
    explicit cUIChannelMapperListener(cUIManagerHolder *holder);
    ~cUIChannelMapperListener() override;

    void EntrypointMessage(cJTNetMessage &message) override;

private:
    cUIManagerHolder *mHolder;
};
