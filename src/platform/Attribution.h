#pragma once

#include <QObject>

// Install attribution: launched with the app's token, it records revenue events.
class Attribution : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void launch(const QString& appToken, const QString& environment, const QString& logLevel,
                        bool eventBuffering) = 0;
    virtual void trackRevenue(int cents, const QString& eventToken) = 0;
};
