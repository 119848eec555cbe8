// The QWidget base of the widget library's widgets. Each has an object name
// unique in the program (style sheets and tests find widgets by it) and
// the properties that layouts which squeeze widgets read.
#pragma once

#include <QString>
#include <QWidget>

class cSquishableWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Squishable MEMBER mSquishable)
    Q_PROPERTY(bool SquishNominalParent MEMBER mSquishNominalParent)
    Q_PROPERTY(bool DynamicWidget MEMBER mDynamicWidget)
    Q_PROPERTY(QString DynamicBaseName MEMBER mDynamicBaseName)
public:
    // GUI thread.
    explicit cSquishableWidget(QWidget *parent = nullptr);
    ~cSquishableWidget() override;

    // Names a widget made at run time: the base name with the index.
    virtual void SetDynamicName(const QString &baseName, unsigned char index);
    // Drops one leading "m" or "c" (member and class prefixes) and makes
    // the name unique by a numeric suffix when another widget has it.
    virtual void setObjectName(const QString &name);

protected:
    bool mSquishable = true;
    bool mSquishNominalParent = false;
    bool mDynamicWidget = false;
    QString mDynamicBaseName;

private:
    void ReleaseName();
    QString mUniqueName;
};
