// A form's context menu: the form makes and owns it and closes it while an
// overlay covers the form, opening it again afterwards.
#pragma once

#include <QWidget>

class cFormContextMenu : public QWidget
{
    Q_OBJECT
public:
    explicit cFormContextMenu(QWidget *parent = nullptr) : QWidget(parent) {}

    // GUI thread, all of them.
    virtual bool IsClosed() const { return mClosed; }
    // Closes the menu at once.
    virtual void ForceClose() { mClosed = true; }
    // Opens the menu again.
    virtual void RequestOpen() { mClosed = false; }

protected:
    bool mClosed = true;
};
