/*
 * Builds a hall from its five values and passes later changes of four of them to setObservable
 * together with the matching signal. The constructor fills the fields directly, so creating a hall
 * emits nothing.
 */
#include "connections/servers/HallData.h"

#include "global/Observable.h"

HallData::HallData(int id, const QString& name, int bet, bool vip, int timer, QObject* parent)
    : QObject(parent),
      _id(id),
      _name(name),
      _bet(bet),
      _vip(vip),
      _timer(timer)
{
}

void HallData::setName(const QString& name)
{
    setObservable(this, _name, name, &HallData::nameChanged);
}

void HallData::setBet(int bet)
{
    setObservable(this, _bet, bet, &HallData::betChanged);
}

void HallData::setVip(bool vip)
{
    setObservable(this, _vip, vip, &HallData::vipChanged);
}

void HallData::setTimer(int timer)
{
    setObservable(this, _timer, timer, &HallData::timerChanged);
}
