#pragma once

#include "platform/AdNetwork.h"

#include <QStringList>

// The ad network of a desktop: shows nothing, records every request in asked(). Whether an
// advert is ready is set by the test; one that is shown is used up until the next pre-load. A
// network that always shows (the fallback) says so at construction.
class LocalAdNetwork : public AdNetwork
{
    Q_OBJECT
public:
    explicit LocalAdNetwork(bool alwaysShows = false, QObject* parent = nullptr);

    void start(const QString& id, const QString& signature = {}) override;
    void preload() override;
    bool isReady() const override { return _ready; }
    bool show() override;

    void setReady(bool ready) { _ready = ready; }
    QStringList asked() const { return _asked; }
    void clearAsked() { _asked.clear(); }
    int shown() const { return _shown; }

private:
    bool _alwaysShows;
    bool _ready = false;
    int _shown = 0;
    QStringList _asked;
};
