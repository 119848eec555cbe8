// The small pickers of the soft-key set-up sub-forms: a mute group, the
// automatic mic mixer's mode, mixer and input, the active input source of
// one channel and of all channels, and the note of the solo-in-place key.
// Each shows its options as captioned lists. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/ChannelMapperBase.h"
#include "QVTCommon/SoftControls/AMMSoftControl.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class cFormBase;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cTextDisplay;

using eAMMSoftSettingMode = cAMMSoftControl::eAMMSoftSettingMode;

// A form of captioned lists; a setter's selection is not the user's change.
class cChoiceListsForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    cListSelectionWidget *GetList(int which) const;
    int ListCount() const { return mLists.size(); }

signals:
    void FormControlsChanged();

protected:
    cChoiceListsForm(cFormBase *parentForm, const cControlData &controlData, QWidget *parent, const char *formName);
    // A list at column `column` (200 wide each) with its driver named
    // `prefix` and `suffix` under the screen's prefix.
    cListSelectionWidget *AddList(const QString &caption, const QStringList &items, int column, const QString &prefix,
                                  const char *suffix);
    void Select(int which, int index);
    void Finish();
    virtual void ListChanged(int which, int index) = 0;

private:
    cFormBase *mParentForm;
    QList<cListSelectionWidget *> mLists;
    QList<cListboxControlDriverWrapper *> mDrivers;
    int mSetting = 0;
};

class cMuteGroupSelectForm : public cChoiceListsForm
{
    Q_OBJECT
public:
    static constexpr UBYTE FIRST_MUTE_GROUP = 24;
    static constexpr int NUMBER_OF_MUTE_GROUPS = 8;

    // The list pops up over the nearest form among the parents.
    cMuteGroupSelectForm(const QString &prefix, const cControlData &controlData, QWidget *parent);
    sChannelStripKey GetSelectedChannelStripKey() const { return mKey; }
    // Another type or a number beyond the mute groups is traced and ignored.
    void SetSetSelectedChannelStripKey(sChannelStripKey key);
    void Reset();

protected:
    void ListChanged(int which, int index) override;

private:
    sChannelStripKey mKey{DCA_CHANNEL, FIRST_MUTE_GROUP};
};

class cAMMSoftkeyForm : public cChoiceListsForm
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_MODES = 2;
    static constexpr int NUMBER_OF_AMMS = 4;
    static constexpr int NUMBER_OF_INPUTS = 128;

    cAMMSoftkeyForm(cFormBase *parentForm, const QString &prefix, const cControlData &controlData, QWidget *parent);
    eAMMSoftSettingMode GetMode() const { return mMode; }
    void SetMode(eAMMSoftSettingMode mode);
    eAMMNumber GetAMMNumber() const { return mAMM; }
    void SetAMMNumber(eAMMNumber amm);
    UBYTE GetInputNumber() const { return mInput; }
    void SetInputNumber(UBYTE input);
    // AMM 1, input 1, the first mode.
    void Reset();

protected:
    void ListChanged(int which, int index) override;

private:
    eAMMSoftSettingMode mMode = cAMMSoftControl::AMM_MODE_IN_OUT;
    eAMMNumber mAMM = AMM_1;
    UBYTE mInput = 0;
};

// An active input source from a list starting at `first` ("Disable ABCD"
// for none, then A to D); values beyond the list are traced and ignored.
class cActiveSourceChoiceForm : public cChoiceListsForm
{
    Q_OBJECT
public:
    eActiveInputSource GetActiveInputSource() const { return mSource; }
    void SetActiveInputSource(eActiveInputSource source);
    // The first source offered.
    void Reset();

protected:
    cActiveSourceChoiceForm(cFormBase *parentForm, const QString &prefix, const cControlData &controlData,
                            QWidget *parent, const char *formName, eActiveInputSource first);
    void ListChanged(int which, int index) override;

private:
    eActiveInputSource mFirst;
    eActiveInputSource mSource;
};

// The active input source of one channel, "Disable ABCD" and A to D.
class cABCDChannelSoftkeyForm : public cActiveSourceChoiceForm
{
    Q_OBJECT
public:
    cABCDChannelSoftkeyForm(cFormBase *parentForm, const QString &prefix, const cControlData &controlData,
                            QWidget *parent);
};

// The source every channel takes, A to D.
class cABCDSetAllSoftkeyForm : public cActiveSourceChoiceForm
{
    Q_OBJECT
public:
    cABCDSetAllSoftkeyForm(cFormBase *parentForm, const QString &prefix, const cControlData &controlData,
                           QWidget *parent);
};

// The description of the solo-in-place soft-key function.
class cSoloInPlaceForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 420;
    static constexpr int FORM_HEIGHT = 180;

    explicit cSoloInPlaceForm(QWidget *parent);
    cTextDisplay *GetNote() const { return mNote; }

signals:
    void SelectionValidityChanged(bool Valid);

private:
    cTextDisplay *mNote = nullptr;
};
