#pragma once
// Where the about page's links lead. The program has no home of its own yet, so both addresses
// lie under a domain reserved for examples; each link's label shows exactly what its click opens.

inline constexpr const char* kWebAddress = "https://www.example.com/zorvik/";
inline constexpr const char* kMailAddress = "zorvik@example.com";
