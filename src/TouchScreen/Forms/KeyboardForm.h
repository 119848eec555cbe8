// The on-screen text keyboard: an optional title, a single-line editor (or,
// on demand, a multi-line one), up to three action buttons beside it and a
// five-row keyboard whose character keys follow a keyboard character set,
// with Caps Lock, a one-key Shift, Space, Backspace and (multi-line) Return.
// Its keys send key presses to the editor, so the editor's validator judges
// them as it judges a physical keyboard. It never closes itself: every
// action button reports its result through KeyboardResult; the owner opens
// it on one of its layers and closes it. GUI thread.
#pragma once

#include "Constants/KeyCharSets.h"
#include "Constants/PopupButtons.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QRect>
#include <QString>

class cCharSetValidator;
class cFormBase;
class cImageWidget;
class cKeyboardKey;
class cSelectableTextEdit;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class QHBoxLayout;
class QLineEdit;
class QSignalMapper;

class cKeyboardForm : public cSquishableWidget
{
    Q_OBJECT
public:
    static constexpr int DEFAULT_MULTI_LINE_LIMIT = 10000;

    // `buttons` is read up to three entries or the BUTTON_NONE end marker;
    // null gives no buttons.
    cKeyboardForm(const QString &text, const sButtonDetail *buttons, eCharSet charSet, int maxLength,
                  QWidget *parent);
    ~cKeyboardForm() override;

    // Puts the keyboard on the form's local (global false) or global layer
    // 12 at `rect`; refused while open. Close takes it off again.
    void Open(QRect rect, cFormBase *form, bool global);
    void Close();
    bool IsOpen() const { return mOpen; }

    void SetText(const QString &text);
    QString GetText() const;
    // Selects all of the active editor's text, so typing replaces it.
    void SelectText();
    void SetTextEditFocus();
    void SetTitleText(const QString &text);

    void SetMultiLine(bool multiLine);
    bool IsMultiLine() const { return mMultiLine; }
    // The current mode's maximum length; the two modes keep their own.
    void SetMaxLength(int maxLength);
    int GetMaxLength() const;
    void SetPasswordEchoMode(bool on);
    // Shows on every key the character it types with the current Caps and
    // Shift.
    void AdjustVisibleChars();

    bool IsCapsOn() const { return mCaps; }
    bool IsShiftOn() const { return mShift; }
    QLineEdit *GetTextEdit() const { return mTextEdit; }
    cSelectableTextEdit *GetMultiLineTextEdit() const { return mMultiLineTextEdit; }
    // The action button of an index; null past the last one.
    cSwitchWidget *GetButton(int index) const;
    const QList<cKeyboardKey *> &GetKeys() const { return mKeys; }

    // The most lines the multi-line editor takes; callers set it directly.
    int mMaxLines = DEFAULT_MULTI_LINE_LIMIT;

signals:
    void KeyboardResult(cKeyboardForm *Source, eMessageResult Result);
    void TextChanged(QString Text);
    void TabPressed();
    void BacktabPressed();

public slots:
    void KeyboardKeyClicked(int Index);
    void SpaceClicked();
    void ReturnClicked();
    void BackspaceClicked();
    void CapsToggled();
    void ShiftToggled();
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();
    void MultiLineTextChanged();
    void MultiLineCursorChanged();
    void SetTextEditFonts();
    void ExternalCloseRequest(QPoint Point);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void SetupUi();
    void SetupSpecialKeys();
    void SetupKeyboardKeys();
    void SetupMultiLineEdit();
    void ConnectSignals();
    void SendKey(int key, const QString &text);
    void ReleaseShift();
    void SaveMultiLineCursor();
    QWidget *ActiveEditor() const;
    cSwitchWidget *SpecialKey(QHBoxLayout *row, const char *name, int minimumWidth);

    // The widget tree.
    cStyledPanel *mMainPanel = nullptr;
    cTextDisplay *mTitleTextDisplay = nullptr;
    QHBoxLayout *mTextEditLayout = nullptr;
    QLineEdit *mTextEdit = nullptr;
    QHBoxLayout *mActionButtonLayout = nullptr;
    cSwitchWidget *mBackspaceKey = nullptr;
    cSwitchWidget *mTabKey = nullptr;
    cSwitchWidget *mCapsKey = nullptr;
    cSwitchWidget *mReturnKey = nullptr;
    cSwitchWidget *mShiftLeftKey = nullptr;
    cSwitchWidget *mShiftRightKey = nullptr;
    cSwitchWidget *mSpaceKey = nullptr;
    QList<cSwitchWidget *> mModifierKeys; // Ctrl and Alt: no label, no action
    cImageWidget *mBackspaceIcon = nullptr;
    cImageWidget *mReturnIcon = nullptr;
    QList<cSwitchWidget *> mActionButtons;

    bool mCaps = false;
    bool mShift = false;
    bool mMultiLine = false;
    bool mOpen = false;
    cFormBase *mOpenedBy = nullptr;
    bool mOpenedGlobal = false;
    QSignalMapper *mMapper = nullptr;
    QList<cKeyboardKey *> mKeys;
    eCharSet mCharSet;
    cCharSetValidator *mValidator = nullptr;

    cSelectableTextEdit *mMultiLineTextEdit = nullptr;
    int mMultiLineMaxLength = DEFAULT_MULTI_LINE_LIMIT;
    QString mLastAcceptedText;
    int mSavedCursorPosition = 0;
    bool mReverting = false;
    QString mText;
};
