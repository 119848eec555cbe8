// The on-screen keyboard in its plain form: a single-line edit limited to a
// character set and a length, and a row of up to three buttons from the
// sButtonDetail slots (an empty slot shows no button). A pressed button
// reports its result; Tab and Backtab typed in the edit are passed on.
// GUI thread.
#pragma once

#include "Constants/KeyCharSets.h"
#include "Constants/PopupButtons.h"

#include <QList>
#include <QString>
#include <QWidget>

class cCharSetValidator;
class cSwitchWidget;
class QLineEdit;

class cKeyboardForm : public QWidget
{
    Q_OBJECT
public:
    // `buttons` holds THREE_BUTTON_SLOTS slots; it is copied.
    cKeyboardForm(const QString &text, const sButtonDetail *buttons, eCharSet charSet, int maxLength,
                  QWidget *parent);
    ~cKeyboardForm() override;

    QString GetText() const;
    void SetText(const QString &text);
    // Selects all of the text, so typing replaces it.
    void SelectText();
    void SetMaxLength(int maxLength);
    int GetMaxLength() const { return mMaxLength; }
    void SetTextEditFocus();

    QLineEdit *GetTextEdit() const { return mEdit; }
    // The button of a slot; null for an empty slot.
    cSwitchWidget *GetButton(int slot) const;

signals:
    void KeyboardResult(cKeyboardForm *Source, eMessageResult Result);
    void TabPressed();
    void BacktabPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *mEdit = nullptr;
    cCharSetValidator *mValidator = nullptr;
    QList<cSwitchWidget *> mButtons;
    int mMaxLength;
};
