// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Synthesises the game's two sound effects as 16-bit PCM mono wave files.
//
//   synth_wav cut OUT.wav       the sword's cut: swish, ring and thud
//   synth_wav thunder OUT.wav   the thunder strike of the special technique
//
// Every run writes the same bytes: the noise comes from a fixed seed of our
// own generator, not from the standard library's unspecified distributions.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = std::numbers::pi;
constexpr double kPeak = 0.70794578;  // -3 dBFS
constexpr double kFadeSeconds = 0.005;

using Signal = std::vector<double>;

class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    // Uniform in [-1, 1).
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    uint32_t state_;
};

// Second-order section after the usual audio cookbook formulas; the
// coefficients may change every sample (the swish sweeps its centre).
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    void set(Kind kind, double freq, double q)
    {
        const double w0 = 2.0 * kPi * freq / kRate;
        const double alpha = std::sin(w0) / (2.0 * q);
        const double c = std::cos(w0);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (kind) {
        case Kind::LowPass:
            b0 = b2 = (1.0 - c) / 2.0;
            b1 = 1.0 - c;
            break;
        case Kind::HighPass:
            b0 = b2 = (1.0 + c) / 2.0;
            b1 = -(1.0 + c);
            break;
        case Kind::BandPass:
            b0 = alpha;
            b2 = -alpha;
            break;
        }
        const double a0 = 1.0 + alpha;
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = -2.0 * c / a0;
        a2_ = (1.0 - alpha) / a0;
    }

    double step(double x)
    {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Signal silence(double seconds)
{
    return Signal(static_cast<size_t>(std::lround(seconds * kRate)), 0.0);
}

double time(size_t i)
{
    return static_cast<double>(i) / kRate;
}

// Scales a part so that its loudest sample is 1: parts are then mixed by
// weights that mean what they say, whatever their filters did to the level.
void normalisePeak(Signal& s, double peak)
{
    double max = 0;
    for (double v : s) {
        max = std::max(max, std::abs(v));
    }
    if (max > 0) {
        for (double& v : s) {
            v *= peak / max;
        }
    }
}

void addScaled(Signal& into, const Signal& part, double weight)
{
    for (size_t i = 0; i < into.size() && i < part.size(); ++i) {
        into[i] += weight * part[i];
    }
}

struct Part {
    const Signal& signal;
    double weight;
};

// The parts summed by their weights, then saturated with tanh(drive * v),
// which lifts the quieter stretches without raising the peak.
Signal saturatedMix(std::initializer_list<Part> parts, double drive)
{
    Signal mix(parts.begin()->signal.size(), 0.0);
    for (const Part& part : parts)
        addScaled(mix, part.signal, part.weight);
    for (double& v : mix) {
        v = std::tanh(drive * v);
    }
    return mix;
}

// Raised-cosine fades, so the sound starts and ends on silence (no click).
void fade(Signal& s, double seconds)
{
    const size_t n = std::min(s.size() / 2, static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < n; ++i) {
        const double g = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(n));
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

Signal cut()
{
    constexpr double kLength = 0.27;
    constexpr double kHit = 0.115;  // the blade meets the straw

    // Swish: band-passed noise sweeping down from 4 kHz to 1 kHz in 120 ms,
    // growing until the hit and dying right after it.
    Signal swish = silence(kLength);
    {
        Noise noise(0x5eed0001u);
        Biquad bp;
        Biquad bp2;
        for (size_t i = 0; i < swish.size(); ++i) {
            const double t = time(i);
            const double fc = 4000.0 * std::pow(0.25, std::min(t / 0.12, 1.0));
            bp.set(Biquad::Kind::BandPass, fc, 1.4);
            bp2.set(Biquad::Kind::BandPass, fc, 1.4);
            const double env = t < kHit ? std::pow(t / kHit, 2.0) : std::exp(-(t - kHit) / 0.012);
            swish[i] = bp2.step(bp.step(noise.next())) * env;
        }
        normalisePeak(swish, 1.0);
    }

    // Ring: three inharmonic partials of the struck blade.
    Signal ring = silence(kLength);
    {
        struct Partial { double freq, amp, decay; };
        const Partial partials[] = {{2900, 1.0, 0.045}, {4100, 0.7, 0.035}, {6300, 0.45, 0.025}};
        for (size_t i = 0; i < ring.size(); ++i) {
            const double t = time(i) - kHit;
            if (t < 0) {
                continue;
            }
            const double attack = std::min(t / 0.0008, 1.0);
            for (const Partial& p : partials) {
                ring[i] += p.amp * std::sin(2 * kPi * p.freq * t) * std::exp(-t / p.decay) * attack;
            }
        }
        normalisePeak(ring, 1.0);
    }

    // Thud: a short low body, its pitch falling a little as it dies.
    Signal thud = silence(kLength);
    {
        double phase = 0;
        for (size_t i = 0; i < thud.size(); ++i) {
            const double t = time(i) - kHit;
            if (t < 0 || t > 0.06) {
                continue;
            }
            phase += 2 * kPi * (135.0 - 30.0 * t / 0.06) / kRate;
            const double attack = std::min(t / 0.002, 1.0);
            thud[i] = std::sin(phase) * std::exp(-t / 0.02) * attack * (1.0 - t / 0.06);
        }
        normalisePeak(thud, 1.0);
    }

    // Saturation lifts the short swish towards the long thunder's loudness.
    return saturatedMix({{swish, 0.75}, {ring, 0.45}, {thud, 0.55}}, 2.2);
}

Signal thunder()
{
    constexpr double kLength = 1.35;

    // Crack: 30 ms of high-passed noise in three quick splits.
    Signal crack = silence(kLength);
    {
        Noise noise(0x5eed0002u);
        Biquad hp;
        hp.set(Biquad::Kind::HighPass, 2500, 0.7);
        const double splits[][2] = {{0.0, 1.0}, {0.007, 0.7}, {0.016, 0.5}};
        for (size_t i = 0; i < crack.size(); ++i) {
            const double t = time(i);
            if (t > 0.045) {
                break;
            }
            double env = 0;
            for (const auto& split : splits) {
                const double d = t - split[0];
                if (d >= 0) {
                    env += split[1] * std::min(d / 0.0005, 1.0) * std::exp(-d / 0.006);
                }
            }
            crack[i] = hp.step(noise.next()) * env;
        }
        normalisePeak(crack, 1.0);
    }

    // Rumble: noise below about 150 Hz swelling over the first 150 ms and
    // dying over a second, with two later rolls.
    auto rollEnvelope = [](double t) {
        const double main = t < 0.02 ? 0.0
                           : t < 0.15 ? std::sin(0.5 * kPi * (t - 0.02) / 0.13)
                                      : std::exp(-(t - 0.15) / 0.32);
        auto swell = [t](double at, double width, double amp) {
            const double d = (t - at) / width;
            return amp * std::exp(-d * d);
        };
        return main + swell(0.55, 0.10, 0.65) + swell(0.86, 0.09, 0.4);
    };
    Signal rumble = silence(kLength);
    Signal body = silence(kLength);
    {
        Noise noise(0x5eed0003u);
        Biquad lp1, lp2, mid1, mid2;
        lp1.set(Biquad::Kind::LowPass, 150, 0.7);
        lp2.set(Biquad::Kind::LowPass, 150, 0.7);
        // A quieter band up to a few hundred hertz keeps the roll audible on
        // small speakers that cannot play the lowest part.
        mid1.set(Biquad::Kind::LowPass, 450, 0.7);
        mid2.set(Biquad::Kind::HighPass, 150, 0.7);
        for (size_t i = 0; i < rumble.size(); ++i) {
            const double t = time(i);
            const double n = noise.next();
            const double env = rollEnvelope(t);
            rumble[i] = lp2.step(lp1.step(n)) * env;
            body[i] = mid2.step(mid1.step(n)) * env;
        }
        normalisePeak(rumble, 1.0);
        normalisePeak(body, 1.0);
    }

    // A gentler saturation thickens the roll against the sharp crack.
    Signal mix = saturatedMix({{crack, 0.8}, {rumble, 1.0}, {body, 0.35}}, 1.6);
    // The last roll fades out rather than stopping.
    const size_t tail = static_cast<size_t>(0.15 * kRate);
    for (size_t i = 0; i < tail; ++i) {
        mix[mix.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(tail);
    }
    return mix;
}

void put(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

std::string encodeWav(const Signal& s)
{
    const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    std::string out = "RIFF";
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, kRate, 4);
    put(out, kRate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out += "data";
    put(out, dataBytes, 4);
    for (double v : s) {
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        put(out, static_cast<uint32_t>(static_cast<int16_t>(q)) & 0xffff, 2);
    }
    return out;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: synth_wav cut|thunder OUT.wav\n");
        return 2;
    }
    const std::string which = argv[1];
    Signal s;
    if (which == "cut") {
        s = cut();
    } else if (which == "thunder") {
        s = thunder();
    } else {
        std::fprintf(stderr, "synth_wav: unknown sound %s\n", which.c_str());
        return 2;
    }
    normalisePeak(s, kPeak);
    fade(s, kFadeSeconds);

    // Written beside the target and renamed over it: an interrupted run
    // leaves no short file behind that the build would take as done.
    const std::string out = argv[2];
    const std::string tmp = out + ".tmp";
    const std::string bytes = encodeWav(s);
    {
        std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            std::remove(tmp.c_str());
            std::fprintf(stderr, "synth_wav: cannot write %s\n", tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::remove(tmp.c_str());
        std::fprintf(stderr, "synth_wav: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
