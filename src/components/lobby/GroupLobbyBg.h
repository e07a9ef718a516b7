#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class BlurFilter;
class MovieClip;

// The lobby's backdrop: one picture, the default one or the profile's, carrying the logo in its
// holder "mcLogo". The profile's pictures take the defaults' place the first time the backdrop
// reaches the screen; the logo drops in each time the lobby is shown. Its look is GroupLobbyBg.qml.
class GroupLobbyBg : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupLobbyBgBase)
    Q_PROPERTY(QQuickItem* logoHolder READ logoHolder NOTIFY logoHolderChanged)
    Q_PROPERTY(BlurFilter* logoBlur READ logoBlur CONSTANT)
public:
    static inline const QString DEFAULT_BACKDROP = QStringLiteral("MCLobbyBg");
    static inline const QString BACKDROP_NAME = QStringLiteral("mcBg");
    static inline const QString LOGO_HOLDER_NAME = QStringLiteral("mcLogo");
    static constexpr double LOGO_START_Y = -220;
    static constexpr double LOGO_END_Y = 100;
    static constexpr double LOGO_START_BLUR = 50;
    static constexpr int LOGO_DROP_MS = 2000;

    explicit GroupLobbyBg(QQuickItem* parent = nullptr);

    // The backdrop picture shown, or null.
    MovieClip* backdrop() const;
    // The logo holder of the backdrop picture, or null.
    QQuickItem* logoHolder() const;
    BlurFilter* logoBlur() const { return _logoBlur; }

    Q_INVOKABLE void moveLogo();

signals:
    void logoHolderChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void onAddedToStage();
    void takeProfileBackdrop();
    void takeProfileLogo();
    void setBackdrop(MovieClip* picture);
    void fitBackdrop();

    BlurFilter* _logoBlur;
    bool _profilePicturesTaken = false;
};
