// The event raised when a vehicle enters play: by the vehicle when it starts and again each
// time it is respawned. The on-screen controls and the driving camera subscribe to it.
#pragma once

#include <cstdint>
#include <functional>

namespace vehicle {

class VehicleController;

using SubscriptionId = std::uint64_t;

class PlayerSpawned {
public:
    using Handler = std::function<void(VehicleController&)>;

    static SubscriptionId Subscribe(Handler handler);
    // An unknown or already removed id is ignored.
    static void Unsubscribe(SubscriptionId id);
    // Calls every handler subscribed when the call begins; handlers may subscribe or
    // unsubscribe from inside it.
    static void Raise(VehicleController& vehicle);
};

}  // namespace vehicle
