#include "engine/Prefs.h"

#include "engine/Engine.h"
#include "engine/prefs/PreferencesStore.h"

namespace engine {

bool Prefs::HasKey(std::string_view key) { return Engine::Get().prefs().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Engine::Get().prefs().DeleteKey(key); }
void Prefs::DeleteAll() { Engine::Get().prefs().DeleteAll(); }
int Prefs::GetInt(std::string_view key, int d) { return Engine::Get().prefs().GetInt(key, d); }
float Prefs::GetFloat(std::string_view key, float d) { return Engine::Get().prefs().GetFloat(key, d); }
std::string Prefs::GetString(std::string_view key, std::string_view d) { return Engine::Get().prefs().GetString(key, d); }
void Prefs::SetInt(std::string_view key, int v) { Engine::Get().prefs().SetInt(key, v); }
void Prefs::SetFloat(std::string_view key, float v) { Engine::Get().prefs().SetFloat(key, v); }
void Prefs::SetString(std::string_view key, std::string_view v) { Engine::Get().prefs().SetString(key, v); }
void Prefs::Save() { Engine::Get().prefs().Save(); }

}  // namespace engine
