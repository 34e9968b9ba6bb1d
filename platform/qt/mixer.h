#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/wav.h"

namespace rtqt {

// Sums the sounds that play into one stream; every voice must already be in the
// stream's rate and channel count.
class Mixer {
public:
    explicit Mixer(int channels) : channels_(channels) {}

    // Plays `pcm` `loops` times (at least once) under the id given.
    void add(int id, std::shared_ptr<const rt::Pcm> pcm, int loops);
    void stop(int id);
    bool playing(int id) const;
    bool idle() const { return voices_.empty(); }
    // Writes `frames` frames of the sum, clipped; finished voices drop out.
    void mix(std::int16_t* out, std::size_t frames);

private:
    struct Voice {
        int id;
        std::shared_ptr<const rt::Pcm> pcm;
        int loopsLeft;
        std::size_t frame = 0;
    };
    int channels_;
    std::vector<Voice> voices_;
    std::vector<std::int32_t> sum_;
};

}  // namespace rtqt
