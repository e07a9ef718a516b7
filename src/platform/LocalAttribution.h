#pragma once

#include "platform/Attribution.h"

#include <QStringList>

// Install attribution on a desktop: sends nothing, records every request in asked().
class LocalAttribution : public Attribution
{
    Q_OBJECT
public:
    using Attribution::Attribution;

    void launch(const QString& appToken, const QString& environment, const QString& logLevel,
                bool eventBuffering) override;
    void trackRevenue(int cents, const QString& eventToken) override;

    QStringList asked() const { return _asked; }
    void clearAsked() { _asked.clear(); }

private:
    QStringList _asked;
};
