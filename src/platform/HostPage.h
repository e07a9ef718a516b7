#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// The bridge to the scripts of the page that hosts a web build: the client calls a script
// function by name, and the page reaches the client through named entry points, which arrive
// as entryPointCalled(). A build without a host page gets a bridge that is not available.
class HostPage : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isAvailable() const = 0;
    // The script function's result; an invalid QVariant when there is none.
    virtual QVariant call(const QString& function, const QVariantList& arguments = {}) = 0;

signals:
    void entryPointCalled(const QString& name);
};
