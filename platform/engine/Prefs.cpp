/*
 * Forwards each preference call to the store held by the running engine, so game code can read and
 * write by key without holding a store. Nothing is cached here: the engine is looked up on every
 * call, and results, refusals included, come back just as the store gives them.
 */
#include "engine/Prefs.h"

#include "engine/Engine.h"
#include "engine/prefs/PreferencesStore.h"

namespace engine {

bool Prefs::HasKey(std::string_view key) { return Engine::Get().prefs().HasKey(key); }
bool Prefs::DeleteKey(std::string_view key) { return Engine::Get().prefs().DeleteKey(key); }
bool Prefs::DeleteAll() { return Engine::Get().prefs().DeleteAll(); }
int Prefs::GetInt(std::string_view key, int d) { return Engine::Get().prefs().GetInt(key, d); }
float Prefs::GetFloat(std::string_view key, float d) { return Engine::Get().prefs().GetFloat(key, d); }
std::string Prefs::GetString(std::string_view key, std::string_view d) { return Engine::Get().prefs().GetString(key, d); }
bool Prefs::SetInt(std::string_view key, int v) { return Engine::Get().prefs().SetInt(key, v); }
bool Prefs::SetFloat(std::string_view key, float v) { return Engine::Get().prefs().SetFloat(key, v); }
bool Prefs::SetString(std::string_view key, std::string_view v) { return Engine::Get().prefs().SetString(key, v); }
bool Prefs::SetAll(const std::vector<PreferencesStore::Write>& w) { return Engine::Get().prefs().SetAll(w); }
bool Prefs::Save() { return Engine::Get().prefs().Save(); }
bool Prefs::RetryOpen() { return Engine::Get().prefs().RetryOpen(); }
PreferencesStore::WriteProblem Prefs::writeProblem() { return Engine::Get().prefs().writeProblem(); }
// Hands on a reference, not a copy, so a caller that wants to keep the text past later store calls
// should copy it.
const std::string& Prefs::writeProblemMessage() { return Engine::Get().prefs().writeProblemMessage(); }

}  // namespace engine
