// The side-chain source of the selected channel's gate or compressor, as a
// screen shows and changes it: a Qt and net object linked (bidirectional,
// with sync) to the side-chain parameter of the surface's channel selector.
// The screen that uses it creates it, calls LinkToChannelSelector once,
// follows NetworkSelectedSource and calls SetChannel when the user picks a
// source. Messages and the signal come on the dispatch thread; SetChannel
// runs on the GUI thread and only sends a message.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QObject>
#include <string>

class cSideChainSelectQObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD PARAM_SOURCE = 0x1000; // u8 strip type, u8 number
    static const char *const COMP_NAME;           // "Comp Side Chain Select"
    static const char *const GATE_NAME;           // "Gate Side Chain Select"

    // Registers under `name`; takes the dispatch lock itself.
    cSideChainSelectQObject(QObject *parent, const char *name);
    ~cSideChainSelectQObject() override;

    // Queues the link from the surface's channel selector (surfacePrefix:
    // "" for this process, else "host/"): the compressor's side chain when
    // `compressor`, else the gate's.
    void LinkToChannelSelector(bool compressor, const std::string &surfacePrefix = "");
    // Sends the key to this object, which tells the screens and the selector.
    void SetChannel(const sChannelStripKey &key);

    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    void NetworkSelectedSource(sChannelStripKey TargetChannelStripKey);
};
