// FNV-1a over bytes, 64 bits: a digest that is the same on every machine and every run, for
// file names, caches and run checks (not against tampering). Kept once here, as stored file
// names and digests depend on it not changing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::uint64_t kDigestBasis = 14695981039346656037ull;

// One more byte into `hash`.
constexpr std::uint64_t DigestByte(std::uint64_t hash, unsigned char byte) { return (hash ^ byte) * 1099511628211ull; }

// `bytes` into `hash`, from the basis unless a digest to go on from is given.
constexpr std::uint64_t Digest(std::string_view bytes, std::uint64_t hash = kDigestBasis) {
    for (char c : bytes) hash = DigestByte(hash, static_cast<unsigned char>(c));
    return hash;
}

// 16 hex digits.
inline std::string DigestHex(std::uint64_t digest) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

}  // namespace engine
