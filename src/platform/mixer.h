// Sound output on SDL2_mixer.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/sdl.h"
#include "runtime/services.h"

namespace chinup {

/// Plays FOLDER/NAME.wav. Without a sound device, or without the file, it stays silent.
class Mixer : public Audio {
public:
    explicit Mixer(std::filesystem::path folder);
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void play(const std::string& asset, int times) override;
    void stopAll() override;
    void setVolume(double volume) override;

private:
    Mix_Chunk* load(const std::string& asset);

    std::filesystem::path folder_;
    bool open_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> loaded_;
};

}  // namespace chinup
