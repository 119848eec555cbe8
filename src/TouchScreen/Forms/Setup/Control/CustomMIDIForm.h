// The editor of one custom MIDI message: a string of at most a given
// number of bytes that the operator edits, shown as hexadecimal bytes.
// Other threads hand it a new string through SetMIDIString, which reaches
// the widget on its own thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QString>

#include <vector>

class cFormBase;

class cCustomMIDIForm : public cSquishableWidget
{
    Q_OBJECT
public:
    // GUI thread.
    explicit cCustomMIDIForm(UBYTE maximumLength, QWidget *parent = nullptr);
    // An editor on a form's page; the form shows its keyboard.
    cCustomMIDIForm(cFormBase *form, UBYTE maximumLength, QWidget *parent);

    // The editor offers the key for a byte supplied later.
    void AllowVarKey() { mVarKeyAllowed = true; }
    bool IsVarKeyAllowed() const { return mVarKeyAllowed; }
    cFormBase *GetForm() const { return mForm; }
    // "90 3C 7F": the bytes as the row shows them.
    QString GetDisplayText() const;

    // GUI thread: the string's first `limit` bytes.
    void GetMIDIString(std::vector<UBYTE> &bytes, UBYTE limit) const;
    // Any thread: the string, cut to the editor's length, on the GUI thread.
    void SetMIDIString(const std::vector<UBYTE> &bytes);
    // GUI thread: the operator's accepted edit, as the keyboard gives it.
    void AcceptEditedString(const QList<UBYTE> &bytes);
    UBYTE GetMaximumLength() const { return mMaximumLength; }

signals:
    void FormControlsChanged();
    void EmitSetMIDIString(QList<UBYTE> Bytes);

public slots:
    void ThreadSafeSetMIDIString(QList<UBYTE> Bytes);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    cFormBase *mForm = nullptr;
    bool mVarKeyAllowed = false;
    UBYTE mMaximumLength;
    QList<UBYTE> mBytes;
};
