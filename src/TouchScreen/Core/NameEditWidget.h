// The standard editor of a short name on the touch screen: the on-screen
// keyboard (character set 3, at most 8 characters) over, optionally, the
// quick-name grid, from which a stored name is picked or the typed name
// stored. It only produces the text; its owner decides what it names.
// GUI thread.
#pragma once

#include "Constants/PopupButtons.h"
#include "QVTCommon/ChannelNameText.h"
#include "QVTCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QString>

class cKeyboardForm;
class cQuickNameWidget;

class cNameEditWidget : public cSquishableWidget
{
    Q_OBJECT
public:
    // A channel name as the units keep it.
    static constexpr int NAME_LENGTH = ChannelNameText::NAME_LENGTH;
    static constexpr int QUICK_NAME_HEIGHT = 100;

    // Quick-name type 0, grid shown, keyboard with "Apply" only.
    explicit cNameEditWidget(QWidget *parent);
    cNameEditWidget(eQuickNameType type, bool showQuickNames, bool withCancel, QWidget *parent);
    ~cNameEditWidget() override;

    void SetMaxLength(int maxLength);
    // Applies the keyboard's text as "Apply" does.
    void Apply();
    void SetQuickNameType(eQuickNameType type);
    void SetQuickNameWidth(int width);

    cKeyboardForm *GetKeyboard() const { return mKeyboard; }
    // Null when the grid is not shown.
    cQuickNameWidget *GetQuickNameWidget() const { return mQuickNames; }

signals:
    void NameApplied(QString Name);
    void Close();
    void TabPressed();
    void BacktabPressed();
    void FocusNotRequired();

public slots:
    // The keyboard takes the text, all of it selected.
    void SetText(QString Text);
    void QuickNameSelected(QString Name);
    void SetQuickName();
    void KeyboardResult(cKeyboardForm *Source, eMessageResult Result);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Build();

    eQuickNameType mQuickNameType = QUICK_NAME_TYPE_CHANNEL;
    bool mShowQuickNames = true;
    bool mWithCancel = false;
    cKeyboardForm *mKeyboard = nullptr;
    cQuickNameWidget *mQuickNames = nullptr;
};
