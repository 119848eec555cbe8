// The touch screen's end of the PEQ/compressor processing order: the
// processing form links it to the selected channel's processing ordering
// select object (0x1000, both ways) and to every input channel's select
// object (0x1001, outwards), and it reports the selected channel's order
// to the form. Changes from the screen are posted to the object itself
// and passed on on the dispatch thread; the flag is kept on the GUI thread.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QObject>

class cProcessingOrderingNetObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // Under the dispatch lock. Makes no links itself.
    explicit cProcessingOrderingNetObject(QObject *parent = nullptr);
    ~cProcessingOrderingNetObject() override;

    // GUI thread.
    bool GetPEQComp() const { return mPEQComp; }
    void SetChannelPEQComp(bool PEQComp);
    void SetGlobalPEQComp(bool PEQComp);

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    void PEQCompOrderingChanged(bool PEQComp);
    void NetworkPEQCompOrderingChanged(bool PEQComp);

public slots:
    void NetworkStoreChannelPEQComp(bool PEQComp);

private:
    void SendUsAMessage(UWORD method, bool PEQComp);

    bool mPEQComp = false;
};
