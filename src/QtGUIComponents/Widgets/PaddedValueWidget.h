// A value widget whose value text can be padded with leading zeros to a
// fixed number of integer digits (the hours, minutes and seconds of a
// clock), optionally cutting longer ones. The units text is never padded.
#pragma once

#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

class cPaddedValueWidget : public cValueWidgetBase
{
    Q_OBJECT
public:
    // GUI thread, all of it. As the value widget base's constructors; no
    // padding.
    cPaddedValueWidget(int controlFlags, QWidget *parent);
    cPaddedValueWidget(const sFontStyle &style, const QSize &size, int controlFlags, eDisplayStyle displayStyle,
                       QWidget *parent);

    // A negative width changes nothing. Applies from the next value text.
    void SetPadding(int width, bool truncate);
    int GetPaddingWidth() const
    {
        return mPaddingWidth;
    }
    bool GetTruncate() const
    {
        return mTruncate;
    }

    void ConnectToValueInterpreter(cValueInterpreterQObject *interpreter) override;

private slots:
    void TextChanged(QString Text);

private:
    int mPaddingWidth = 0;
    bool mTruncate = false;
};
