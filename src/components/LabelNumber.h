#pragma once

#include <QColor>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "components/filters/BlurFilter.h"

// A label that counts to each new number it is given as text. Above the last number set, the
// shown number runs up to it in 2 s from gold to white; below it, in 1 s from orange; a vertical
// blur of 10 fades out meanwhile. Higher and lower are judged against the last number set, not
// the one on show, and a text that is not a number is ignored. Its look is LabelNumber.qml.
class LabelNumber : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelNumberBase)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(double num READ num NOTIFY numChanged)
    Q_PROPERTY(double finalNum READ finalNum NOTIFY finalNumChanged)
    Q_PROPERTY(int col READ col NOTIFY colChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(BlurFilter* blur READ blur CONSTANT)
    Q_PROPERTY(bool blurred READ blurred NOTIFY blurredChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
public:
    static constexpr quint32 UP_COLOR = 0xFFCC00;
    static constexpr quint32 DOWN_COLOR = 0xFF9900;
    static constexpr quint32 END_COLOR = 0xFFFFFF;
    static constexpr int UP_MS = 2000;
    static constexpr int DOWN_MS = 1000;
    static constexpr double START_BLUR = 10;

    explicit LabelNumber(QQuickItem* parent = nullptr);

    // The text on show.
    QString text() const { return _text; }
    // Sets a number written as text: the label counts to it.
    void setText(const QString& text);
    double num() const { return _num; }
    double finalNum() const { return _finalNum; }
    int col() const { return _col; }
    // The text colour: the layout's until the first count, then the count's.
    QColor color() const { return _color; }
    void setColor(const QColor& color);
    BlurFilter* blur() const { return _blur; }
    bool blurred() const { return _blurred; }
    // How far the running count has come, 0 to 1.
    double progress() const { return _progress; }
    void setProgress(double progress);

signals:
    void textChanged();
    void numChanged();
    void finalNumChanged();
    void colChanged();
    void colorChanged();
    void blurredChanged();
    void progressChanged();

private:
    void count(double to, quint32 color, int durationMs);
    void show();
    void setNum(double num);
    void setCol(int col);
    void setBlurred(bool blurred);

    QString _text;
    double _num = 0;
    double _finalNum = 0;
    int _col = 0;
    QColor _color = Qt::white;
    BlurFilter* _blur;
    bool _blurred = false;
    double _progress = 0;
    double _fromNum = 0;
    double _toNum = 0;
    quint32 _fromCol = 0;
};
