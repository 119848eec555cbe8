// A combo box that reports when the user opens and closes its list, so
// that its driver can attach it to a surface control while it is open.
#pragma once

#include <QComboBox>

class cComboBoxWidget : public QComboBox
{
    Q_OBJECT
public:
    // GUI thread.
    explicit cComboBoxWidget(QWidget *parent = nullptr);

    void showPopup() override;
    void hidePopup() override;
    // Whether it is attached to an external control.
    bool IsAttached() const { return mAttached; }

signals:
    // true when the list opens, false when it closes.
    void UserControl(bool value);

public slots:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();

private:
    bool mAttached = false;
};
