// The on-screen keypad for a list of bytes in hexadecimal (the custom MIDI
// string editor): one editor kept in the comma form by cHexValidator,
// sixteen digit keys, Backspace, an optional "<VAR>" key for a byte
// supplied later (read back as 0xFF) and up to three action buttons, which
// report through KeyboardResult; it never closes itself. GUI thread.
#pragma once

#include "Constants/PopupButtons.h"
#include "JTNet/Core/JTNetTypes.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

class cHexValidator;
class cKeyboardKey;
class cStyledPanel;
class cSwitchWidget;
class QHBoxLayout;
class QLineEdit;
class QSignalMapper;

class cHexKeyboardForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr UBYTE VAR_BYTE = 0xFF;

    cHexKeyboardForm(const QList<UBYTE> &bytes, const sButtonDetail *buttons, QWidget *parent);
    ~cHexKeyboardForm() override;

    void SetByteList(const QList<UBYTE> &bytes);
    // The bytes of the editor; a part that is not a byte ends the list
    // there, traced.
    QList<UBYTE> GetByteList() const;
    void SetText(const QString &text);
    QString GetText() const;
    // Cuts the list to `length` bytes and keeps it there.
    void SetMaximumByteListLength(UWORD length);
    UWORD GetMaximumByteListLength() const { return mMaxByteListLength; }
    // Shows the "<VAR>" key and allows the marker, for good.
    void ShowVarKey();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    static bool IsTextButton(unsigned key);

    QLineEdit *GetTextEdit() const { return mTextEdit; }
    cSwitchWidget *GetButton(int index) const;
    cSwitchWidget *GetPositiveButton() const { return mPositiveButton; }
    const QList<cKeyboardKey *> &GetKeys() const { return mKeys; }

signals:
    void KeyboardResult(cHexKeyboardForm *Source, eMessageResult Result);
    void TextChanged(QString Text);
    void CloseRequest(QPoint Point);

public slots:
    void KeyboardKeyClicked(int Index);
    void BackspaceClicked();
    void VarClicked();
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();
    void ValidationChanged();
    void SetTextEditFont();
    void ExternalCloseRequest(QPoint Point);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void SetupUi();
    void SendKey(int key, const QString &text);

    cStyledPanel *mMainPanel = nullptr;
    QHBoxLayout *mActionButtonLayout = nullptr;
    QLineEdit *mTextEdit = nullptr;
    cSwitchWidget *mVarKey = nullptr;
    cSwitchWidget *mBackspaceKey = nullptr;
    QSignalMapper *mMapper = nullptr;
    QList<cKeyboardKey *> mKeys;
    QList<cSwitchWidget *> mActionButtons;
    cHexValidator *mValidator = nullptr;
    UWORD mMaxByteListLength = 0xFFFF;
    cSwitchWidget *mPositiveButton = nullptr;
};
