// The sample-rate choice of a digital output's converter, one list serving
// every output socket in turn: the popup of an output links it to that
// socket's digital-output object while it is shown, and unlinks it when it
// closes. The items are the converter's rates, fastest first. GUI thread.
#pragma once

#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"

#include <string>

class cSocketProxy;

class cDigitalOutputSRCListBoxBackend : public cQMLListBoxBackend
{
    Q_OBJECT
public:
    static constexpr size_t MAX_LINKED_NAME = 128;

    cDigitalOutputSRCListBoxBackend(const cControlData &controlData, const char *name, QObject *parent);
    ~cDigitalOutputSRCListBoxBackend() override;

    bool IsLinked() const { return mLinked; }
    const std::string &GetLinkedObjectName() const { return mLinkedName; }

    Q_INVOKABLE void link(cSocketProxy *Socket);
    Q_INVOKABLE void unlink();

private:
    void LinkStored(bool remove);

    std::string mLinkedName;
    UWORD mLinkedParameter = 0;
    bool mLinked = false;
};
