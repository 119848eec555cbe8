// What the tests of the south area's two PEQ graph views share: the real
// channel model at a screen factor, stand-ins of the surface's channel
// selector and the rack's input and mix PEQ attributes (each records what
// reaches it), the links the views asked for as the stand-ins saw them,
// and the graph views' settings page loaded on the program's QML engine.
#pragma once

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QMLEngineManager.h"
#include "TouchScreen/Forms/South/SouthConfigQmlTypes.h"
#include "TouchScreen/Forms/South/SouthViewConfigs.h"

#include "Support/CoreHarness.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace GraphViewsTestRig
{
namespace CS = ChannelSelectorProtocol;

// A stand-in that records every message and can change its own parameters
// as the unit would.
class cStandIn : public cProbe
{
public:
    cStandIn(const char *name, UWORD parameters) : cProbe(name, parameters) {}
    void ChangeWord(UWORD method, UWORD value)
    {
        cSyscallPollLocker lock;
        Change(method, value);
    }
    // Parameter messages that came back to the stand-in.
    std::vector<sReceived> ParameterMessages()
    {
        std::vector<sReceived> found;
        for (const sReceived &r : Received())
            if (r.mMethod >= PARAMETER_BASE && r.mMethod < NON_PARAMETER_BASE)
                found.push_back(r);
        return found;
    }
};

// One link as its source saw it: source parameter, listener's parameter,
// synchronised.
using tLink = std::tuple<UWORD, UWORD, bool>;

inline UWORD HandleOf(const std::string &name)
{
    cSyscallPollLocker lock;
    cNetObject *object = gRegistryRouter->FindObjectByName(name.c_str());
    return object != nullptr ? object->GetHandle() : UWORD(0xFFFF);
}

// The links `source` was asked to make to the object `listener`, in order.
inline std::vector<tLink> LinksTo(cStandIn &source, const std::string &listener)
{
    const UWORD handle = HandleOf(listener);
    std::vector<tLink> links;
    for (const sReceived &r : source.Received())
        if (r.mMethod == M_OBJECT_ADD_TO_INFORM_LIST && r.mPayload.size() >= 10 && r.Word(2) == handle)
            links.emplace_back(r.Word(6), r.Word(4), r.mPayload[9] != 0);
    return links;
}

// Whether the named object tells anything of its `parameter` (the way back
// of a link made both ways).
inline bool InformsOf(const std::string &name, UWORD parameter)
{
    cSyscallPollLocker lock;
    cNetObject *object = gRegistryRouter->FindObjectByName(name.c_str());
    return object != nullptr && object->GetNumberOfInformListItems(parameter) > 0;
}

class cRig
{
public:
    explicit cRig(double factor) : mModel((SetSocketSwitchFactory(), factor))
    {
        cProjectUIUtility::Init();
        cSyscallPollLocker lock;
        mSelector = std::make_unique<cStandIn>((cSurfaceDiscovery::NamePrefix() + CS::LITE_OBJECT_NAME).c_str(),
                                               CS::NUMBER_OF_SURFACE_PARAMETERS);
        mInputAttributes = std::make_unique<cStandIn>(
            (cDiscovery::NamePrefix() + ParametricEQProtocol::INPUT_ATTRIBUTES_NAME).c_str(), 1);
        mMixAttributes = std::make_unique<cStandIn>(
            (cDiscovery::NamePrefix() + ParametricEQProtocol::MIX_ATTRIBUTES_NAME).c_str(), 1);
    }
    ~cRig()
    {
        cSyscallPollLocker lock;
        mSelector.reset();
        mInputAttributes.reset();
        mMixAttributes.reset();
        cSocketSwitchDriver::SetFactory({});
    }
    cRig(const cRig &) = delete;
    cRig &operator=(const cRig &) = delete;

    // The channel model's socket switches have no surface here.
    static void SetSocketSwitchFactory()
    {
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    }
    static void Select(cChannel *channel) { cTouchScreenModel::Holder()->SetSelectedChannel(channel); }
    static cChannel *Channel(eChannelStripType type, UBYTE number) { return cTouchScreenModel::Channel(type, number); }
    static bool Until(const std::function<bool()> &condition) { return cCoreRunner::WaitWithEvents(condition); }

    cTouchScreenModel mModel;
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cStandIn> mSelector;
    std::unique_ptr<cStandIn> mInputAttributes;
    std::unique_ptr<cStandIn> mMixAttributes;
};

// The settings page of a graph view around `config`.
class cSettingsPage
{
public:
    cSettingsPage(const char *url, QObject *config)
    {
        RegisterSouthConfigQmlTypes();
        QQmlEngine *engine = cQMLEngineManager::Instance()->GetEngine();
        QQmlComponent component(engine, QUrl(QLatin1String(url)));
        mPage.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties({{"config", QVariant::fromValue(config)}})));
        EXPECT_NE(mPage, nullptr) << component.errorString().toStdString();
    }
    QQuickItem *Item(const char *name) const
    {
        return mPage != nullptr ? mPage->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
    }
    QString ButtonText() const { return Item("showValuesButton")->property("text").toString(); }
    bool ButtonOn() const { return Item("showValuesButton")->property("on").toBool(); }
    void Press() const { QMetaObject::invokeMethod(Item("showValuesButton"), "clicked"); }

    std::unique_ptr<QQuickItem> mPage;
};

// A new configuration shows "Off"; a press shows "On" and marks it changed
// once; setting the value it has says nothing.
template <class tConfig> void ExpectTheShowValuesSetting(const char *url, const char *label)
{
    tConfig config(FormTestControlData());
    config.SetDirty(false);
    QSignalSpy dirty(&config, &cSouthConfigBase::ConfigChanged);
    QSignalSpy changed(&config, &cGraphsConfigBase::ShowValuesOnChannelSelectChanged);
    cSettingsPage page(url, &config);
    ASSERT_NE(page.mPage, nullptr);
    ASSERT_NE(page.Item("showValuesButton"), nullptr);
    ASSERT_NE(page.Item("showValuesText"), nullptr);
    EXPECT_EQ(page.Item("showValuesText")->property("text").toString(), QString::fromLatin1(label));
    EXPECT_EQ(page.ButtonText(), "Off");
    EXPECT_FALSE(page.ButtonOn());
    EXPECT_DOUBLE_EQ(page.Item("showValuesButton")->property("scaleFactor").toDouble(),
                     cQMLEngineManager::Instance()->GetEngine()->rootContext()->contextProperty("_screenScalingFactor").toDouble());

    page.Press();
    EXPECT_EQ(page.ButtonText(), "On");
    EXPECT_TRUE(page.ButtonOn());
    EXPECT_TRUE(config.GetShowValuesOnChannelSelect());
    EXPECT_TRUE(config.IsDirty());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    EXPECT_EQ(dirty.count(), 1);

    config.SetDirty(false);
    dirty.clear();
    config.setShowValuesOnChannelSelect(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(dirty.count(), 0);
    EXPECT_FALSE(config.IsDirty());

    page.Press();
    EXPECT_EQ(page.ButtonText(), "Off");
    EXPECT_FALSE(static_cast<const cGraphsConfigDataBase *>(config.GetConfigData())->ShowValuesOnChannelSelect);
}
} // namespace GraphViewsTestRig
