#pragma once

#include <QObject>

// An interstitial ad network: started with its credentials (a publisher key, or an application
// id and its signature), it pre-loads adverts, tells whether one is ready and shows one.
class AdNetwork : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start(const QString& id, const QString& signature = {}) = 0;
    virtual void preload() = 0;
    virtual bool isReady() const = 0;
    // Whether an advert went on screen.
    virtual bool show() = 0;
};
