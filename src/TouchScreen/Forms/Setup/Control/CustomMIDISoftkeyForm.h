// The custom MIDI option panel of a soft key: the message sent when the key
// is pressed and the one sent when it is released, each an editor of 15
// bytes under its label. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QWidget>

#include <vector>

class cCustomMIDIForm;
class cFormBase;
class cTextDisplay;

class cCustomMIDISoftkeyForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr UBYTE MAXIMUM_LENGTH = 15;

    // The form shows the editors' keyboards.
    cCustomMIDISoftkeyForm(cFormBase *form, QWidget *parent);

    void GetPressMIDIString(std::vector<UBYTE> &bytes, UBYTE limit) const;
    void GetReleaseMIDIString(std::vector<UBYTE> &bytes, UBYTE limit) const;
    void SetPressMIDIString(const std::vector<UBYTE> &bytes);
    void SetReleaseMIDIString(const std::vector<UBYTE> &bytes);
    void Reset();

    cCustomMIDIForm *GetPressEditor() const { return mPressMIDIBox; }
    cCustomMIDIForm *GetReleaseEditor() const { return mReleaseMIDIBox; }

signals:
    void FormControlsChanged();

private:
    cTextDisplay *mPressLabel = nullptr;
    cCustomMIDIForm *mPressMIDIBox = nullptr;
    cTextDisplay *mReleaseLabel = nullptr;
    cCustomMIDIForm *mReleaseMIDIBox = nullptr;
};
