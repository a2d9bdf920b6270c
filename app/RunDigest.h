// The line every run ends with, so two runs (or a run and its replay) can be compared.
#pragma once

#include <functional>
#include <string>

namespace app {

// "run digest: <16 hex digits>", once per run, at its end.
void PrintRunDigest(const std::string& hex);

// Every gameplay run's end prints its digest, right after what `beforeDigest` logs (the run
// summary); the proving ground's comes from its vehicle's own path digest when the run stops.
void PrintDigestAtEveryRunEnd(std::function<void()> beforeDigest);
void PrintProvingGroundDigest();

}  // namespace app
