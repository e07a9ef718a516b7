#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// One report of the store's billing service: the item it is about; for a purchase, the items
// purchased; for a consumption, the receipt as the store issued it (its JSON data and signature).
struct BillingReport
{
    QString itemId;
    QStringList purchasedItemIds;
    QString data;
    QString signature;
    QString message;

    // The report for the log: the receipt's purchase token and the signature stay out of it.
    QJsonObject toLogJson() const;
};
