/*
 * Gathers the rows of a run in the order they are added, renders them as a Markdown table and puts
 * that table into an existing file between two marker comments.
 */
#include "BenchTable.h"

#include <QFile>

namespace {
const QString beginMarker = QStringLiteral("<!-- last-run -->");
const QString endMarker = QStringLiteral("<!-- /last-run -->");
}

void BenchTable::add(const QString& figure, const QString& measured, const QString& reference, const QString& verdict)
{
    _rows.append({figure, measured, reference, verdict});
}

QString BenchTable::markdown() const
{
    QString text = QStringLiteral("| figure | measured | reference (same run) | ratio / goal |\n|---|---|---|---|\n");
    // The four texts are filled in by one call, so a "%2" inside a figure's name is kept as it is.
    for (const Row& row : _rows)
        text += QStringLiteral("| %1 | %2 | %3 | %4 |\n").arg(row.figure, row.measured, row.reference, row.verdict);
    return text;
}

bool BenchTable::writeInto(const QString& readmePath, const QString& heading, const QString& notes) const
{
    QFile file(readmePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const qsizetype begin = text.indexOf(beginMarker);
    const qsizetype end = text.indexOf(endMarker);
    // A missing end marker gives -1, which is below any begin found, so this also covers that
    // case. The file is still untouched here.
    if (begin < 0 || end < begin)
        return false;
    // Both markers stay in place, so the next run can find and replace this part again.
    const qsizetype from = begin + beginMarker.size();
    text.replace(from, end - from, QLatin1Char('\n') + heading + QStringLiteral("\n\n") + markdown() + notes);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text.toUtf8());
    return true;
}
