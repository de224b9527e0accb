#pragma once

// Pin numbers and names of the AT89C51 in its three packages and of the AT89C2051, as the Atmel
// data sheets give them (AT89C51 functions only: the AT89S51's in-system programming pins are not
// named). A board is wired from the pictures drawn from these tables, so every row is checked
// against the data sheet, and each table lists its pins in pin-number order.
//
// Names are written "port bit (second function)"; the active-low signals among them are listed in
// kActiveLow and drawn with an overbar.

namespace artwork {

struct Pin {
    int number;
    const char* name;
};

inline constexpr const char* kActiveLow[] = {"INT0", "INT1", "WR", "RD", "PSEN", "PROG", "EA"};

inline constexpr Pin kAt89c51Dip40[] = {
    {1, "P1.0"},        {2, "P1.1"},         {3, "P1.2"},         {4, "P1.3"},        {5, "P1.4"},
    {6, "P1.5"},        {7, "P1.6"},         {8, "P1.7"},         {9, "RST"},         {10, "P3.0 (RXD)"},
    {11, "P3.1 (TXD)"}, {12, "P3.2 (INT0)"}, {13, "P3.3 (INT1)"}, {14, "P3.4 (T0)"},  {15, "P3.5 (T1)"},
    {16, "P3.6 (WR)"},  {17, "P3.7 (RD)"},   {18, "XTAL2"},       {19, "XTAL1"},      {20, "GND"},
    {21, "P2.0 (A8)"},  {22, "P2.1 (A9)"},   {23, "P2.2 (A10)"},  {24, "P2.3 (A11)"}, {25, "P2.4 (A12)"},
    {26, "P2.5 (A13)"}, {27, "P2.6 (A14)"},  {28, "P2.7 (A15)"},  {29, "PSEN"},       {30, "ALE/PROG"},
    {31, "EA/VPP"},     {32, "P0.7 (AD7)"},  {33, "P0.6 (AD6)"},  {34, "P0.5 (AD5)"}, {35, "P0.4 (AD4)"},
    {36, "P0.3 (AD3)"}, {37, "P0.2 (AD2)"},  {38, "P0.1 (AD1)"},  {39, "P0.0 (AD0)"}, {40, "VCC"},
};

inline constexpr Pin kAt89c51Plcc44[] = {
    {1, "NC"},          {2, "P1.0"},        {3, "P1.1"},        {4, "P1.2"},         {5, "P1.3"},
    {6, "P1.4"},        {7, "P1.5"},        {8, "P1.6"},        {9, "P1.7"},         {10, "RST"},
    {11, "P3.0 (RXD)"}, {12, "NC"},         {13, "P3.1 (TXD)"}, {14, "P3.2 (INT0)"}, {15, "P3.3 (INT1)"},
    {16, "P3.4 (T0)"},  {17, "P3.5 (T1)"},  {18, "P3.6 (WR)"},  {19, "P3.7 (RD)"},   {20, "XTAL2"},
    {21, "XTAL1"},      {22, "GND"},        {23, "NC"},         {24, "P2.0 (A8)"},   {25, "P2.1 (A9)"},
    {26, "P2.2 (A10)"}, {27, "P2.3 (A11)"}, {28, "P2.4 (A12)"}, {29, "P2.5 (A13)"},  {30, "P2.6 (A14)"},
    {31, "P2.7 (A15)"}, {32, "PSEN"},       {33, "ALE/PROG"},   {34, "NC"},          {35, "EA/VPP"},
    {36, "P0.7 (AD7)"}, {37, "P0.6 (AD6)"}, {38, "P0.5 (AD5)"}, {39, "P0.4 (AD4)"},  {40, "P0.3 (AD3)"},
    {41, "P0.2 (AD2)"}, {42, "P0.1 (AD1)"}, {43, "P0.0 (AD0)"}, {44, "VCC"},
};

// PQFP and TQFP share this numbering. Pin 17 is a second ground pin beside pin 16.
inline constexpr Pin kAt89c51Qfp44[] = {
    {1, "P1.5"},        {2, "P1.6"},        {3, "P1.7"},        {4, "RST"},         {5, "P3.0 (RXD)"},
    {6, "NC"},          {7, "P3.1 (TXD)"},  {8, "P3.2 (INT0)"}, {9, "P3.3 (INT1)"}, {10, "P3.4 (T0)"},
    {11, "P3.5 (T1)"},  {12, "P3.6 (WR)"},  {13, "P3.7 (RD)"},  {14, "XTAL2"},      {15, "XTAL1"},
    {16, "GND"},        {17, "GND"},        {18, "P2.0 (A8)"},  {19, "P2.1 (A9)"},  {20, "P2.2 (A10)"},
    {21, "P2.3 (A11)"}, {22, "P2.4 (A12)"}, {23, "P2.5 (A13)"}, {24, "P2.6 (A14)"}, {25, "P2.7 (A15)"},
    {26, "PSEN"},       {27, "ALE/PROG"},   {28, "NC"},         {29, "EA/VPP"},     {30, "P0.7 (AD7)"},
    {31, "P0.6 (AD6)"}, {32, "P0.5 (AD5)"}, {33, "P0.4 (AD4)"}, {34, "P0.3 (AD3)"}, {35, "P0.2 (AD2)"},
    {36, "P0.1 (AD1)"}, {37, "P0.0 (AD0)"}, {38, "VCC"},        {39, "NC"},         {40, "P1.0"},
    {41, "P1.1"},       {42, "P1.2"},       {43, "P1.3"},       {44, "P1.4"},
};

// PDIP and SOIC share this numbering. P3.6 has no pin: it is tied to the comparator's output.
inline constexpr Pin kAt89c2051Dip20[] = {
    {1, "RST/VPP"},     {2, "P3.0 (RXD)"},   {3, "P3.1 (TXD)"},   {4, "XTAL2"},     {5, "XTAL1"},
    {6, "P3.2 (INT0)"}, {7, "P3.3 (INT1)"},  {8, "P3.4 (T0)"},    {9, "P3.5 (T1)"}, {10, "GND"},
    {11, "P3.7"},       {12, "P1.0 (AIN0)"}, {13, "P1.1 (AIN1)"}, {14, "P1.2"},     {15, "P1.3"},
    {16, "P1.4"},       {17, "P1.5"},        {18, "P1.6"},        {19, "P1.7"},     {20, "VCC"},
};

} // namespace artwork
