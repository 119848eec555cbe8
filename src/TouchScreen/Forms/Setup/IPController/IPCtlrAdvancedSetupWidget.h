// The advanced page's picture of one IP controller model, drawn in QML: each
// key, GPI, GPO LED, rotary and fader carries the colour and two short lines
// of what it does on the layer being edited, and a touched control reports
// its index. The widget owns the strip back ends the QML reads and writes
// every colour and text into them. GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QString>

class cColourAndTextObject;
class cIPCtlrContinuousControllerSetting;
class cIPCtlrStripBackend;
class cSoftSetting;

class cIPCtlrAdvancedSetupWidget : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> channelStrips READ GetChannelStrips CONSTANT)
    Q_PROPERTY(QObject *utilityStrip READ GetUtilityStrip CONSTANT)
public:
    enum eChannelStripControlType
    {
        UPPER_KEY,
        LOWER_KEY,
        CONTINUOUS_CONTROLLER_MAIN,
        CONTINUOUS_CONTROLLER_SHIFT,
        TOTAL_NUM_CHANNEL_STRIP_CONTROL_TYPES
    };
    Q_ENUM(eChannelStripControlType)

    static constexpr UBYTE NONE = 255;
    static constexpr int UTILITY_CONTROLS = 7;

    // Registers the strip back end's QML type once, before the first picture.
    cIPCtlrAdvancedSetupWidget(cIPCtlrUIManager *manager, eIPControllerManagerType type, QWidget *parent);
    ~cIPCtlrAdvancedSetupWidget() override;

    void ListenToSignals(bool listen);
    bool IsListening() const { return !mConnections.isEmpty(); }
    void RefreshControls();

    eIPControllerManagerType GetManagerType() const { return mType; }
    UWORD GetNumberOfSwitches() const { return mSwitches; }
    UWORD GetNumberOfContinuousControllers() const { return mControllers; }
    QList<QObject *> GetChannelStrips() const { return mStrips; }
    QObject *GetUtilityStrip() const;
    // The control object of a key or controller index; null when the
    // picture has none.
    cColourAndTextObject *SwitchObject(UWORD index) const;
    cColourAndTextObject *ControllerObject(UWORD index) const;

    Q_INVOKABLE int getNumberOfChannelStrips() const;
    Q_INVOKABLE int getLayerKeyStartIndex() const { return mFirstLayerKey; }
    Q_INVOKABLE int getViewKeyIndex() const { return mViewKey; }
    Q_INVOKABLE void continuousControllerWidgetPressed(int index, int PairedIndex);
    Q_INVOKABLE void switchWidgetPressed(int index);

    static QString BuildSwitchDescriptionText1(const cSoftSetting *setting);
    static QString BuildSwitchDescriptionText2(const cSoftSetting *setting);
    static QString BuildCCDescriptionText1(const cIPCtlrContinuousControllerSetting *setting);
    static QString BuildCCDescriptionText2(const cIPCtlrContinuousControllerSetting *setting);
    // A strip key's short name: mute groups, wedges and IEMs by their own
    // words, the rest by type and number.
    static QString ChannelName(const sChannelStripKey &key);

signals:
    void SwitchWidgetPressed(int Index);
    void ContinuousControllerWidgetPressed(int Index, int PairedIndex);

public slots:
    void SwitchSettingChangedSlot(UBYTE LayerIndex, UWORD SwitchIndex);
    void LEDSettingChangedSlot(UBYTE LayerIndex, UWORD LEDIndex);
    void CCSettingChangedSlot(UBYTE LayerIndex, UWORD CCIndex);
    void UILayerChangedSlot(UBYTE LayerIndex);
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

private:
    void CreateStrips();
    void SetCounts();
    void LoadQml();
    bool IsCurrent(UBYTE layer) const;
    void Label(cColourAndTextObject *object, const cSoftSetting *setting);
    void Unfollow(cColourAndTextObject *object);
    cColourAndTextObject *StripObject(int strip, int object) const;

    cIPCtlrUIManager *mManager;
    eIPControllerManagerType mType;
    QList<QObject *> mStrips;
    cIPCtlrStripBackend *mUtility = nullptr;
    UWORD mSwitches = 0;
    UWORD mControllers = 0;
    UBYTE mStripsCount = 0;
    UBYTE mFirstRowKeys = NONE;
    UBYTE mFirstLayerKey = NONE;
    UBYTE mViewKey = NONE;
    QList<QMetaObject::Connection> mConnections;
    // The channel colour each rotary or fader follows.
    QHash<cColourAndTextObject *, QMetaObject::Connection> mFollowed;
};
