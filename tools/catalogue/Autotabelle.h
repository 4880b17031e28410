#pragma once

// The cars of the built-in catalogue as the generator writes them: one row per car record,
// in the order the profile window appends them.
struct Autozeile
{
    const char* langerName; // UTF-8; stored in Windows-1252
    const char* kurzerName;
    const char* texturen;
    const char* fahreigenschaften;
    int a; // the two entry counts: the record holds 1888 + 8 * (a + b) bytes
    int b;
};

constexpr int Autozeilenzahl = 84;
extern const Autozeile Autotabelle[Autozeilenzahl];
