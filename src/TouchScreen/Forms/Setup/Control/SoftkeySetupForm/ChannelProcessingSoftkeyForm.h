// The sub-form of a channel processing soft key: which processing block of
// the key's channel it switches in, from the blocks the channel's strip
// type has. The channel itself is chosen on the screen's channel select
// form, which passes type changes on. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ListSoftkeyForm.h"

#include <vector>

// A list entry naming a processing mode and holding it.
class cChannelProcessingModeListItem : public cTextListItem
{
    Q_OBJECT
public:
    cChannelProcessingModeListItem(UBYTE mode, const QString &text, QObject *parent = nullptr)
        : cTextListItem(text, parent), mMode(mode)
    {
    }
    UBYTE GetMode() const { return mMode; }

private:
    UBYTE mMode;
};

class cChannelProcessingSoftkeyForm : public cListSoftkeyForm
{
    Q_OBJECT
public:
    static constexpr const char *MODE_DRIVER_SUFFIX = " ChlProc Softkey ModeSelect Driver";

    // The list pops up over `parentForm`; the driver is named `name` with
    // the screen's prefix and the suffix.
    cChannelProcessingSoftkeyForm(cFormBase *parentForm, const char *name, const cControlData &controlData,
                                  QWidget *parent);

    void Reset();
    UBYTE GetMode() const { return mMode; }
    sChannelStripKey GetChannelStripKey() const { return mKey; }
    // A mode the strip type does not offer stores mode 0.
    void SetChannelAndMode(const sChannelStripKey &key, UBYTE mode);
    void UpdateForChannelTypeChanged(UBYTE type);

    // The modes a strip type offers, in list order (none for most types).
    static const std::vector<UBYTE> &GetModeOptions(eChannelStripType type);
    // A mode's display name; 0 gives "", another value is traced and gives "".
    static QString GetModeName(UBYTE mode);

    cListSelectionWidget *GetModeSelect() const { return mSelect; }

public slots:
    void ModeChanged(int Index);

private:
    void PopulateModeList();
    // Selects without telling the change as the user's.
    void Select(int index);

    UBYTE mMode = 0;
    sChannelStripKey mKey{INPUT_CHANNEL, 0};
};
