// The channel picker of the set-up sub-forms: a list of channel types and
// the number of a strip of the chosen type, with the strip's name beside it
// and a cross while that strip is not in the mixer configuration. The
// variant with mute groups also offers the eight mute groups. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NameColourChangeListeners.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QString>
#include <QVector>
#include <QWidget>

class cFormBase;
class cImageWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cStyledPanel;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;

// The channel types a picker offers, in the order offered.
struct sChannelTypes
{
    const eChannelStripType *mTypes;
    int mCount;
};

// The chosen strip's name and colour follow the UI name and colour manager
// while an ordinary strip (not a mute group) is chosen.
class cChannelSelectForm : public QWidget, public cNameChangeListener, public cColourChangeListener, public cControlData
{
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 478;
    static constexpr int FORM_HEIGHT = 85;

    // The drivers are named `prefix` with the screen's prefix and the
    // suffixes of the soft-key screen's contract.
    cChannelSelectForm(cFormBase *parentForm, const QString &prefix, QWidget *parent);
    // Unregisters from the name and colour manager first.
    ~cChannelSelectForm() override;

    // Any thread (the manager tells changes from the units on the dispatch
    // thread): handed to the GUI thread, where news of a strip that is no
    // longer chosen is traced and dropped.
    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;
    void StopListeningToNameAndColourChanges();
    void ListenToNameAndColourChanges();
    bool IsListening() const { return mListening; }

    // The same types in the same order change nothing, not even the
    // caption.
    virtual void SetChannelTypes(const sChannelTypes &types, const QString &caption);
    // A key of a type not offered is traced and changes nothing; a main
    // beyond the range selects main 0; another number the range lacks is
    // traced. A strip the configuration does not have (the right input of
    // a stereo pair among them) stays chosen and counts as invalid.
    virtual void SetSelectedChannelStripKey(sChannelStripKey key);
    void SetChannelType(eChannelStripType type, const QString &caption, bool lock);
    bool HasChannelStripType(eChannelStripType type) const;
    // The strip exists in the current configuration (the second input of a
    // stereo pair does not).
    bool IsSelectionValid() const;
    // The first type, its first strip, the type list enabled.
    void Reset();
    void DisableChannelNumberBox(bool disable);

    sChannelStripKey GetSelectedChannelStripKey() const { return mKey; }
    cListSelectionWidget *GetChannelTypeSelect() const { return mTypeSelect; }
    cValueWidget *GetChannelNumberEdit() const { return mNumberEdit; }
    cUserControlDataRepresenter *GetChannelNumberDriver() const { return mNumberDriver; }
    cLabeledComponent *GetChannelNumberComponent() const { return mNumberComponent; }
    cListboxControlDriverWrapper *GetChannelTypeDriver() const { return mTypeDriver; }
    cTextDisplay *GetCaption() const { return mCaption; }
    cTextDisplay *GetChannelName() const { return mName; }
    cImageWidget *GetValidImage() const { return mValidImage; }
    cStyledPanel *GetColourPanel() const { return mColourPanel; }
    QVector<eChannelStripType> GetChannelTypes() const { return mTypes; }

    static bool IsKeyInCurrentConfig(const sChannelStripKey &key);

signals:
    void SelectedChannelStripKeyChanged(sChannelStripKey Key);
    void SelectedTypeChanged(eChannelStripType Type);
    void SelectionValidityChanged(bool Valid);
    void FormControlsChanged();

public slots:
    void ChannelTypeChanged(int Index);
    void ChannelNumberChanged();
    void MixerConfigurationChanged();

protected:
    // Offering other types selects the first; `enable` enables the list.
    void SetOfferedTypes(const QVector<eChannelStripType> &types, const QString &caption, bool enable);
    // The number if the type's range holds it, else its first.
    void ApplyType(int index, UBYTE number);
    void SelectEntryAndNumber(int index, sChannelStripKey key, bool mainRule);
    void ShowKey();
    void ShowName(const sChannelStripKey &key, const QString &name);
    void ShowColour(const sChannelStripKey &key, eLCDBacklightColours colour);

    cListSelectionWidget *mTypeSelect = nullptr;
    cListboxControlDriverWrapper *mTypeDriver = nullptr;
    cValueWidget *mNumberEdit = nullptr;
    cUserControlDataRepresenter *mNumberDriver = nullptr;
    cTextDisplay *mCaption = nullptr;
    cTextDisplay *mName = nullptr;
    cImageWidget *mValidImage = nullptr;
    cStyledPanel *mColourPanel = nullptr;
    cLabeledComponent *mTypeComponent = nullptr;
    cLabeledComponent *mNumberComponent = nullptr;
    bool mListening = false;
    sChannelStripKey mListenedKey = UNUSED_CHANNEL_KEY;
    QVector<eChannelStripType> mTypes;
    sChannelStripKey mKey = UNUSED_CHANNEL_KEY;
    // What the number edit was last given, to tell its echo from a turn.
    UWORD mShownNumber = 0;
};

// Offers the mute groups after the given types, as DCA keys numbered from
// 24; their number edit counts mute groups 1 to 8.
class cChannelSelectWithMuteGroupsForm : public cChannelSelectForm
{
    Q_OBJECT
public:
    static constexpr UBYTE FIRST_MUTE_GROUP = 24;
    static constexpr UBYTE NUMBER_OF_MUTE_GROUPS = 8;

    cChannelSelectWithMuteGroupsForm(cFormBase *parentForm, const QString &prefix, QWidget *parent);

    void SetChannelTypes(const sChannelTypes &types, const QString &caption) override;
    void SetSelectedChannelStripKey(sChannelStripKey key) override;
    bool IsMuteGroupSelected() const;
};
