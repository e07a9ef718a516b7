/*
 * Changes the state through setObservable, paired with the stateChanged signal.
 */
#include "SocState.h"

#include "global/Observable.h"

void SocState::setState(State state)
{
    setObservable(this, _state, state, &SocState::stateChanged);
}
