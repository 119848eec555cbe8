// The on-screen keypad for an IPv4 address: four octet editors, ten digit
// keys, Backspace and up to three action buttons, which report through
// KeyboardResult; it never closes itself. Each editor takes only a valid
// octet, and focus moves on to the next editor as soon as one more digit
// could no longer give one. GUI thread.
#pragma once

#include "Constants/PopupButtons.h"

#include <QHostAddress>
#include <QList>
#include <QPoint>
#include <QWidget>

class cHostAddressValidator;
class cKeyboardKey;
class cStyledPanel;
class cSwitchWidget;
class QHBoxLayout;
class QLineEdit;
class QSignalMapper;

class cIPKeyboardForm : public QWidget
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
    static bool IsTextButton(unsigned key);

    const QList<QLineEdit *> &GetLineEdits() const { return mLineEdits; }
    cSwitchWidget *GetButton(int index) const;
    const QList<cKeyboardKey *> &GetKeys() const { return mKeys; }

signals:
    void KeyboardResult(cIPKeyboardForm *Source, eMessageResult Result);
    void CloseRequest(QPoint Point);
    void AddressChanged(QHostAddress Address);

public slots:
    void KeyboardKeyClicked(int Index);
    void BackspaceClicked();
    void LineEditTextChanged();
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();
    void SetTextEditFonts();
    void ExternalCloseRequest(QPoint Point);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void SetupUi();
    void SendKey(int key, const QString &text);
    void ClearAll();

    cStyledPanel *mMainPanel = nullptr;
    QHBoxLayout *mActionButtonLayout = nullptr;
    cSwitchWidget *mBackspaceKey = nullptr;
    QSignalMapper *mMapper = nullptr;
    QList<cKeyboardKey *> mKeys;
    QList<QLineEdit *> mLineEdits;
    QList<cSwitchWidget *> mActionButtons;
    cHostAddressValidator *mValidator = nullptr;
};
