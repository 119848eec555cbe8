// The channel range sub-form: a channel type and a first and last channel
// number of it, each end shown with its channel's name and colour and a
// cross while that channel is not in the mixer configuration, and a warning
// while the first is above the last. The A-D range keys use it locked to
// input channels. GUI thread; name and colour changes may be told on any
// thread and are handled on the GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NameColourChangeListeners.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"

#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

class cFormBase;
class cImageWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cStyledPanel;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;

// The range form's widgets, made by setupUi at touch-screen size.
class Ui_cChannelSelectRangeForm : public cControlData
{
public:
    explicit Ui_cChannelSelectRangeForm(const cControlData &controlData) : cControlData(controlData) {}

    // The channel type list pops up over `parentForm`.
    void setupUi(QWidget *form, cFormBase *parentForm);

    cLabeledComponent *mChannelTypeComponent = nullptr;
    cTextDisplay *mChannelTypeLabel = nullptr;
    cStyledPanel *mStartLCDColourPanel = nullptr;
    cTextDisplay *mStartChannelNameLabel = nullptr;
    cLabeledComponent *mStartChannelNumberComponent = nullptr;
    cValueWidget *mStartChannelNumberEdit = nullptr;
    cImageWidget *mStartValidImage = nullptr;
    cStyledPanel *mEndLCDColourPanel = nullptr;
    cTextDisplay *mEndChannelNameLabel = nullptr;
    cLabeledComponent *mEndChannelNumberComponent = nullptr;
    cValueWidget *mEndChannelNumberEdit = nullptr;
    cImageWidget *mEndValidImage = nullptr;
    cTextDisplay *mRangeOrderWarning = nullptr;
    cListSelectionWidget *mChannelTypeSelect = nullptr;
};

class cChannelSelectRangeForm : public QWidget,
                                public cNameChangeListener,
                                public cColourChangeListener,
                                public cControlData
{
    Q_OBJECT
public:
    static constexpr const char *TYPE_DRIVER_SUFFIX = " Channel Select Driver";
    static constexpr const char *START_DRIVER_SUFFIX = " Start Chnl Driver";
    static constexpr const char *END_DRIVER_SUFFIX = " End Chnl Driver";

    // Takes the parent form's control data; the drivers are named `name`
    // with the screen's prefix and their suffixes.
    cChannelSelectRangeForm(cFormBase *parentForm, const char *name, QWidget *parent);
    ~cChannelSelectRangeForm() override;

    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;
    // A type not offered is traced and changes nothing.
    virtual void SetSelectedChannelStripKeyType(eChannelStripType type);
    // A number not in the type's data set picks its nearest meaning (the
    // left of a stereo input pair, the first main) or is traced.
    virtual void SetSelectedStartChannelNumber(UBYTE number);
    virtual void SetSelectedEndChannelNumber(UBYTE number);
    // The same types in the same order change nothing, not even the caption.
    virtual void SetChannelTypes(sChannelTypes types, const QString &caption);

    // First type, numbers 0, type list enabled.
    void Reset();
    // One type; the list stays disabled when locked.
    void SetChannelType(eChannelStripType type, const QString &caption, bool lock);
    bool IsSelectionValid() const;
    bool HasChannelStripType(eChannelStripType type) const;
    void DisableChannelNumberBox(bool disable);

    sChannelStripKey GetStartChannelStripKey() const { return mStartKey; }
    sChannelStripKey GetEndChannelStripKey() const { return mEndKey; }
    const Ui_cChannelSelectRangeForm &Ui() const { return *mUi; }
    cListSelectionWidget *GetChannelTypeSelect() const { return mChannelTypeSelect; }
    cUserControlDataRepresenter *GetStartDriver() const { return mStartDriver; }
    cUserControlDataRepresenter *GetEndDriver() const { return mEndDriver; }

signals:
    void SelectedChannelStripKeyChanged(sChannelStripKey Key);
    void SelectedTypeChanged(eChannelStripType Type);
    void SelectionValidityChanged(bool Valid);
    void FormControlsChanged();

public slots:
    virtual void ChannelTypeChanged(int Index);
    void StartChannelNumberChanged();
    void EndChannelNumberChanged();
    void MixerConfigurationChanged();

private:
    void CreateUI();
    void CreateDrivers(const char *name);
    void ConnectSignalSlots();
    // The keys take the type at the index and the edits its data set.
    void ApplyChannelType(int index);
    // Selects the index without telling it as the user's choice.
    void SelectTypeIndex(int index);
    void SelectNumber(cUserControlDataRepresenter *driver, sChannelStripKey &key, UBYTE number);
    void NumberChanged(cUserControlDataRepresenter *driver, sChannelStripKey &key);
    void ShowChannel(const sChannelStripKey &key, cTextDisplay *label, cStyledPanel *panel);
    void ShowChannels();
    void CheckValidity();
    void StartListening();
    void StopListening();

    bool mListening = false;
    std::unique_ptr<Ui_cChannelSelectRangeForm> mUi;
    cListSelectionWidget *mChannelTypeSelect = nullptr;
    sChannelStripKey mStartKey = UNUSED_CHANNEL_KEY;
    sChannelStripKey mEndKey = UNUSED_CHANNEL_KEY;
    cListboxControlDriverWrapper *mTypeDriver = nullptr;
    cUserControlDataRepresenter *mStartDriver = nullptr;
    cUserControlDataRepresenter *mEndDriver = nullptr;
    QVector<eChannelStripType> mChannelTypes;
    // The keys whose name and colour changes are followed while listening.
    QVector<sChannelStripKey> mListenedKeys;
};
