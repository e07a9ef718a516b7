#pragma once

#include <QList>
#include <QString>

// The one table of a bench run: each figure beside its reference from the same run.
class BenchTable
{
public:
    void add(const QString& figure, const QString& measured, const QString& reference, const QString& verdict);
    QString markdown() const;
    // Replaces the part of `readmePath` between the last-run markers with this table.
    bool writeInto(const QString& readmePath, const QString& heading, const QString& notes) const;

private:
    struct Row
    {
        QString figure;
        QString measured;
        QString reference;
        QString verdict;
    };
    QList<Row> _rows;
};
