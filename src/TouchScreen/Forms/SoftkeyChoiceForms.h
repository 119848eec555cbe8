// The small pickers of the soft-key set-up sub-forms: a mute group, the
// automatic mic mixer's mode, mixer and input, the active input source of
// one channel and of all channels, and the note of the solo-in-place key.
// Each shows its options as captioned lists. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/ChannelMapperBase.h"
#include "QVTCommon/Protocol/MuteGroupsScreenProtocol.h"
#include "QVTCommon/SoftControls/AMMSoftControl.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;

using eAMMSoftSettingMode = cAMMSoftControl::eAMMSoftSettingMode;

// A form of captioned pop-up lists; a setter's selection is not the user's
// change, and neither is a list's echo of it.
class cChoiceListsForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    cListSelectionWidget *GetList(int which) const;
    int ListCount() const { return mLists.size(); }
    cListboxControlDriverWrapper *GetListDriver(int which) const { return mDrivers.value(which); }

signals:
    void FormControlsChanged();

protected:
    cChoiceListsForm(cFormBase *parentForm, const cControlData &controlData, QWidget *parent, const char *formName,
                     const QSize &size);
    // A list under `caption` at `at`, with its driver named `prefix` and
    // `suffix` under the screen's prefix; a user's choice goes to `changed`.
    template <typename tForm>
    cListSelectionWidget *AddList(const QString &caption, const QStringList &items, const QPoint &at,
                                  const QString &prefix, const char *suffix, void (tForm::*changed)(int))
    {
        tForm *form = static_cast<tForm *>(this);
        return AddList(caption, items, at, prefix, suffix, std::function<void(int)>([form, changed](int index) {
                           (form->*changed)(index);
                       }));
    }
    cListSelectionWidget *AddList(const QString &caption, const QStringList &items, const QPoint &at,
                                  const QString &prefix, const char *suffix, std::function<void(int)> changed);
    void Select(int which, int index);
    bool IsSetting() const { return mSetting != 0; }
    void Finish();

    // Guards a setter's moves of the controls.
    struct sSetting
    {
        explicit sSetting(cChoiceListsForm &form) : mForm(form) { ++mForm.mSetting; }
        ~sSetting() { --mForm.mSetting; }
        cChoiceListsForm &mForm;
    };

private:
    cFormBase *mParentForm;
    QList<cListSelectionWidget *> mLists;
    QList<cListboxControlDriverWrapper *> mDrivers;
    int mSetting = 0;
};

// One of the eight mute groups, as a DCA key numbered from 24.
class cMuteGroupSelectForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 121;
    static constexpr int FORM_HEIGHT = 85;
    static constexpr UBYTE FIRST_MUTE_GROUP = MuteGroupsScreenProtocol::FIRST_MUTE_GROUP_DCA;
    static constexpr int NUMBER_OF_MUTE_GROUPS = MuteGroupsScreenProtocol::NUMBER_OF_MUTE_GROUPS;

    cMuteGroupSelectForm(const QString &prefix, const cControlData &controlData, QWidget *parent);
    sChannelStripKey GetSelectedChannelStripKey() const { return mKey; }
    // Another type or a number beyond the mute groups is traced and ignored.
    void SetSetSelectedChannelStripKey(sChannelStripKey key);
    // Mute group 1.
    void Reset();
    cValueWidget *GetChannelNumberEdit() const { return mNumberEdit; }
    cUserControlDataRepresenter *GetChannelNumberDriver() const { return mNumberDriver; }

signals:
    void FormControlsChanged();
    void SelectedChannelStripKeyChanged(sChannelStripKey Key);

public slots:
    void ChannelNumberChanged();

private:
    cValueWidget *mNumberEdit = nullptr;
    cUserControlDataRepresenter *mNumberDriver = nullptr;
    sChannelStripKey mKey{DCA_CHANNEL, FIRST_MUTE_GROUP};
    bool mSetting = false;
};

// The automatic mic mixer function: its mode, and the mixer (mode "AMM
// In/Out") or the input (mode "Channel Active") the mode needs.
class cAMMSoftkeyForm : public cChoiceListsForm
{
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 220;
    static constexpr int FORM_HEIGHT = 150;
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
    // AMM 1, input 1, the first mode with the AMM number shown.
    void Reset();
    static QString GetModeName(eAMMSoftSettingMode mode);

    cLabeledComponent *GetAMMNumberComponent() const { return mAMMComponent; }
    cLabeledComponent *GetInputNumberComponent() const { return mInputComponent; }
    cUserControlDataRepresenter *GetAMMNumberDriver() const { return mAMMDriver; }
    cUserControlDataRepresenter *GetInputNumberDriver() const { return mInputDriver; }

public slots:
    void ModeChanged(int mode);
    void AMMNumberChanged(UWORD amm);
    void InputNumberChanged(UWORD input);

private:
    void ShowMode(eAMMSoftSettingMode mode);

    cLabeledComponent *mAMMComponent = nullptr;
    cLabeledComponent *mInputComponent = nullptr;
    cUserControlDataRepresenter *mAMMDriver = nullptr;
    cUserControlDataRepresenter *mInputDriver = nullptr;
    eAMMSoftSettingMode mMode = cAMMSoftControl::AMM_MODE_IN_OUT;
    eAMMNumber mAMM = AMM_1;
    UBYTE mInput = 0;
};

// An active input source from a list starting at `first`, with a note
// beside it; values beyond the list are traced and leave the value.
class cActiveSourceForm : public cChoiceListsForm
{
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 478;
    static constexpr int FORM_HEIGHT = 100;

    eActiveInputSource GetActiveInputSource() const { return mSource; }
    void SetActiveInputSource(eActiveInputSource source);
    // The first source of the list.
    void Reset();
    cTextDisplay *GetNote() const { return mNote; }

public slots:
    // The list's index: the first source offered is 0.
    void ActiveInputSourceChanged(int index);

protected:
    // The list's driver is named `prefix` and `suffix`.
    cActiveSourceForm(cFormBase *parentForm, const QString &prefix, const cControlData &controlData, QWidget *parent,
                      const char *formName, eActiveInputSource first, const char *suffix, const char *note);
    // The user's choice: the same source is none, one not offered is traced.
    void TakeUserSource(int source);
    static QString NameOf(eActiveInputSource source, eActiveInputSource first);

private:
    bool IsOffered(int source) const { return source >= int(mFirst) && source <= int(ACTIVE_INPUT_SOURCE_D); }
    void ShowSource(eActiveInputSource source);

    eActiveInputSource mSource;
    eActiveInputSource mFirst;
    cTextDisplay *mNote = nullptr;
};

// The active input source of one channel: "Disable ABCD" or A to D, with a
// note while a source is chosen.
class cABCDChannelSoftkeyForm : public cActiveSourceForm
{
    Q_OBJECT
public:
    cABCDChannelSoftkeyForm(cFormBase *parentForm, const QString &prefix, const cControlData &controlData,
                            QWidget *parent);
    static QString GetActiveInputSourceName(eActiveInputSource source);
};

// The source every channel with ABCD takes, A to D; it never holds none.
class cABCDSetAllSoftkeyForm : public cActiveSourceForm
{
    Q_OBJECT
public:
    cABCDSetAllSoftkeyForm(cFormBase *parentForm, const QString &prefix, const cControlData &controlData,
                           QWidget *parent);
    static QString GetActiveInputSourceName(eActiveInputSource source);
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
