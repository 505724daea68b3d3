#include "platform/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace chinup {
namespace {

/// The rate at which the sounds are built. Holding the mixer to it keeps resampling out of loading.
constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr Uint32 bytesOfLongestEffect = 2'000'000;

bool openDevice() {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferSamples, nullptr, 0) == 0;
}

int channelCount() { return Mix_AllocateChannels(-1); }

/// An effect is quick to read again, so memory does not fill up with them. The few tunes are not.
bool worthKeeping(const Mix_Chunk* sound) {
    if (!sound || sound->alen > bytesOfLongestEffect) return true;
    for (int channel = 0; channel < channelCount(); ++channel) {
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == sound) return true;
    }
    return false;
}

}  // namespace

Mixer::Mixer(std::filesystem::path folder) : folder_(std::move(folder)), open_(probeQuietly(openDevice)) {}

Mixer::~Mixer() {
    loaded_.clear();
    if (open_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(const std::string& asset, int times) {
    Mix_Chunk* sound = open_ ? load(asset) : nullptr;
    if (!sound) return;
    if (Mix_Playing(-1) == channelCount()) Mix_AllocateChannels(2 * channelCount());
    Mix_PlayChannel(-1, sound, std::max(times, 1) - 1);
}

void Mixer::stopAll() {
    if (open_) Mix_HaltChannel(-1);
}

void Mixer::setVolume(double volume) {
    Mix_MasterVolume(static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

Mix_Chunk* Mixer::load(const std::string& asset) {
    if (!loaded_.contains(asset)) {
        std::erase_if(loaded_, [](const auto& entry) { return !worthKeeping(entry.second.get()); });
        loaded_[asset].reset(Mix_LoadWAV((folder_ / (asset + ".wav")).c_str()));
    }
    return loaded_[asset].get();
}

}  // namespace chinup
