// Writes the game's sound clips as 16-bit mono WAV files, synthesised from nothing but math,
// so every sound the game plays is its own:
//   click       a short UI tick
//   menu_music  a calm four-bar loop (arpeggiated chords over a bass line)
//   game_music  a driving four-bar loop (bass, lead and hi-hat)
//   engine      a one-second hum that loops seamlessly (every partial has a whole number of cycles)
// Deterministic: the same program writes the same bytes.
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
    } clips[] = {{"click", Click()}, {"menu_music", MenuMusic()}, {"game_music", GameMusic()}, {"engine", EngineHum()}};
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
