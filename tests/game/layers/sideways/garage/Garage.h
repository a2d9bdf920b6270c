/*
 * Declares an empty type, enough for a header that includes it.
 */
#pragma once

struct Garage {};
