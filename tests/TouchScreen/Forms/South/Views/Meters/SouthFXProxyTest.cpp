// The filter over a meter bank's strips: only rows whose "hidden" role
// reads false pass; no source, no such role or no value pass nothing; the
// count follows rows inserted, removed, hidden, shown and reset.
#include "TouchScreen/Forms/South/Views/Meters/SouthFXProxy.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace SouthFXProxyTest
{
constexpr int HIDDEN_ROLE = Qt::UserRole + 7;
constexpr int OTHER_ROLE = Qt::UserRole + 8;

// A row per value; an invalid value leaves the row without one.
std::unique_ptr<QStandardItemModel> Rows(const QList<QVariant> &values, bool withHiddenRole = true)
{
    auto model = std::make_unique<QStandardItemModel>();
    QHash<int, QByteArray> roles{{OTHER_ROLE, "unwrap"}};
    if (withHiddenRole)
        roles.insert(HIDDEN_ROLE, "hidden");
    model->setItemRoleNames(roles);
    for (const QVariant &value : values)
    {
        auto *item = new QStandardItem;
        if (value.isValid())
            item->setData(value, HIDDEN_ROLE);
        item->setData(model->rowCount(), OTHER_ROLE);
        model->appendRow(item);
    }
    return model;
}

int Count(const cSouthFXProxy &proxy)
{
    return proxy.property("count").toInt();
}

TEST(SouthFXProxy, OnlyRowsWhoseHiddenRoleReadsFalsePass)
{
    cSouthFXProxy proxy;
    EXPECT_EQ(Count(proxy), 0);

    const auto model = Rows({false, true, QVariant(), false, 0, 1});
    proxy.setSourceModel(model.get());
    ASSERT_EQ(Count(proxy), 3);
    // The source's rows 0, 3 and 4, in order.
    const int shown[] = {0, 3, 4};
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(proxy.data(proxy.index(row, 0), OTHER_ROLE).toInt(), shown[row]) << row;

    // A source without the role shows nothing, whatever its rows hold.
    const auto without = Rows({false, false}, false);
    proxy.setSourceModel(without.get());
    EXPECT_EQ(Count(proxy), 0);
}

TEST(SouthFXProxy, TheCountFollowsTheSourcesRowsAndTheirHiddenValue)
{
    const auto model = Rows({false, true});
    cSouthFXProxy proxy;
    QSignalSpy changed(&proxy, &cSouthFXProxy::rowCountChanged);
    proxy.setSourceModel(model.get());
    EXPECT_EQ(Count(proxy), 1);
    EXPECT_GE(changed.count(), 1);

    const struct
    {
        const char *mStep;
        std::function<void()> mDo;
        int mCount;
    } steps[] = {
        {"a shown row added", [&] { model->appendRow(new QStandardItem); model->item(2)->setData(false, HIDDEN_ROLE); }, 2},
        {"a hidden row shown", [&] { model->item(1)->setData(false, HIDDEN_ROLE); }, 3},
        {"a shown row hidden", [&] { model->item(0)->setData(true, HIDDEN_ROLE); }, 2},
        {"a shown row removed", [&] { model->removeRow(2); }, 1},
        {"a hidden row removed", [&] { model->removeRow(0); }, 1},
        {"the source cleared", [&] { model->clear(); }, 0},
    };
    for (const auto &step : steps)
    {
        SCOPED_TRACE(step.mStep);
        const int before = Count(proxy);
        changed.clear();
        step.mDo();
        EXPECT_EQ(Count(proxy), step.mCount);
        // A row the proxy never showed goes unannounced.
        EXPECT_EQ(changed.count() > 0, step.mCount != before);
    }
}
} // namespace SouthFXProxyTest
