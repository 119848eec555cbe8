// The on-screen keypad for an IPv4 address: four octet editors, ten digit
// keys, Backspace and up to three action buttons, which report through
// KeyboardResult; it never closes itself. Each editor takes only a valid
// octet, and focus moves on to the next editor as soon as one more digit
// could no longer give one. A dot typed on a keyboard closes the octet and
// moves on, so "10.0.0.1" typed as it is written gives that address. GUI
// thread.
#pragma once

#include "Constants/PopupButtons.h"
#include "TouchScreen/Forms/KeypadFormBase.h"

#include <QHostAddress>
#include <QList>
#include <QPoint>

class cHostAddressValidator;
class QLineEdit;

class cIPKeyboardForm : public cKeypadFormBase
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_OCTETS = 4;

    cIPKeyboardForm(const sButtonDetail *buttons, QWidget *parent);
    ~cIPKeyboardForm() override;

    // Fills the four editors; a null address clears them, an address that
    // is not IPv4 is traced and clears them.
    void SetAddress(const QHostAddress &address);
    // The address of the four editors, an empty one read as 0; each octet
    // is read as a decimal number.
    QHostAddress GetAddress() const;

    void PrepareForEditing();
    void PrepareLineEditForEntry(QLineEdit *edit);
    QLineEdit *GetFocussedLineEdit() const;
    QLineEdit *GetNextLineEditFromFocussed() const;
    void PrepareNextLineEditForEntry();

    const QList<QLineEdit *> &GetLineEdits() const { return mLineEdits; }

signals:
    void KeyboardResult(cIPKeyboardForm *Source, eMessageResult Result);
    void CloseRequest(QPoint Point);
    void AddressChanged(QHostAddress Address);

public slots:
    void LineEditTextChanged();
    void SetTextEditFonts();
    void ExternalCloseRequest(QPoint Point);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The editor with the focus.
    QWidget *GetKeyTarget() const override;
    void ReportResult(eMessageResult result) override;

private:
    void SetupUi();
    void ClearAll();

    QList<QLineEdit *> mLineEdits;
    cHostAddressValidator *mValidator = nullptr;
};
