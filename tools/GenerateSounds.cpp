// Writes the game's sound clips as 16-bit mono WAV files, synthesised from nothing but math,
// so every sound the game plays is its own:
//   click       a short UI tick
//   menu_music  a calm four-bar loop (arpeggiated chords over a bass line)
//   game_music  a driving four-bar loop (bass, lead and hi-hat)
//   engine      a one-second hum that loops seamlessly (every partial has a whole number of cycles)
//   land_soft   a light thud of the tyres meeting the road
//   land_hard   a heavy thud with a clank of the frame
//   crash       a crunch of metal and a scrape that fades
//   coin        a bright two-note chime (a coin or prop picked up)
//   checkpoint  a rising three-note ding
//   finish      a short fanfare
//   boost       a whoosh that rises
//   countdown   a beep for 3, 2 and 1
//   go          a higher, longer beep for the start
//   splash      a burst of water noise
// Deterministic: the same program writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979;

using Samples = std::vector<double>;

double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

double Triangle(double phase) { return 2.0 * std::fabs(2.0 * (phase - std::floor(phase + 0.5))) - 1.0; }
double Square(double phase) { return phase - std::floor(phase) < 0.5 ? 1.0 : -1.0; }

struct Noise {
    std::uint32_t state = 12345;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    }
};

// Adds one note at `start` seconds: a wave shape with a short attack and an exponential decay.
template <typename Wave>
void AddNote(Samples& out, double start, double length, double hz, double gain, Wave wave, double decay = 4.0) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.005);
        const double release = std::min(1.0, (length - t) / 0.01);  // reaches zero inside the slot
        out[first + i] += gain * attack * release * std::exp(-decay * t) * wave(hz * t);
    }
}

Samples Click() {
    Samples s(static_cast<std::size_t>(0.06 * kRate));
    Noise noise;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] = std::exp(-t * 90) * (0.6 * std::sin(2 * kPi * 1800 * t) + 0.25 * noise.Next() * std::exp(-t * 400));
    }
    return s;
}

Samples MenuMusic() {
    const double beat = 0.5;  // 120 beats a minute, four bars of four beats
    Samples s(static_cast<std::size_t>(16 * beat * kRate));
    const int chords[4][3] = {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}};  // C G Am F
    for (int bar = 0; bar < 4; ++bar) {
        const double barStart = bar * 4 * beat;
        AddNote(s, barStart, 4 * beat, NoteHz(chords[bar][0] - 24), 0.30, [](double p) { return Triangle(p); }, 0.8);
        for (int step = 0; step < 8; ++step) {
            const int note = chords[bar][step % 3] + (step >= 6 ? 12 : 0);
            AddNote(s, barStart + step * beat / 2, beat / 2, NoteHz(note), 0.16,
                    [](double p) { return std::sin(2 * kPi * p) + 0.3 * std::sin(4 * kPi * p); }, 5.0);
        }
    }
    return s;
}

Samples GameMusic() {
    const double beat = 0.4;  // 150 beats a minute
    Samples s(static_cast<std::size_t>(16 * beat * kRate));
    const int roots[4] = {45, 45, 48, 43};  // A A C G
    const int lead[16] = {69, 72, 76, 72, 69, 72, 76, 79, 72, 76, 79, 76, 67, 71, 74, 71};
    Noise noise;
    for (int bar = 0; bar < 4; ++bar) {
        for (int eighth = 0; eighth < 8; ++eighth) {
            const double t = (bar * 8 + eighth) * beat / 2;
            AddNote(s, t, beat / 2, NoteHz(roots[bar] - (eighth % 2 ? 0 : 12)), 0.22, [](double p) { return Square(p); }, 6.0);
            AddNote(s, t, 0.05, 0, 0.10, [&noise](double) { return noise.Next(); }, 60.0);
        }
        for (int q = 0; q < 4; ++q) {
            AddNote(s, (bar * 4 + q) * beat, beat, NoteHz(lead[bar * 4 + q]), 0.12, [](double p) { return Triangle(p); }, 3.0);
        }
    }
    return s;
}

Samples EngineHum() {
    Samples s(kRate);  // one second
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double body = 0.5 * std::sin(2 * kPi * 55 * t) + 0.25 * std::sin(2 * kPi * 110 * t) +
                            0.12 * std::sin(2 * kPi * 165 * t) + 0.06 * std::sin(2 * kPi * 220 * t);
        const double pulse = 0.75 + 0.25 * std::sin(2 * kPi * 30 * t);  // the firing rhythm
        s[i] = 0.6 * body * pulse;
    }
    return s;
}

// Noise through a one-pole low-pass whose cut-off runs from `from` to `to` (0..1 per sample).
Samples FilteredNoise(double seconds, double from, double to, double decay, std::uint32_t seed) {
    Samples s(static_cast<std::size_t>(seconds * kRate));
    Noise noise;
    noise.state = seed;
    double low = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double k = from + (to - from) * (t / seconds);
        low += k * (noise.Next() - low);
        s[i] = low * std::exp(-decay * t) * std::min(1.0, t / 0.004);
    }
    return s;
}

Samples Thud(double seconds, double hz, double gain, double clank) {
    Samples s = FilteredNoise(seconds, 0.08, 0.02, 14, 777);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double drop = hz * (1.0 - 0.4 * t / seconds);  // the pitch sags as the tyre squashes
        s[i] = gain * (1.4 * s[i] + 0.8 * std::exp(-t * 18) * std::sin(2 * kPi * drop * t));
        if (clank > 0) s[i] += clank * std::exp(-t * 30) * std::sin(2 * kPi * 730 * t) * std::sin(2 * kPi * 1130 * t);
    }
    return s;
}

Samples LandSoft() { return Thud(0.25, 90, 0.7, 0); }
Samples LandHard() { return Thud(0.45, 70, 0.95, 0.35); }

Samples Crash() {
    Samples s = FilteredNoise(1.1, 0.6, 0.05, 3.2, 4242);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double bang = std::exp(-t * 12) * std::sin(2 * kPi * 60 * t);
        const double ring = 0.25 * std::exp(-t * 5) * std::sin(2 * kPi * 523 * t) * std::sin(2 * kPi * 1371 * t);
        s[i] = 0.9 * s[i] + 0.7 * bang + ring;
    }
    return s;
}

Samples Chime(const std::vector<int>& notes, double step, double length, double gain) {
    Samples s(static_cast<std::size_t>((step * static_cast<double>(notes.size() - 1) + length) * kRate));
    for (std::size_t n = 0; n < notes.size(); ++n) {
        AddNote(s, static_cast<double>(n) * step, length, NoteHz(notes[n]), gain,
                [](double p) { return std::sin(2 * kPi * p) + 0.25 * std::sin(6 * kPi * p); }, 6.0);
    }
    return s;
}

Samples Coin() { return Chime({83, 88}, 0.07, 0.3, 0.45); }
Samples Checkpoint() { return Chime({76, 79, 84}, 0.09, 0.45, 0.4); }

Samples Finish() {
    Samples s = Chime({72, 76, 79, 84}, 0.14, 0.5, 0.32);
    AddNote(s, 0.42, 0.6, NoteHz(48), 0.3, [](double p) { return Triangle(p); }, 2.0);
    return s;
}

Samples Boost() {
    Samples s = FilteredNoise(0.7, 0.03, 0.35, 2.5, 99);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] = 1.6 * s[i] * std::min(1.0, t / 0.12) + 0.18 * std::exp(-t * 3) * Square(180 * t + 120 * t * t);
    }
    return s;
}

Samples Beep(double seconds, double hz) {
    Samples s(static_cast<std::size_t>(seconds * kRate));
    AddNote(s, 0, seconds, hz, 0.45, [](double p) { return Square(p) * 0.5 + std::sin(2 * kPi * p) * 0.5; }, 2.5);
    return s;
}

Samples Splash() {
    Samples s = FilteredNoise(0.9, 0.5, 0.08, 4.5, 2024);
    Samples drops = FilteredNoise(0.9, 0.9, 0.9, 9, 31337);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 1.1 * s[i] + 0.25 * drops[i];
    return s;
}

void PutU32(std::ofstream& out, std::uint32_t v) {
    const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    out.write(b, 4);
}
void PutU16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

bool WriteWav(const std::string& path, const Samples& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    PutU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, kRate);
    PutU32(out, kRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out.write("data", 4);
    PutU32(out, dataBytes);
    for (double v : samples) {
        const double clipped = std::max(-1.0, std::min(1.0, v));
        PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32767))));
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const struct {
        const char* name;
        Samples samples;
    } clips[] = {{"click", Click()},           {"menu_music", MenuMusic()},   {"game_music", GameMusic()},
                 {"engine", EngineHum()},      {"land_soft", LandSoft()},     {"land_hard", LandHard()},
                 {"crash", Crash()},           {"coin", Coin()},              {"checkpoint", Checkpoint()},
                 {"finish", Finish()},         {"boost", Boost()},            {"countdown", Beep(0.18, 880)},
                 {"go", Beep(0.5, 1320)},      {"splash", Splash()}};
    for (const auto& clip : clips) {
        const std::string path = dir + "/" + clip.name + ".wav";
        if (!WriteWav(path, clip.samples)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("wrote %s\n", path.c_str());
    }
    return 0;
}
