#pragma once

#include "Soc.h"

#include <optional>

// For the tests of what a screen asks of the social layer: a layer that is never started, so the
// player plays as a guest. Opening an address still works. A wall post goes nowhere; the last
// one asked for is kept, so that it can be looked at.
class SocUnavailable : public Soc
{
    Q_OBJECT
public:
    struct WallPost
    {
        QString message;
        QString image;
        QString confirmMessage;
        QString link;
        QString name;
        QString description;
        bool operator==(const WallPost&) const = default;
    };

    static SocUnavailable* getInstance();

    bool init(QVariantMap*) override
    {
        abandonLogin();
        return false;
    }
    bool login() override
    {
        abandonLogin();
        return true;
    }
    QString name() const override { return QStringLiteral("FB"); }
    bool toURL(const QString& url, const QString& window) override;
    bool wallPost(const QString& message, const QString& image, const QString& confirmMessage, const QString& link,
                  const QString& name, const QString& description) override;
    const std::optional<WallPost>& lastWallPost() const { return _lastWallPost; }
    void forgetWallPost() { _lastWallPost.reset(); }

private:
    SocUnavailable() = default;
    void abandonLogin();

    std::optional<WallPost> _lastWallPost;
};
