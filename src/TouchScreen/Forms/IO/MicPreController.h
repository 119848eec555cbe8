// The preamp controls of the input socket popup: 48 V, pad, gain and the
// socket's scene-recall safe. One controller serves every socket in turn:
// the popup links it to its socket's preamp while it is shown. The gain
// runs from +5 dB to +60 dB as gain words. GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/SocketController.h"

class cQMLContinuousControllerBackend;

class cMicPreController : public cSocketController
{
    Q_OBJECT
    Q_PROPERTY(bool pad READ pad WRITE setPad NOTIFY padChanged)
    Q_PROPERTY(bool phantomPower READ phantomPower WRITE setPhantomPower NOTIFY phantomPowerChanged)
    Q_PROPERTY(QObject *gainBackend READ gainBackend CONSTANT)
public:
    static constexpr UWORD GAIN_MINIMUM = 0x8500;
    static constexpr UWORD GAIN_MAXIMUM = 0xBC00;

    cMicPreController(const cControlData &controlData, QObject *parent);
    ~cMicPreController() override;

    bool pad() const;
    bool phantomPower() const;
    QObject *gainBackend() const;
    cQMLContinuousControllerBackend *GetGainBackend() const { return mGain.get(); }
    cQtSignalSlotSwitchDriver *GetPadDriver() const { return mPad.get(); }
    cQtSignalSlotSwitchDriver *GetPhantomPowerDriver() const { return mPhantomPower.get(); }

public slots:
    void setPad(bool on);
    void setPhantomPower(bool on);

signals:
    void padChanged(bool on);
    void phantomPowerChanged(bool on);

protected:
    void CollectLinks(const cSocketProxy &proxy, const cSocket &socket,
                      std::vector<sSocketControlLink> &links) const override;

private:
    std::unique_ptr<cQtSignalSlotSwitchDriver> mPad;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mPhantomPower;
    std::unique_ptr<cQMLContinuousControllerBackend> mGain;
};
