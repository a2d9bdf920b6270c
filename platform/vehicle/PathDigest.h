// A fingerprint of the path its object takes: every fixed step folds the position (its body's
// when it has one, not the pose drawn between steps), rounded to millimetres, into a 64-bit
// FNV-1a hash. Two runs of the same build with the same inputs give the same digest; any
// change to the simulation shows up as a different one.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Digest.h"
#include "engine/Math.h"

namespace vehicle {

// The fold itself, for whoever chooses the moments (a run's tape folds as each step begins).
class PathHash {
public:
    std::uint64_t value() const { return hash_; }
    std::string Hex() const;  // 16 hex digits
    long long steps() const { return steps_; }
    void Add(engine::Vec3 position);

private:
    std::uint64_t hash_ = engine::kDigestBasis;
    long long steps_ = 0;
};

class PathDigest : public engine::Component {
public:
    std::uint64_t value() const { return hash_.value(); }
    std::string Hex() const { return hash_.Hex(); }
    long long steps() const { return hash_.steps(); }

    void Add(engine::Vec3 position) { hash_.Add(position); }

protected:
    void FixedUpdate() override;

private:
    PathHash hash_;
};

}  // namespace vehicle
