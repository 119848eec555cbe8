// The I/O screen's setup menu content: the five patching preferences as
// switches that mirror the preferences client both ways, the button that
// opens the I/O library, and one edit button per I/O port and link pair
// for the custom name every screen shows for that location. Each
// preference is passed on as a signal for the patching screen. GUI thread.
#pragma once

#include "Constants/PopupButtons.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QMap>

class cFormContextMenu;
class cKeyboardForm;
class cLibraryForm;
class cStyledPanel;
class cSwitchWidget;

class cIOOptionsForm : public cFormBase
{
    Q_OBJECT
public:
    // The keyboards' place on the form, unscaled.
    static constexpr int KEYBOARD_X = 28;
    static constexpr int KEYBOARD_Y = 155;
    static constexpr int KEYBOARD_WIDTH = 734;
    static constexpr int KEYBOARD_HEIGHT = 327;

    cIOOptionsForm(const cControlData &controlData, cFormContextMenu *menu);

    bool GetWarnReassign() const;
    bool GetAssignMode() const;
    bool GetRadioMode() const;
    bool GetFullScreen() const;
    cLibraryForm *GetLibraryForm() const { return mLibrary; }
    // The keyboard of a location's name button; null before its first use.
    cKeyboardForm *GetKeyboard(cSocket::eSocketLocation location) const { return mKeyboards.value(location, nullptr); }

signals:
    void WarnReassignChanged(bool on);
    void AssignModeChanged(bool on);
    void CustomNameEnabledChanged(bool on);
    void FullScreenChanged(bool on);
    void RadioModeChanged(bool on);
    void ForceClose();

public slots:
    void WarnReassignChangedSlot(bool on);
    void AssignModeChangedSlot(bool on);
    void CustomNameEnabledChangedSlot(bool on);
    void FullScreenChangedSlot(bool on);
    void RadioModeChangedSlot(bool on);
    void VersionChangedSlot() {}

private slots:
    void IOPort1NameEditPressed() { EditName(cSocket::LOC_VODAZUV_IO_PORT_A); }
    void IOPort2NameEditPressed() { EditName(cSocket::LOC_VODAZUV_IO_PORT_B); }
    void IOPort3NameEditPressed() { EditName(cSocket::LOC_VODAZUV_IO_PORT_C); }
    void IOPort4NameEditPressed() { EditName(cSocket::LOC_SURFACE_IO_PORT_A); }
    void IOPort5NameEditPressed() { EditName(cSocket::LOC_SURFACE_IO_PORT_B); }
    void IOPX12NameEditPressed() { EditName(cSocket::LOC_VODAZUV_STROND_12); }
    void IOPX34NameEditPressed() { EditName(cSocket::LOC_VODAZUV_STROND_34); }
    void IOPX56NameEditPressed() { EditName(cSocket::LOC_SURFACE_STROND); }
    void IOCustomNameChanged(cSocket::eSocketLocation Location);
    void KeyboardResult(cKeyboardForm *Keyboard, eMessageResult Result);
    void LibraryButtonPressed();
    void LibraryIsOpenHasChanged(bool open);

private:
    void BuildPreferences(QWidget *panel);
    void BuildNames(QWidget *panel);
    void EditName(cSocket::eSocketLocation location);
    // The switch shows the preference; the form passes it on.
    void ShowPreference(int preference, bool on);
    QString NameShown(cSocket::eSocketLocation location) const;
    bool SwitchOn(int preference) const;

    cFormContextMenu *mMenu;
    cStyledPanel *mOptionsPanel = nullptr;
    cStyledPanel *mNamesPanel = nullptr;
    QMap<int, cSwitchWidget *> mSwitches;             // by preference
    QMap<int, cSwitchWidget *> mNameButtons;          // by socket location
    QMap<int, cKeyboardForm *> mKeyboards;            // by socket location
    cSwitchWidget *mLibraryButton = nullptr;
    cLibraryForm *mLibrary = nullptr;
};
