#pragma once

#include <QString>

// A number with its noun in the form Russian gives it after that number: "1 газ", "3 газа",
// "5 газов", "11 газов", "21 газ". The three forms are those after 1, after 2 and after 5.
QString countOf(int n, const char *one, const char *few, const char *many);

// Which of the three forms follows n: 0 for "1 газ", 1 for "2 газа", 2 for "5 газов".
int pluralFormOf(int n);
