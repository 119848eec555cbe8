// The bridge between one editing widget of the MIDI strip page and one
// parameter of a surface MIDI strip: the custom MIDI string of a control
// and, for the switches, whether the switch acts locally, both ways over a
// two-way parameter link.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QObject>

class cCustomMIDIForm;
class cSwitchWidget;

class cMIDIStripNetObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD P_MIDI_SETTING = 0x1000; // n (0-15), n bytes
    static constexpr UWORD P_IS_LOCAL = 0x1001;     // 0 or 1
    static constexpr UBYTE MAXIMUM_MIDI_BYTES = 15;

    // GUI thread, under the dispatch lock. The form owns the object; the
    // switch is null for the fader and the rotaries.
    cMIDIStripNetObject(const char *name, cCustomMIDIForm *form, cSwitchWidget *isLocal);
    ~cMIDIStripNetObject() override;

    // Two-way synced links from the strip's parameter to the setting or to
    // the local flag; `remove` takes the link away.
    void LinkSetting(const char *sourceName, UWORD sourceParameter, UBYTE remove);
    void LinkIsLocal(const char *sourceName, UWORD sourceParameter, UBYTE remove);

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    void MIDIIsLocalSignal(bool IsLocal);

public slots:
    void MIDISettingsChanged();
    void MIDIIsLocalChanged(UBYTE State);
    void MIDIIsLocalSlot(bool IsLocal);

private:
    void MIDISettingMessage(const cJTNetMessage &message);

    cCustomMIDIForm *mForm;
    cSwitchWidget *mIsLocal;
};
