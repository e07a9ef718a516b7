#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class PopUp;

// Where pop-ups and toasts appear: a layer over the whole window, in screen pixels. It creates a
// pop-up's view when a manager puts the pop-up on screen and destroys it when the pop-up leaves;
// below the top modal view it lays a cover that takes the input meant for the application.
class PopUpLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    static inline const QString VIEW_ROOT = QStringLiteral("qrc:/Tidewarden/qml/");
    static inline const QString COVER_VIEW = QStringLiteral("components/popups/PopUpCover.qml");

    explicit PopUpLayer(QQuickItem* parent = nullptr);
    ~PopUpLayer() override;

    // The layer of the running window, or nullptr (tests drive pop-ups without one).
    static PopUpLayer* current();
    static QString viewOfClass(const QMetaObject* meta);

    void addPopUp(PopUp* popUp, bool modal);
    void removePopUp(PopUp* popUp);
    void raisePopUp(PopUp* popUp);
    QQuickItem* viewOf(const PopUp* popUp) const;

private:
    struct Shown
    {
        QPointer<QQuickItem> view;
        bool modal = false;
        QList<QMetaObject::Connection> connections;
    };

    QQuickItem* createView(const QString& path, PopUp* controller);
    void follow(PopUp* popUp, Shown& shown);
    void updateCover();

    QHash<const PopUp*, Shown> _shown;
    QPointer<QQuickItem> _cover;
    qreal _topZ = 0;
};
