#pragma once

#include <QColor>
#include <QMetaObject>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Banner;

// The banner line of the game-over pop-up. While on the stage it follows the banner that the
// banner list has selected: hidden until there is one, then the first string of its text for the
// current locale. A click runs the action of the banner selected at that moment, then tells the
// hosting pop-up through clicked(). Its look is GroupBanner.qml.
class GroupBanner : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupBannerBase)
    Q_PROPERTY(QString labelText READ labelText NOTIFY labelTextChanged)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY labelColorChanged)
public:
    static inline const QColor COLOR_OVER = QColor(QStringLiteral("#ffff00"));
    static inline const QColor COLOR_OUT = QColor(QStringLiteral("#ffdd00"));

    explicit GroupBanner(QQuickItem* parent = nullptr);
    ~GroupBanner() override;

    QString labelText() const { return _labelText; }
    QColor labelColor() const { return _labelColor; }

    Q_INVOKABLE void pointerOver();
    Q_INVOKABLE void pointerOut();
    Q_INVOKABLE void click();

signals:
    void labelTextChanged();
    void labelColorChanged();
    void clicked();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void startWatching();
    void stopWatching();
    void apply(const Banner* banner);
    void setLabelText(const QString& text);
    void setLabelColor(const QColor& color);

    QString _labelText;
    QColor _labelColor = COLOR_OUT;
    QMetaObject::Connection _watch;
};
