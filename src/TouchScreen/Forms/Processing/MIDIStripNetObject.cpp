/*
 * Carries one control's MIDI message and local flag between its widgets and the network. Edits
 * arrive as Qt signals, are packed into a cJTNetMessage and published; incoming messages enter at
 * EntrypointMessage and are unpacked into the widgets. A MIDI setting has the same layout in both
 * directions: a count byte, then that many MIDI bytes.
 */
#include "TouchScreen/Forms/Processing/MIDIStripNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

#include <vector>

namespace MIDIStripNetObjectDetail
{
// The strip's side of the link syncs with the full byte, as the strip
// expects of its MIDI bridges.
constexpr UBYTE LINK_SYNC = 0xFF;
} // namespace MIDIStripNetObjectDetail

cMIDIStripNetObject::cMIDIStripNetObject(const char *name, cCustomMIDIForm *form, cSwitchWidget *isLocal)
    : QObject(form), cNetObject(name, 2, false, false), mForm(form), mIsLocal(isLocal)
{
    connect(mForm, &cCustomMIDIForm::FormControlsChanged, this, &cMIDIStripNetObject::MIDISettingsChanged);
    if (mIsLocal != nullptr)
    {
        connect(mIsLocal, &cSwitchWidget::StateChangedSignal, this, &cMIDIStripNetObject::MIDIIsLocalChanged);
        // Queued, so a flag arriving in EntrypointMessage reaches the switch later, from the event
        // loop, and not inside the message handler.
        connect(this, &cMIDIStripNetObject::MIDIIsLocalSignal, this, &cMIDIStripNetObject::MIDIIsLocalSlot,
                Qt::QueuedConnection);
    }
}

cMIDIStripNetObject::~cMIDIStripNetObject() = default;

void cMIDIStripNetObject::LinkSetting(const char *sourceName, UWORD sourceParameter, UBYTE remove)
{
    cSyscallPollLocker lock;
    RequestParameterLinkWithSyncByte(sourceName, sourceParameter, GetName(), P_MIDI_SETTING,
                                     MIDIStripNetObjectDetail::LINK_SYNC, true, remove != 0);
}

void cMIDIStripNetObject::LinkIsLocal(const char *sourceName, UWORD sourceParameter, UBYTE remove)
{
    cSyscallPollLocker lock;
    RequestParameterLinkWithSyncByte(sourceName, sourceParameter, GetName(), P_IS_LOCAL,
                                     MIDIStripNetObjectDetail::LINK_SYNC, true, remove != 0);
}

void cMIDIStripNetObject::MIDISettingsChanged()
{
    std::vector<UBYTE> bytes;
    mForm->GetMIDIString(bytes, MAXIMUM_MIDI_BYTES);
    // One byte more than the MIDI message, for the count in front: 90 3C 7F goes out as 03 90 3C
    // 7F, length 4. An empty message goes out as a single 0.
    const UWORD length = UWORD(bytes.size() + 1);
    cJTNetMessage message(length);
    message.SetLength(length);
    message.SetDataBufferUBYTE(UBYTE(bytes.size()), 0);
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(bytes[i], int(i + 1));
    cSyscallPollLocker lock;
    Publish(P_MIDI_SETTING, message);
}

void cMIDIStripNetObject::MIDIIsLocalChanged(UBYTE State)
{
    cJTNetMessage message(1);
    message.SetLength(1);
    message.SetDataBufferUBYTE(BoolToUBYTE(State != 0), 0);
    cSyscallPollLocker lock;
    Publish(P_IS_LOCAL, message);
}

void cMIDIStripNetObject::MIDIIsLocalSlot(bool IsLocal)
{
    if (mIsLocal != nullptr)
        mIsLocal->SetState(IsLocal ? 1 : 0);
}

void cMIDIStripNetObject::MIDISettingMessage(const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Empty MIDI setting for \"%s\"", GetName());
        return;
    }
    const UBYTE count = message.GetDataBufferUBYTE(0);
    std::vector<UBYTE> bytes;
    // A count of 0 or above the maximum skips this block, so the editor is set to an empty
    // message. A count that the payload cannot hold, such as 3 with a length below 4, returns
    // instead and leaves the editor as it is.
    if (count >= 1 && count <= MAXIMUM_MIDI_BYTES)
    {
        // The count must lie within the payload.
        if (message.GetLength() < count + 1)
        {
            ERR_TRACE("MIDI setting of %d bytes carries %d", int(count), int(message.GetLength()) - 1);
            return;
        }
        for (int i = 1; i <= count; ++i)
            bytes.push_back(message.GetDataBufferUBYTE(i));
    }
    mForm->SetMIDIString(bytes);
}

void cMIDIStripNetObject::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case P_IS_LOCAL:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("Empty local flag for \"%s\"", GetName());
            return;
        }
        emit MIDIIsLocalSignal(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    case P_MIDI_SETTING:
        MIDISettingMessage(message);
        return;
    default:
        // Methods other than the two parameters handled above are left to the base class.
        cNetObject::EntrypointMessage(message);
    }
}
