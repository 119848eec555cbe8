// The ganging screen's member picker: every channel that may be ganged as a
// small strip, inputs and mix channels under "Ip" and "Mix", 32 a tab, 16
// a row. A tap takes a strip into the shown gang or out of it; a gang holds
// one strip type and at most 16 members, and the ganging form refuses a
// channel another gang holds. Keeps the current selection, in the order it
// was made, beside the last applied one.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QVector>

#include <array>

class cChannel;
class cChannelStripWidget;
class cGangingForm;
class cPermissionBlockingWidget;
class cTab;
class cTabGroup;
class cTabLinkedWidget;
class cTabWidget;

class cGangMemberAssignmentForm : public cSquishableWidget
{
    Q_OBJECT
public:
    static constexpr int STRIPS_PER_TAB = 32;
    static constexpr int STRIPS_PER_ROW = 16;
    static constexpr int NUMBER_OF_STRIP_TYPES = STEREO_PAFL_CHANNEL + 1;
    // A member strip's object name: its strip type and strip number.
    static constexpr const char *STRIP_NAME_FORMAT = "Gang Member %1 %2";

    // GUI thread, all of it.
    explicit cGangMemberAssignmentForm(QWidget *parent = nullptr);
    ~cGangMemberAssignmentForm() override;
    void Init(cGangingForm *form);

    // Loads a gang: selection and applied state alike. Keys of mix channels
    // the configuration lacks count as hidden members.
    void SetGangMembers(const QList<sChannelStripKey> &keys);
    // The selected strips' keys, in selection order.
    QList<sChannelStripKey> GetGangMembers() const;
    void SetLastAppliedState(const QList<sChannelStripKey> &keys);
    void SetGangChannelStripType(eChannelStripType type);

    eChannelStripType GetGangChannelStripType() const { return mGangType; }
    bool HasHiddenMembers() const { return mHiddenMembers; }
    // The selection differs from the applied one, position by position.
    bool SelectionChanged() const { return mSelection != mApplied; }
    // Null for a key outside the strip arrays or without a strip.
    cChannelStripWidget *GetStrip(sChannelStripKey key) const;
    cTabWidget *GetChannelTypes() const { return mChannelTypes; }
    cTabWidget *GetRangeTabs(bool inputs) const { return inputs ? mInputTabs : mMixTabs; }
    const QList<cTab *> &GetRangeTabList(bool inputs) const { return inputs ? mInputRangeTabs : mMixRangeTabs; }

signals:
    void StateChanged();
    void GangChannelStripTypeChanged(eChannelStripType ChannelStripType);
    void InformGangIsFull(bool IsFull);
    void InformGangHasHiddenMembers(bool HasHiddenMembers);

public slots:
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void SourceObjectTouched(cChannelStripWidget *Strip);
    void DisableClicks(bool Disable) { mClicksDisabled = Disable; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateUI();
    void CreateInputFrames();
    void CreateMixMonitorFrames();
    void BuildRangeTabs(bool inputs, const QList<cChannel *> &channels);
    void InitiatePotentialGangMembers(const QList<cChannel *> &run, QWidget *frame);
    void ClearStripArrays(bool inputs);
    void ShowAllStrips();
    void EmptyGang();
    void UpdateTabHighlightForFrame(bool inputs, int index);
    void UpdateTabHighlightForStrip(cChannelStripWidget *strip);
    void UpdateAllTabHighlights(bool inputs);
    void ReloadShownGang();

    cGangingForm *mGangingForm = nullptr;
    std::array<QVector<cChannelStripWidget *>, NUMBER_OF_STRIP_TYPES> mStrips;
    QList<QWidget *> mInputFrames;
    QList<QWidget *> mMixFrames;
    QList<cTab *> mInputRangeTabs;
    QList<cTab *> mMixRangeTabs;
    QList<cChannelStripWidget *> mSelection;
    QList<cChannelStripWidget *> mApplied;
    eChannelStripType mGangType = NO_CHANNEL_STRIP;
    bool mHiddenMembers = false;
    bool mClicksDisabled = false;
    QList<cPermissionBlockingWidget *> mWaitingOverlays;

    cTabWidget *mChannelTypes = nullptr;
    cTabLinkedWidget *mInputPage = nullptr;
    cTabLinkedWidget *mMixPage = nullptr;
    cTabWidget *mInputTabs = nullptr;
    cTabWidget *mMixTabs = nullptr;
    cTab *mInputTab = nullptr;
    cTab *mMixTab = nullptr;
    cTabGroup *mBothGroup = nullptr;
    cTabGroup *mInputGroup = nullptr;
    cTabGroup *mMixGroup = nullptr;
};
