// The on-screen keypad for a list of bytes in hexadecimal (the custom MIDI
// string editor): one editor kept in the comma form by cHexValidator,
// sixteen digit keys, Backspace, an optional "<VAR>" key for a byte
// supplied later (read back as 0xFF) and up to three action buttons, which
// report through KeyboardResult; it never closes itself. GUI thread.
#pragma once

#include "Constants/PopupButtons.h"
#include "JTNet/Core/JTNetTypes.h"
#include "TouchScreen/Forms/KeypadFormBase.h"

#include <QList>
#include <QPoint>
#include <QString>

class cHexValidator;
class cSwitchWidget;
class QLineEdit;

class cHexKeyboardForm : public cKeypadFormBase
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

    QLineEdit *GetTextEdit() const { return mTextEdit; }
    cSwitchWidget *GetPositiveButton() const { return mPositiveButton; }

signals:
    void KeyboardResult(cHexKeyboardForm *Source, eMessageResult Result);
    void TextChanged(QString Text);
    void CloseRequest(QPoint Point);

public slots:
    void VarClicked();
    void ValidationChanged();
    void SetTextEditFont();
    void ExternalCloseRequest(QPoint Point);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    QWidget *GetKeyTarget() const override;
    void ReportResult(eMessageResult result) override;

private:
    void SetupUi();

    QLineEdit *mTextEdit = nullptr;
    cSwitchWidget *mVarKey = nullptr;
    cHexValidator *mValidator = nullptr;
    UWORD mMaxByteListLength = 0xFFFF;
    cSwitchWidget *mPositiveButton = nullptr;
};
