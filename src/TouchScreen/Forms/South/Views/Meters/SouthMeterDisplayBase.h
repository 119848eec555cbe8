// What the south area's two meter displays share: a QML view with a
// context of its own (its QML reaches the display as "_parent"), the
// display's copy of the meter record, and the view index that goes into
// its drivers' names. The QML hears through `quickWidgetVisible` whether
// the widget shows, to keep strips out of sight unloaded. GUI thread.
#pragma once

#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"

class cSouthMeterConfigData;

class cSouthMeterDisplayBase : public cQQuickWidgetWithOwnContext, public cSouthConfigurable
{
    Q_OBJECT
    Q_PROPERTY(int ViewIndex READ GetViewIndex CONSTANT)
    Q_PROPERTY(bool quickWidgetVisible READ IsQuickWidgetVisible NOTIFY quickWidgetVisibleChanged)
public:
    cSouthMeterDisplayBase(int ViewIndex, const cSouthMeterConfigData *Config, QWidget *Parent = nullptr);
    ~cSouthMeterDisplayBase() override;
    cSouthMeterDisplayBase(const cSouthMeterDisplayBase &) = delete;
    cSouthMeterDisplayBase &operator=(const cSouthMeterDisplayBase &) = delete;

    int GetViewIndex() const { return mViewIndex; }
    bool IsQuickWidgetVisible() const { return isVisible(); }
    bool FollowsSelectedChannel() const override { return false; }
    // The display's copy of the record while it is a meter record; null
    // otherwise.
    const cSouthMeterConfigData *GetMeterConfig() const;

signals:
    void quickWidgetVisibleChanged();

protected:
    // The style, attributes and focus of a meter display, as the base and
    // both displays set them.
    void ApplyDisplayLook();
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int mViewIndex;
};
