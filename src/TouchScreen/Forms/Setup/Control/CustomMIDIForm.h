// The editor of one custom MIDI message: a string of at most a given
// number of bytes, shown on a text button as hexadecimal pairs separated by
// commas. A touch opens the hexadecimal keyboard on the owner form's
// keyboard layer; Apply takes the typed string, Cancel or Escape puts the
// previous one back. Other threads hand it a new string through
// SetMIDIString, which reaches the widget on its own thread.
#pragma once

#include "Constants/PopupButtons.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class cFormBase;
class cHexKeyboardForm;
class cSwitchWidget;

class cCustomMIDIForm : public cSquishableWidget
{
    Q_OBJECT
public:
    // GUI thread. The owner form is set later with SetFormBase.
    explicit cCustomMIDIForm(UBYTE maximumLength, QWidget *parent = nullptr);
    // An editor on a form's page; the form shows its keyboard.
    cCustomMIDIForm(cFormBase *form, UBYTE maximumLength, QWidget *parent);

    void SetFormBase(cFormBase *form) { mForm = form; }
    cFormBase *GetForm() const { return mForm; }
    // The keyboard offers the key for a byte supplied later (0xFF), for good.
    void AllowVarKey();
    bool IsVarKeyAllowed() const { return mVarKeyAllowed; }
    // "90 3C 7F": the accepted bytes spaced, as lists and traces show them.
    QString GetDisplayText() const;

    // GUI thread: the string's first `limit` bytes.
    void GetMIDIString(std::vector<UBYTE> &bytes, UBYTE limit) const;
    // Any thread: the string, cut to the editor's length, on the GUI thread.
    void SetMIDIString(const std::vector<UBYTE> &bytes);
    // GUI thread: the operator's accepted edit, as the keyboard gives it.
    void AcceptEditedString(const QList<UBYTE> &bytes);
    // The empty string; no change signal.
    void Reset();
    UBYTE GetMaximumLength() const { return mMaximumLength; }

    cHexKeyboardForm *GetKeyboard() const { return mHexKeyboard; }
    cSwitchWidget *GetTextButton() const { return mTextButton; }
    QRect GetPopupRect() const { return mPopupRect; }

signals:
    void FormControlsChanged();
    void EmitSetMIDIString(QList<UBYTE> Bytes);

public slots:
    void OpenEditPopup();
    void KeyboardResult(cHexKeyboardForm *Keyboard, eMessageResult Result);
    void ExternalCloseRequest(QPoint Point);
    void ThreadSafeSetMIDIString(QList<UBYTE> Bytes);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Build();
    void ClosePopup();

    cFormBase *mForm = nullptr;
    bool mVarKeyAllowed = false;
    UBYTE mMaximumLength;
    cHexKeyboardForm *mHexKeyboard = nullptr;
    cSwitchWidget *mTextButton = nullptr;
    QRect mPopupRect;
};
