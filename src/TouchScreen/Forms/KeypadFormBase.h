// What the hexadecimal and IP address keypads share: a styled panel with a
// row of up to three action buttons on top, a grid of digit keys and
// Backspace below the keypad's own editors, the keys typing into the
// editor the keypad names, and the action buttons reporting their result
// through the keypad's own KeyboardResult signal. GUI thread.
#pragma once

#include "Constants/KeyCharSets.h"
#include "Constants/PopupButtons.h"

#include <QList>
#include <QString>
#include <QWidget>

class cKeyboardKey;
class cStyledPanel;
class cSwitchWidget;
class QGridLayout;
class QHBoxLayout;
class QSignalMapper;
class QVBoxLayout;

class cKeypadFormBase : public QWidget
{
    Q_OBJECT
public:
    // Every key but Backspace types text.
    static bool IsTextButton(unsigned key);

    cSwitchWidget *GetButton(int index) const;
    const QList<cKeyboardKey *> &GetKeys() const { return mKeys; }

public slots:
    void KeyboardKeyClicked(int Index);
    void BackspaceClicked();
    // The action buttons' slots (see KeyboardFormSupport::CreateActionButtons).
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();

protected:
    explicit cKeypadFormBase(QWidget *parent);

    // The editor the keys type into; null while none takes them.
    virtual QWidget *GetKeyTarget() const = 0;
    // Emits the keypad's KeyboardResult.
    virtual void ReportResult(eMessageResult result) = 0;

    void showEvent(QShowEvent *event) override;

    // The widget tree, in the order a keypad builds it. The main panel fills
    // the form; the result is the layout of its rows.
    QVBoxLayout *AddMainPanel();
    // A row with the action buttons at its right, at least `height` high.
    void AddActionButtonRow(QVBoxLayout *rows, int height, int stretch);
    QGridLayout *MakeKeyGrid() const;
    // Backspace in the top row from `column`, two columns wide.
    void AddBackspaceKey(QGridLayout *grid, int column, int width, int height);
    // Keys "mBtn0" to the last digit (upper-case hexadecimal; each stores its
    // name without the "m", "Btn0" on), laid out in the rows of `charSet`,
    // from the second row of the grid.
    void AddDigitKeys(QGridLayout *grid, eCharSet charSet, int width, int height);

    // Once the tree is built: the panel's and Backspace's look, each digit
    // key's place in `charSet` and its look.
    void StyleKeys(eCharSet charSet, const QString &keyStyle);
    // The keys and Backspace type into the key target; the action buttons
    // of `buttons` (null for none), `buttonHeight` high, report.
    void ConnectKeysAndButtons(const sButtonDetail *buttons, int buttonHeight);
    const QList<cSwitchWidget *> &GetActionButtons() const { return mActionButtons; }
    // A key press with `text` sent to the key target.
    void SendKey(int key, const QString &text);

    cStyledPanel *mMainPanel = nullptr;

private:
    QHBoxLayout *mActionButtonLayout = nullptr;
    cSwitchWidget *mBackspaceKey = nullptr;
    QSignalMapper *mMapper = nullptr;
    QList<cKeyboardKey *> mKeys;
    QList<cSwitchWidget *> mActionButtons;
};
