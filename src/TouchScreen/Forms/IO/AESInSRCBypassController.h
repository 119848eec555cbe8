// The AES input controls of the input socket popup: the pair's sample-rate
// converter bypass and the socket's scene-recall safe. One controller serves
// every socket in turn, linked to the socket's digital input while its
// popup is shown. GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/SocketController.h"

class cAESInSRCBypassController : public cSocketController
{
    Q_OBJECT
    Q_PROPERTY(bool srcBypass READ srcBypass WRITE setSrcBypass NOTIFY srcBypassChanged)
public:
    cAESInSRCBypassController(const cControlData &controlData, QObject *parent);
    ~cAESInSRCBypassController() override;

    bool srcBypass() const;
    cQtSignalSlotSwitchDriver *GetSRCBypassDriver() const { return mSRCBypass.get(); }

public slots:
    void setSrcBypass(bool on);

signals:
    void srcBypassChanged(bool on);

protected:
    void CollectLinks(const cSocketProxy &proxy, const cSocket &socket,
                      std::vector<sSocketControlLink> &links) const override;

private:
    std::unique_ptr<cQtSignalSlotSwitchDriver> mSRCBypass;
};
