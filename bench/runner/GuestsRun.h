#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

// One run of the guests' client (bench/guests/guests.py, asyncio, loopback only) against a local
// server of its own: signs `guests` guests in, a few at a time, then keeps them on line idle while
// it reads the server's CPU time. Bounded: the signing in by `limitS`, the whole run by a margin
// over it and the idle time.
class GuestsRun
{
public:
    struct Figures
    {
        int wanted = 0;
        int signedIn = 0;
        double signInS = 0;
        double signInCpuS = 0;
        // The guests' own processes, which share the machine with the server.
        double signInClientCpuS = 0;
        std::optional<double> medianMs;
        std::optional<double> p99Ms;
        double idlePercent = 0;
        std::optional<double> idlePercentPer1000;
    };

    GuestsRun(const QString& serverProgram, const QString& contentDir, const QString& script);

    // Nothing, with the reason in `error`, when the run could not be made.
    std::optional<Figures> run(int guests, const QStringList& serverOptions, int idleS, int limitS, QString& error) const;

private:
    static Figures figuresOf(const QJsonObject& result);

    QString _serverProgram;
    QString _contentDir;
    QString _script;
};
