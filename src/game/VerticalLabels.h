#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Two labels one above the other: a caption (textTop) over a text. Its look is VerticalLabels.qml.
class VerticalLabels : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(VerticalLabelsBase)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString textTop READ textTop WRITE setTextTop NOTIFY textTopChanged)
public:
    explicit VerticalLabels(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    QString text() const { return _text; }
    void setText(const QString& text);
    QString textTop() const { return _textTop; }
    void setTextTop(const QString& text);

signals:
    void textChanged();
    void textTopChanged();

private:
    QString _text;
    QString _textTop;
};
