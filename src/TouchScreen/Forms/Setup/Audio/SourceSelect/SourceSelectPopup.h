// The "Set Output" popup of the source selector page: a channel type, then
// one aux or matrix of that type, applied or cancelled. Outputs taken by a
// selector are marked in the list and cannot be applied. Turning a selector
// that holds aux or main sources to an aux output asks first, since the
// model then drops those sources. GUI thread, all of it.
#pragma once

#include "Constants/PopupButtons.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

class cChannel;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cListSelectionWidgetParent;
class cPopupMessage;
class cQVTListboxWidget;
class cSourceSelectorManager;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// One candidate output: its name, marked "In use" by the first selector
// that outputs to it; green for the popup's own selector, yellow for
// another's.
class cSourceOutputSelectListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT
public:
    static const QColor OWN_COLOUR;
    static const QColor IN_USE_COLOUR;

    cSourceOutputSelectListWidgetPainter(cChannel *channel, UBYTE selector, cSourceSelectorManager *manager);

    QString GetDescription() const override { return mText; }
    void CustomPaint(QPainter &painter, QRect &rect) override;
    void SetCurrentSourceSelector(UBYTE selector);
    cChannel *GetChannel() const { return mChannel; }
    // The fill CustomPaint uses; transparent for a free output.
    QColor Fill() const;

public slots:
    void SetDescription();

private:
    QPointer<cChannel> mChannel;
    UBYTE mSelector;
    cSourceSelectorManager *mManager;
    QString mText;
    QMetaObject::Connection mNameConnection;
};

class cSourceSelectPopup : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int CHANNEL_TYPE_UNASSIGNED = 0;
    static constexpr int CHANNEL_TYPE_MONO_AUX = 1;
    static constexpr int CHANNEL_TYPE_STEREO_AUX = 2;
    static constexpr int CHANNEL_TYPE_MONO_MATRIX = 3;
    static constexpr int CHANNEL_TYPE_STEREO_MATRIX = 4;
    static constexpr int POPUP_WIDTH = 350;
    static constexpr int POPUP_HEIGHT = 460;
    static constexpr int LIST_WIDTH = 240;
    static constexpr int LIST_HEIGHT = 288;
    static constexpr int BUTTON_WIDTH = 100;
    static constexpr int BUTTON_HEIGHT = 40;
    static const QRect POPUP_LOCATION;

    cSourceSelectPopup(UBYTE selector, cListSelectionWidgetParent *parent, const cControlData &controlData);
    ~cSourceSelectPopup() override;

    void SetCurrentSourceSelector(UBYTE selector);
    sChannelStripKey GetSelectedChannelStripKey() const;
    void PopulateChannelTypeList();
    void Close();

    bool IsDisplaying() const { return mDisplaying; }
    UBYTE GetSelector() const { return mSelector; }
    sChannelStripKey GetTargetChannelStripKey() const { return mTarget; }
    cListSelectionWidget *GetTypeList() const { return mTypeList; }
    cQVTListboxWidget *GetChannelList() const { return mChannelList; }
    const QList<cSourceOutputSelectListWidgetPainter *> &GetItems() const { return mItems; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }
    cTextDisplay *GetNoChannelsLabel() const { return mNoChannels; }
    cTextDisplay *GetOfThisTypeLabel() const { return mOfThisType; }
    cPopupMessage *GetConfirmation() const { return mConfirmation; }
    int GetDirtyChecks() const { return mDirtyChecks; }

signals:
    void SelectedSourceText(QString Description);

public slots:
    void Display();
    void ExternalCloseRequest(QPoint Pos);
    void PopupResult(cPopupMessage *Source, eMessageResult Result);
    void ApplyPressed();
    void CancelPressed();
    void ChannelTypeChanged(int Index);
    void SetAvailableChannelListToTarget();
    void CheckDirtyStatus();
    void OutputChanged(UBYTE SourceSelectorNumber, sChannelStripKey OutputChannel);
    void OutputDescriptionChanged(UBYTE SourceSelectorNumber, QString OutputDescription);
    void SetTargetChannelStripKey(sChannelStripKey TargetChannelStripKey);
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    void ChannelTypeListClosed(bool Visible);

private:
    void CreateUI();
    void DeleteItems();
    void Apply(const sChannelStripKey &key);
    bool IsTargetMissingMix() const;

    UBYTE mSelector;
    cListSelectionWidgetParent *mParent;
    cSourceSelectorManager *mManager;
    sChannelStripKey mTarget = UNUSED_CHANNEL_KEY;
    bool mDisplaying = false;
    bool mUpdating = false;
    int mDirtyChecks = 0;
    QPointer<cPopupMessage> mConfirmation;
    QList<cSourceOutputSelectListWidgetPainter *> mItems;

    cStyledPanel *mPanel = nullptr;
    cTextDisplay *mOutputLabel = nullptr;
    cListSelectionWidget *mTypeList = nullptr;
    cListboxControlDriverWrapper *mTypeDriver = nullptr;
    cQVTListboxWidget *mChannelList = nullptr;
    cListboxControlDriverWrapper *mChannelDriver = nullptr;
    cTextDisplay *mNoChannels = nullptr;
    cTextDisplay *mOfThisType = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
};
