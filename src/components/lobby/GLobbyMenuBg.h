#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class MovieClip;

// The lobby menu's backdrop: one picture, the default one or, once the backdrop is initialised,
// the profile's, stretched over the whole backdrop.
class GLobbyMenuBg : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GLobbyMenuBgBase)
public:
    static inline const QString DEFAULT_BACKDROP = QStringLiteral("MCLobbyMenuBgNew");
    static inline const QString BACKDROP_NAME = QStringLiteral("mcBg");

    explicit GLobbyMenuBg(QQuickItem* parent = nullptr);

    MovieClip* backdrop() const;

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void setBackdrop(MovieClip* picture);
    void fitBackdrop();
};
