// The back end of one mix-output strip (groups, auxes, mains, matrices) of
// the multi-channel overview: the strip of the shared processing back end
// whose input side is the mix's external input (the socket patched to it
// and the mix's attenuator), with the mix's surround parameters in the mix
// mixer and the pan kinds a mix shows under the current mix.
#pragma once

#include "TouchScreen/Forms/Processing/Overview/MultiChannelProcessingStripBackEnd.h"

class cMultiChannelMixOutputStripBackEnd : public cMultiChannelProcessingStripBackEnd
{
    Q_OBJECT
    Q_PROPERTY(cChannel *mixOutputChannel READ GetMixOutputChannel WRITE setMixOutputChannel NOTIFY mixOutputChannelChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *mixToMainPanXDriver READ MixToMainPanXDriver WRITE setMixToMainPanXDriver NOTIFY mixToMainPanXDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *mixToMainPanYDriver READ MixToMainPanYDriver WRITE setMixToMainPanYDriver NOTIFY mixToMainPanYDriverChanged)
    Q_PROPERTY(ePanType panType READ GetPanType NOTIFY panTypeChanged)
public:
    enum ePanType
    {
        NoPan = 0,
        MainPan = 1,
        AuxPan = 2,
        StereoMatrixPan = 3,
        InputPan = 4,
        FXReturnPan = 5,
        GroupPan = 6,
        FXPan = 7
    };
    Q_ENUM(ePanType)

    explicit cMultiChannelMixOutputStripBackEnd(QObject *parent = nullptr);
    ~cMultiChannelMixOutputStripBackEnd() override;

    // Every new position is taken; drivers already named keep their names.
    void setStripIndex(int index) override;
    cChannel *GetMixOutputChannel() const { return mChannel; }
    void setMixOutputChannel(cChannel *channel);

    cQtSignalSlotContinuousControllerDriver *MixToMainPanXDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_SURROUND_X); }
    void setMixToMainPanXDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_SURROUND_X, driver); }
    cQtSignalSlotContinuousControllerDriver *MixToMainPanYDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_SURROUND_Y); }
    void setMixToMainPanYDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_SURROUND_Y, driver); }

    ePanType GetPanType() const { return mPanType; }

signals:
    void mixOutputChannelChanged();
    void mixToMainPanXDriverChanged();
    void mixToMainPanYDriverChanged();
    void panTypeChanged();

public slots:
    void UpdatePanVisibility() override;
    // Puts the links up again with the new numbers, then rereads the main
    // mix mode.
    void MixerConfigurationChanged() override;

private:
    static const sKind &Kind();
    bool IsEligibleChannel() const override;
    bool FollowsDevice() const override;
    void EmitOwnDriverChanged(eDriver which) override;

    ePanType mPanType = NoPan;
};
