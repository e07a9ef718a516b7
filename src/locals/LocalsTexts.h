#pragma once

#include <QQmlPropertyMap>

// The dictionary's texts as properties for QML bindings (SLocals.texts.popUpErrorTitle). Only the
// dictionary writes them; a write from QML is refused so that bindings never drift from it.
class LocalsTexts : public QQmlPropertyMap
{
    Q_OBJECT
public:
    explicit LocalsTexts(QObject* parent = nullptr);

protected:
    QVariant updateValue(const QString& key, const QVariant& input) override;
};
