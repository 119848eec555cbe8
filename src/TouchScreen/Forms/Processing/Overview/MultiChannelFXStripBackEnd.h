// The back end of an overview strip while it shows an FX send or return:
// names the drivers its QML hands over after the strip's position, links
// them to the channel shown (the bank switcher's pan, and for a return its
// surround settings in the return mixer and its FX unit's EQ drawn on the
// strip's graph, the meters for both), follows the FX unit shown for the
// logo of its effect, and moves every link when the strip is given another
// channel. GUI thread.
#pragma once

#include "Constants/FXTypes.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripLinks.h"

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <vector>

class cChannel;
class cFXUnit;
class cMultiChannelWidget;

class cMultiChannelFXStripBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int stripIndex READ GetStripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
    Q_PROPERTY(cChannel *fxChannel READ GetFXChannel WRITE setFXChannel NOTIFY fxChannelChanged)
    Q_PROPERTY(QObject *multiChannelWidget READ GetMultiChannelWidget WRITE setMultiChannelWidget NOTIFY
                   multiChannelWidgetChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *panDriver READ PanDriver WRITE setPanDriver NOTIFY panDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *lcrModeDriver READ SurroundModeDriver WRITE setSurroundModeDriver NOTIFY lcrModeDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *divergenceDriver READ DivergenceDriver WRITE setDivergenceDriver NOTIFY divergenceDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *fxToMainPanXDriver READ SurroundXDriver WRITE setSurroundXDriver NOTIFY fxToMainPanXDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *fxToMainPanYDriver READ SurroundYDriver WRITE setSurroundYDriver NOTIFY fxToMainPanYDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *lfeDriver READ LfeDriver WRITE setLfeDriver NOTIFY lfeDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *nonLfeDriver READ NonLfeDriver WRITE setNonLfeDriver NOTIFY nonLfeDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver *channelMeterLeftDriver READ ChannelMeterLeftDriver WRITE setChannelMeterLeftDriver NOTIFY channelMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver *channelMeterRightDriver READ ChannelMeterRightDriver WRITE setChannelMeterRightDriver NOTIFY channelMeterRightDriverChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper *peqGraphDriverWrapper READ PeqGraphDriverWrapper WRITE setPeqGraphDriverWrapper NOTIFY peqGraphDriverWrapperChanged)
    Q_PROPERTY(ePanType panType READ GetPanType NOTIFY panTypeChanged)
    // -1 while no FX unit is shown.
    Q_PROPERTY(int fxUnitType READ GetFXUnitType NOTIFY fxUnitTypeChanged)
    Q_PROPERTY(bool isMainMixMode5P1 READ GetIsMainMixMode5P1 NOTIFY isMainMixMode5P1Changed)
    Q_PROPERTY(bool isMainMixModeLCRPlus READ GetIsMainMixModeLCRPlus NOTIFY isMainMixModeLCRPlusChanged)
    Q_PROPERTY(bool GEQFlipActive READ GetGEQFlipActive NOTIFY GEQFlipActiveChanged)
public:
    enum ePanType
    {
        NoPan = 0,
        MainPan = 1,
        StereoAuxPan = 2,
        InputPan = 3,
        FXReturnPan = 4,
        GroupPan = 5,
        StereoFXPan = 6,
        StereoMatrixPan = 7
    };
    Q_ENUM(ePanType)

    // In the order of the protocol's FX function words.
    enum eDriver
    {
        D_PAN,
        D_SURROUND_MODE,
        D_DIVERGENCE,
        D_SURROUND_X,
        D_SURROUND_Y,
        D_LFE,
        D_NON_LFE,
        D_CHANNEL_METER_LEFT,
        D_CHANNEL_METER_RIGHT,
        NUMBER_OF_DRIVERS
    };
    // In the order the links are made and taken down.
    enum eGroup
    {
        GROUP_EQ,
        GROUP_PAN,
        GROUP_SURROUND,
        GROUP_CHANNEL_METER_LEFT,
        GROUP_CHANNEL_METER_RIGHT,
        NUMBER_OF_GROUPS
    };
    static constexpr UWORD POSITION_MAXIMUM = 74;
    static constexpr UWORD LEVEL_MINIMUM = 0x5800;
    static constexpr UWORD LFE_MAXIMUM = 0x8A00;
    static constexpr UWORD NON_LFE_MAXIMUM = 0x8000;

    explicit cMultiChannelFXStripBackEnd(QObject *parent = nullptr);
    ~cMultiChannelFXStripBackEnd() override;

    int GetStripIndex() const { return mStripIndex; }
    // The first position other than -1 stays; a later one is traced.
    void setStripIndex(int index);
    cChannel *GetFXChannel() const { return mChannel.data(); }
    // Anything but an FX send or return is taken as none. The pan, the
    // surround and the effect's unit are only a shown channel's: not the
    // right-hand half of a pair.
    void setFXChannel(cChannel *channel);
    QObject *GetMultiChannelWidget() const;
    void setMultiChannelWidget(QObject *widget);

    cQtSignalSlotContinuousControllerDriver *PanDriver() const { return Controller(D_PAN); }
    void setPanDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_PAN, driver); }
    cQtSignalSlotSwitchDriver *SurroundModeDriver() const { return qobject_cast<cQtSignalSlotSwitchDriver *>(mDrivers[D_SURROUND_MODE].data()); }
    void setSurroundModeDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_SURROUND_MODE, driver); }
    cQtSignalSlotContinuousControllerDriver *DivergenceDriver() const { return Controller(D_DIVERGENCE); }
    void setDivergenceDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_DIVERGENCE, driver); }
    cQtSignalSlotContinuousControllerDriver *SurroundXDriver() const { return Controller(D_SURROUND_X); }
    void setSurroundXDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_SURROUND_X, driver); }
    cQtSignalSlotContinuousControllerDriver *SurroundYDriver() const { return Controller(D_SURROUND_Y); }
    void setSurroundYDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_SURROUND_Y, driver); }
    cQtSignalSlotContinuousControllerDriver *LfeDriver() const { return Controller(D_LFE); }
    void setLfeDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_LFE, driver); }
    cQtSignalSlotContinuousControllerDriver *NonLfeDriver() const { return Controller(D_NON_LFE); }
    void setNonLfeDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_NON_LFE, driver); }
    cQtSignalSlotMeterDriver *ChannelMeterLeftDriver() const { return Meter(D_CHANNEL_METER_LEFT); }
    void setChannelMeterLeftDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_CHANNEL_METER_LEFT, driver); }
    cQtSignalSlotMeterDriver *ChannelMeterRightDriver() const { return Meter(D_CHANNEL_METER_RIGHT); }
    void setChannelMeterRightDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_CHANNEL_METER_RIGHT, driver); }
    cPEQQmlDriverWrapper *PeqGraphDriverWrapper() const { return mPEQGraph; }
    void setPeqGraphDriverWrapper(cPEQQmlDriverWrapper *wrapper);

    ePanType GetPanType() const { return mPanType; }
    int GetFXUnitType() const { return mFXUnitType; }
    bool GetIsMainMixMode5P1() const { return mMainMixMode == 5; }
    bool GetIsMainMixModeLCRPlus() const { return mMainMixMode == 6; }
    bool GetGEQFlipActive() const { return mGEQFlipActive; }
    // The pan a strip shows for a channel of strip type `own` while the
    // user interface's mix is of strip type `mix`.
    static ePanType PanFor(int own, int mix);

    // The links a group has in place, for whoever checks the wiring.
    const std::vector<cMultiChannelStripLinks::sLink> &GroupLinks(eGroup group) const { return mLinks.Links(group); }

signals:
    void stripIndexChanged();
    void fxChannelChanged();
    void multiChannelWidgetChanged();
    void panDriverChanged();
    void lcrModeDriverChanged();
    void divergenceDriverChanged();
    void fxToMainPanXDriverChanged();
    void fxToMainPanYDriverChanged();
    void lfeDriverChanged();
    void nonLfeDriverChanged();
    void channelMeterLeftDriverChanged();
    void channelMeterRightDriverChanged();
    void peqGraphDriverWrapperChanged();
    void panTypeChanged();
    void fxUnitTypeChanged();
    void isMainMixMode5P1Changed();
    void isMainMixModeLCRPlusChanged();
    void GEQFlipActiveChanged();

public slots:
    void UpdatePanVisibility();
    void MixerConfigurationChanged();
    void GEQFlipActiveChangedSlot(bool active);

private:
    cQtSignalSlotContinuousControllerDriver *Controller(eDriver which) const
    {
        return qobject_cast<cQtSignalSlotContinuousControllerDriver *>(mDrivers[size_t(which)].data());
    }
    cQtSignalSlotMeterDriver *Meter(eDriver which) const
    {
        return qobject_cast<cQtSignalSlotMeterDriver *>(mDrivers[size_t(which)].data());
    }
    void SetDriver(eDriver which, QObject *driver);
    void CreateRemoveAllAssignments(bool remove);
    void CreateRemoveGroup(eGroup group, bool remove);
    std::vector<cMultiChannelStripLinks::sLink> GroupLinksFor(eGroup group) const;
    void AddDriverLinks(std::vector<cMultiChannelStripLinks::sLink> &links, const std::string &source,
                        const std::vector<std::pair<eDriver, UWORD>> &drivers, UBYTE sync) const;
    void FollowFXUnit();
    void UpdateFXUnitType();
    QString DriverName(eDriver which) const;
    QString GraphName() const;

    int mStripIndex = -1;
    QPointer<cChannel> mChannel;
    QPointer<cMultiChannelWidget> mWidget;
    std::array<QPointer<QObject>, NUMBER_OF_DRIVERS> mDrivers;
    QPointer<cPEQQmlDriverWrapper> mPEQGraph;
    cMultiChannelStripLinks mLinks;
    QPointer<cFXUnit> mFXUnit;
    QMetaObject::Connection mFXUnitConnection;
    ePanType mPanType = NoPan;
    int mFXUnitType = FX_UNIT_TYPE_EMPTY_RACK;
    int mMainMixMode = 0;
    bool mGEQFlipActive = false;
};
