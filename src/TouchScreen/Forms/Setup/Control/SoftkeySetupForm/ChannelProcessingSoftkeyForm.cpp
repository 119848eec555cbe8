/*
 * Offers the processing blocks that a key can switch for the chosen kind of strip and keeps the
 * picked one in mMode. The strip type in mKey selects one of the fixed option tables,
 * PopulateModeList turns that table into list items, and Select moves the list without a signal.
 * Rows have no fixed meaning, because the same row is a different block for another strip type.
 * Code therefore goes from mode to row through the table, and from row to mode through the item.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelProcessingSoftkeyForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftControls/ChannelProcessingSoftControl.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"

#include <QSignalBlocker>

#include <algorithm>

namespace ChannelProcessingSoftkeyFormDetail
{
using C = cChannelProcessingSoftControl;
// The blocks a key can switch in per kind of strip.
const std::vector<UBYTE> INPUT_CHANNEL_OPTIONS = {C::MODE_PREAMP_MODEL, C::MODE_LPF,        C::MODE_HPF,
                                                  C::MODE_GATE,         C::MODE_INSERT_A,   C::MODE_INSERT_B,
                                                  C::MODE_COMPRESSOR,   C::MODE_PEQ};
// The order here is the order of the rows. MODE_PEQ is row 3 in this table, row 7 for input
// channels and row 0 for FX returns.
const std::vector<UBYTE> MIX_CHANNEL_OPTIONS = {C::MODE_INSERT_A, C::MODE_COMPRESSOR, C::MODE_NEQ, C::MODE_PEQ};
const std::vector<UBYTE> FX_RETURN_OPTIONS = {C::MODE_PEQ};
const std::vector<UBYTE> NO_OPTIONS;
} // namespace ChannelProcessingSoftkeyFormDetail

// The base class gets an empty list of names because the entries depend on the strip type. The
// list is filled before the signal is connected, so building the form does not count as a choice.
cChannelProcessingSoftkeyForm::cChannelProcessingSoftkeyForm(cFormBase *parentForm, const char *name,
                                                             const cControlData &controlData, QWidget *parent)
    : cListSoftkeyForm(parentForm, name,
                       sListLayout{"ChannelProcessingSoftkeyForm",
                                   QT_TRANSLATE_NOOP("cUICommonTr", "Channel Processing Function"),
                                   QRect(120, 0, 240, 55), "ModeComponent", "ModeSelect", MODE_DRIVER_SUFFIX},
                       QStringList(), controlData, parent)
{
    PopulateModeList();
    Select(0);
    connect(mSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cChannelProcessingSoftkeyForm::ModeChanged);
    ScaleForm();
}

// Returns a reference to one of the constant tables, never to a temporary, so callers may keep it
// and its iterators. Types without processing blocks get the empty table.
const std::vector<UBYTE> &cChannelProcessingSoftkeyForm::GetModeOptions(eChannelStripType type)
{
    using namespace ChannelProcessingSoftkeyFormDetail;
    if (type == INPUT_CHANNEL)
        return INPUT_CHANNEL_OPTIONS;
    if (type == FX_RETURN_CHANNEL)
        return FX_RETURN_OPTIONS;
    // The mixes and the FX sends share the output blocks.
    if (IsMixProcessorStripType(type) || type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL)
        return MIX_CHANNEL_OPTIONS;
    return NO_OPTIONS;
}

QString cChannelProcessingSoftkeyForm::GetModeName(UBYTE mode)
{
    using C = cChannelProcessingSoftControl;
    switch (mode)
    {
    case C::MODE_NONE: return QString();
    case C::MODE_PREAMP_MODEL: return tr("Preamp Model In");
    case C::MODE_LPF: return tr("LPF In");
    case C::MODE_HPF: return tr("HPF In");
    case C::MODE_GATE: return tr("Gate In");
    case C::MODE_INSERT_A: return tr("Insert A In");
    case C::MODE_INSERT_B: return tr("Insert B In");
    case C::MODE_COMPRESSOR: return tr("Compressor In");
    case C::MODE_PEQ: return tr("PEQ In"); // contract-literal: the block name the user reads
    case C::MODE_NEQ: return tr("NEQ In");
    default:
        ERR_TRACE("Unhandled mode: %d", int(mode));
        return QString();
    }
}

// Works from mKey, so the strip type has to be stored before the call. The caller also has to
// select a row afterwards.
void cChannelProcessingSoftkeyForm::PopulateModeList()
{
    mSelect->RemoveAndDeleteAllItems();
    // Items parented to the list box are deleted by the next refill and
    // with the list; a parentless item would outlive the form.
    cListboxWidget *box = mSelect->GetUserControl();
    for (UBYTE mode : GetModeOptions(mKey.mChannelStripType))
        mSelect->AddItem(new cChannelProcessingModeListItem(mode, GetModeName(mode), box), true);
}

void cChannelProcessingSoftkeyForm::Select(int index)
{
    // A refilled list would otherwise report its first entry as the user's
    // choice.
    const QSignalBlocker quiet(mSelect);
    mSelect->SetCurrentIndex(index);
}

// Keeps mKey and the entries: the list goes on offering the blocks of the last strip type.
void cChannelProcessingSoftkeyForm::Reset()
{
    mMode = 0;
    Select(0);
}

// Replaces only the type and leaves the strip number in mKey as it was. No FormControlsChanged
// comes from here.
void cChannelProcessingSoftkeyForm::UpdateForChannelTypeChanged(UBYTE type)
{
    mKey.mChannelStripType = eChannelStripType(type);
    PopulateModeList();
    Select(0);
}

void cChannelProcessingSoftkeyForm::SetChannelAndMode(const sChannelStripKey &key, UBYTE mode)
{
    // The key is handled first because its type decides which modes the rest of the method can
    // find.
    if (!(key == mKey))
    {
        mKey = key;
        PopulateModeList();
        Select(0);
    }
    if (mode == mMode)
        return;
    const std::vector<UBYTE> &options = GetModeOptions(mKey.mChannelStripType);
    // With no entries there is nothing to check the mode against, so it is kept as given.
    if (options.empty())
    {
        mMode = mode;
        Select(0);
        return;
    }
    const auto found = std::find(options.begin(), options.end(), mode);
    // The strip type does not offer this mode, for example MODE_GATE on an FX return, so the
    // stored mode falls back to 0.
    if (found == options.end())
    {
        mMode = 0;
        Select(0);
        return;
    }
    mMode = mode;
    // The position in the table is the row: MODE_GATE on an input channel is found at position 3,
    // so row 3 is selected.
    Select(int(found - options.begin()));
}

// The row number is ignored and the mode is read from the item itself, which stays right whatever
// table filled the list.
void cChannelProcessingSoftkeyForm::ModeChanged(int)
{
    auto *item = qobject_cast<cChannelProcessingModeListItem *>(mSelect->CurrentItem());
    // There is no item when the list is empty, and choosing the stored mode again is not a change.
    if (item == nullptr || item->GetMode() == mMode)
        return;
    mMode = item->GetMode();
    emit FormControlsChanged();
}
