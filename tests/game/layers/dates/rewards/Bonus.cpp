/*
 * Gives the system clock's raw tick count and a times-sixty conversion.
 */
#include <chrono>

long Today() { return std::chrono::system_clock::now().time_since_epoch().count(); }
long Seconds(long d) { return d * 60; }
