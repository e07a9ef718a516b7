/*
 * Passes each query to the sound asset together with this channel's voice and serial; once the
 * asset is destroyed, position is 0 and stop() does nothing.
 */
#include "platform/art/SoundChannel.h"

#include "platform/art/SoundAsset.h"

SoundChannel::SoundChannel(SoundAsset* asset, int voice, quint64 serial) : _asset(asset), _voice(voice), _serial(serial)
{
}

SoundAsset* SoundChannel::asset() const
{
    return _asset.data();
}

qint64 SoundChannel::position() const
{
    return _asset ? _asset->positionOf(*this) : 0;
}

bool SoundChannel::isPlaying() const
{
    return _asset && _asset->isPlaying(*this);
}

void SoundChannel::stop() const
{
    if (_asset)
        _asset->stop(*this);
}
