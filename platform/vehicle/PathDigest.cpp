#include "vehicle/PathDigest.h"

#include <cmath>
#include <cstdio>

#include "engine/Digest.h"
#include "engine/GameObject.h"
#include "physics/Rigidbody.h"

namespace vehicle {

void PathHash::Add(engine::Vec3 position) {
    for (float c : {position.x, position.y, position.z}) {
        // Millimetres as a fixed-width integer: the same on every machine, and NaN folds as a
        // value of its own instead of breaking the hash.
        const auto q = static_cast<std::int64_t>(std::isfinite(c) ? std::llround(static_cast<double>(c) * 1000.0) : INT64_MIN);
        auto bits = static_cast<std::uint64_t>(q);
        for (int byte = 0; byte < 8; ++byte) hash_ = engine::DigestByte(hash_, static_cast<unsigned char>(bits >> (8 * byte)));
    }
    ++steps_;
}

void PathDigest::FixedUpdate() {
    auto* body = GetComponent<physics::Rigidbody>();
    Add(body ? body->position() : transform().position());
}

std::string PathHash::Hex() const { return engine::DigestHex(hash_); }

}  // namespace vehicle
