/*
 * Builds the log form of a report, leaving out the parts that are empty.
 */
#include "platform/BillingReport.h"

#include <QJsonDocument>

QJsonObject BillingReport::toLogJson() const
{
    QJsonObject json{{QStringLiteral("itemId"), itemId}};
    if (!purchasedItemIds.isEmpty())
        json.insert(QStringLiteral("purchases"), QJsonArray::fromStringList(purchasedItemIds));
    if (!data.isEmpty()) {
        // Text that is not a JSON object parses to an empty one, so it is logged as {} and not
        // word for word.
        QJsonObject receipt = QJsonDocument::fromJson(data.toUtf8()).object();
        receipt.remove(QStringLiteral("purchaseToken"));
        json.insert(QStringLiteral("data"), receipt);
    }
    if (!message.isEmpty())
        json.insert(QStringLiteral("message"), message);
    return json;
}
