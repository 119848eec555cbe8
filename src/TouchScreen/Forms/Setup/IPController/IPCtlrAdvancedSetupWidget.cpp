/*
 * Hosts a QML page that mirrors a controller's keys and rotary controls, with a colour and two
 * texts for each. A table row chosen by the manager type gives the counts, the index ranges and
 * the QML source. Changes from the manager arrive by control index, are dropped unless they
 * concern the layer on screen, and are mapped to an object of a strip backend, which is then
 * labelled. ListenToSignals starts and stops this flow, and RefreshControls replays it for all
 * controls. Presses go the other way, as signals, after a range check.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUtility.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripBackend.h"

#include <QQmlContext>
#include <QtQml>

#include <memory>

namespace IPCtlrAdvancedSetupWidgetDetail
{
constexpr double STRIP_WIDTH_OF_PARENT = 0.075;

// One controller layout. Switch indexes below mFirstRowKeys are upper keys, those from there up to
// mFirstLayerKey are lower keys, and those from mFirstLayerKey to mViewKey inclusive lie on the
// utility strip.
struct sModel
{
    UWORD mSwitches;
    UWORD mControllers;
    UBYTE mStrips;
    UBYTE mControlsPerStrip;
    UBYTE mFirstRowKeys;
    UBYTE mFirstLayerKey;
    UBYTE mViewKey;
    bool mUtility;
    const char *mSource;
};

// Indexed by the numeric value of eIPControllerManagerType, so the row order must follow that
// enum.
const sModel MODELS[] = {
    {19, 12, 6, 4, 6, 12, 18, true, "qrc:/Setup/IPController/Qml/NR5AdvancedSetup.qml"},
    {23, 8, 8, 3, 8, 16, 22, true, "qrc:/Setup/IPController/Qml/NR9AdvancedSetup.qml"},
    {0, 2, 1, 2, 255, 255, 255, false, "qrc:/Setup/IPController/Qml/NR2AdvancedSetup.qml"},
    {8, 0, 8, 2, 8, 255, 255, false, "qrc:/Setup/IPController/Qml/NRGP9AdvancedSetup.qml"},
};
constexpr int NUMBER_OF_MODELS = int(sizeof(MODELS) / sizeof(MODELS[0]));

// Returns null for a type outside the table. Callers must check for it, as the type is a plain
// cast and may hold any value.
const sModel *Model(eIPControllerManagerType type)
{
    return int(type) >= 0 && int(type) < NUMBER_OF_MODELS ? &MODELS[int(type)] : nullptr;
}

void RegisterQmlTypesOnce()
{
    // The static initialiser runs once per process, however many widgets are created. The type is
    // registered as uncreatable: QML may use strip objects but not make them.
    static const bool registered = [] {
        qmlRegisterUncreatableType<cIPCtlrStripBackend>(
            "JTDrivers", 1, 0, "cIPCtlrStripBackend",
            QStringLiteral("cIPCtlrStripBackend should not be owned by QML forms"));
        return true;
    }();
    (void)registered;
}

// Returns null when the holder, the channel manager or the channel itself does not exist.
cChannel *FindChannel(const sChannelStripKey &key)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cChannelManager *channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    return channels != nullptr ? channels->GetChannel(key) : nullptr;
}

const QColor TRANSPARENT(0, 0, 0, 0);
const QColor OPAQUE_WHITE(255, 255, 255);
} // namespace IPCtlrAdvancedSetupWidgetDetail

cIPCtlrAdvancedSetupWidget::cIPCtlrAdvancedSetupWidget(cIPCtlrUIManager *manager, eIPControllerManagerType type,
                                                       QWidget *parent)
    : cQQuickWidgetWithOwnContext(parent), mManager(manager), mType(type)
{
    setObjectName(QStringLiteral("IPCtlrAdvancedSetupWidget%1").arg(int(type)));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_AlwaysStackOnTop, false);
    setClearColor(Qt::transparent);
    // Order matters: the page reaches this widget through the _parent property, so strips and
    // counts must be ready before LoadQml starts it.
    CreateStrips();
    SetCounts();
    LoadQml();
    show();
}

cIPCtlrAdvancedSetupWidget::~cIPCtlrAdvancedSetupWidget()
{
    // Signals are cut first so that no slot labels an object during teardown.
    ListenToSignals(false);
    for (const QMetaObject::Connection &connection : mFollowed)
        disconnect(connection);
    mFollowed.clear();
    // Unloads the page before the strips go, so that no QML binding is left pointing at a deleted
    // backend.
    setSource(QUrl());
    for (QObject *strip : mStrips)
        strip->deleteLater();
    if (mUtility != nullptr)
        mUtility->deleteLater();
}

void cIPCtlrAdvancedSetupWidget::CreateStrips()
{
    const IPCtlrAdvancedSetupWidgetDetail::sModel *model = IPCtlrAdvancedSetupWidgetDetail::Model(mType);
    if (model == nullptr)
    {
        ERR_TRACE("Invalid app type: %d", int(mType));
        return;
    }
    // For the first table row this makes 6 strips of 4 controls each. They are created without a
    // parent, and the destructor disposes of them.
    for (int strip = 0; strip < int(model->mStrips); ++strip)
        mStrips.append(new cIPCtlrStripBackend(model->mControlsPerStrip));
    if (model->mUtility)
        mUtility = new cIPCtlrStripBackend(UBYTE(UTILITY_CONTROLS));
}

void cIPCtlrAdvancedSetupWidget::SetCounts()
{
    const IPCtlrAdvancedSetupWidgetDetail::sModel *model = IPCtlrAdvancedSetupWidgetDetail::Model(mType);
    if (model == nullptr)
    {
        ERR_TRACE("Invalid sim type: %d", int(mType));
        return;
    }
    mSwitches = model->mSwitches;
    mControllers = model->mControllers;
    mStripsCount = model->mStrips;
    mFirstRowKeys = model->mFirstRowKeys;
    mFirstLayerKey = model->mFirstLayerKey;
    mViewKey = model->mViewKey;
}

void cIPCtlrAdvancedSetupWidget::LoadQml()
{
    IPCtlrAdvancedSetupWidgetDetail::RegisterQmlTypesOnce();
    const IPCtlrAdvancedSetupWidgetDetail::sModel *model = IPCtlrAdvancedSetupWidgetDetail::Model(mType);
    if (model == nullptr)
    {
        ERR_TRACE("Invalid sim type: %d", int(mType));
        return;
    }
    const int parentWidth = parentWidget() != nullptr ? parentWidget()->width() : width();
    QQmlContext *context = GetContext();
    // Context properties must be set before setSource, because the page's bindings are evaluated
    // while it loads.
    context->setContextProperty(QStringLiteral("_parent"), this);
    // A parent 1000 wide gives strips 75 wide. This and the overall sizes are taken once, at load;
    // later resizing reaches the page only through its root object.
    context->setContextProperty(QStringLiteral("_channelStripWidth"),
                                parentWidth * IPCtlrAdvancedSetupWidgetDetail::STRIP_WIDTH_OF_PARENT);
    context->setContextProperty(QStringLiteral("_overallWidth"), width());
    context->setContextProperty(QStringLiteral("_overallHeight"), height());
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QString::fromLatin1(model->mSource)));
}

QObject *cIPCtlrAdvancedSetupWidget::GetUtilityStrip() const
{
    return mUtility;
}

int cIPCtlrAdvancedSetupWidget::getNumberOfChannelStrips() const
{
    const IPCtlrAdvancedSetupWidgetDetail::sModel *model = IPCtlrAdvancedSetupWidgetDetail::Model(mType);
    if (model == nullptr)
    {
        ERR_TRACE("Invalid app type: %d", int(mType));
        return 0;
    }
    return model->mStrips;
}

void cIPCtlrAdvancedSetupWidget::ListenToSignals(bool listen)
{
    // Old connections are always dropped first, so calling this twice with true does not make each
    // slot run twice. The channel colour connections in mFollowed are separate and are not touched
    // here.
    for (const QMetaObject::Connection &connection : mConnections)
        disconnect(connection);
    mConnections.clear();
    if (!listen || mManager == nullptr)
        return;
    mConnections << connect(mManager, &cIPCtlrUIManager::SwitchSettingChanged, this,
                            &cIPCtlrAdvancedSetupWidget::SwitchSettingChangedSlot);
    // Only this type shows LED settings as cells of their own, so only it listens for their
    // changes.
    if (mType == IPCTLR_MANAGER_TYPE_GPIO)
        mConnections << connect(mManager, &cIPCtlrUIManager::LEDSettingChanged, this,
                                &cIPCtlrAdvancedSetupWidget::LEDSettingChangedSlot);
    mConnections << connect(mManager, &cIPCtlrUIManager::CCSettingChanged, this,
                            &cIPCtlrAdvancedSetupWidget::CCSettingChangedSlot);
    mConnections << connect(mManager, &cIPCtlrUIManager::UILayerChanged, this,
                            &cIPCtlrAdvancedSetupWidget::UILayerChangedSlot);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        mConnections << connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                                &cIPCtlrAdvancedSetupWidget::MixerConfigurationChanged);
        mConnections << connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                                &cIPCtlrAdvancedSetupWidget::InputConfigurationChanged);
    }
    // Signals report changes from now on only; this brings in whatever changed while nothing was
    // connected.
    RefreshControls();
}

void cIPCtlrAdvancedSetupWidget::RefreshControls()
{
    // The widget serves one controller type. If the manager currently handles another, its indexes
    // would not fit this layout, so the cells stay as they are.
    if (mManager == nullptr || mManager->GetManagerType() != mType)
        return;
    const UBYTE layer = mManager->GetState().mScreenLayer;
    for (UWORD index = 0; index < mSwitches; ++index)
        SwitchSettingChangedSlot(layer, index);
    // For this type the LED settings fill the positions after the switches: LED indexes 0 to 7
    // land on positions 8 to 15.
    if (mType == IPCTLR_MANAGER_TYPE_GPIO)
        for (UWORD index = 0; index < mSwitches; ++index)
            LEDSettingChangedSlot(layer, index);
    for (UWORD index = 0; index < mControllers; ++index)
        CCSettingChangedSlot(layer, index);
}

// Changes on a layer that is not on screen can be ignored, because a layer change refreshes all
// controls.
bool cIPCtlrAdvancedSetupWidget::IsCurrent(UBYTE layer) const
{
    return mManager != nullptr && mManager->GetManagerType() == mType && mManager->GetState().mScreenLayer == layer;
}

cColourAndTextObject *cIPCtlrAdvancedSetupWidget::StripObject(int strip, int object) const
{
    if (strip < 0 || strip >= mStrips.size())
        return nullptr;
    // mStrips holds plain QObject pointers but is filled only with cIPCtlrStripBackend objects in
    // CreateStrips; the static cast depends on that.
    const QList<QObject *> objects = static_cast<cIPCtlrStripBackend *>(mStrips[strip])->GetColourAndTextObjects();
    return object >= 0 && object < objects.size() ? static_cast<cColourAndTextObject *>(objects[object]) : nullptr;
}

// Maps a switch index to its cell, or null if it has none. In the first layout index 4 is the
// upper key of strip 4, index 9 the lower key of strip 9 - 6 = 3, and index 14 object 14 - 12 = 2
// of the utility strip.
cColourAndTextObject *cIPCtlrAdvancedSetupWidget::SwitchObject(UWORD index) const
{
    if (mSwitches == 0)
        return nullptr;
    if (index < mFirstRowKeys)
        return StripObject(index, UPPER_KEY);
    // Where mFirstLayerKey is 255, indexes from 8 up take this branch: 8 to 15 give strips 0 to 7,
    // and for larger ones StripObject returns null.
    if (index < mFirstLayerKey)
        return StripObject(index - mFirstRowKeys, LOWER_KEY);
    if (index > mViewKey || mUtility == nullptr)
        return nullptr;
    const QList<QObject *> objects = mUtility->GetColourAndTextObjects();
    const int object = index - mFirstLayerKey;
    return object < objects.size() ? static_cast<cColourAndTextObject *>(objects[object]) : nullptr;
}

cColourAndTextObject *cIPCtlrAdvancedSetupWidget::ControllerObject(UWORD index) const
{
    // Also keeps the modulo and the division below from dividing by zero.
    if (mControllers == 0 || mStripsCount == 0)
        return nullptr;
    // This type has one strip, and the controller index is used directly as the object index
    // within it.
    if (mType == IPCTLR_MANAGER_TYPE_2)
        return StripObject(0, index);
    // Controllers run across the strips row by row: with 12 controllers on 6 strips, index 8 is
    // strip 2, one object after the main one.
    return StripObject(index % mStripsCount, CONTINUOUS_CONTROLLER_MAIN + index / mStripsCount);
}

// The object must not be null; the setting may be, and then the cell is blanked, just as when its
// channels are not visible.
void cIPCtlrAdvancedSetupWidget::Label(cColourAndTextObject *object, const cSoftSetting *setting)
{
    if (setting != nullptr && cIPCtlrUIUtility::ChannelsAreVisibleInSoftSetting(setting))
    {
        const eRGBLEDColours code = setting->GetLEDColour();
        // An LED that is off becomes a transparent cell instead of being looked up as a colour.
        object->SetColour(code == RGB_LED_OFF ? IPCtlrAdvancedSetupWidgetDetail::TRANSPARENT
                                              : cIPCtlrUIUtility::GetQColour(code));
        object->SetText1(BuildSwitchDescriptionText1(setting));
        object->SetText2(BuildSwitchDescriptionText2(setting));
    }
    else
    {
        object->SetColour(IPCtlrAdvancedSetupWidgetDetail::TRANSPARENT);
        object->SetText1(QString());
        object->SetText2(QString());
    }
}

void cIPCtlrAdvancedSetupWidget::SwitchSettingChangedSlot(UBYTE LayerIndex, UWORD SwitchIndex)
{
    if (!IsCurrent(LayerIndex))
        return;
    cColourAndTextObject *object = SwitchObject(SwitchIndex);
    if (object == nullptr)
    {
        ERR_TRACE("ColourAndTextObject is NULL");
        return;
    }
    // On this type positions 8 to 15 show LED settings, stored from 0: position 10 reads LED
    // setting 2. Other positions read the switch setting of the same index.
    const bool gpo = mType == IPCTLR_MANAGER_TYPE_GPIO && SwitchIndex >= 8 && SwitchIndex < 16;
    // The getter hands over a copy that this slot owns; the unique_ptr frees it on return.
    std::unique_ptr<cSoftSetting> setting(gpo ? mManager->GetSoftLEDSettingCopy(LayerIndex, UWORD(SwitchIndex - 8))
                                              : mManager->GetSoftSwitchSettingCopy(LayerIndex, SwitchIndex));
    Label(object, setting.get());
}

void cIPCtlrAdvancedSetupWidget::LEDSettingChangedSlot(UBYTE LayerIndex, UWORD LEDIndex)
{
    if (mType != IPCTLR_MANAGER_TYPE_GPIO || !IsCurrent(LayerIndex))
        return;
    // The same offset in reverse: LED 3 is shown at position 11, the lower key of strip 3.
    cColourAndTextObject *object = SwitchObject(UWORD(LEDIndex + 8));
    if (object == nullptr)
    {
        ERR_TRACE("ColourAndTextObject is NULL");
        return;
    }
    std::unique_ptr<cSoftSetting> setting(mManager->GetSoftLEDSettingCopy(LayerIndex, LEDIndex));
    Label(object, setting.get());
}

// Ends the link between a cell and the channel whose colour it follows. A cell that follows none
// is left alone, so callers need not check first.
void cIPCtlrAdvancedSetupWidget::Unfollow(cColourAndTextObject *object)
{
    auto found = mFollowed.find(object);
    if (found == mFollowed.end())
        return;
    disconnect(found.value());
    mFollowed.erase(found);
}

void cIPCtlrAdvancedSetupWidget::CCSettingChangedSlot(UBYTE LayerIndex, UWORD CCIndex)
{
    using namespace IPCtlrAdvancedSetupWidgetDetail;
    if (!IsCurrent(LayerIndex))
        return;
    // Works out the strip the same way as ControllerObject, with a zero strip count treated as
    // strip 0 to avoid dividing by zero.
    const int strip = mType == IPCTLR_MANAGER_TYPE_2 || mStripsCount == 0 ? 0 : CCIndex % mStripsCount;
    if (strip >= mStrips.size() || CCIndex >= mControllers)
    {
        ERR_TRACE("Strip is NULL for StripIndex %d", strip);
        return;
    }
    cColourAndTextObject *object = ControllerObject(CCIndex);
    if (object == nullptr)
    {
        ERR_TRACE("cColourAndTextObject is NULL");
        return;
    }
    std::unique_ptr<cIPCtlrContinuousControllerSetting> setting(
        mManager->GetSoftContinuousControllerSettingCopy(LayerIndex, CCIndex));
    // Without a setting the cell keeps its previous colour and text.
    if (setting == nullptr)
    {
        ERR_TRACE("Unable to get CC settings for LayerIndex %d and CCIndex %d", int(LayerIndex), int(CCIndex));
        return;
    }
    const eIPCtlrContinuousControllerFunction function = setting->GetFunction();
    if (function == IPCTLR_CC_SOURCE_SELECTOR_LEVEL || function == IPCTLR_CC_SOURCE_SELECTOR_SOURCE ||
        function == IPCTLR_CC_SCENE_SELECT)
    {
        // A colour of its own: the channel followed before no longer counts.
        Unfollow(object);
        object->SetColour(OPAQUE_WHITE);
        object->SetText1(BuildCCDescriptionText1(setting.get()));
        object->SetText2(BuildCCDescriptionText2(setting.get()));
        return;
    }
    if (function != IPCTLR_CC_UNUSED && cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(setting.get()))
    {
        cChannel *channel = FindChannel(setting->GetFirstKey());
        if (channel == nullptr)
            return;
        // Must come before the insert: replacing the map entry would lose the old connection's
        // handle while the connection stayed alive, and two channels would then colour the same
        // cell.
        Unfollow(object);
        // The cell is the connection's context object, so Qt drops the connection when the cell is
        // destroyed and the captured pointer can't outlive it.
        mFollowed.insert(object, connect(channel, &cChannel::ChannelColourChanged, object,
                                         [object](eLCDBacklightColours, QColor colour, cChannel *) {
                                             object->SetColour(colour);
                                         }));
        // The signal reports later changes only, so the present colour is set by hand.
        object->SetColour(channel->GetColour());
        object->SetText1(BuildCCDescriptionText1(setting.get()));
        object->SetText2(BuildCCDescriptionText2(setting.get()));
        return;
    }
    // An unused control, or one whose channels are not visible, must stop following, or the next
    // colour change would tint the blank cell.
    Unfollow(object);
    object->SetColour(TRANSPARENT);
    object->SetText1(QString());
    object->SetText2(QString());
}

// The layer passed in is ignored; RefreshControls reads the current one from the manager's state.
void cIPCtlrAdvancedSetupWidget::UILayerChangedSlot(UBYTE)
{
    RefreshControls();
}

// A new configuration may change which channels are visible, and that decides whether a cell is
// labelled or blank, so all of them are done again.
void cIPCtlrAdvancedSetupWidget::MixerConfigurationChanged()
{
    RefreshControls();
}

void cIPCtlrAdvancedSetupWidget::InputConfigurationChanged()
{
    RefreshControls();
}

void cIPCtlrAdvancedSetupWidget::switchWidgetPressed(int index)
{
    // On this type the cells past the switches can be pressed too: with 8 switches, indexes 0 to
    // 15 are accepted.
    const int limit = mType == IPCTLR_MANAGER_TYPE_GPIO ? 2 * int(mSwitches) : int(mSwitches);
    if (index < 0 || index >= limit)
    {
        ERR_TRACE("index %d out of bounds. Total number of soft keys is %d", index, limit);
        return;
    }
    emit SwitchWidgetPressed(index);
}

void cIPCtlrAdvancedSetupWidget::continuousControllerWidgetPressed(int index, int PairedIndex)
{
    if (index < 0 || index >= int(mControllers))
    {
        ERR_TRACE("index %d out of bounds. Total number of continuous controllers is %d", index, int(mControllers));
        return;
    }
    // Only the upper bound is checked: a negative PairedIndex passes and is sent on unchanged, so
    // receivers must be ready for it.
    if (PairedIndex >= int(mControllers))
    {
        ERR_TRACE("PairedIndex %d out of bounds. Total number of continuous controllers is %d", PairedIndex,
                  int(mControllers));
        return;
    }
    emit ContinuousControllerWidgetPressed(index, PairedIndex);
}
